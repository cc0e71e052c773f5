// Sprite-frame animations.
#include "engine/cache/animation.h"

namespace engine {

Animation* Animation::create() {
    auto* a = new Animation;
    a->autorelease();
    return a;
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops) {
    Animation* a = create();
    for (SpriteFrame* f : frames) a->addSpriteFrame(f);
    a->delayPerUnit_ = delayPerUnit;
    a->loops_ = loops;
    return a;
}

void Animation::addSpriteFrame(SpriteFrame* frame, float delayUnits) {
    if (frame) frames_.push_back({RefPtr<SpriteFrame>(frame), delayUnits > 0 ? delayUnits : 1});
}

float Animation::totalDelayUnits() const {
    float total = 0;
    for (const auto& f : frames_) total += f.delayUnits;
    return total;
}

}  // namespace engine
