// Quad building shared by sprites, nine-slice sprites and bitmap-font labels.
#include "engine/scene/quad_builder.h"

#include <utility>

namespace engine::detail {

Point frameTexCoord(const SpriteFrame& frame, float u, float v) {
    const Rect& r = frame.getRect();
    if (!frame.isRotated()) return Point(r.origin.x + u, r.origin.y + v);
    // Stored turned clockwise: the upright top edge is the stored right edge.
    return Point(r.origin.x + (r.size.height - v), r.origin.y + u);
}

Quad makeFrameQuad(const Node* node, const SpriteFrame& frame, const DrawState& state, const Rect& local, float u0,
                   float v0, float u1, float v1, const Color3B& color, bool flipX, bool flipY) {
    Quad q;
    q.node = node;
    q.texture = frame.getTexture();
    q.transform = state.transform;
    q.localRect = local;
    const Rect& r = frame.getRect();
    q.sourceRotated = frame.isRotated();
    q.sourceRect = frame.isRotated() ? Rect(r.origin.x, r.origin.y, r.size.height, r.size.width) : r;
    q.color = Color4B{color.r, color.g, color.b, state.opacity};
    Point bl(local.getMinX(), local.getMinY()), br(local.getMaxX(), local.getMinY());
    Point tr(local.getMaxX(), local.getMaxY()), tl(local.getMinX(), local.getMaxY());
    q.corners[0] = state.transform.apply(bl);
    q.corners[1] = state.transform.apply(br);
    q.corners[2] = state.transform.apply(tr);
    q.corners[3] = state.transform.apply(tl);
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    // Bottom of the quad shows the frame's lower pixels (larger v).
    q.texCoords[0] = frameTexCoord(frame, u0, v1);
    q.texCoords[1] = frameTexCoord(frame, u1, v1);
    q.texCoords[2] = frameTexCoord(frame, u1, v0);
    q.texCoords[3] = frameTexCoord(frame, u0, v0);
    return q;
}

}  // namespace engine::detail
