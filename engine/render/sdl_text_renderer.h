// Renders a TrueType label's laid-out lines into one picture: white glyphs on transparent pixels, each line aligned in the label's box.
#pragma once

#include <SDL.h>

#include "engine/render/canvas.h"

namespace engine {

// The largest text picture, in pixels per side; a larger box is rendered at a smaller scale.
inline constexpr int kMaxTextPictureSide = 4096;

// The picture of `text` at `pixelScale` pixels per design point: box width × box height times
// the scale (rounded up, at least one pixel), RGBA with straight alpha and white colour, so the
// canvas tints it with the label's colour. Lines are placed `lineHeight` apart; horizontally each
// is aligned left, centred or right in the box, and the block of lines is aligned top, middle or
// bottom. Ink outside the box is cut off. Null when the box is empty. The caller frees it.
SDL_Surface* renderTextPicture(const TextRun& text, float pixelScale);

}  // namespace engine
