// A sprite frame: a rectangle of a texture, possibly trimmed and stored turned, with its untrimmed size.
#pragma once

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/base/ref_ptr.h"
#include "engine/cache/texture.h"

namespace engine {

class SpriteFrame : public Ref {
public:
    // rect: the frame's pixels in the image (x, y from the top left; width and height as the frame
    // is shown, before any storage turn). rotated: stored turned 90° clockwise in the image.
    // offset: the trimmed centre's offset from the untrimmed centre (y up). originalSize: untrimmed.
    static SpriteFrame* create(Texture* texture, Rect rect, bool rotated, Point offset, Size originalSize);
    // A whole image as one frame.
    static SpriteFrame* createWithTexture(Texture* texture);

    Texture* getTexture() const { return texture_.get(); }
    const Rect& getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    const Point& getOffset() const { return offset_; }
    // The size a sprite made from this frame takes as its content size.
    const Size& getOriginalSize() const { return originalSize_; }

    SpriteFrame(Texture* texture, Rect rect, bool rotated, Point offset, Size originalSize);

private:
    RefPtr<Texture> texture_;
    Rect rect_;
    bool rotated_;
    Point offset_;
    Size originalSize_;
};

}  // namespace engine
