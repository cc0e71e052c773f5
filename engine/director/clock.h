// The game clock: wall time or a virtual time with a fixed start, the one time source the game sees.
#pragma once

#include <cstdint>

namespace engine {

// In wall mode the clock reads the system time. In virtual mode it starts at a given time and only
// moves when the director ticks, so a whole run replays exactly.
//
// The virtual time is the start plus the ticks counted so far times their step, not a running sum:
// adding 1/60 s sixty times to a large start loses a little every time (the start's last bits are
// coarse), and a whole second then took 61 frames. Runs of ticks of one step are multiplied out;
// only a change of step folds the run into the elapsed time. Frames arrive as floats, and a float
// 1/50 s is a little short of it (fifty of them miss the second): a step that is a whole fraction
// 1/n of a second up to float precision counts as exactly 1/n, and its run as ticks / n.
class GameClock {
public:
    void useWallClock();
    void useVirtualClock(double startSeconds);
    bool isVirtual() const { return virtual_; }

    // Seconds since the epoch.
    double now() const;
    // Whole seconds since the epoch (the shuffle's seed).
    int64_t wholeSeconds() const;
    // Called by the director for every tick; inline for a tick of the same step as the last one,
    // as nearly every tick is.
    void advance(double seconds) {
        if (virtual_ && seconds == runStep_ && seconds > 0) {
            ++runTicks_;
            return;
        }
        advanceStep(seconds);
    }

private:
    bool virtual_ = false;
    double start_ = 0;
    double elapsedBeforeRun_ = 0;  // seconds of the ticks before the current run of equal steps
    double runStep_ = 0;       // the step as given
    uint64_t runDivisor_ = 0;  // n when the step is 1/n s, else 0
    uint64_t runTicks_ = 0;
    double runElapsed() const;
    void advanceStep(double seconds);
};

}  // namespace engine
