// How the SDL canvas turns a clip into pixels; the damage canvas rounds the same way so the two
// agree on which pixels a clip holds.
#pragma once

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "engine/base/geometry.h"

namespace engine {

// A pixel rectangle with each edge rounded on its own, so that neighbouring clips share their
// border pixel.
inline SDL_Rect clipToPixels(const Rect& r) {
    const long left = std::lround(std::clamp(r.getMinX(), -1e8f, 1e8f));
    const long top = std::lround(std::clamp(r.getMinY(), -1e8f, 1e8f));
    const long right = std::lround(std::clamp(r.getMaxX(), -1e8f, 1e8f));
    const long bottom = std::lround(std::clamp(r.getMaxY(), -1e8f, 1e8f));
    return SDL_Rect{int(left), int(top), int(std::max(0L, right - left)), int(std::max(0L, bottom - top))};
}

// A clip inside another; an empty one keeps the outer clip's corner.
inline SDL_Rect clipInside(const SDL_Rect& outer, const SDL_Rect& inner) {
    SDL_Rect out{0, 0, 0, 0};
    if (!SDL_IntersectRect(&outer, &inner, &out)) out = SDL_Rect{outer.x, outer.y, 0, 0};
    return out;
}

}  // namespace engine
