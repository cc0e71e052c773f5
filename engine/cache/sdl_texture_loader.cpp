// Decodes an engine texture's image with SDL_image into an SDL_Texture of one renderer, on first draw.
#include "engine/cache/sdl_texture_loader.h"

#include <algorithm>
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
// The 32-bit format a picture is best kept in for a target of `target`: the target's own when
// the picture is opaque (a plain copy), else the format with the target's colour layout and an
// alpha channel (the renderers' fast blend). Unknown when the target is not a 32-bit RGB format.
Uint32 formatFor(Uint32 target, bool wantsAlpha) {
    switch (target) {
        case SDL_PIXELFORMAT_ARGB8888:
        case SDL_PIXELFORMAT_RGB888:
            return wantsAlpha ? Uint32(SDL_PIXELFORMAT_ARGB8888) : target;
        case SDL_PIXELFORMAT_ABGR8888:
        case SDL_PIXELFORMAT_BGR888:
            return wantsAlpha ? Uint32(SDL_PIXELFORMAT_ABGR8888) : target;
        case SDL_PIXELFORMAT_RGBA8888:
        case SDL_PIXELFORMAT_RGBX8888:
            return wantsAlpha ? Uint32(SDL_PIXELFORMAT_RGBA8888) : target;
        case SDL_PIXELFORMAT_BGRA8888:
        case SDL_PIXELFORMAT_BGRX8888:
            return wantsAlpha ? Uint32(SDL_PIXELFORMAT_BGRA8888) : target;
        default:
            return Uint32(SDL_PIXELFORMAT_UNKNOWN);
    }
}

// A palette picture without a colour key whose colours are all opaque has no pixel that lets
// anything through: no need to look at its pixels.
bool opaquePalette(const SDL_Surface* surface) {
    const SDL_Palette* palette = surface->format->palette;
    if (!palette || SDL_HasColorKey(const_cast<SDL_Surface*>(surface))) return false;
    for (int i = 0; i < palette->ncolors; ++i) {
        if (palette->colors[i].a != SDL_ALPHA_OPAQUE) return false;
    }
    return true;
}

bool mayBeTransparent(const SDL_Surface* surface) {
    if (opaquePalette(surface)) return false;
    return SDL_ISPIXELFORMAT_ALPHA(surface->format->format) || surface->format->palette ||
           SDL_HasColorKey(const_cast<SDL_Surface*>(surface));
}

// For a GPU renderer: the picture's own format when the renderer takes it, else R, G, B, A bytes
// (ABGR8888 on every machine we build for) when it takes those; unknown when neither.
Uint32 uploadFormatFor(const SDL_Surface* image, const std::vector<Uint32>& formats) {
    const Uint32 own = image->format->format;
    const bool ownTaken = !image->format->palette && std::find(formats.begin(), formats.end(), own) != formats.end();
    if (ownTaken && !SDL_HasColorKey(const_cast<SDL_Surface*>(image))) return own;
    if (std::find(formats.begin(), formats.end(), Uint32(SDL_PIXELFORMAT_RGBA32)) != formats.end())
        return SDL_PIXELFORMAT_RGBA32;
    return SDL_PIXELFORMAT_UNKNOWN;
}

// True when no pixel of a 32-bit picture with an alpha channel lets anything through.
bool everyPixelOpaque(const SDL_Surface* surface) {
    const Uint32 alphaMask = surface->format->Amask;
    if (surface->format->BytesPerPixel != 4 || alphaMask == 0) return false;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(surface->pixels) +
                                                          size_t(y) * size_t(surface->pitch));
        for (int x = 0; x < surface->w; ++x) {
            if ((row[x] & alphaMask) != alphaMask) return false;
        }
    }
    return true;
}

// Frees a picture made here, and the decoded picture whose pixels it shares (see swapRedAndBlue).
void freePicture(SDL_Surface* picture) {
    if (!picture) return;
    auto* owner = static_cast<SDL_Surface*>(picture->userdata);
    SDL_FreeSurface(picture);
    SDL_FreeSurface(owner);
}

// RGBA bytes (as pictures decode) and BGRA ones (as windows hold them) differ only in where red and
// blue lie: the two bytes are swapped in the decoded pixels themselves, which a surface of the other
// format then shows. A converted copy would cost a second picture's worth of fresh memory, whose
// first touch is most of a conversion's time. Null (nothing changed) when the picture is not a
// plain one of those two formats.
SDL_Surface* swapRedAndBlue(SDL_Surface* image, Uint32 format) {
    const Uint32 from = image->format->format;
    const bool swappable = (from == SDL_PIXELFORMAT_ABGR8888 && format == SDL_PIXELFORMAT_ARGB8888) ||
                           (from == SDL_PIXELFORMAT_ARGB8888 && format == SDL_PIXELFORMAT_ABGR8888);
    if (!swappable || SDL_HasColorKey(image) || SDL_MUSTLOCK(image) || image->userdata) return nullptr;
    SDL_Surface* swapped = SDL_CreateRGBSurfaceWithFormatFrom(image->pixels, image->w, image->h, 32, image->pitch, format);
    if (!swapped) return nullptr;
    for (int y = 0; y < image->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<uint8_t*>(image->pixels) + size_t(y) * size_t(image->pitch));
        for (int x = 0; x < image->w; ++x) {
            const Uint32 v = row[x];
            row[x] = (v & 0xFF00FF00u) | ((v >> 16) & 0xFFu) | ((v & 0xFFu) << 16);
        }
    }
    swapped->userdata = image;  // the pixels' owner, freed with it
    return swapped;
}

// The decoded picture in the format it will be drawn from, with whether it is opaque throughout;
// the file's own pixels are freed as soon as the converted ones exist (a swapped picture shows them
// itself). Null when out of memory.
SDL_Surface* convertForTarget(SDL_Surface* image, Uint32 target, const std::vector<Uint32>& uploadFormats,
                              bool& opaque) {
    const bool transparent = mayBeTransparent(image);
    const Uint32 upload = uploadFormats.empty() ? Uint32(SDL_PIXELFORMAT_UNKNOWN) : uploadFormatFor(image, uploadFormats);
    // A picture with an alpha channel may still be opaque throughout: look at its pixels once it
    // is in a 32-bit format with alpha.
    Uint32 format = upload != SDL_PIXELFORMAT_UNKNOWN ? upload : formatFor(target, transparent);
    if (format == SDL_PIXELFORMAT_UNKNOWN) format = transparent ? Uint32(SDL_PIXELFORMAT_ARGB8888) : Uint32(SDL_PIXELFORMAT_RGB888);
    SDL_Surface* converted = image;
    if (image->format->format != format) {
        converted = swapRedAndBlue(image, format);
        if (!converted) converted = SDL_ConvertSurfaceFormat(image, format, 0);
    }
    // A swapped picture keeps the decoded one, whose pixels it shows.
    if (converted != image && (!converted || converted->userdata != image)) SDL_FreeSurface(image);
    if (!converted) return nullptr;
    opaque = !transparent || everyPixelOpaque(converted);
    // A GPU renderer takes it as it is: a second conversion would only cost time.
    if (opaque && transparent && upload == SDL_PIXELFORMAT_UNKNOWN) {
        // Opaque after all: the target's own format copies without converting.
        const Uint32 plain = formatFor(target, false);
        if (plain != SDL_PIXELFORMAT_UNKNOWN && plain != converted->format->format) {
            SDL_Surface* again = SDL_ConvertSurfaceFormat(converted, plain, 0);
            if (again) {
                freePicture(converted);
                converted = again;
            }
        }
    }
    // The pixels are drawn as they are; blending is the texture's business.
    SDL_SetSurfaceBlendMode(converted, SDL_BLENDMODE_NONE);
    return converted;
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
    // SDL records a copy's tint and blend mode when it is queued but not its sampling: a GPU
    // renderer would draw the copies still queued with the new mode. Draw them first.
    if (registry_) SDL_RenderFlush(registry_->renderer_);
    SDL_SetTextureScaleMode(texture_, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    smooth_ = smooth;
}

void SdlTextureData::setUnblended(bool unblended, bool opaqueThere) {
    unblended = unblended && (opaque_ || opaqueThere);
    if (unblended == unblended_ || !texture_) return;
    SDL_SetTextureBlendMode(texture_, unblended ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    unblended_ = unblended;
}

// The box of pixels with any alpha in a w x h block of 32-bit pixels, and the largest opaque
// band found growing out from the ink's middle: the middle row's opaque run through the centre,
// then as many rows above and below as are opaque across that whole run (a card's rounded
// corners leave a few rows out; a panel's soft edges a frame around it).
SdlTextureData::Coverage measureCoverage(const uint8_t* pixels, int pitch, int w, int h, Uint32 alphaMask) {
    SdlTextureData::Coverage out;
    auto at = [&](int x, int y) { return reinterpret_cast<const Uint32*>(pixels + size_t(y) * size_t(pitch))[x] & alphaMask; };
    int minX = w, minY = h, maxX = -1, maxY = -1;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (at(x, y) == 0) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    if (maxX < 0) return out;  // nothing shows
    out.ink = SDL_Rect{minX, minY, maxX - minX + 1, maxY - minY + 1};
    const int cy = minY + (maxY - minY) / 2, cx = minX + (maxX - minX) / 2;
    if (at(cx, cy) != alphaMask) return out;
    int left = cx, right = cx;
    while (left > minX && at(left - 1, cy) == alphaMask) --left;
    while (right < maxX && at(right + 1, cy) == alphaMask) ++right;
    auto rowOpaque = [&](int y) {
        for (int x = left; x <= right; ++x) {
            if (at(x, y) != alphaMask) return false;
        }
        return true;
    };
    int top = cy, bottom = cy;
    while (top > minY && rowOpaque(top - 1)) --top;
    while (bottom < maxY && rowOpaque(bottom + 1)) ++bottom;
    out.core = SDL_Rect{left, top, right - left + 1, bottom - top + 1};
    return out;
}

const SdlTextureData::Coverage* SdlTextureData::coverage(const SDL_Rect& source) {
    if (!texture_ || !readable_ || source.x < 0 || source.y < 0 || source.w <= 0 || source.h <= 0 ||
        source.x + source.w > width_ || source.y + source.h > height_ || source.w > 0xFFFF || source.h > 0xFFFF)
        return nullptr;
    const uint64_t key = (uint64_t(uint16_t(source.x)) << 48) | (uint64_t(uint16_t(source.y)) << 32) |
                         (uint64_t(uint16_t(source.w)) << 16) | uint64_t(uint16_t(source.h));
    auto it = coverages_.find(key);
    if (it != coverages_.end()) return &it->second;
    Coverage measured;
    if (opaque_) {
        measured.ink = measured.core = SDL_Rect{0, 0, source.w, source.h};
    } else {
        Uint32 format = 0;
        SDL_QueryTexture(texture_, &format, nullptr, nullptr, nullptr);
        int bpp = 0;
        Uint32 r = 0, g = 0, b = 0, a = 0;
        void* pixels = nullptr;
        int pitch = 0;
        if (!SDL_PixelFormatEnumToMasks(format, &bpp, &r, &g, &b, &a) || bpp != 32 || a == 0 ||
            SDL_LockTexture(texture_, &source, &pixels, &pitch) != 0)
            return nullptr;
        measured = measureCoverage(static_cast<const uint8_t*>(pixels), pitch, source.w, source.h, a);
        SDL_UnlockTexture(texture_);
    }
    return &coverages_.emplace(key, measured).first->second;
}

SdlTextureRegistry::~SdlTextureRegistry() {
    for (SdlTextureData* data : live_) {
        if (data->texture_) SDL_DestroyTexture(data->texture_);
        data->texture_ = nullptr;
        data->registry_ = nullptr;
    }
}

SDL_Texture* SdlTextureRegistry::textureFromPicture(SDL_Surface* picture) const {
    const Uint32 format = formatFor(targetFormat_, true);
    if (format == SDL_PIXELFORMAT_UNKNOWN || picture->format->format == format)
        return SDL_CreateTextureFromSurface(renderer_, picture);
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(picture, format, 0);
    if (!converted) return SDL_CreateTextureFromSurface(renderer_, picture);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, converted);
    SDL_FreeSurface(converted);
    return texture;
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
    if (claimed.width > kMaxSide || claimed.height > kMaxSide ||
        double(claimed.width) * double(claimed.height) > double(kMaxPixels)) {
        logDebug(kLogTag, "image %s declares %.0fx%.0f pixels, more than %d on a side or %lld in all: not drawn",
                 texture.path().c_str(), claimed.width, claimed.height, kMaxSide, static_cast<long long>(kMaxPixels));
        result->failed_ = true;
    } else {
        ensureImageLibrary();
        SDL_Surface* image = IMG_Load(texture.path().c_str());
        const std::string imageError = image ? std::string() : std::string(IMG_GetError());
        if (image && (image->w > kMaxSide || image->h > kMaxSide || int64_t(image->w) * image->h > kMaxPixels)) {
            // The header read before said otherwise (the file changed under us).
            logDebug(kLogTag, "image %s decodes to %dx%d pixels, more than its header said: not drawn",
                     texture.path().c_str(), image->w, image->h);
            SDL_FreeSurface(image);
            image = nullptr;
            result->failed_ = true;
        }
        bool opaque = false;
        SDL_Surface* pixels = image ? convertForTarget(image, targetFormat_, uploadFormats_, opaque) : nullptr;
        SDL_Texture* decoded = nullptr;
        if (pixels && keepReadable_) {
            // A streaming texture of the software renderer is a surface the canvas can lock and read.
            decoded = SDL_CreateTexture(renderer_, pixels->format->format, SDL_TEXTUREACCESS_STREAMING, pixels->w,
                                        pixels->h);
            if (decoded && SDL_UpdateTexture(decoded, nullptr, pixels->pixels, pixels->pitch) != 0) {
                SDL_DestroyTexture(decoded);
                decoded = nullptr;
            }
            result->readable_ = decoded != nullptr;
        }
        if (pixels && !decoded) decoded = SDL_CreateTextureFromSurface(renderer_, pixels);
        if (!decoded && !result->failed_) {
            logDebug(kLogTag, "image %s cannot be decoded (%s): not drawn", texture.path().c_str(),
                     image ? SDL_GetError() : imageError.c_str());
            result->failed_ = true;
        } else if (decoded) {
            result->opaque_ = opaque;
            SDL_QueryTexture(decoded, nullptr, nullptr, &result->width_, &result->height_);
            SDL_SetTextureBlendMode(decoded, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(decoded, SDL_ScaleModeLinear);
            result->texture_ = decoded;
            result->serial_ = nextSerial_++;
            if (decodeListener_) decodeListener_(decoded, texture.path());
        }
        freePicture(pixels);
    }
    texture.setBackendData(std::move(data));
    return result;
}

}  // namespace engine
