// The action base classes: Action, FiniteTimeAction, ActionInterval (linear in time) and ActionInstant.
#pragma once

#include "engine/base/ref.h"

namespace engine {

class Node;

inline constexpr int kActionTagInvalid = -1;

// An action changes its target over time. The action manager steps it once per frame with the
// frame's dt. Actions measure time by summing dt and carry the time left over when they finish, so
// the next step of a sequence starts exactly where the previous one ended.
class Action : public Ref {
public:
    virtual ~Action() = default;

    // Binds the action to a target and resets its clock; called by the action manager (and by
    // composite actions for their parts).
    virtual void startWithTarget(Node* target);
    // Called when the action is removed or finished.
    virtual void stop();
    // Not virtual: the manager and every sequence ask it at each step. Timed and instant actions
    // set done_ when they finish; an action that never finishes (RepeatForever) leaves it false.
    bool isDone() const { return done_; }
    // Advances by dt seconds and returns the part of dt not used because the action finished (0
    // while it runs).
    virtual double advance(double dt) = 0;

    Node* getTarget() const { return target_; }
    Node* getOriginalTarget() const { return originalTarget_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;
    Node* target_ = nullptr;          // not retained: the action manager retains the node
    Node* originalTarget_ = nullptr;
    int tag_ = kActionTagInvalid;
    bool done_ = false;
};

// An action with a known duration (0 for instant ones).
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }

protected:
    float duration_ = 0;
};

// An action that spreads a change over its duration. Subclasses implement update(t) with t going
// linearly from 0 to 1; the last call is always update(1), so end values are exact.
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    double advance(double dt) override;
    // t in [0, 1] (back-easing may pass values outside it).
    virtual void update(float t) = 0;
    double getElapsed() const { return elapsed_; }

protected:
    bool initWithDuration(float duration);
    double elapsed_ = 0;
};

// An action that happens at once, on its first step.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    double advance(double dt) override;
    virtual void execute() = 0;
};

}  // namespace engine
