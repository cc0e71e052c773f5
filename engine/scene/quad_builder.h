// Internal helpers that turn frame pixels and node rectangles into canvas quads.
#pragma once

#include "engine/base/color.h"
#include "engine/cache/sprite_frame.h"
#include "engine/render/canvas.h"
#include "engine/scene/node.h"

namespace engine::detail {

// An upright frame's pixel (u from its left, v from its top) in image coordinates, allowing for
// frames stored turned 90° clockwise.
Point frameTexCoord(const SpriteFrame& frame, float u, float v);

// A quad covering `local` (node space) with the frame pixels u0..u1, v0..v1 (upright frame space).
Quad makeFrameQuad(const Node* node, const SpriteFrame& frame, const DrawState& state, const Rect& local, float u0,
                   float v0, float u1, float v1, const Color3B& color, bool flipX = false, bool flipY = false);

}  // namespace engine::detail
