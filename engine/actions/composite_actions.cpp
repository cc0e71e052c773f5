// Sequence, Spawn, Repeat and RepeatForever, passing leftover time from one part to the next.
#include "engine/actions/composite_actions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <typeinfo>

#include "engine/scheduler/scheduler.h"

namespace engine {
namespace {
// Runs groups of actions by handing time down through advance: a part uses what it needs and
// returns the rest, which goes to the next part or run, or back to the caller. Parts are stopped
// by their group as they finish, so a group's own stop reaches only unfinished ones. A part's
// callback may stop the whole group, which clears target_, so target_ is tested after each part's
// step. Null actions are dropped here, before durations are added up or compared.
std::vector<RefPtr<FiniteTimeAction>> collect(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<RefPtr<FiniteTimeAction>> out;
    for (FiniteTimeAction* a : actions)
        if (a) out.emplace_back(a);
    return out;
}
}  // namespace

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* s = new Sequence;
    s->actions_ = collect(actions);
    float total = 0;
    for (auto& a : s->actions_) total += a->getDuration();
    s->enterPart(0);
    s->initWithDuration(total);
    s->autorelease();
    return s;
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return create({first, second});
}

// Selects a part without starting it, so a part's start values are read only when its turn comes.
// An index past the end leaves part_ null, which ends the loop in advance.
void Sequence::enterPart(size_t index) {
    current_ = index;
    currentStarted_ = false;
    part_ = index < actions_.size() ? actions_[index].get() : nullptr;
    // DelayTime is final: its exact type is enough.
    wait_ = part_ && typeid(*part_) == typeid(DelayTime) ? static_cast<DelayTime*>(part_) : nullptr;
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    enterPart(0);
}

void Sequence::stop() {
    // A part that was selected but never stepped has not been started, so it is not stopped.
    if (part_ && currentStarted_) part_->stop();
    ActionInterval::stop();
}

// Several parts can run in one step. With parts of 0.3 s and 0.5 s and dt = 0.4, the first returns
// 0.1 and the second starts and uses it at once. Instant parts return all of dt, so a row of them
// runs in the same frame.
double Sequence::advance(double dt) {
    if (done_) return dt;
    elapsed_ += dt;
    double remaining = dt;
    while (FiniteTimeAction* part = part_) {
        if (!currentStarted_) {
            part->startWithTarget(target_);
            currentStarted_ = true;
        }
        remaining = wait_ ? wait_->step(remaining) : part->advance(remaining);
        // A call-back in the part may have stopped this sequence: then nothing after it runs.
        if (!target_) return 0;
        if (!part->isDone()) return 0;
        part->stop();
        enterPart(current_ + 1);
    }
    done_ = true;
    return remaining;
}

// Used when a caller drives the sequence by t: the gap to the wanted time becomes a dt. With
// duration 2, elapsed 1.5 and t = 1, it advances by 0.5. A t behind elapsed_ does nothing, as
// parts cannot run backwards.
void Sequence::update(float t) {
    double wanted = static_cast<double>(t) * duration_;
    if (wanted > elapsed_) advance(wanted - elapsed_);
}

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* s = new Spawn;
    s->actions_ = collect(actions);
    float longest = 0;
    for (auto& a : s->actions_) longest = std::max(longest, a->getDuration());
    s->initWithDuration(longest);
    s->autorelease();
    return s;
}

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return create({first, second});
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (auto& a : actions_) a->startWithTarget(target);
}

void Spawn::stop() {
    // Finished parts were already stopped in advance.
    for (auto& a : actions_)
        if (!a->isDone()) a->stop();
    ActionInterval::stop();
}

double Spawn::advance(double dt) {
    if (done_) return dt;
    elapsed_ += dt;
    // The smallest leftover belongs to the part that ended last. If parts of 0.2 s and 0.5 s both
    // end in a step of 0.6, they leave 0.4 and 0.1, and 0.1 is returned.
    double leftover = std::numeric_limits<double>::infinity();
    bool allDone = true;
    for (auto& a : actions_) {
        if (a->isDone()) continue;
        double left = a->advance(dt);
        if (!target_) return 0;
        if (a->isDone()) {
            a->stop();
            leftover = std::min(leftover, left);
        } else {
            allDone = false;
        }
    }
    if (!allDone) return 0;
    done_ = true;
    // Still infinite when there was no part to step, so the whole dt is passed on.
    return std::isinf(leftover) ? dt : leftover;
}

void Spawn::update(float t) {
    double wanted = static_cast<double>(t) * duration_;
    if (wanted > elapsed_) advance(wanted - elapsed_);
}

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    if (!action) return nullptr;
    auto* r = new Repeat;
    r->inner_ = action;
    // A count of 0 still runs the action once.
    r->times_ = std::max(1u, times);
    r->initWithDuration(action->getDuration() * static_cast<float>(r->times_));
    r->autorelease();
    return r;
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    inner_->startWithTarget(target);
}

void Repeat::stop() {
    if (!inner_->isDone()) inner_->stop();
    ActionInterval::stop();
}

double Repeat::advance(double dt) {
    if (done_) return dt;
    elapsed_ += dt;
    double remaining = dt;
    // With an inner action of 0.5 s, three times and dt = 1.2, two runs end and the third starts
    // with 0.2.
    while (completed_ < times_) {
        remaining = inner_->advance(remaining);
        if (!target_) return 0;
        if (!inner_->isDone()) return 0;
        inner_->stop();
        ++completed_;
        // Not restarted after the last run, so the inner action stays done and stop() leaves it
        // alone.
        if (completed_ < times_) inner_->startWithTarget(target_);
    }
    done_ = true;
    return remaining;
}

void Repeat::update(float t) {
    double wanted = static_cast<double>(t) * duration_;
    if (wanted > elapsed_) advance(wanted - elapsed_);
}

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
    if (!action) return nullptr;
    auto* r = new RepeatForever;
    r->inner_ = action;
    r->autorelease();
    return r;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    if (!inner_->isDone()) inner_->stop();
    Action::stop();
}

double RepeatForever::advance(double dt) {
    double remaining = dt;
    // An inner action without duration runs once per frame instead of looping for ever.
    bool instant = inner_->getDuration() <= kTimeEpsilon;
    // Limits the restarts in one step when dt is huge beside the inner duration; time left after
    // that is dropped.
    for (int guard = 0; guard < 10000; ++guard) {
        remaining = inner_->advance(remaining);
        if (!target_) return 0;
        if (!inner_->isDone()) return 0;
        inner_->stop();
        // Starting again resets the inner clock and done flag, and the leftover time goes into the
        // new run.
        inner_->startWithTarget(target_);
        if (instant) return 0;
    }
    return 0;
}

}  // namespace engine
