// Animate: plays a sprite-frame animation on a sprite, each frame for its share of the duration.
#pragma once

#include "engine/actions/action.h"
#include "engine/base/ref_ptr.h"
#include "engine/cache/animation.h"

namespace engine {

// Runs for the animation's duration × its loop count. The target must be a Sprite; other nodes
// are left alone. With restoreOriginalFrame the sprite gets back the frame it had at the start.
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);  // autoreleased; null for a null animation

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Animation* getAnimation() const { return animation_.get(); }

private:
    RefPtr<Animation> animation_;
    RefPtr<SpriteFrame> originalFrame_;
    int lastFrameShown_ = -1;
    unsigned lastLoop_ = 0;
};

}  // namespace engine
