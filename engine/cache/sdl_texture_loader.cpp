// Decodes an engine texture's image with SDL_image into an SDL_Texture of one renderer, on first draw.
#include "engine/cache/sdl_texture_loader.h"

#include <memory>

#include <SDL_image.h>

#include "engine/base/log.h"

namespace engine {

namespace {
constexpr const char* kLogTag = "engine.sdl.texture";

void ensureImageLibrary() {
    static const bool initialised = [] {
        const int wanted = IMG_INIT_PNG | IMG_INIT_JPG;
        if ((IMG_Init(wanted) & wanted) != wanted)
            logDebug(kLogTag, "SDL_image lacks PNG or JPEG support: %s", IMG_GetError());
        return true;
    }();
    (void)initialised;
}
// True when no pixel of the picture lets anything through.
bool isOpaque(SDL_Surface* surface) {
    // A picture without alpha may still have a colour key (a PNG's transparent colour).
    if (!SDL_ISPIXELFORMAT_ALPHA(surface->format->format) && !surface->format->palette && !SDL_HasColorKey(surface))
        return true;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return false;
    bool opaque = true;
    for (int y = 0; y < rgba->h && opaque; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch);
        for (int x = 0; x < rgba->w; ++x) {
            if (row[x * 4 + 3] != 255) {
                opaque = false;
                break;
            }
        }
    }
    SDL_FreeSurface(rgba);
    return opaque;
}
}  // namespace

SdlTextureData::~SdlTextureData() {
    if (registry_) {
        registry_->live_.erase(this);
        if (texture_) SDL_DestroyTexture(texture_);
    }
}

void SdlTextureData::setTint(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    const uint32_t packed = (uint32_t(r) << 24) | (uint32_t(g) << 16) | (uint32_t(b) << 8) | a;
    if (packed == tint_ || !texture_) return;
    SDL_SetTextureColorMod(texture_, r, g, b);
    SDL_SetTextureAlphaMod(texture_, a);
    tint_ = packed;
}

void SdlTextureData::setSmooth(bool smooth) {
    if (smooth == smooth_ || !texture_) return;
    SDL_SetTextureScaleMode(texture_, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    smooth_ = smooth;
}

void SdlTextureData::setUnblended(bool unblended) {
    unblended = unblended && opaque_;
    if (unblended == unblended_ || !texture_) return;
    SDL_SetTextureBlendMode(texture_, unblended ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    unblended_ = unblended;
}

SdlTextureRegistry::~SdlTextureRegistry() {
    for (SdlTextureData* data : live_) {
        if (data->texture_) SDL_DestroyTexture(data->texture_);
        data->texture_ = nullptr;
        data->registry_ = nullptr;
    }
}

SdlTextureData* SdlTextureRegistry::dataFor(const Texture& texture) {
    auto* existing = dynamic_cast<SdlTextureData*>(texture.backendData());
    if (existing && existing->registry_ == this) return existing;

    // First draw on this renderer (or the texture was decoded for another one): decode it here.
    auto data = std::make_unique<SdlTextureData>();
    data->registry_ = this;
    live_.insert(data.get());
    SdlTextureData* result = data.get();

    const Size claimed = texture.pixelSize();
    if (claimed.width > kMaxSide || claimed.height > kMaxSide) {
        logDebug(kLogTag, "image %s is %.0fx%.0f pixels, more than %d on a side: not drawn",
                 texture.path().c_str(), claimed.width, claimed.height, kMaxSide);
        result->failed_ = true;
    } else {
        ensureImageLibrary();
        SDL_Surface* image = IMG_Load(texture.path().c_str());
        SDL_Texture* decoded = image ? SDL_CreateTextureFromSurface(renderer_, image) : nullptr;
        if (!decoded) {
            logDebug(kLogTag, "image %s cannot be decoded (%s): not drawn", texture.path().c_str(),
                     image ? SDL_GetError() : IMG_GetError());
            result->failed_ = true;
        } else {
            result->opaque_ = isOpaque(image);
            SDL_QueryTexture(decoded, nullptr, nullptr, &result->width_, &result->height_);
            SDL_SetTextureBlendMode(decoded, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(decoded, SDL_ScaleModeLinear);
            result->texture_ = decoded;
        }
        if (image) SDL_FreeSurface(image);
    }
    texture.setBackendData(std::move(data));
    return result;
}

}  // namespace engine
