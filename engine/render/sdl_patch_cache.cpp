// The patch cache: parts of a kept picture copied out once drawn twice, and copied back when drawn the same way again.
#include "engine/render/sdl_patch_cache.h"

#include <cstring>

namespace engine {

namespace {
// Keeps copies of drawn rectangles so that a repeated drawing can be copied back. restore() is
// asked before drawing, offer() is told afterwards, and endFrame() advances the frame count both
// stamp on entries. An entry starts as a candidate without pixels and gets them when offered again
// soon enough with the same rectangle and format. bytes_ counts the kept pixels at 4 bytes each,
// so code that drops pixels must lower it too, or the memory bound stops being true.
bool fits(const SDL_Surface* target, const SDL_Rect& rect) {
    return target && target->format && target->format->BytesPerPixel == 4 && rect.x >= 0 && rect.y >= 0 &&
           rect.w > 0 && rect.h > 0 && rect.x + rect.w <= target->w && rect.y + rect.h <= target->h;
}

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// Copies rows between the rectangle of a surface and a packed block, in either direction.
void copyRows(SDL_Surface* surface, const SDL_Rect& rect, uint32_t* block, bool intoSurface) {
    const bool locked = SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0;
    if (SDL_MUSTLOCK(surface) && !locked) return;
    auto* base = static_cast<uint8_t*>(surface->pixels);
    const size_t rowBytes = size_t(rect.w) * 4;
    for (int y = 0; y < rect.h; ++y) {
        // Surface rows are pitch bytes apart, which can exceed the visible width, while the block
        // has no gaps; hence the copy row by row. With a pitch of 4096, x 10 and y 2, the first
        // row starts at byte 2 * 4096 + 40 = 8232.
        uint8_t* row = base + size_t(rect.y + y) * size_t(surface->pitch) + size_t(rect.x) * 4;
        uint32_t* packed = block + size_t(y) * size_t(rect.w);
        if (intoSurface) {
            std::memcpy(row, packed, rowBytes);
        } else {
            std::memcpy(packed, row, rowBytes);
        }
    }
    if (locked) SDL_UnlockSurface(surface);
}
}  // namespace

bool SdlPatchCache::restore(uint64_t key, SDL_Surface* target, const SDL_Rect& rect) {
    auto it = entries_.find(key);
    if (it == entries_.end() || it->second.pixels.empty() || !fits(target, rect) || !sameRect(it->second.rect, rect) ||
        it->second.format != target->format->format)
        return false;
    // A restored patch counts as used, which keeps it from ageing out although it is not offered
    // again.
    it->second.lastFrame = frame_;
    it->second.lastUse = ++uses_;
    copyRows(target, rect, it->second.pixels.data(), true);
    return true;
}

void SdlPatchCache::offer(uint64_t key, SDL_Surface* target, const SDL_Rect& rect) {
    if (!fits(target, rect) || int64_t(rect.w) * rect.h > kMaxPixels) return;
    auto [it, fresh] = entries_.try_emplace(key);
    Entry& entry = it->second;
    // Must be worked out before the stamps below overwrite lastFrame. A key last seen in frame 10
    // still counts in frame 70, but in frame 71 it starts over as a candidate.
    const bool again = !fresh && sameRect(entry.rect, rect) && entry.format == target->format->format &&
                       entry.lastFrame + kRecallFrames >= frame_;
    entry.lastFrame = frame_;
    entry.lastUse = ++uses_;
    if (!again) {
        // A candidate (again, when its rectangle or format was another).
        bytes_ -= entry.pixels.size() * 4;
        entry.pixels.clear();
        entry.pixels.shrink_to_fit();
        entry.rect = rect;
        entry.format = target->format->format;
        return;
    }
    if (!entry.pixels.empty()) return;  // kept already
    entry.pixels.resize(size_t(rect.w) * size_t(rect.h));
    copyRows(target, rect, entry.pixels.data(), false);
    bytes_ += entry.pixels.size() * 4;
    // The new patch has the highest lastUse and takes at most 256 KB of the 8 MB, so older ones go
    // before it.
    dropOldestBeyondBound();
}

void SdlPatchCache::endFrame() {
    ++frame_;
    // Looked over every few frames: a pulse leaves a few dozen keys.
    if (frame_ % 8 != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        const uint64_t idle = it->second.pixels.empty() ? kRecallFrames : kIdleFrames;
        // Judged only in frames divisible by 8: last used in frame 10, a candidate goes in frame
        // 72 and a kept patch in frame 136.
        if (it->second.lastFrame + idle < frame_) {
            bytes_ -= it->second.pixels.size() * 4;
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlPatchCache::clear() {
    entries_.clear();
    bytes_ = 0;
}

void SdlPatchCache::dropOldestBeyondBound() {
    while (bytes_ > kMaxBytes) {
        auto oldest = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            // Candidates are passed over, since erasing them would free no counted bytes.
            if (!it->second.pixels.empty() && (oldest == entries_.end() || it->second.lastUse < oldest->second.lastUse))
                oldest = it;
        }
        if (oldest == entries_.end()) break;
        bytes_ -= oldest->second.pixels.size() * 4;
        entries_.erase(oldest);
    }
}

}  // namespace engine
