// A sprite: one textured quad from a sprite frame or an image file; mirrored by a negative scale.
#pragma once

#include <string>

#include "engine/base/ref_ptr.h"
#include "engine/cache/sprite_frame.h"
#include "engine/scene/node.h"

namespace engine {

// The content size is the frame's original (untrimmed) size; the trimmed pixels are drawn at the
// frame's offset inside it. Anchor point (0.5, 0.5).
class Sprite : public Node {
public:
    static Sprite* create();  // an empty sprite (draws nothing until it gets a frame)
    static Sprite* create(const std::string& imageFile);  // null when the image cannot be loaded
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);  // null for a null frame
    static Sprite* createWithSpriteFrameName(const std::string& frameName);  // null when not cached

    bool init() override;
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    virtual bool initWithFile(const std::string& imageFile);

    // Shows another frame; the content size becomes the new frame's original size.
    virtual void setDisplayFrame(SpriteFrame* frame);
    SpriteFrame* displayFrame() const { return frame_.get(); }
    bool isFrameDisplayed(const SpriteFrame* frame) const { return frame_.get() == frame; }
    Texture* getTexture() const { return frame_ ? frame_->getTexture() : nullptr; }

    // Mirrors the picture without touching the scale.
    void setFlipX(bool flip) { flipX_ = flip; }
    void setFlipY(bool flip) { flipY_ = flip; }
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }

    void draw(Canvas& canvas, const DrawState& state) override;

    // The quad this sprite would draw with the given state (for backends and tests).
    bool makeQuad(const DrawState& state, struct Quad* out) const;

protected:
    Sprite();
    RefPtr<SpriteFrame> frame_;
    bool flipX_ = false, flipY_ = false;
};

}  // namespace engine
