// Frame pacing: one frame per animation interval (60 Hz), without a burst of catch-up frames after a stall.
#pragma once

#include <chrono>

namespace desktop_host {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // When the next frame should begin, given the interval and the time now. Frames keep a steady
    // beat (each deadline is one interval after the last, so sleeping a little long does not drift);
    // a frame that ends more than one interval late starts a new beat from now, because drawing the
    // missed frames in a rush would only show a jerk twice.
    Clock::time_point nextFrameAt(Clock::time_point now, double intervalSeconds);

    // Sleeps until nextFrameAt(now).
    void waitForNextFrame(double intervalSeconds);

private:
    Clock::time_point deadline_{};
    bool started_ = false;
};

}  // namespace desktop_host
