// Frame pacing of the desktop host's main loop.
#include "platform/desktop/FramePacer.h"

#include <thread>

namespace desktop_host {

FramePacer::Clock::time_point FramePacer::nextFrameAt(Clock::time_point now, double intervalSeconds) {
    // Intervals outside a sane range (a setting gone wrong) fall back to 60 Hz.
    if (!(intervalSeconds > 0.0005 && intervalSeconds < 1.0)) intervalSeconds = 1.0 / 60;
    const auto interval = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(intervalSeconds));
    if (!started_) {
        started_ = true;
        deadline_ = now + interval;
        return deadline_;
    }
    deadline_ += interval;
    if (now > deadline_ + interval) deadline_ = now;
    return deadline_;
}

void FramePacer::waitForNextFrame(double intervalSeconds) {
    const auto wakeAt = nextFrameAt(Clock::now(), intervalSeconds);
    std::this_thread::sleep_until(wakeAt);
}

}  // namespace desktop_host
