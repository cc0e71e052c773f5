// Back easing in, out and in-out around an inner timed action.
#include "engine/actions/ease_actions.h"

namespace engine {

// Bends the time given to an inner timed action along a back curve. update() puts its fraction
// through ease(), which each subclass ties to one of the three free functions, and hands the
// result to the inner action's update(). The inner action therefore gets fractions a little below
// 0 or above 1 on the way, but exactly 1 from t = 1 on, so its end value is exact.
float easeBackIn(float t) {
    if (t >= 1.0f) return 1.0f;
    const float s = kBackEaseOvershoot;
    return t * t * ((s + 1) * t - s);
}

float easeBackOut(float t) {
    if (t >= 1.0f) return 1.0f;
    const float s = kBackEaseOvershoot;
    t -= 1;
    return t * t * ((s + 1) * t + s) + 1;
}

float easeBackInOut(float t) {
    if (t >= 1.0f) return 1.0f;
    const float s = kBackEaseOvershoot * 1.525f;
    t *= 2;
    if (t < 1) return (t * t * ((s + 1) * t - s)) / 2;
    // Second half: t runs from −1 to 0 after this shift. An input of 0.75 becomes 1.5, then −0.5,
    // and gives about 1.1.
    t -= 2;
    return (t * t * ((s + 1) * t + s)) / 2 + 1;
}

bool EaseAction::initWithAction(ActionInterval* action) {
    if (!action) return false;
    inner_ = action;
    return initWithDuration(action->getDuration());
}

void EaseAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void EaseAction::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void EaseAction::update(float t) { inner_->update(ease(t)); }

EaseBackIn* EaseBackIn::create(ActionInterval* action) { return createAround<EaseBackIn>(action); }

float EaseBackIn::ease(float t) const { return easeBackIn(t); }

EaseBackOut* EaseBackOut::create(ActionInterval* action) { return createAround<EaseBackOut>(action); }

float EaseBackOut::ease(float t) const { return easeBackOut(t); }

EaseBackInOut* EaseBackInOut::create(ActionInterval* action) { return createAround<EaseBackInOut>(action); }

float EaseBackInOut::ease(float t) const { return easeBackInOut(t); }

}  // namespace engine
