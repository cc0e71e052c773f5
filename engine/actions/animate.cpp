// Animate: steps a sprite through an animation's frames by their delays.
#include "engine/actions/animate.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/sprite.h"

namespace engine {

// Turns elapsed time into a frame index and shows that frame on the sprite. The length set here
// covers every loop, with a loop count of 0 played once; update then maps t back to a loop
// position and touches the sprite only when the index changes.
Animate* Animate::create(Animation* animation) {
    if (!animation) return nullptr;
    auto* a = new Animate;
    a->animation_ = animation;
    unsigned loops = animation->getLoops() == 0 ? 1 : animation->getLoops();
    a->initWithDuration(animation->getDuration() * static_cast<float>(loops));
    a->autorelease();
    return a;
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    lastFrameShown_ = -1;
    lastLoop_ = 0;
    auto* sprite = dynamic_cast<Sprite*>(target);
    originalFrame_ = sprite ? sprite->displayFrame() : nullptr;
}

void Animate::stop() {
    // Comes before the base stop, which clears target_ and would leave no sprite to restore.
    if (animation_->getRestoreOriginalFrame() && originalFrame_) {
        if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setDisplayFrame(originalFrame_.get());
    }
    ActionInterval::stop();
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    const auto& frames = animation_->getFrames();
    if (!sprite || frames.empty()) return;
    unsigned loops = animation_->getLoops() == 0 ? 1 : animation_->getLoops();
    float total = animation_->totalDelayUnits();
    // Kept at t = 1, where the wrap below would give 0 and show the first frame again.
    size_t index = frames.size() - 1;
    if (t < 1.0f && total > 0) {
        // With delays 1, 2, 1, two loops and t = 0.625, position is 1.25 and units is 1, so index
        // becomes 1.
        float position = std::max(0.0f, t) * static_cast<float>(loops);
        float within = position - std::floor(position);
        float units = within * total;
        float running = 0;
        for (size_t i = 0; i < frames.size(); ++i) {
            running += frames[i].delayUnits;
            if (units < running) {
                index = i;
                break;
            }
        }
    }
    if (static_cast<int>(index) != lastFrameShown_) {
        lastFrameShown_ = static_cast<int>(index);
        sprite->setDisplayFrame(frames[index].spriteFrame.get());
    }
}

}  // namespace engine
