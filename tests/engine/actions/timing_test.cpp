// Tests of action timing under fixed 1/60 s frames: exact ends, callbacks on the right frame, and stopping.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/actions/actions.h"
#include "engine/director/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "platform/headless/headless_engine.h"

namespace engine {
namespace {

// Runs actions on a node under the headless engine and checks where the node ends up, on which
// frame callbacks come and what stopping cancels. The fixture puts the node into a running scene,
// because actions on a node outside one wait. A test starts an action, advances by ticks or
// seconds, and then reads the node or the locals its callbacks wrote to. End values are mostly
// compared exactly, so an action that stops a rounding error short of its target fails.
class ActionTimingTest : public ::testing::Test {
protected:
    // The node joins the scene before the scene runs, so its actions can start with the first
    // tick. The two members are plain pointers and own nothing.
    void SetUp() override {
        scene = Scene::create();
        node = Node::create();
        scene->addChild(node);
        engine.runScene(scene);
    }
    testing::HeadlessEngine engine;
    Scene* scene = nullptr;
    Node* node = nullptr;
};

TEST_F(ActionTimingTest, a_move_of_a_few_frames_ends_exactly_on_its_target) {
    node->setPosition(Point(0.1f, 10.3f));
    node->runAction(MoveTo::create(0.15f, Point(317.7f, -42.9f)));
    // At 60 frames a second 0.15 s is 9 frames, so 8 ticks must leave the node short of the target
    // and the ninth must land on it.
    engine.ticks(8);
    EXPECT_NE(node->getPositionX(), 317.7f);  // one frame short of 0.15 s
    engine.tick();
    EXPECT_EQ(node->getPosition(), Point(317.7f, -42.9f));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, wait_scale_scale_callback_calls_back_on_the_sixtieth_frame) {
    int calledOnFrame = -1;
    int frame = 0;
    // The parts take 0.8 + 0.1 + 0.1 = 1.0 s, or 48 + 6 + 6 = 60 frames. A sequence that lost a
    // frame at each change of part would call back late.
    node->runAction(Sequence::create({DelayTime::create(0.8f), ScaleTo::create(0.1f, 1.2f),
                                      ScaleTo::create(0.1f, 1.0f), CallFunc::create([&] { calledOnFrame = frame; })}));
    // The callback reads this counter by reference, so it records the frame being run. The loop
    // goes one frame further so that a callback one frame late reports 61 and not the initial -1.
    for (frame = 1; frame <= 61; ++frame) engine.tick(1.0f / 60);
    EXPECT_EQ(calledOnFrame, 60);
    EXPECT_EQ(node->getScale(), 1.0f);
}

TEST_F(ActionTimingTest, a_card_flight_lands_after_fifteen_hundredths_and_is_ready_after_eighty_five) {
    // Jump and slide (0.05 s + 0.1 s), then the flip and pause that follow a landing.
    int landed = -1, ready = -1, frame = 0;
    node->setRotation(-60.5f);
    // Landing comes after 0.05 + 0.1 = 0.15 s, frame 9. The two flips and the pause add 0.2 + 0.2
    // + 0.3 s, which makes 0.85 s, frame 51.
    node->runAction(Sequence::create(
        {Spawn::create({MoveBy::create(0.05f, Point(-14, -30)), ScaleBy::create(0.05f, 1.1f)}),
         Spawn::create({MoveTo::create(0.1f, Point(400, 200)), RotateBy::create(0.1f, 60)}),
         CallFunc::create([&] { landed = frame; }), ScaleTo::create(0.2f, 0, 1), ScaleTo::create(0.2f, 1, 1),
         DelayTime::create(0.3f), CallFunc::create([&] { ready = frame; })}));
    for (frame = 1; frame <= 60; ++frame) engine.tick(1.0f / 60);
    EXPECT_EQ(landed, 9);
    EXPECT_EQ(ready, 51);
    // MoveTo ends at a fixed point, so the earlier jump of (-14, -30) leaves no trace. RotateBy is
    // relative: -60.5 + 60 gives the -0.5 below.
    EXPECT_EQ(node->getPosition(), Point(400, 200));
    EXPECT_NEAR(node->getRotation(), -0.5f, 1e-4);
}

TEST_F(ActionTimingTest, stopping_a_nodes_actions_cancels_its_pending_callbacks) {
    bool called = false;
    node->runAction(Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] { called = true; })}));
    // Three frames are 0.05 s, half the delay, so the callback is still pending when the actions
    // are stopped.
    engine.ticks(3);
    node->stopAllActions();
    engine.ticks(30);
    EXPECT_FALSE(called);
}

TEST_F(ActionTimingTest, a_callback_that_stops_its_own_sequence_runs_nothing_after_it) {
    std::vector<int> order;
    // The sequence is stopped while it is running its own callback, so it must survive that call
    // and then go no further.
    node->runAction(Sequence::create({CallFunc::create([&] { order.push_back(1); node->stopAllActions(); }),
                                      CallFunc::create([&] { order.push_back(2); })}));
    engine.ticks(2);
    EXPECT_EQ(order, std::vector<int>{1});
}

TEST_F(ActionTimingTest, removing_a_node_with_cleanup_stops_its_flight_and_its_callback) {
    bool called = false;
    node->runAction(Sequence::create({MoveTo::create(0.15f, Point(1, 1)), CallFuncN::create([&](Node*) { called = true; })}));
    engine.tick();
    // The flight needs 9 frames and has had one. The 20 ticks that follow would be enough to
    // finish it if removal had not stopped it.
    node->removeFromParent();
    engine.ticks(20);
    EXPECT_FALSE(called);
}

TEST_F(ActionTimingTest, callbacks_of_one_frame_come_in_the_order_the_nodes_got_their_actions) {
    Node* second = Node::create();
    scene->addChild(second);
    std::vector<std::string> order;
    // This node was added to the scene last but gets its action first, which tells the order of
    // starting actions from the order of children. The delays are equal, so the three callbacks
    // fall due in the same frame.
    second->runAction(Sequence::create({DelayTime::create(0.5f), CallFunc::create([&] { order.push_back("second"); })}));
    node->runAction(Sequence::create({DelayTime::create(0.5f), CallFunc::create([&] { order.push_back("first"); })}));
    node->runAction(Sequence::create({DelayTime::create(0.5f), CallFunc::create([&] { order.push_back("first again"); })}));
    engine.runFor(0.5);
    EXPECT_EQ(order, (std::vector<std::string>{"second", "first", "first again"}));
}

TEST_F(ActionTimingTest, callbacks_with_the_node_and_with_data_receive_them) {
    Node* seen = nullptr;
    void* seenData = nullptr;
    int payload = 5;
    node->runAction(Sequence::create({CallFuncN::create([&](Node* n) { seen = n; }),
                                      CallFuncND::create([&](Node*, void* d) { seenData = d; }, &payload)}));
    // Both callbacks are instant, so a single tick runs the whole sequence.
    engine.tick();
    EXPECT_EQ(seen, node);
    EXPECT_EQ(seenData, &payload);
}

TEST_F(ActionTimingTest, repeat_runs_its_action_the_given_number_of_times_and_forever_until_stopped) {
    int count = 0;
    node->runAction(Repeat::create(Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] { ++count; })}), 3));
    // Three rounds take 0.3 s; the rest of the second shows that no fourth one follows.
    engine.runFor(1.0);
    EXPECT_EQ(count, 3);

    int pulses = 0;
    Action* forever = RepeatForever::create(
        Sequence::create({ScaleTo::create(0.2f, 1.1f), ScaleTo::create(0.2f, 0.9f), CallFunc::create([&] { ++pulses; })}));
    forever->setTag(100);
    node->runAction(forever);
    // A round takes 0.2 + 0.2 = 0.4 s, so 2.0 s holds exactly five, with the fifth callback due
    // right at the end.
    engine.runFor(2.0);
    EXPECT_EQ(pulses, 5);
    node->stopActionByTag(100);
    engine.runFor(1.0);
    EXPECT_EQ(pulses, 5);
    EXPECT_EQ(node->getActionByTag(100), nullptr);
}

TEST_F(ActionTimingTest, back_easing_pulls_back_or_overshoots_and_ends_on_target) {
    node->setPosition(Point(100, 0));
    node->runAction(EaseBackIn::create(MoveTo::create(0.55f, Point(200, 0))));
    engine.ticks(3);
    EXPECT_LT(node->getPositionX(), 100);  // backs away first
    // Three frames have already run, so another 0.55 s goes past the end of the move.
    engine.runFor(0.55);
    EXPECT_EQ(node->getPositionX(), 200);

    node->runAction(EaseBackOut::create(MoveTo::create(0.7f, Point(300, 0))));
    float furthest = 0;
    // 0.7 s is 42 frames, so the loop stops on the frame that ends the move, and the maximum keeps
    // the overshoot seen on the way.
    for (int i = 0; i < 42; ++i) {
        engine.tick();
        furthest = std::max(furthest, node->getPositionX());
    }
    EXPECT_GT(furthest, 300);  // overshoots
    EXPECT_EQ(node->getPositionX(), 300);
}

TEST_F(ActionTimingTest, an_action_on_a_node_outside_a_running_scene_waits_until_it_enters) {
    Node* loose = Node::create();
    // Without a parent nothing else holds the node while frames run, so the test keeps a reference
    // until the scene has taken it as a child.
    loose->retain();
    loose->runAction(MoveTo::create(0.1f, Point(50, 50)));
    engine.runFor(0.5);
    EXPECT_EQ(loose->getPosition(), Point(0, 0));
    scene->addChild(loose);
    loose->release();
    // The move needs its full 0.1 s from here: the half second spent outside the scene does not
    // count towards it.
    engine.runFor(0.1);
    EXPECT_EQ(loose->getPosition(), Point(50, 50));
}

TEST_F(ActionTimingTest, rotate_to_takes_the_short_way_and_scale_by_multiplies) {
    node->setRotation(350);
    // From 350 to 10 the short way is +20, so the angle rises to 370 and does not fall by 340.
    // That is why the end is compared modulo 360.
    node->runAction(RotateTo::create(0.1f, 10));
    engine.ticks(3);
    EXPECT_GT(node->getRotation(), 350);
    engine.runFor(0.1);
    EXPECT_FLOAT_EQ(std::fmod(node->getRotation(), 360.0f), 10);
    node->setScale(2);
    node->runAction(ScaleBy::create(0.1f, 1.5f, 0.5f));
    // Each axis is multiplied by its own factor: 2 * 1.5 = 3 across and 2 * 0.5 = 1 up.
    engine.runFor(0.1);
    EXPECT_FLOAT_EQ(node->getScaleX(), 3);
    EXPECT_FLOAT_EQ(node->getScaleY(), 1);
}

// A "by" action takes its end from where the node stands each time it starts, so a repeated one
// adds up and one started after the node was moved or scaled by hand goes on from there.
TEST_F(ActionTimingTest, a_repeated_by_action_goes_on_from_where_each_round_starts) {
    node->setPosition(Point(10, 20));
    node->setScale(2);
    node->runAction(Repeat::create(Spawn::create({MoveBy::create(0.1f, Point(5, -3)), ScaleBy::create(0.1f, 1.5f)}), 3));
    // The three rounds take 0.3 s and move the node by 3 * (5, -3) = (15, -9), from (10, 20) to
    // (25, 11).
    engine.runFor(0.35);
    EXPECT_EQ(node->getPosition(), Point(25, 11));
    EXPECT_FLOAT_EQ(node->getScaleX(), 2 * 1.5f * 1.5f * 1.5f);
    node->setPosition(Point(-100, 0));
    node->setScale(1);
    node->runAction(Spawn::create({MoveBy::create(0.1f, Point(5, -3)), ScaleBy::create(0.1f, 0.5f)}));
    engine.runFor(0.15);
    // The new action counts from the position set by hand: (-100, 0) plus (5, -3).
    EXPECT_EQ(node->getPosition(), Point(-95, -3));
    EXPECT_FLOAT_EQ(node->getScaleY(), 0.5f);
}

}  // namespace
}  // namespace engine
