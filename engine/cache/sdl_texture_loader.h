// Decodes an engine texture's image with SDL_image into an SDL_Texture of one renderer, on first draw, and keeps it with the texture.
#pragma once

#include <cstdint>
#include <unordered_set>

#include <SDL.h>

#include "engine/cache/texture.h"

namespace engine {

class SdlTextureRegistry;

// What an engine Texture keeps for the SDL backend: the decoded texture (or the fact that the
// file could not be decoded, so the failure is logged once) and the tint last set on it.
class SdlTextureData : public TextureBackendData {
public:
    ~SdlTextureData() override;

    SDL_Texture* texture() const { return texture_; }
    int width() const { return width_; }
    int height() const { return height_; }
    bool failed() const { return failed_; }
    const SdlTextureRegistry* registry() const { return registry_; }

    // Sets colour and alpha modulation only when they change (each change costs SDL a state switch).
    void setTint(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    // Whether every pixel of the image is fully opaque (checked once, when decoded).
    bool opaque() const { return opaque_; }
    // Copies the pixels without blending (an opaque image at full opacity, drawn upright: the
    // result is the same and the software renderer is many times faster) or blends them.
    void setUnblended(bool unblended);
    // Smooth (linear) or nearest-pixel sampling, from the next copy on (SDL keeps the copies
    // already queued with the mode they were queued with; a test checks it).
    void setSmooth(bool smooth);

private:
    friend class SdlTextureRegistry;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0, height_ = 0;
    bool failed_ = false;
    bool opaque_ = false;
    bool unblended_ = false;
    bool smooth_ = true;
    uint32_t tint_ = 0xFFFFFFFFu;
    SdlTextureRegistry* registry_ = nullptr;
};

// The textures one renderer decoded. SDL textures die with their renderer, so the registry (owned
// by the canvas, which is destroyed before its renderer) frees them all first; a texture that goes
// earlier takes its SDL texture with it.
class SdlTextureRegistry {
public:
    explicit SdlTextureRegistry(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlTextureRegistry();
    SdlTextureRegistry(const SdlTextureRegistry&) = delete;
    SdlTextureRegistry& operator=(const SdlTextureRegistry&) = delete;

    // The decoded texture for this renderer, decoding the image file on first use. Null, with one
    // log line naming the file, when it is missing, not an image SDL_image reads, or too large.
    SdlTextureData* dataFor(const Texture& texture);
    size_t decodedCount() const { return live_.size(); }

    // Images above this many pixels per side are refused before decoding (a header can claim
    // anything; no renderer we target draws more).
    static constexpr int kMaxSide = 16384;

private:
    friend class SdlTextureData;
    SDL_Renderer* renderer_;
    std::unordered_set<SdlTextureData*> live_;
};

}  // namespace engine
