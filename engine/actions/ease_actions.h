// Back easing: the inner action runs on a curve that pulls back a little before (in) or overshoots after (out).
#pragma once

#include "engine/actions/action.h"
#include "engine/base/ref_ptr.h"

namespace engine {

// The standard back-easing overshoot constant.
inline constexpr float kBackEaseOvershoot = 1.70158f;

// Feeds the inner action with eased time; the inner action's own duration is used.
class EaseAction : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionInterval* getInnerAction() const { return inner_.get(); }

protected:
    bool initWithAction(ActionInterval* action);
    // What each easing's create does: null for a null action, else a new autoreleased E around it.
    template <class E>
    static E* createAround(ActionInterval* action) {
        if (!action) return nullptr;
        auto* e = new E;
        e->initWithAction(action);
        e->autorelease();
        return e;
    }
    virtual float ease(float t) const = 0;
    RefPtr<ActionInterval> inner_;
};

// t → t²((s+1)t − s): starts by moving slightly backwards.
class EaseBackIn : public EaseAction {
public:
    static EaseBackIn* create(ActionInterval* action);  // autoreleased

protected:
    float ease(float t) const override;
};

// t → (t−1)²((s+1)(t−1) + s) + 1: overshoots the end slightly and settles.
class EaseBackOut : public EaseAction {
public:
    static EaseBackOut* create(ActionInterval* action);

protected:
    float ease(float t) const override;
};

// Both ends.
class EaseBackInOut : public EaseAction {
public:
    static EaseBackInOut* create(ActionInterval* action);

protected:
    float ease(float t) const override;
};

float easeBackIn(float t);
float easeBackOut(float t);
float easeBackInOut(float t);

}  // namespace engine
