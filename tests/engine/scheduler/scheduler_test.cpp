// Tests of the scheduler: one-shots, intervals without drift, repeats, updates and pausing.
#include <gtest/gtest.h>

#include "engine/director/director.h"
#include "engine/scene/scene.h"
#include "engine/scheduler/scheduler.h"
#include "platform/headless/headless_engine.h"

namespace engine {
namespace {

class SchedulerTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        engine.runScene(scene);
    }
    testing::HeadlessEngine engine;
    Scene* scene = nullptr;
};

TEST_F(SchedulerTest, a_zero_delay_one_shot_armed_in_a_frame_fires_at_the_next_frame_not_the_current_one) {
    int firedInFrame = -1;
    int frame = 0;
    scene->scheduleOnce(
        [&](float) {
            // Armed from inside a frame, like the host's focus notice handled by a timer.
            scene->scheduleOnce([&](float) { firedInFrame = frame; }, "inner", 0);
        },
        "outer", 0);
    for (frame = 1; frame <= 4; ++frame) engine.tick();
    EXPECT_EQ(firedInFrame, 2);
}

TEST_F(SchedulerTest, a_zero_delay_one_shot_armed_between_frames_fires_in_the_next_frame_once) {
    int count = 0;
    scene->scheduleOnce([&](float) { ++count; }, "once", 0);
    EXPECT_EQ(count, 0);
    engine.tick();
    EXPECT_EQ(count, 1);
    engine.ticks(5);
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(scene->isScheduled("once"));
}

TEST_F(SchedulerTest, a_restart_five_seconds_later_fires_on_the_300th_frame) {
    int frame = 0, firedAt = -1;
    scene->scheduleOnce([&](float) { firedAt = frame; }, "restart", 5.0f);
    for (frame = 1; frame <= 310; ++frame) engine.tick();
    EXPECT_EQ(firedAt, 300);
}

TEST_F(SchedulerTest, interval_timers_keep_their_leftover_so_they_do_not_drift) {
    int count = 0;
    scene->schedule([&](float) { ++count; }, "tick", 0.1f);
    engine.runFor(10.0);
    EXPECT_EQ(count, 100);
}

TEST_F(SchedulerTest, repeat_counts_the_extra_runs_after_the_first) {
    int count = 0;
    scene->schedule([&](float) { ++count; }, "three", 0.25f, 2, 0.5f);
    engine.runFor(0.49);
    EXPECT_EQ(count, 0);
    engine.runFor(3);
    EXPECT_EQ(count, 3);
}

TEST_F(SchedulerTest, per_frame_updates_run_by_priority_and_a_paused_targets_time_does_not_pass) {
    Scheduler& s = Director::shared().getScheduler();
    std::vector<int> order;
    int a = 0, b = 0, c = 0;
    s.scheduleUpdate([&](float) { order.push_back(2); }, &a, 5);
    s.scheduleUpdate([&](float) { order.push_back(1); }, &b, -5);
    s.scheduleUpdate([&](float) { order.push_back(3); }, &c, 5);
    engine.tick();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    s.unscheduleAllForTarget(&a);
    s.unscheduleAllForTarget(&b);
    s.unscheduleAllForTarget(&c);

    int fired = 0;
    scene->scheduleOnce([&](float) { ++fired; }, "later", 0.5f);
    engine.runFor(0.25);
    scene->pauseSchedulerAndActions();
    engine.runFor(2.0);
    EXPECT_EQ(fired, 0);
    scene->resumeSchedulerAndActions();
    engine.runFor(0.2);
    EXPECT_EQ(fired, 0);
    engine.runFor(0.06);
    EXPECT_EQ(fired, 1);
}

// Updates scheduled from inside a frame wait for the next one and then take their place by
// priority, ties in the order they were scheduled, whether the frame's list was sorted or not.
TEST_F(SchedulerTest, updates_scheduled_during_a_frame_join_by_priority_then_arrival_from_the_next_frame) {
    Scheduler& s = Director::shared().getScheduler();
    std::vector<char> order;
    char targets[6] = {};
    s.scheduleUpdate([&](float) { order.push_back('m'); }, &targets[0], 0);
    s.scheduleUpdate(
        [&](float) {
            order.push_back('A');
            if (s.updateCount() < 6) {
                s.scheduleUpdate([&](float) { order.push_back('z'); }, &targets[2], 10);
                s.scheduleUpdate([&](float) { order.push_back('b'); }, &targets[3], -10);
                s.scheduleUpdate([&](float) { order.push_back('n'); }, &targets[4], 0);
            }
        },
        &targets[1], -20);
    scene->scheduleOnce([&](float) { s.scheduleUpdate([&](float) { order.push_back('o'); }, &targets[5], 0); }, "late", 0);
    engine.tick();
    EXPECT_EQ(std::string(order.begin(), order.end()), "Am");
    order.clear();
    engine.tick();
    EXPECT_EQ(std::string(order.begin(), order.end()), "Abmnoz");
    order.clear();
    // Rescheduling a target between frames moves it behind the others of its priority.
    s.scheduleUpdate([&](float) { order.push_back('M'); }, &targets[0], 0);
    engine.tick();
    EXPECT_EQ(std::string(order.begin(), order.end()), "AbnoMz");
}

TEST_F(SchedulerTest, a_timer_keeps_its_function_from_frame_to_frame_unless_its_callback_replaces_it) {
    std::vector<int> calls;
    int seen = 0;
    scene->schedule(
        [&](float) {
            calls.push_back(1);
            if (++seen == 3) {
                // Replaced from inside its own run: the new function runs from the next frame.
                scene->schedule([&](float) { calls.push_back(2); }, "tick", 0);
            }
        },
        "tick", 0);
    engine.ticks(6);
    EXPECT_EQ(calls, (std::vector<int>{1, 1, 1, 2, 2, 2}));
}

TEST_F(SchedulerTest, a_timer_that_unschedules_itself_and_another_stops_both) {
    int mine = 0, other = 0;
    scene->schedule([&](float) { ++other; }, "other", 0);
    scene->schedule(
        [&](float) {
            ++mine;
            scene->unschedule("mine");
            scene->unschedule("other");
        },
        "mine", 0);
    engine.ticks(5);
    EXPECT_EQ(mine, 1);
    EXPECT_EQ(other, 1);  // it ran before "mine" in the first frame, then never again
}

TEST_F(SchedulerTest, member_functions_can_be_scheduled_and_unscheduled_by_the_method) {
    struct Counter : Node {
        int count = 0;
        void step(float) { ++count; }
    };
    auto* counter = new Counter;
    scene->addChild(counter);
    counter->release();
    counter->schedule(&Counter::step, 0.5f);
    engine.runFor(2.0);
    EXPECT_EQ(counter->count, 4);
    counter->unschedule(&Counter::step);
    engine.runFor(2.0);
    EXPECT_EQ(counter->count, 4);
}

TEST_F(SchedulerTest, a_targets_pause_goes_with_its_timers_so_an_object_later_at_the_same_address_starts_running) {
    // Nodes that leave a scene are paused; when one is freed, the allocator may hand its address to
    // the next object, whose timers must not inherit the old pause.
    Scheduler& scheduler = Director::shared().getScheduler();
    int slot = 0;
    const void* address = &slot;
    scheduler.schedule([](float) {}, address, "old", 0, kRepeatForever, 0, true);
    scheduler.pauseTarget(address);
    scheduler.unscheduleAllForTarget(address);  // what a freed node's destructor does
    EXPECT_FALSE(scheduler.isTargetPaused(address));
    int runs = 0;
    scheduler.schedule([&](float) { ++runs; }, address, "new", 0);
    engine.ticks(3);
    EXPECT_EQ(runs, 3);
}

}  // namespace
}  // namespace engine
