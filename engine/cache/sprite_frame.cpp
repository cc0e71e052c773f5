// Sprite frames.
#include "engine/cache/sprite_frame.h"

namespace engine {

// Builds frames over a texture; createWithTexture covers the whole image and goes through create,
// whose result is autoreleased, so a caller that keeps the frame must retain it.
SpriteFrame::SpriteFrame(Texture* texture, Rect rect, bool rotated, Point offset, Size originalSize)
    : texture_(texture), rect_(rect), rotated_(rotated), offset_(offset), originalSize_(originalSize) {}

SpriteFrame* SpriteFrame::create(Texture* texture, Rect rect, bool rotated, Point offset, Size originalSize) {
    auto* frame = new SpriteFrame(texture, rect, rotated, offset, originalSize);
    frame->autorelease();
    return frame;
}

SpriteFrame* SpriteFrame::createWithTexture(Texture* texture) {
    // A null texture gives a null frame here, whereas create makes no such check.
    if (!texture) return nullptr;
    Size size = texture->pixelSize();
    return create(texture, Rect(0, 0, size.width, size.height), false, Point(), size);
}

}  // namespace engine
