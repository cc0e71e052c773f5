// Scaled copies of pictures for the software renderer, made as the renderer makes them and kept while they are drawn at sizes that repeat.
#include "engine/render/sdl_scaled_picture_cache.h"

#include <vector>

namespace engine {

size_t SdlScaledPictureCache::KeyHash::operator()(const Key& k) const {
    uint64_t h = k.picture * 0x9E3779B97F4A7C15ull;
    for (int v : {k.source.x, k.source.y, k.source.w, k.source.h, k.width, k.height})
        h = (h ^ uint64_t(uint32_t(v))) * 0x100000001B3ull;
    return size_t(h ^ (h >> 31));
}

SdlScaledPictureCache::~SdlScaledPictureCache() {
    for (auto& entry : entries_) {
        if (entry.second.kept.texture) SDL_DestroyTexture(entry.second.kept.texture);
    }
}

const SdlScaledPictureCache::Kept* SdlScaledPictureCache::find(const Key& key, SDL_Texture* source, uint64_t frame,
                                                                bool now) {
    if (key.width <= 0 || key.height <= 0 || int64_t(key.width) * key.height > kMaxPixels) return nullptr;
    auto [it, fresh] = entries_.try_emplace(key);
    Entry& entry = it->second;
    const bool steady = now || (!fresh && entry.lastFrame + kRecallFrames >= frame);
    entry.lastFrame = frame;
    if (entry.kept.texture) return &entry.kept;
    if (!steady) return nullptr;  // a candidate until it is drawn at this size again
    entry.kept = make(key, source);
    if (!entry.kept.texture) return nullptr;
    entry.bytes = size_t(key.width) * size_t(key.height) * 4;
    bytes_ += entry.bytes;
    return &entry.kept;
}

SdlScaledPictureCache::Kept SdlScaledPictureCache::make(const Key& key, SDL_Texture* source) {
    Kept made;
    Uint32 format = 0;
    int width = 0, height = 0;
    if (SDL_QueryTexture(source, &format, nullptr, &width, &height) != 0 || SDL_BYTESPERPIXEL(format) != 4)
        return made;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(source, nullptr, &pixels, &pitch) != 0) return made;
    // The whole picture, with the part as the rectangle, as the renderer stretches it. The stretch
    // goes straight into the kept texture's own pixels: a full-window background stretched through
    // a surface of its own held twice its size for a moment, which was the launch's peak memory.
    SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, format);
    made.texture = whole ? SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, key.width, key.height)
                         : nullptr;
    void* keptPixels = nullptr;
    int keptPitch = 0;
    if (made.texture && SDL_LockTexture(made.texture, nullptr, &keptPixels, &keptPitch) == 0) {
        SDL_Surface* stretched =
            SDL_CreateRGBSurfaceWithFormatFrom(keptPixels, key.width, key.height, 32, keptPitch, format);
        const bool done = stretched && SDL_SoftStretchLinear(whole, &key.source, stretched, nullptr) == 0;
        int bpp = 0;
        Uint32 r = 0, g = 0, b = 0, a = 0;
        if (done && SDL_PixelFormatEnumToMasks(format, &bpp, &r, &g, &b, &a) && bpp == 32 && a != 0) {
            made.coverage = measureCoverage(static_cast<const uint8_t*>(keptPixels), keptPitch, key.width,
                                            key.height, a);
            made.measured = true;
        }
        if (stretched) SDL_FreeSurface(stretched);
        SDL_UnlockTexture(made.texture);
        if (!done) {
            SDL_DestroyTexture(made.texture);
            made.texture = nullptr;
            made.measured = false;
        }
    } else if (made.texture) {
        SDL_DestroyTexture(made.texture);
        made.texture = nullptr;
    }
    SDL_UnlockTexture(source);
    if (whole) SDL_FreeSurface(whole);
    return made;
}

void SdlScaledPictureCache::drop(std::unordered_map<Key, Entry, KeyHash>::iterator it) {
    if (it->second.kept.texture) SDL_DestroyTexture(it->second.kept.texture);
    bytes_ -= it->second.bytes;
    entries_.erase(it);
}

void SdlScaledPictureCache::endFrame(uint64_t frame) {
    // A pulse leaves hundreds of remembered sizes: looking them over every few frames is enough.
    if (frame % kSweepFrames == 0) sweep(frame);
    dropOldestBeyondBound();
}

void SdlScaledPictureCache::sweep(uint64_t frame) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        auto next = std::next(it);
        // Candidates go once they are not remembered; kept pictures after a while.
        const uint64_t idle = it->second.kept.texture ? kIdleFrames : kRecallFrames;
        if (it->second.lastFrame + idle < frame) drop(it);
        it = next;
    }
}

void SdlScaledPictureCache::dropOldestBeyondBound() {
    while (bytes_ > kMaxBytes) {
        auto oldest = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->second.kept.texture && (oldest == entries_.end() || it->second.lastFrame < oldest->second.lastFrame))
                oldest = it;
        }
        if (oldest == entries_.end()) break;
        drop(oldest);
    }
}

}  // namespace engine
