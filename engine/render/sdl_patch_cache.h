// The patch cache: pictures of parts of a kept picture, by the key of what was drawn there (DamageCanvas::patchKey), so that a part drawn the same way again is copied back instead of drawn.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <SDL.h>

namespace engine {

// The focused button pulses forever through the same few dozen sizes: after a beat or two every
// frame's damage is one already drawn, and copying its pixels back is several times cheaper than
// drawing the background, the button's nine pieces and its label again. A key seen once is only
// remembered; its pixels are kept when it comes back within kRecallFrames frames (a card that
// flies by is never kept), and dropped when unused for kIdleFrames frames or beyond the memory bound.
class SdlPatchCache {
public:
    // Copies the pixels kept for `key` into `rect` of `target`; false (and nothing copied) when
    // none are kept for that key, rectangle and pixel format.
    bool restore(uint64_t key, SDL_Surface* target, const SDL_Rect& rect);
    // Tells that `rect` of `target` was just drawn for `key`: its pixels are kept when the key was
    // offered before, within kRecallFrames frames.
    void offer(uint64_t key, SDL_Surface* target, const SDL_Rect& rect);
    // One frame has passed (for ageing).
    void endFrame();
    // Forgets everything (the screen changed, or what decides the pixels changed).
    void clear();

    size_t size() const { return entries_.size(); }
    size_t bytes() const { return bytes_; }

    static constexpr uint64_t kRecallFrames = 60;
    static constexpr uint64_t kIdleFrames = 120;
    static constexpr size_t kMaxBytes = 8u << 20;
    static constexpr int kMaxPixels = 256 * 256;  // a larger damage is drawn, never kept

private:
    struct Entry {
        SDL_Rect rect{};
        Uint32 format = 0;
        std::vector<uint32_t> pixels;  // empty while only a candidate
        uint64_t lastFrame = 0;
        uint64_t lastUse = 0;  // which went longest unused, among those of one frame too
    };
    void dropOldestBeyondBound();

    std::unordered_map<uint64_t, Entry> entries_;
    size_t bytes_ = 0;
    uint64_t frame_ = 0;
    uint64_t uses_ = 0;
};

}  // namespace engine
