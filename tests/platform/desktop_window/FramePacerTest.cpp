// Frame pacing: a steady 60 Hz beat that does not drift, and no burst of frames after a stall.
#include <gtest/gtest.h>

#include <chrono>

#include "platform/desktop/FramePacer.h"

namespace {

using Clock = desktop_host::FramePacer::Clock;
using std::chrono::microseconds;

long long usSince(Clock::time_point start, Clock::time_point at) {
    return std::chrono::duration_cast<microseconds>(at - start).count();
}

TEST(FramePacer, deadlines_keep_a_beat_of_one_interval_whatever_the_frames_cost) {
    desktop_host::FramePacer pacer;
    const Clock::time_point start{};
    const double interval = 1.0 / 60;
    // Frames that end early, late within the beat, or exactly on time: the beat stays 16667 µs.
    const long long framesEndAt[] = {1000, 20000, 40000, 50001, 66667};
    long long previous = -1;
    for (int i = 0; i < 5; ++i) {
        const long long deadline = usSince(start, pacer.nextFrameAt(start + microseconds(framesEndAt[i]), interval));
        if (i == 0) {
            EXPECT_NEAR(deadline, 1000 + 16667, 2);
        } else {
            EXPECT_NEAR(deadline - previous, 16667, 2) << "frame " << i;
        }
        previous = deadline;
    }
}

TEST(FramePacer, a_stall_starts_a_new_beat_instead_of_rushing_the_missed_frames) {
    desktop_host::FramePacer pacer;
    const Clock::time_point start{};
    pacer.nextFrameAt(start, 1.0 / 60);                                  // beat: 16.7 ms
    const auto afterStall = start + std::chrono::milliseconds(500);    // a frame took half a second
    EXPECT_EQ(pacer.nextFrameAt(afterStall, 1.0 / 60), afterStall);     // the next frame at once…
    const long long next = usSince(afterStall, pacer.nextFrameAt(afterStall + microseconds(2000), 1.0 / 60));
    EXPECT_NEAR(next, 16667, 2);                                       // …then the beat again
}

TEST(FramePacer, an_interval_that_is_no_interval_falls_back_to_60_hz) {
    for (double bad : {0.0, -1.0, 5.0, 1e-9}) {
        desktop_host::FramePacer pacer;
        const Clock::time_point start{};
        EXPECT_NEAR(usSince(start, pacer.nextFrameAt(start, bad)), 16667, 2) << bad;
    }
}

}  // namespace
