// Nine-slice sprites: nine quads, corners at their own size, edges and centre stretched.
#include "engine/scene/nine_slice_sprite.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/cache/sprite_frame_cache.h"
#include "engine/cache/texture_cache.h"
#include "engine/render/canvas.h"
#include "engine/scene/quad_builder.h"

namespace engine {
namespace {
// Draws a frame as a three by three grid so that its corners keep their size while the rest
// stretches to the content size. The insets are stored in the frame's own units and kept within
// its size; draw() pairs the columns and rows they cut in the picture with those they cut in the
// box, and sends one quad for each cell that is not empty. The frame must be set before the
// insets, since they are measured against its size.
constexpr const char* kLogTag = "engine.nineslice";
}

NineSliceSprite::NineSliceSprite() { anchorPoint_ = Point(0.5f, 0.5f); }

NineSliceSprite* NineSliceSprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame) {
        // A frame name whose lookup yields null ends up here too, so that factory also returns
        // null.
        logDebug(kLogTag, "a nine-slice sprite needs a frame; none given");
        return nullptr;
    }
    auto* sprite = new NineSliceSprite;
    if (!sprite->initWithSpriteFrame(frame, capInsets)) {
        sprite->release();
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

NineSliceSprite* NineSliceSprite::createWithSpriteFrame(SpriteFrame* frame) {
    return createWithSpriteFrame(frame, Rect());
}

NineSliceSprite* NineSliceSprite::create(const std::string& imageFile, const Rect& capInsets) {
    Texture* texture = TextureCache::shared().addImage(imageFile);
    if (!texture) return nullptr;
    return createWithSpriteFrame(SpriteFrame::createWithTexture(texture), capInsets);
}

NineSliceSprite* NineSliceSprite::create(const std::string& imageFile) { return create(imageFile, Rect()); }

NineSliceSprite* NineSliceSprite::createWithSpriteFrameName(const std::string& frameName) {
    return createWithSpriteFrame(SpriteFrameCache::shared().spriteFrameByName(frameName));
}

bool NineSliceSprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame) return false;
    frame_ = frame;
    // Reads the size of frame_, so it has to follow the assignment above.
    setCapInsets(capInsets);
    setContentSize(getOriginalSize());
    return true;
}

void NineSliceSprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    Size keep = contentSize_;
    frame_ = frame;
    // Custom caps do not carry over to the new picture: the insets return to thirds of its size,
    // and a caller that needs others sets them again afterwards.
    setCapInsets(Rect());
    setContentSize(keep);
}

Size NineSliceSprite::getOriginalSize() const { return frame_ ? frame_->getRect().size : Size(); }

void NineSliceSprite::setCapInsets(const Rect& capInsets) {
    Size o = getOriginalSize();
    if (capInsets.size.width <= 0 || capInsets.size.height <= 0) {
        // The default: the middle third both ways stretches.
        setInsets(o.width / 3, o.height / 3, o.width / 3, o.height / 3);
        return;
    }
    // For a 90 by 60 frame, origin (20, 10) and size (50, 40) give left 20, top 10, right 90 - 70
    // = 20 and bottom 60 - 50 = 10.
    setInsets(capInsets.origin.x, capInsets.origin.y, o.width - capInsets.getMaxX(), o.height - capInsets.getMaxY());
}

void NineSliceSprite::setInsets(float left, float top, float right, float bottom) {
    Size o = getOriginalSize();
    left_ = std::clamp(left, 0.0f, o.width);
    // The left inset is settled first and the right gets at most what remains: on a width of 90,
    // left 60 and right 50 become 60 and 30. Top and bottom follow the same rule, so opposite caps
    // do not overlap in the source.
    right_ = std::clamp(right, 0.0f, o.width - left_);
    top_ = std::clamp(top, 0.0f, o.height);
    bottom_ = std::clamp(bottom, 0.0f, o.height - top_);
}

void NineSliceSprite::draw(Canvas& canvas, const DrawState& state) {
    if (!frame_) return;
    Size o = getOriginalSize();
    float w = contentSize_.width, h = contentSize_.height;
    if (w <= 0 || h <= 0 || o.width <= 0 || o.height <= 0) return;
    // When the box is smaller than the two caps, the caps shrink in proportion.
    float l = left_, r = right_, t = top_, b = bottom_;
    if (l + r > w) {
        // l + r is greater than w, which is positive, so the division is sound. Caps of 30 and 30
        // in a box 40 wide get k = 2/3 and become 20 each, leaving no middle column.
        float k = w / (l + r);
        l *= k;
        r *= k;
    }
    if (t + b > h) {
        float k = h / (t + b);
        t *= k;
        b *= k;
    }
    // Destination columns (left to right) and rows (bottom to top) in node space.
    float dx[4] = {0, l, w - r, w};
    float dy[4] = {0, b, h - t, h};
    // Source columns (left to right) and rows (top to bottom) in upright frame pixels.
    float su[4] = {0, left_, o.width - right_, o.width};
    float sv[4] = {0, top_, o.height - bottom_, o.height};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            float x0 = dx[col], x1 = dx[col + 1];
            float y0 = dy[row], y1 = dy[row + 1];
            // Zero insets and shrunk caps leave cells without area, which need no quad.
            if (x1 - x0 <= 0 || y1 - y0 <= 0) continue;
            // Destination row 0 is the bottom, which shows the source's bottom row (index 2).
            int sourceRow = 2 - row;
            // v runs down while y runs up: for a frame 90 high with caps of 30, row 0 takes source
            // row 2, from v0 = 60 to v1 = 90.
            float u0 = su[col], u1 = su[col + 1];
            float v0 = sv[sourceRow], v1 = sv[sourceRow + 1];
            if (u1 - u0 <= 0 || v1 - v0 <= 0) continue;
            canvas.drawQuad(detail::makeFrameQuad(this, *frame_, state, Rect(x0, y0, x1 - x0, y1 - y0), u0, v0, u1, v1,
                                                  color_));
        }
    }
}

}  // namespace engine
