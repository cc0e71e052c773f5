// Decodes an engine texture's image with SDL_image into an SDL_Texture of one renderer, on first draw, and keeps it with the texture.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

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
    // Unique to this decoding for the life of the process (an SDL texture's address is reused).
    uint64_t serial() const { return serial_; }
    // Whether its pixels can be read back with SDL_LockTexture (the software renderer's are).
    bool readable() const { return readable_; }
    SDL_BlendMode blendMode() const { return unblended_ ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND; }

    // Sets colour and alpha modulation only when they change (each change costs SDL a state switch).
    void setTint(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    // Whether every pixel of the image is fully opaque (checked once, when decoded).
    bool opaque() const { return opaque_; }
    // Copies the pixels without blending (an opaque image at full opacity, drawn upright: the
    // result is the same and the software renderer is many times faster) or blends them.
    // `opaqueThere` says the pixels about to be copied are all opaque, though the image is not.
    void setUnblended(bool unblended, bool opaqueThere = false);
    // Smooth (linear) or nearest-pixel sampling, from the next copy on (the copies already queued
    // are drawn first, with the mode they were queued with; a test checks it).
    void setSmooth(bool smooth);

    // Within one source rectangle of a readable picture: the box of its pixels that show at all
    // (alpha above 0) and a box inside it whose pixels are all fully opaque, both relative to the
    // rectangle (empty when there is none). Worked out once per rectangle (an atlas frame).
    struct Coverage {
        SDL_Rect ink{0, 0, 0, 0};
        SDL_Rect core{0, 0, 0, 0};
    };
    const Coverage* coverage(const SDL_Rect& source);

private:
    friend class SdlTextureRegistry;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0, height_ = 0;
    bool failed_ = false;
    bool opaque_ = false;
    bool unblended_ = false;
    bool smooth_ = true;
    bool readable_ = false;
    uint64_t serial_ = 0;
    uint32_t tint_ = 0xFFFFFFFFu;
    SdlTextureRegistry* registry_ = nullptr;
    std::unordered_map<uint64_t, Coverage> coverages_;
};

// The coverage of a w × h block of 32-bit pixels whose alpha is under `alphaMask` (any picture in
// a decoded texture's format, a stretched copy of one too).
SdlTextureData::Coverage measureCoverage(const uint8_t* pixels, int pitch, int w, int h, Uint32 alphaMask);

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

    // Pictures are converted into this format as they are decoded (unknown: SDL's own choice);
    // pictures with transparency take its alpha-carrying sibling.
    void setTargetFormat(Uint32 format) { targetFormat_ = format; }
    // On the software renderer pictures are kept where their pixels can be read back (for the
    // canvas's cache of scaled pictures); a copy costs the same.
    void setKeepReadable(bool readable) { keepReadable_ = readable; }
    // A GPU renderer's texture formats. A picture already in one of them is uploaded as it is, and
    // any other is converted into the one with the byte order picture files decode to (R, G, B, A),
    // as converting between byte orders costs more than the upload. Empty (the software renderer):
    // pictures go into the target format.
    void setUploadFormats(std::vector<Uint32> formats) { uploadFormats_ = std::move(formats); }
    // A texture of a picture the backend rendered itself (a line of text, with transparency),
    // in the target's alpha-carrying format. The surface stays the caller's.
    SDL_Texture* textureFromPicture(SDL_Surface* picture) const;
    // Told of every texture decoded from now on, with its image file.
    void setDecodeListener(std::function<void(SDL_Texture*, const std::string&)> listener) {
        decodeListener_ = std::move(listener);
    }

    // Images above this many pixels per side, or above this many pixels in all, are refused before
    // decoding: a header can claim anything, and a small file may declare a picture that takes
    // gigabytes once decoded. A picture of the largest area takes 64 MB per decoded copy, and no
    // more than two copies live at once while it is decoded (the file's pixels and the converted
    // ones; then only the texture's).
    static constexpr int kMaxSide = 16384;
    static constexpr int64_t kMaxPixels = 4096 * 4096;

private:
    friend class SdlTextureData;
    SDL_Renderer* renderer_;
    Uint32 targetFormat_ = SDL_PIXELFORMAT_UNKNOWN;
    bool keepReadable_ = false;
    std::vector<Uint32> uploadFormats_;
    uint64_t nextSerial_ = 1;
    std::function<void(SDL_Texture*, const std::string&)> decodeListener_;
    std::unordered_set<SdlTextureData*> live_;
};

}  // namespace engine
