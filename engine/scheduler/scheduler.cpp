// The scheduler: timers with leftover-carrying intervals and per-frame updates, in a fixed order.
#include "engine/scheduler/scheduler.h"

#include <algorithm>
#include <optional>

namespace engine {

struct Scheduler::Timer {
    const void* target;
    std::string key;
    SchedulerFunc func;
    double interval;
    unsigned repeat;
    double delay;
    double elapsed = 0;
    unsigned fired = 0;
    bool waitingForDelay;
    bool removed = false;
    uint64_t addedFrame;
    uint64_t generation = 0;  // bumped whenever schedule() replaces what the timer runs
};

struct Scheduler::Update {
    const void* target;
    SchedulerFunc func;
    int priority;
    uint64_t sequence;
    bool removed = false;
    uint64_t addedFrame;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

bool Scheduler::pausedTarget(const void* target) const {
    // Most frames nothing is paused: no lookup per timer and update then.
    if (pausedCount_ == 0) return false;
    auto it = paused_.find(target);
    return it != paused_.end() && it->second;
}

void Scheduler::schedule(SchedulerFunc func, const void* target, const std::string& key, float interval,
                         unsigned repeat, float delay, bool paused) {
    if (!func) return;
    if (paused_.emplace(target, paused).second && paused) ++pausedCount_;
    // While a frame runs, anything (re)scheduled waits for the next frame: mark it with the frame
    // number that update() is running, or with the next one when called between frames.
    uint64_t addedFrame = updating_ ? frame_ : 0;
    for (auto& timer : timers_) {
        if (!timer->removed && timer->target == target && timer->key == key) {
            timer->func = std::move(func);
            ++timer->generation;
            timer->interval = std::max(0.0f, interval);
            timer->repeat = repeat;
            timer->delay = std::max(0.0f, delay);
            timer->elapsed = 0;
            timer->fired = 0;
            timer->waitingForDelay = delay > 0;
            timer->addedFrame = addedFrame;
            return;
        }
    }
    auto timer = std::make_unique<Timer>();
    timer->target = target;
    timer->key = key;
    timer->func = std::move(func);
    timer->interval = std::max(0.0f, interval);
    timer->repeat = repeat;
    timer->delay = std::max(0.0f, delay);
    timer->waitingForDelay = delay > 0;
    timer->addedFrame = addedFrame;
    timers_.push_back(std::move(timer));
}

void Scheduler::scheduleOnce(SchedulerFunc func, const void* target, const std::string& key, float delay,
                             bool paused) {
    schedule(std::move(func), target, key, 0, 0, delay, paused);
    // A one-shot with no delay still waits for the frame after the one it was armed in; the delay
    // flag makes a zero delay count as "the next update".
    for (auto& timer : timers_)
        if (!timer->removed && timer->target == target && timer->key == key) timer->waitingForDelay = true;
}

void Scheduler::unschedule(const void* target, const std::string& key) {
    for (auto& timer : timers_)
        if (!timer->removed && timer->target == target && timer->key == key) {
            timer->removed = true;
            purgeNeeded_ = true;
        }
    if (!updating_) purge();
}

bool Scheduler::isScheduled(const void* target, const std::string& key) const {
    for (const auto& timer : timers_)
        if (!timer->removed && timer->target == target && timer->key == key) return true;
    return false;
}

void Scheduler::scheduleUpdate(SchedulerFunc func, const void* target, int priority, bool paused) {
    if (!func) return;
    if (paused_.emplace(target, paused).second && paused) ++pausedCount_;
    for (auto& update : updates_)
        if (!update->removed && update->target == target) {
            update->removed = true;
            purgeNeeded_ = true;
        }
    auto update = std::make_unique<Update>();
    update->target = target;
    update->func = std::move(func);
    update->priority = priority;
    update->sequence = nextSequence_++;
    update->addedFrame = updating_ ? frame_ : 0;
    auto position = std::upper_bound(updates_.begin(), updates_.end(), update,
                                     [](const std::unique_ptr<Update>& a, const std::unique_ptr<Update>& b) {
                                         return a->priority < b->priority;
                                     });
    if (updating_) {
        // Inserting would shift the entries being walked; append and sort after the frame.
        updates_.push_back(std::move(update));
        updatesNeedSort_ = true;
    } else {
        updates_.insert(position, std::move(update));
    }
    if (!updating_) purge();
}

void Scheduler::unscheduleUpdate(const void* target) {
    for (auto& update : updates_)
        if (update->target == target) {
            update->removed = true;
            purgeNeeded_ = true;
        }
    if (!updating_) purge();
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    for (auto& timer : timers_)
        if (timer->target == target) {
            timer->removed = true;
            purgeNeeded_ = true;
        }
    for (auto& update : updates_)
        if (update->target == target) {
            update->removed = true;
            purgeNeeded_ = true;
        }
    // The pause goes too: a freed node's address may come back as another object, whose timers
    // must not start paused. (A node that is cleaned up but kept schedules paused again itself.)
    if (auto it = paused_.find(target); it != paused_.end()) {
        if (it->second) --pausedCount_;
        paused_.erase(it);
    }
    if (!updating_) purge();
}

void Scheduler::unscheduleAll() {
    for (auto& timer : timers_) timer->removed = true;
    for (auto& update : updates_) update->removed = true;
    purgeNeeded_ = true;
    if (!updating_) {
        purge();
        paused_.clear();
        pausedCount_ = 0;
    }
}

void Scheduler::pauseTarget(const void* target) {
    bool& paused = paused_[target];
    if (!paused) ++pausedCount_;
    paused = true;
}

void Scheduler::resumeTarget(const void* target) {
    auto it = paused_.find(target);
    if (it != paused_.end() && it->second) {
        it->second = false;
        --pausedCount_;
    }
}

bool Scheduler::isTargetPaused(const void* target) const { return pausedTarget(target); }

size_t Scheduler::timerCount() const {
    return static_cast<size_t>(std::count_if(timers_.begin(), timers_.end(), [](const auto& t) { return !t->removed; }));
}

size_t Scheduler::updateCount() const {
    return static_cast<size_t>(std::count_if(updates_.begin(), updates_.end(), [](const auto& u) { return !u->removed; }));
}

namespace {
// Advances a timer by dt and says whether it fires now, with the time it reports to its function.
std::optional<double> advanceTimer(double& elapsed, bool& waitingForDelay, double delay, double interval, double dt) {
    elapsed += dt;
    const double fired = elapsed;
    if (waitingForDelay) {
        if (elapsed >= delay - kTimeEpsilon) {
            elapsed = std::max(0.0, elapsed - delay);
            waitingForDelay = false;
            return fired;
        }
    } else if (interval <= 0) {
        elapsed = 0;
        return fired;
    } else if (elapsed >= interval - kTimeEpsilon) {
        // Carry the leftover so intervals do not drift, but at most one interval's worth: after a
        // long stall the timer fires once, not in a burst.
        elapsed = std::min(std::max(0.0, elapsed - interval), interval);
        return fired;
    }
    return std::nullopt;
}
}  // namespace

void Scheduler::update(float rawDt) {
    const double dt = static_cast<double>(rawDt) * timeScale_;
    ++frame_;
    updating_ = true;
    runUpdates(dt);
    // Most frames of the table have no timer at all: no call then.
    if (!timers_.empty()) runTimers(dt);
    updating_ = false;
    purge();
    sortUpdatesIfScheduledDuringTheFrame();
}

// Entries added during this frame carry addedFrame == frame_ and wait for the next one; so do
// the ones appended past the count taken at the start.
void Scheduler::runUpdates(double dt) {
    const size_t countAtStart = updates_.size();
    for (size_t i = 0; i < countAtStart && i < updates_.size(); ++i) {
        Update* u = updates_[i].get();
        if (u->removed || u->addedFrame == frame_ || pausedTarget(u->target)) continue;
        u->func(static_cast<float>(dt));
    }
}

void Scheduler::runTimers(double dt) {
    const size_t countAtStart = timers_.size();
    for (size_t i = 0; i < countAtStart && i < timers_.size(); ++i) {
        Timer* t = timers_[i].get();
        if (t->removed || t->addedFrame == frame_ || pausedTarget(t->target)) continue;
        const std::optional<double> firedTime = advanceTimer(t->elapsed, t->waitingForDelay, t->delay, t->interval, dt);
        if (!firedTime) continue;
        ++t->fired;
        if (t->repeat != kRepeatForever && t->fired > t->repeat) {
            t->removed = true;
            purgeNeeded_ = true;
        }
        // The callback may unschedule or reschedule anything, this timer included; the timer's
        // storage stays put until the purge after the frame. The function is moved out while it
        // runs (a copy could allocate every frame) and back unless the callback replaced it.
        SchedulerFunc func = std::move(t->func);
        const uint64_t generation = t->generation;
        func(static_cast<float>(*firedTime));
        if (t->generation == generation) t->func = std::move(func);
    }
}

// Only updates scheduled during the frame were appended out of place. Sequence numbers are
// unique, so the order is fully determined without a stable (allocating) sort.
void Scheduler::sortUpdatesIfScheduledDuringTheFrame() {
    if (!updatesNeedSort_) return;
    std::sort(updates_.begin(), updates_.end(), [](const std::unique_ptr<Update>& a, const std::unique_ptr<Update>& b) {
        return a->priority != b->priority ? a->priority < b->priority : a->sequence < b->sequence;
    });
    updatesNeedSort_ = false;
}

void Scheduler::purge() {
    // Most frames remove nothing: no walk over the lists then.
    if (!purgeNeeded_) return;
    purgeNeeded_ = false;
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const auto& t) { return t->removed; }),
                  timers_.end());
    updates_.erase(std::remove_if(updates_.begin(), updates_.end(), [](const auto& u) { return u->removed; }),
                   updates_.end());
}

}  // namespace engine
