// The SDL canvas: draws the engine's quads and text runs on an SDL_Renderer (a window or an offscreen surface), flipped to the target's y-down pixels inside the show-all viewport.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "engine/cache/sdl_texture_loader.h"
#include "engine/render/canvas.h"
#include "engine/render/sdl_draw_recorder.h"
#include "engine/render/sdl_quad_mapping.h"
#include "engine/render/sdl_scaled_picture_cache.h"

namespace engine {

// Each frame clears the whole target to black (the letterbox bars), unless its first picture is
// an opaque one that covers the whole target, and clips everything to the design area. Pictures
// are decoded into the target's own pixel format, so the software renderer copies them instead of
// converting every pixel every frame; a GPU renderer gets them in a format it uploads as it is. A quad that is only moved, scaled, turned or mirrored goes through
// SDL_RenderCopyEx (SDL queues consecutive copies of one texture as one batch; on the software
// renderer this is several times faster than triangles for turned quads); a sheared quad is
// collected with its neighbours of the same texture into one SDL_RenderGeometry call. A TrueType
// text run is rendered into a picture once per change of its label and drawn like a quad.
//
// The canvas must be destroyed before its renderer; it frees the textures it decoded.
class SdlCanvas : public Canvas {
public:
    // The renderer is not owned. Building a canvas installs the SDL_ttf font metrics, so labels
    // measure with the fonts they are drawn with. `targetFormat` is the pixel format of the
    // renderer's target when it draws into a surface of its own (a window's is asked of the window).
    explicit SdlCanvas(SDL_Renderer* renderer, Uint32 targetFormat = SDL_PIXELFORMAT_UNKNOWN);
    ~SdlCanvas() override;
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    void beginFrame(const FrameInfo& frame) override;
    void endFrame() override;
    void drawQuad(const Quad& quad) override;
    void drawText(const TextRun& text) override;
    void pushClip(const Rect& designRect) override;
    void popClip() override;
    void forgetText(const void* owner) override;

    // What the current (or last finished) frame did.
    struct FrameStats {
        size_t quads = 0;           // quads that reached the renderer (text pictures included)
        size_t texts = 0;           // text runs drawn
        size_t drawCalls = 0;       // batches: runs of consecutive quads with one texture, tint and clip
        size_t copyExQuads = 0;     // quads drawn with SDL_RenderCopyEx
        size_t geometryQuads = 0;   // quads drawn as triangles
        size_t geometryCalls = 0;   // SDL_RenderGeometry calls
        size_t textRenders = 0;     // text pictures rendered (once per label change)
        size_t culled = 0;          // quads wholly outside the clip, skipped
        size_t unblendedQuads = 0;  // opaque pictures copied without blending
        size_t nearestQuads = 0;    // copies that land texel for pixel, sampled by nearest pixel
        size_t scaledFromCache = 0; // scaled copies drawn from a picture scaled in an earlier frame
        size_t inkTrimmed = 0;      // 1:1 copies cut to the box of their pixels that show
        size_t opaqueCores = 0;     // 1:1 copies whose opaque middle was copied without blending
        bool cleared = false;       // whether the target was cleared before drawing
    };
    const FrameStats& frameStats() const { return stats_; }

    SDL_Renderer* renderer() const { return renderer_; }
    const DesignToPixels& mapping() const { return mapping_; }
    const FrameInfo& frameInfo() const { return frame_; }
    size_t cachedTextCount() const { return texts_.size(); }
    size_t decodedTextureCount() const { return textures_.decodedCount(); }
    // Draw every quad as triangles (to compare the two paths).
    void setAlwaysUseTriangles(bool on) { alwaysTriangles_ = on; }
    // On the software renderer, sample freely turned pictures smoothly too (slower; see drawPicture).
    void setSmoothTurns(bool on) { smoothTurns_ = on; }
    // Tells a listener what goes to the renderer (not owned; null to stop). See SdlDrawRecorder.
    void setRecorder(SdlDrawRecorder* recorder);
    // Frames from now on draw only inside this rectangle of the target (pixels, y down; null for
    // all of it) and leave the rest as the target holds it. Inside, a picture that lands texel for
    // pixel, or lies wholly inside or outside the rectangle, gives the pixels of a whole frame
    // (DamageCanvas finds such a rectangle). On the software renderer so does an upright smooth
    // stretch wholly inside its clip: it is copied from a stretched picture made at once.
    void setDrawLimit(const SDL_Rect* pixels);

    // A text picture not drawn for this many frames is freed (its label is gone or hidden).
    static constexpr uint64_t kTextIdleFrames = 600;

private:
    struct CachedText {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        uint64_t revision = 0;
        uint64_t contentHash = 0;
        float pixelScale = 0;
        uint64_t lastFrame = 0;
    };
    struct RunKey {
        SDL_Texture* texture = nullptr;
        uint32_t tint = 0;
        uint64_t clip = 0;
        bool operator==(const RunKey& o) const { return texture == o.texture && tint == o.tint && clip == o.clip; }
    };

    // Draws an SDL texture's image rectangle (texCoords, image pixels) onto design-space corners.
    void drawPicture(SDL_Texture* texture, int textureWidth, int textureHeight, SdlTextureData* tintOwner,
                     const Point designCorners[4], const Point texCoords[4], const Color4B& color);
    // The phases of drawing one picture: where its corners land (false when outside the clip or
    // nowhere), whether one copy can draw it, the clear it may make unnecessary, then the copy or
    // the triangles.
    bool mapToPixels(const Point designCorners[4], Point pixels[4]) const;
    std::optional<CopyExPlan> planCopy(SDL_Texture* texture, const Point pixels[4], const Point texCoords[4],
                                       bool& coversNothing) const;
    void clearUnlessCovered(const CopyExPlan* plan, const SdlTextureData* tintOwner, const Color4B& color);
    void copyPicture(SDL_Texture* texture, SdlTextureData* tintOwner, const CopyExPlan& plan, const Color4B& color);
    bool wantsSmoothSampling(const CopyExPlan& plan, bool& landsTexelForPixel) const;
    // A 1:1 upright copy in pieces: only the pixels that show, the opaque middle unblended.
    bool copyByCoverage(SdlTextureData& data, const CopyExPlan& plan, const Color4B& color);
    // Copies the part of a picture at (srcX, srcY) that lands pixel for pixel at (dstX, dstY):
    // only its ink, and at full opacity its opaque middle unblended, for the pixels of one blended copy.
    void copyPieces(SDL_Texture* texture, int srcX, int srcY, float dstX, float dstY,
                    const SdlTextureData::Coverage& coverage, const Color4B& color,
                    const std::function<void(bool unblended)>& setUnblended);
    // The software renderer's picture already scaled to this plan's size, or null.
    const SdlScaledPictureCache::Kept* scaledPicture(SDL_Texture* texture, const SdlTextureData& data,
                                                     const CopyExPlan& plan, bool smooth);
    void queueTriangles(SDL_Texture* texture, int textureWidth, int textureHeight, SdlTextureData* tintOwner,
                        const Point pixels[4], const Point texCoords[4], const Color4B& color);
    void countRun(SDL_Texture* texture, const Color4B& color);
    void flushTriangles();
    void applyClip();
    void dropText(std::unordered_map<const void*, CachedText>::iterator it);

    SDL_Renderer* renderer_;
    SdlTextureRegistry textures_;
    SdlScaledPictureCache scaled_;
    FrameInfo frame_;
    DesignToPixels mapping_;
    FrameStats stats_;
    bool inFrame_ = false;
    bool clearPending_ = false;
    int outputWidth_ = 0, outputHeight_ = 0;
    SdlDrawRecorder* recorder_ = nullptr;
    bool alwaysTriangles_ = false;
    bool softwareRenderer_ = false;
    bool smoothTurns_ = false;
    uint64_t frameNumber_ = 0;

    std::vector<SDL_Rect> clips_;  // the design area first, then each pushed clip
    std::optional<SDL_Rect> limit_;
    SDL_Rect drawClip_{0, 0, 0, 0};  // the renderer's clip: the innermost clip within the limit
    bool clipEmpty_ = false;
    uint64_t clipGeneration_ = 0;
    bool warnedClipUnderflow_ = false;

    RunKey lastRun_;
    bool haveRun_ = false;

    SDL_Texture* triangleTexture_ = nullptr;
    bool triangleBatchOpen_ = false;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;

    std::unordered_map<const void*, CachedText> texts_;
};

}  // namespace engine
