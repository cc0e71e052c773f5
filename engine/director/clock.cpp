// The game clock, wall or virtual.
#include "engine/director/clock.h"

#include <chrono>
#include <cmath>

namespace engine {
namespace {
// Frame rates a host or test may step at; beyond this a step is taken as given.
constexpr double kMaxFramesPerSecond = 10000;

// n when `seconds` is 1/n up to the rounding of a float, else 0.
uint64_t wholeFractionOfASecond(double seconds) {
    if (!(seconds > 0) || seconds > 1) return 0;
    const double n = std::round(1.0 / seconds);
    if (n < 1 || n > kMaxFramesPerSecond) return 0;
    // A float holds 24 bits: its rounding moves a value by at most one part in 2^24.
    return std::fabs(seconds - 1.0 / n) <= seconds * 0x1p-23 ? static_cast<uint64_t>(n) : 0;
}
}  // namespace

void GameClock::useWallClock() { virtual_ = false; }

void GameClock::useVirtualClock(double startSeconds) {
    virtual_ = true;
    start_ = startSeconds;
    elapsedBeforeRun_ = 0;
    runStep_ = 0;
    runDivisor_ = 0;
    runTicks_ = 0;
}

double GameClock::runElapsed() const {
    if (runDivisor_) return static_cast<double>(runTicks_) / static_cast<double>(runDivisor_);
    return static_cast<double>(runTicks_) * runStep_;
}

double GameClock::now() const {
    if (virtual_) return start_ + (elapsedBeforeRun_ + runElapsed());
    auto since = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(since).count();
}

int64_t GameClock::wholeSeconds() const { return static_cast<int64_t>(std::floor(now())); }

void GameClock::advanceStep(double seconds) {
    if (!virtual_ || !(seconds > 0)) return;
    if (seconds != runStep_) {
        elapsedBeforeRun_ += runElapsed();
        runStep_ = seconds;
        runDivisor_ = wholeFractionOfASecond(seconds);
        runTicks_ = 0;
    }
    ++runTicks_;
}

}  // namespace engine
