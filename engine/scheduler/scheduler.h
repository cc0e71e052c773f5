// The scheduler: per-target timers (interval, repeat, delay), one-shot timers, per-frame updates, pausing by target.
#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

using SchedulerFunc = std::function<void(float dt)>;

inline constexpr unsigned kRepeatForever = UINT_MAX - 1;

// Times are compared with this tolerance, so that a timer of 1.0 s stepped in 1/60 s frames fires
// on the 60th frame however the sums round.
inline constexpr double kTimeEpsilon = 1e-4;

// Timers belong to a target (any address: a node, a game object) and carry a key unique within the
// target. A frame (update(dt)) runs, in this order: per-frame updates by ascending priority (ties
// in arrival order), then timers in the order they were scheduled. Whatever is scheduled during a
// frame first runs in the next frame, so a one-shot with delay 0 armed inside a frame fires at the
// next frame and never in the current one. Timers keep their leftover time, so intervals do not drift.
class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Fires `func` after `delay`, then every `interval` (0: every frame), 1 + `repeat` times in all
    // (kRepeatForever: until unscheduled). Scheduling an existing key of the target replaces its
    // interval, repeat and delay and restarts it.
    void schedule(SchedulerFunc func, const void* target, const std::string& key, float interval,
                  unsigned repeat = kRepeatForever, float delay = 0, bool paused = false);
    // Fires once after `delay`.
    void scheduleOnce(SchedulerFunc func, const void* target, const std::string& key, float delay,
                      bool paused = false);
    void unschedule(const void* target, const std::string& key);
    bool isScheduled(const void* target, const std::string& key) const;

    // A per-frame update of the target; one per target.
    void scheduleUpdate(SchedulerFunc func, const void* target, int priority = 0, bool paused = false);
    void unscheduleUpdate(const void* target);

    // Timers and the update of a target, and its paused state.
    void unscheduleAllForTarget(const void* target);
    void unscheduleAll();

    // A paused target's timers and update do not run and their time does not pass.
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    // Runs one frame of `dt` seconds.
    void update(float dt);

    // Multiplies every dt (1 by default).
    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }

    // How many timers and updates are scheduled (for tests and leak checks).
    size_t timerCount() const;
    size_t updateCount() const;

private:
    struct Timer;
    struct Update;
    bool pausedTarget(const void* target) const;
    // The phases of one frame: per-frame updates, then timers, then the purge and the re-sort.
    void runUpdates(double dt);
    void runTimers(double dt);
    void sortUpdatesIfScheduledDuringTheFrame();
    void purge();

    std::vector<std::unique_ptr<Timer>> timers_;
    std::vector<std::unique_ptr<Update>> updates_;
    std::unordered_map<const void*, bool> paused_;  // targets and whether they are paused
    size_t pausedCount_ = 0;                        // how many of them are paused
    uint64_t nextSequence_ = 0;
    uint64_t frame_ = 0;
    float timeScale_ = 1;
    bool updating_ = false;
    bool updatesNeedSort_ = false;  // an update was appended during a frame
    bool purgeNeeded_ = false;      // an entry was marked removed since the last purge
};

}  // namespace engine
