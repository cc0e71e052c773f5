// Tests of the virtual game clock: whole seconds arrive on the frame they should however large the start, and a run replays exactly.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/director/clock.h"
#include "engine/director/director.h"
#include "platform/headless/headless_engine.h"

namespace engine {
namespace {

struct SecondCase {
    const char* label;
    double start;
    float step;
    int ticksPerSecond;
};

// A whole second of frames moves the whole seconds by exactly one, on the last frame of the second
// and not before, for every second of a long run (a running sum on a large start lost a little at
// every frame and needed a 61st frame).
TEST(GameClock, each_whole_second_arrives_on_its_last_frame) {
    const SecondCase cases[] = {
        {"60 fps from the fixed test start", testing::kFixedClockStart, 1.0f / 60, 60},
        {"60 fps from a recent date", 1700000000, 1.0f / 60, 60},
        {"60 fps from zero", 0, 1.0f / 60, 60},
        {"30 fps from a recent date", 1766400000, 1.0f / 30, 30},
        {"50 fps from the fixed test start", testing::kFixedClockStart, 1.0f / 50, 50},
    };
    for (const SecondCase& c : cases) {
        GameClock clock;
        clock.useVirtualClock(c.start);
        const int64_t start = static_cast<int64_t>(c.start);
        ASSERT_EQ(clock.wholeSeconds(), start) << c.label;
        for (int second = 1; second <= 600; ++second) {
            for (int frame = 1; frame < c.ticksPerSecond; ++frame) clock.advance(c.step);
            ASSERT_EQ(clock.wholeSeconds(), start + second - 1) << c.label << ", one frame before second " << second;
            clock.advance(c.step);
            ASSERT_EQ(clock.wholeSeconds(), start + second) << c.label << ", at second " << second;
        }
    }
}

TEST(GameClock, a_change_of_step_keeps_the_time_already_counted_and_zero_or_negative_steps_are_ignored) {
    GameClock clock;
    clock.useVirtualClock(1700000000);
    for (int i = 0; i < 30; ++i) clock.advance(1.0f / 60);  // half a second
    clock.advance(0);
    clock.advance(-5);
    for (int i = 0; i < 15; ++i) clock.advance(1.0f / 30);  // the other half
    EXPECT_EQ(clock.wholeSeconds(), 1700000001);
    EXPECT_NEAR(clock.now(), 1700000001.0, 1e-6);
    // A new start forgets the ticks counted before it.
    clock.useVirtualClock(5);
    EXPECT_EQ(clock.now(), 5.0);
    clock.advance(0.25);
    EXPECT_EQ(clock.now(), 5.25);
}

TEST(GameClock, the_same_start_and_steps_give_the_same_times_bit_for_bit) {
    const std::vector<double> steps = {1.0 / 60, 1.0 / 60, 0.05, 1.0 / 60, 0.25, 0.25, 1.0 / 30, 1.0 / 60};
    std::vector<double> first, second;
    for (std::vector<double>* times : {&first, &second}) {
        GameClock clock;
        clock.useVirtualClock(testing::kFixedClockStart);
        for (int round = 0; round < 200; ++round) {
            for (double step : steps) {
                clock.advance(step);
                times->push_back(clock.now());
            }
        }
    }
    EXPECT_EQ(first, second);
}

TEST(GameClock, the_directors_sixtieth_frame_of_one_sixtieth_completes_the_second) {
    testing::HeadlessEngine engine;
    Director& director = Director::shared();
    const int64_t start = director.clockWholeSeconds();
    for (int i = 0; i < 59; ++i) director.tick(1.0f / 60);
    EXPECT_EQ(director.clockWholeSeconds(), start);
    director.tick(1.0f / 60);
    EXPECT_EQ(director.clockWholeSeconds(), start + 1);
}

}  // namespace
}  // namespace engine
