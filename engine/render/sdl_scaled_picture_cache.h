// Scaled copies of pictures for the software renderer: a part of a picture drawn at the same size frame after frame (a popup's stretched panel), or at sizes that keep coming back (the focused button's pulse), is scaled once per size and then copied, for the same pixels.
#pragma once

#include <cstdint>
#include <unordered_map>

#include <SDL.h>

#include "engine/cache/sdl_texture_loader.h"

namespace engine {

// The software renderer scales a smooth, blended copy by stretching the part into a scratch
// picture of the destination's size and then blending that: every frame, for every stretched
// part. This cache keeps the stretched picture of a part that was drawn at the same size within
// the last kRecallFrames frames too, made exactly as the renderer makes it (SDL_SoftStretchLinear
// into the source's format), so blending it unscaled gives the renderer's pixels without the
// stretch. A pulsing button passes through the same sizes several times a second and is kept
// size by size; parts that grow or shrink once (a popup zooming in) are not kept.
class SdlScaledPictureCache {
public:
    struct Key {
        uint64_t picture = 0;  // the source's serial
        SDL_Rect source{};
        int width = 0, height = 0;  // the destination's size
        bool operator==(const Key& o) const {
            return picture == o.picture && source.x == o.source.x && source.y == o.source.y &&
                   source.w == o.source.w && source.h == o.source.h && width == o.width && height == o.height;
        }
    };

    explicit SdlScaledPictureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlScaledPictureCache();
    SdlScaledPictureCache(const SdlScaledPictureCache&) = delete;
    SdlScaledPictureCache& operator=(const SdlScaledPictureCache&) = delete;

    // A stretched picture, with the box of its pixels that show and its opaque middle (so that it
    // can be copied in pieces, as SdlCanvas copies a picture that lands texel for pixel).
    struct Kept {
        SDL_Texture* texture = nullptr;
        SdlTextureData::Coverage coverage;
        bool measured = false;
    };
    // The stretched picture for this part in frame `frame`, made from `source` (a readable
    // texture) when the same part was asked for within the last kRecallFrames frames; null when
    // it is not kept (yet), and the caller copies as usual. `now` makes it at its first sight (a
    // frame drawn only in part must not cut the renderer's own stretch).
    const Kept* find(const Key& key, SDL_Texture* source, uint64_t frame, bool now = false);
    // Frees the pictures not drawn for a while, and the oldest beyond the memory bound.
    void endFrame(uint64_t frame);
    size_t size() const { return entries_.size(); }
    size_t bytes() const { return bytes_; }

    static constexpr uint64_t kIdleFrames = 120;
    // How long a size drawn once is remembered: longer than one beat of a pulse.
    static constexpr uint64_t kRecallFrames = 60;
    static constexpr uint64_t kSweepFrames = 8;
    static constexpr size_t kMaxBytes = 16u << 20;
    static constexpr int kMaxPixels = 2048 * 2048;

private:
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Entry {
        Kept kept;  // no texture while only a candidate
        uint64_t lastFrame = 0;
        size_t bytes = 0;
    };
    Kept make(const Key& key, SDL_Texture* source);
    void sweep(uint64_t frame);
    void dropOldestBeyondBound();
    void drop(std::unordered_map<Key, Entry, KeyHash>::iterator it);

    SDL_Renderer* renderer_;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    size_t bytes_ = 0;
};

}  // namespace engine
