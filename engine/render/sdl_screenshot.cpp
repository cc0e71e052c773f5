// Window screenshots: the renderer's current picture read back and saved as PNG.
#include "engine/render/sdl_screenshot.h"

#include <SDL_image.h>

#include "engine/base/log.h"

namespace engine {

namespace {
// Failures are reported twice, by the return value and by a debug line under this tag; saving
// builds on reading, so a failed read has already logged its reason.
constexpr const char* kLogTag = "engine.sdl.screenshot";
}

SDL_Surface* readRendererPixels(SDL_Renderer* renderer) {
    int width = 0, height = 0;
    if (!renderer || SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
        logDebug(kLogTag, "no picture to read: %s", SDL_GetError());
        return nullptr;
    }
    // RGBA32 names the byte order in memory, so red comes first on little- and big-endian machines
    // alike.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        logDebug(kLogTag, "no memory for a %dx%d screenshot: %s", width, height, SDL_GetError());
        return nullptr;
    }
    // The format must match the surface's, and its own pitch is passed because rows may be padded
    // beyond width * 4 bytes.
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) != 0) {
        logDebug(kLogTag, "the renderer's pixels cannot be read: %s", SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

bool saveRendererPng(SDL_Renderer* renderer, const std::string& path) {
    SDL_Surface* surface = readRendererPixels(renderer);
    if (!surface) return false;
    // The result is kept so that the surface is freed whether or not the write succeeded.
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) logDebug(kLogTag, "%s cannot be written: %s", path.c_str(), IMG_GetError());
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace engine
