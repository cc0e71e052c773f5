// A nine-slice sprite: corners kept, edges and centre stretched to the content size.
#pragma once

#include <string>

#include "engine/base/ref_ptr.h"
#include "engine/cache/sprite_frame.h"
#include "engine/scene/node.h"

namespace engine {

// Cap insets are distances from each edge of the frame's original size, in points. Unless set,
// each inset is a third of its side, so the centre cell is the middle third both ways. Content
// size starts as the frame's original size; setContentSize (or setPreferredSize) stretches it.
class NineSliceSprite : public Node {
public:
    static NineSliceSprite* create(const std::string& imageFile);  // null when the image cannot be loaded
    static NineSliceSprite* create(const std::string& imageFile, const Rect& capInsets);
    static NineSliceSprite* createWithSpriteFrame(SpriteFrame* frame);
    static NineSliceSprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);
    static NineSliceSprite* createWithSpriteFrameName(const std::string& frameName);

    bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);
    // Replaces the picture, keeping the content size.
    void setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }

    // Inset rectangle as texture-packer tools write it: origin = (left, top), size = the centre
    // cell. A zero rectangle means the default thirds.
    void setCapInsets(const Rect& capInsets);
    float getInsetLeft() const { return left_; }
    float getInsetRight() const { return right_; }
    float getInsetTop() const { return top_; }
    float getInsetBottom() const { return bottom_; }
    void setInsets(float left, float top, float right, float bottom);

    void setPreferredSize(const Size& size) { setContentSize(size); }
    Size getPreferredSize() const { return getContentSize(); }
    Size getOriginalSize() const;

    void draw(Canvas& canvas, const DrawState& state) override;

protected:
    NineSliceSprite();
    RefPtr<SpriteFrame> frame_;
    float left_ = 0, right_ = 0, top_ = 0, bottom_ = 0;
};

}  // namespace engine
