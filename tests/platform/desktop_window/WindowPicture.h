// A screenshot of the desktop tests read back as RGBA32 pixels, freed with its holder.
#pragma once

#include <cstddef>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

namespace desktop_window_test {

struct Picture {
    explicit Picture(const std::string& path) {
        if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
            surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Picture() { SDL_FreeSurface(surface); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    SDL_Color at(int x, int y) const {
        const auto* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
        return SDL_Color{p[0], p[1], p[2], p[3]};
    }
    // Whether both pictures have the same colour at (x, y).
    bool same(const Picture& other, int x, int y) const {
        const SDL_Color a = at(x, y), b = other.at(x, y);
        return a.r == b.r && a.g == b.g && a.b == b.b;
    }
    // How many pixels of the rectangle differ between two pictures of one size.
    size_t differingPixels(const Picture& other, int x0, int y0, int w, int h) const {
        size_t count = 0;
        for (int y = y0; y < y0 + h; ++y) {
            for (int x = x0; x < x0 + w; ++x) {
                if (!same(other, x, y)) ++count;
            }
        }
        return count;
    }
    SDL_Surface* surface = nullptr;
};

}  // namespace desktop_window_test
