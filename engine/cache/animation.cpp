// Sprite-frame animations.
#include "engine/cache/animation.h"

#include <cmath>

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
    // A frame may last no time at all; a negative or not-a-number delay gets the one-unit default.
    const bool usable = delayUnits >= 0 && std::isfinite(delayUnits);
    if (frame) frames_.push_back({RefPtr<SpriteFrame>(frame), usable ? delayUnits : 1});
}

float Animation::totalDelayUnits() const {
    float total = 0;
    for (const auto& f : frames_) total += f.delayUnits;
    return total;
}

}  // namespace engine
