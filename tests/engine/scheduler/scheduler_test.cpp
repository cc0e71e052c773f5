// Tests of the scheduler: one-shots, intervals without drift, repeats, updates and pausing.
#include <gtest/gtest.h>

#include "engine/director/director.h"
#include "engine/scene/scene.h"
#include "engine/scheduler/scheduler.h"
#include "engine/testing/headless_engine.h"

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

TEST_F(SchedulerTest, AZeroDelayOneShotArmedInAFrameFiresAtTheNextFrameNotTheCurrentOne) {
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

TEST_F(SchedulerTest, AZeroDelayOneShotArmedBetweenFramesFiresInTheNextFrameOnce) {
    int count = 0;
    scene->scheduleOnce([&](float) { ++count; }, "once", 0);
    EXPECT_EQ(count, 0);
    engine.tick();
    EXPECT_EQ(count, 1);
    engine.ticks(5);
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(scene->isScheduled("once"));
}

TEST_F(SchedulerTest, ARestartFiveSecondsLaterFiresOnThe300thFrame) {
    int frame = 0, firedAt = -1;
    scene->scheduleOnce([&](float) { firedAt = frame; }, "restart", 5.0f);
    for (frame = 1; frame <= 310; ++frame) engine.tick();
    EXPECT_EQ(firedAt, 300);
}

TEST_F(SchedulerTest, IntervalTimersKeepTheirLeftoverSoTheyDoNotDrift) {
    int count = 0;
    scene->schedule([&](float) { ++count; }, "tick", 0.1f);
    engine.runFor(10.0);
    EXPECT_EQ(count, 100);
}

TEST_F(SchedulerTest, RepeatCountsTheExtraRunsAfterTheFirst) {
    int count = 0;
    scene->schedule([&](float) { ++count; }, "three", 0.25f, 2, 0.5f);
    engine.runFor(0.49);
    EXPECT_EQ(count, 0);
    engine.runFor(3);
    EXPECT_EQ(count, 3);
}

TEST_F(SchedulerTest, PerFrameUpdatesRunByPriorityAndAPausedTargetsTimeDoesNotPass) {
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

TEST_F(SchedulerTest, ATimerThatUnschedulesItselfAndAnotherStopsBoth) {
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

TEST_F(SchedulerTest, MemberFunctionsCanBeScheduledAndUnscheduledByTheMethod) {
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

TEST_F(SchedulerTest, ATargetsPauseGoesWithItsTimersSoAnObjectLaterAtTheSameAddressStartsRunning) {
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
