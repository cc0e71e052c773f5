// What the SDL canvas sent to its renderer in a frame, told to a listener: the clear, each clip, each copy and each batch of triangles, and where every picture came from.
#pragma once

#include <string>

#include <SDL.h>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/render/sdl_quad_mapping.h"

namespace engine {

// A benchmark replays this with plain SDL calls to compare the canvas with a program that draws
// the same picture the straightforward way; a debugging session can log it. Attach it before the
// first frame, so it hears of every picture as it is made.
class SdlDrawRecorder {
public:
    virtual ~SdlDrawRecorder() = default;

    // A texture was made: decoded from an image file, or (imagePath empty) from a rendered picture
    // such as a line of text, whose pixels are in `pixels` for the length of the call.
    virtual void pictureMade(SDL_Texture* texture, const std::string& imagePath, SDL_Surface* pixels) = 0;
    // A frame began on a target of this many pixels.
    virtual void frameBegan(int outputWidth, int outputHeight) = 0;
    // The target was cleared to opaque black (skipped when an opaque picture covers it all).
    virtual void cleared() = 0;
    // Drawing is clipped to this rectangle (pixels, y down) from now on.
    virtual void clipped(const SDL_Rect& clip) = 0;
    // One SDL_RenderCopyExF with this plan and tint. `smoothLooksDifferent` is false when the copy
    // lands texel for pixel, so smooth and nearest sampling give the same pixels; `smooth` is the
    // sampling the canvas chose.
    virtual void copied(SDL_Texture* texture, const CopyExPlan& plan, const Color4B& tint, bool smooth,
                        bool smoothLooksDifferent) = 0;
    // Two triangles of one quad (corners bottom left, bottom right, top right, top left in target
    // pixels; texture coordinates in image pixels), tinted by their vertex colours.
    virtual void triangles(SDL_Texture* texture, const Point pixels[4], const Point texCoords[4], int textureWidth,
                           int textureHeight, const Color4B& tint) = 0;
};

}  // namespace engine
