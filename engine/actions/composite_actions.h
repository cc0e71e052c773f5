// Actions made of actions: Sequence, Spawn, Repeat and RepeatForever.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/actions/action.h"
#include "engine/actions/interval_actions.h"
#include "engine/base/ref_ptr.h"

namespace engine {

// Runs its parts one after another; time left over by one part goes to the next, and instant
// parts that follow a finished part run in the same frame.
class Sequence : public ActionInterval {
public:
    // Null parts are skipped. Autoreleased.
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);

    void startWithTarget(Node* target) override;
    void stop() override;
    double advance(double dt) override;
    // For easing a whole sequence: moves forward to t × duration (never backwards).
    void update(float t) override;

private:
    void enterPart(size_t index);
    std::vector<RefPtr<FiniteTimeAction>> actions_;
    size_t current_ = 0;
    bool currentStarted_ = false;
    // The part at current_ (null past the last) and, when it is a wait, the same part as a wait,
    // held in the sequence itself: a step reads no list, and a wait steps without a virtual call
    // (a round spends most of its frames in waits).
    FiniteTimeAction* part_ = nullptr;
    DelayTime* wait_ = nullptr;
};

// Runs its parts together; done when the longest is done.
class Spawn : public ActionInterval {
public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    static Spawn* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);

    void startWithTarget(Node* target) override;
    void stop() override;
    double advance(double dt) override;
    void update(float t) override;

private:
    std::vector<RefPtr<FiniteTimeAction>> actions_;
};

// Runs the inner action `times` times in a row.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);

    void startWithTarget(Node* target) override;
    void stop() override;
    double advance(double dt) override;
    void update(float t) override;

private:
    RefPtr<FiniteTimeAction> inner_;
    unsigned times_ = 1;
    unsigned completed_ = 0;
};

// Runs the inner action again and again until stopped.
class RepeatForever : public Action {
public:
    static RepeatForever* create(FiniteTimeAction* action);

    void startWithTarget(Node* target) override;
    void stop() override;
    double advance(double dt) override;
    FiniteTimeAction* getInnerAction() const { return inner_.get(); }

private:
    RefPtr<FiniteTimeAction> inner_;
};

}  // namespace engine
