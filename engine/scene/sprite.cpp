// Sprites: a frame's quad inside the untrimmed content size.
#include "engine/scene/sprite.h"

#include "engine/base/log.h"
#include "engine/cache/sprite_frame_cache.h"
#include "engine/cache/texture_cache.h"
#include "engine/render/canvas.h"
#include "engine/scene/quad_builder.h"

namespace engine {
namespace {
// Builds sprites and turns their frame into a quad to draw. The factories all go through
// makeSprite, and both the file and the frame initialisers end in setDisplayFrame, which sets the
// frame and content size together. makeQuad later reads both, so a content size changed afterwards
// scales the picture.
constexpr const char* kLogTag = "engine.sprite";

template <class F>
Sprite* makeSprite(Sprite* sprite, F&& initialise) {
    if (!initialise(sprite)) {
        // A failed initialiser leaves the sprite without an owner, so the creation reference is
        // dropped here.
        sprite->release();
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}
}  // namespace

Sprite::Sprite() { anchorPoint_ = Point(0.5f, 0.5f); }

Sprite* Sprite::create() {
    return makeSprite(new Sprite, [](Sprite* s) { return s->init(); });
}

Sprite* Sprite::create(const std::string& imageFile) {
    return makeSprite(new Sprite, [&](Sprite* s) { return s->initWithFile(imageFile); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return makeSprite(new Sprite, [&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::shared().spriteFrameByName(frameName);
    if (!frame) return nullptr;
    return createWithSpriteFrame(frame);
}

bool Sprite::init() {
    frame_ = nullptr;
    setContentSize(Size());
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        logDebug(kLogTag, "a sprite needs a frame; none given");
        return false;
    }
    // The call is virtual, so a subclass that overrides setDisplayFrame also handles the first
    // frame.
    setDisplayFrame(frame);
    return true;
}

bool Sprite::initWithFile(const std::string& imageFile) {
    Texture* texture = TextureCache::shared().addImage(imageFile);
    if (!texture) return false;
    return initWithSpriteFrame(SpriteFrame::createWithTexture(texture));
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    // Null keeps the current frame and size.
    if (!frame) return;
    frame_ = frame;
    // This discards a content size set by hand, so set a custom size after changing frames.
    setContentSize(frame->getOriginalSize());
}

bool Sprite::makeQuad(const DrawState& state, Quad* out) const {
    // On false, *out is left untouched, so draw uses the quad only on true.
    if (!frame_ || !out) return false;
    const Rect& r = frame_->getRect();
    Size original = frame_->getOriginalSize();
    // Trimmed pixels sit at the frame's offset from the centre of the untrimmed size.
    float x = (original.width - r.size.width) / 2 + frame_->getOffset().x;
    float y = (original.height - r.size.height) / 2 + frame_->getOffset().y;
    // A content size set by hand stretches the picture over it.
    float sx = original.width > 0 ? contentSize_.width / original.width : 1;
    float sy = original.height > 0 ? contentSize_.height / original.height : 1;
    // With original 100x80, trimmed 60x40, offset (10, 0) and content size 200x80, x is 30, y is
    // 20 and sx is 2, giving a rectangle at (60, 20) of 120x40.
    Rect local(x * sx, y * sy, r.size.width * sx, r.size.height * sy);
    *out = detail::makeFrameQuad(this, *frame_, state, local, 0, 0, r.size.width, r.size.height, color_, flipX_, flipY_);
    return true;
}

void Sprite::draw(Canvas& canvas, const DrawState& state) {
    Quad quad;
    if (makeQuad(state, &quad)) canvas.drawQuad(quad);
}

}  // namespace engine
