// The game clock: wall time or a virtual time with a fixed start, the one time source the game sees.
#pragma once

#include <cstdint>

namespace engine {

// In wall mode the clock reads the system time. In virtual mode it starts at a given time and only
// moves when the director ticks, so a whole run replays exactly.
class GameClock {
public:
    void useWallClock();
    void useVirtualClock(double startSeconds);
    bool isVirtual() const { return virtual_; }

    // Seconds since the epoch.
    double now() const;
    // Whole seconds since the epoch (the shuffle's seed).
    int64_t wholeSeconds() const;
    // Called by the director for every tick.
    void advance(double seconds);

private:
    bool virtual_ = false;
    double virtualNow_ = 0;
};

}  // namespace engine
