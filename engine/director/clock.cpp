// The game clock, wall or virtual.
#include "engine/director/clock.h"

#include <chrono>
#include <cmath>

namespace engine {

void GameClock::useWallClock() { virtual_ = false; }

void GameClock::useVirtualClock(double startSeconds) {
    virtual_ = true;
    virtualNow_ = startSeconds;
}

double GameClock::now() const {
    if (virtual_) return virtualNow_;
    auto since = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(since).count();
}

int64_t GameClock::wholeSeconds() const { return static_cast<int64_t>(std::floor(now())); }

void GameClock::advance(double seconds) {
    if (virtual_ && seconds > 0) virtualNow_ += seconds;
}

}  // namespace engine
