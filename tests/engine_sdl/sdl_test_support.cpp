// Helpers for the SDL backend tests: pictures painted at run time, ink searches.
#include "tests/engine_sdl/sdl_test_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <SDL.h>
#include <SDL_image.h>

namespace sdltest {

// Paints test pictures into an SDL surface and saves them as PNG, and measures offscreen renders
// by testing their pixels one by one. savePicture does all the writing, and saveSolidPicture only
// hands it a constant painter. inkBounds scans for matches in y-down pixels, and inkBoundsInDesign
// turns its result into y-up coordinates. No state is kept between calls.
bool savePicture(const std::string& path, int width, int height, const Painter& paint) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    for (int y = 0; y < height; ++y) {
        // Rows are stepped by the surface's pitch, since SDL may pad a row beyond width * 4 bytes.
        auto* row = static_cast<uint8_t*>(surface->pixels) + size_t(y) * size_t(surface->pitch);
        for (int x = 0; x < width; ++x) {
            const engine::Color4B c = paint(x, y);
            row[x * 4 + 0] = c.r;
            row[x * 4 + 1] = c.g;
            row[x * 4 + 2] = c.b;
            row[x * 4 + 3] = c.a;
        }
    }
    // IMG_SavePNG returns 0 on success. The result is kept so that the surface is freed whether or
    // not the save worked.
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

bool saveSolidPicture(const std::string& path, int width, int height, engine::Color4B colour) {
    return savePicture(path, width, height, [colour](int, int) { return colour; });
}

bool near(const engine::Color4B& a, const engine::Color4B& b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
           std::abs(a.a - b.a) <= tolerance;
}

std::optional<engine::Rect> inkBounds(const engine::OffscreenRenderer& picture,
                                      const std::function<bool(const engine::Color4B&)>& matches) {
    // The bounds start inside out, so the first match sets all four; maxX still at -1 after the
    // scan means that nothing matched.
    int minX = picture.width(), minY = picture.height(), maxX = -1, maxY = -1;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (!matches(picture.pixel(x, y))) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    if (maxX < 0) return std::nullopt;
    // The maxima are the last matching pixels themselves, hence the + 1: ink in columns 10 to 14
    // is 5 wide.
    return engine::Rect(float(minX), float(minY), float(maxX - minX + 1), float(maxY - minY + 1));
}

std::optional<engine::Rect> inkBoundsInDesign(const engine::OffscreenRenderer& picture,
                                              const std::function<bool(const engine::Color4B&)>& matches) {
    auto bounds = inkBounds(picture, matches);
    if (!bounds) return std::nullopt;
    // getMaxY is the edge just below the lowest ink. In a picture 300 high, ink in rows 200 to 219
    // has its edge at 220, so its bottom in design coordinates is 80.
    const float bottom = float(picture.height()) - bounds->getMaxY();
    return engine::Rect(bounds->origin.x, bottom, bounds->size.width, bounds->size.height);
}

size_t countPixels(const engine::OffscreenRenderer& picture, const std::function<bool(const engine::Color4B&)>& matches) {
    size_t count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (matches(picture.pixel(x, y))) ++count;
    return count;
}

std::string describe(const engine::Rect& r) {
    char text[96];
    std::snprintf(text, sizeof text, "{%.1f,%.1f,%.1f,%.1f}", double(r.origin.x), double(r.origin.y),
                  double(r.size.width), double(r.size.height));
    return text;
}

}  // namespace sdltest
