// The damage canvas: draws nothing, keeps what each frame drew (which picture, where, under which clip) and finds the rectangle of target pixels in which a frame differs from the one before, so a host redraws only that part of a picture it keeps.
#pragma once

#include <cstdint>
#include <vector>

#include <SDL.h>

#include "engine/render/canvas.h"
#include "engine/render/sdl_quad_mapping.h"

namespace engine {

// A frame is a sequence of drawings, each a picture with its corners, tint and clip. Outside the
// drawings that differ from the frame before (in the old place and the new), every pixel is made
// by the same drawings in the same order, so it shows what it showed. The damage is the box of
// those drawings, grown until every drawing that reaches into it and that the SDL canvas might not
// draw exactly when cut (anything scaled, turned or mirrored, triangles, text pictures; see
// setStretchesCutExactly) lies wholly inside: the SDL canvas limited to the damage (SdlCanvas::setDrawLimit) then draws there the
// pixels of a whole frame.
class DamageCanvas : public Canvas {
public:
    // `downstream` hears forgetText (the canvas that really draws keeps the labels' pictures).
    // Not owned; may be null.
    explicit DamageCanvas(Canvas* downstream = nullptr) : downstream_(downstream) {}

    // The target's size in pixels, mapped onto as the SDL canvas maps it; 0 × 0 (the default)
    // means the frame size.
    void setTargetSize(int width, int height);
    // Whether the SDL canvas draws on the software renderer, where an upright, unmirrored stretch
    // of a picture wholly inside its clip and the target is copied from a stretched picture it
    // keeps: cut anywhere, that gives the same pixels too (a stretched popup panel, the dimming
    // over the table, need not be taken whole).
    void setStretchesCutExactly(bool on) { stretchesCutExactly_ = on; }

    void beginFrame(const FrameInfo& frame) override;
    void endFrame() override;
    void drawQuad(const Quad& quad) override;
    void drawText(const TextRun& text) override;
    void pushClip(const Rect& designRect) override;
    void popClip() override;
    void forgetText(const void* owner) override;

    // The last finished frame's damage in target pixels (y down), inside the target; empty when
    // it shows what the frame before showed.
    const SDL_Rect& damage() const { return damage_; }
    bool lastFrameChanged() const { return damage_.w > 0 && damage_.h > 0; }
    // Whether the damage is the whole target (the first frame, a new geometry, after invalidate()).
    bool wholeTargetDamaged() const { return whole_; }
    // What the SDL canvas limited to the damage draws there, summed up: the damage, and each drawing
    // that reaches into it by what decides its pixels (a copy by its picture, tint, clip and the whole
    // pixels it lands on). Two frames with the same key draw the same pixels in the damage, as long
    // as the SDL canvas rendered no text picture anew in between (SdlPatchCache).
    uint64_t patchKey() const { return patchKey_; }
    uint64_t framesDone() const { return frames_; }
    // The target's size the last frame was mapped onto.
    int targetWidth() const { return outputWidth_; }
    int targetHeight() const { return outputHeight_; }
    // The next frame is damaged everywhere whatever it holds (the window was exposed or resized).
    void invalidate() { invalid_ = true; }

    // Pixels of margin around each drawing's corners (smooth sampling and turned copies reach
    // a little past them).
    static constexpr int kMargin = 2;

private:
    struct Drawing {
        uint64_t what = 0;    // picture, corners, tint and clip summed up
        uint64_t pixels = 0;  // what decides its pixels: `what`, or its copy's whole-pixel plan
        SDL_Rect bounds{};    // pixels it may touch
        bool exact = false;   // drawn texel for pixel: cut anywhere, it gives the same pixels
    };
    struct Clip {
        SDL_Rect pixels{};
        uint64_t what = 0;
        SDL_Rect drawn{};  // the SDL canvas's own clip
    };

    void add(uint64_t what, uint64_t pixelWhat, const Point corners[4], bool exact);
    // The sum of a copy's plan in whole pixels (upright or half turned), or `fallback`.
    uint64_t copyPlanSum(uint64_t kind, uint64_t picture, const Color4B& color, const Point pixels[4],
                         const Point texCoords[4], uint64_t fallback) const;
    // Whether any part of it, cut by the damage, gives that part of the whole.
    bool cutsExactly(const Quad& quad, const Point pixels[4]) const;
    void findDamage();
    void growOverCutDrawings();

    Canvas* downstream_;
    int targetWidth_ = 0, targetHeight_ = 0;
    bool stretchesCutExactly_ = false;
    int outputWidth_ = 0, outputHeight_ = 0;
    DesignToPixels mapping_;
    uint64_t geometry_ = 0, lastGeometry_ = 0;
    std::vector<Clip> clips_;
    std::vector<Drawing> drawings_, lastDrawings_;
    SDL_Rect damage_{0, 0, 0, 0};
    uint64_t patchKey_ = 0;
    bool whole_ = true;
    bool invalid_ = true;
    bool inFrame_ = false;
    uint64_t frames_ = 0;
};

}  // namespace engine
