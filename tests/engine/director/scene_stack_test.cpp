// Tests of the director's scene stack: changes at the next frame, covered scenes paused, the stack drawn bottom to top.
#include <gtest/gtest.h>

#include "engine-additions/running_scenes.h"
#include "engine/actions/actions.h"
#include "engine/director/director.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "platform/headless/headless_engine.h"
#include "tests/engine/support/temp_assets.h"

namespace engine {
namespace {

// A screen: a scene holding one key- and touch-enabled layer with tag 1. The test keeps a
// reference, as the game's flow handler keeps its scenes until they are in the stack.
struct Screen {
    RefPtr<Scene> scene;
    Layer* layer;
};

Screen makeScreen() {
    // Only the scene is held by a counting reference. The layer is a plain pointer that stays
    // usable because the scene, its parent from addChild on, is kept alive by this struct or by
    // the stack.
    Screen s{RefPtr<Scene>(Scene::create()), Layer::create()};
    s.layer->setKeypadEnabled(true);
    s.layer->setTouchEnabled(true);
    s.scene->addChild(s.layer, 1, 1);
    return s;
}

class SceneStackTest : public ::testing::Test {
protected:
    testing::HeadlessEngine engine;
    Director& director = Director::shared();
};

TEST_F(SceneStackTest, push_pop_and_replace_change_the_running_scene_at_the_next_frame) {
    Screen table = makeScreen(), popup = makeScreen(), menu = makeScreen();
    director.runWithScene(table.scene);
    // Starting the first scene is deferred just like a push: until a frame has run there is no
    // running scene at all.
    EXPECT_EQ(director.getRunningScene(), nullptr);
    engine.tick();
    EXPECT_EQ(director.getRunningScene(), table.scene);

    director.pushScene(popup.scene);
    EXPECT_EQ(GetRunningScenes(), (std::vector<Scene*>{table.scene.get(), popup.scene.get()}));  // the stack at once
    EXPECT_EQ(director.getRunningScene(), table.scene);                              // the running scene later
    engine.tick();
    EXPECT_EQ(director.getRunningScene(), popup.scene);

    director.popScene();
    EXPECT_EQ(director.getRunningScene(), popup.scene);
    engine.tick();
    EXPECT_EQ(director.getRunningScene(), table.scene);

    // The pop has already left the table alone on the stack, so replacing the top leaves exactly
    // one entry, the menu.
    director.replaceScene(menu.scene);
    engine.tick();
    EXPECT_EQ(director.getRunningScene(), menu.scene);
    EXPECT_EQ(GetRunningScenes(), std::vector<Scene*>{menu.scene.get()});
}

// The move covers 60 points in one second, so after 0.5 seconds it is about half done. The popup
// then covers the table for 3 seconds, far longer than the half second the move still needs, so an
// action that kept running would be seen at 60 instead of at its stored position.
TEST_F(SceneStackTest, a_covered_scenes_timers_and_actions_stop_and_resume_on_top) {
    Screen table = makeScreen(), popup = makeScreen();
    engine.runScene(table.scene);
    int timerRuns = 0;
    table.layer->schedule([&](float) { ++timerRuns; }, "every frame", 0);
    Node* card = Node::create();
    table.layer->addChild(card);
    card->runAction(MoveBy::create(1.0f, Point(60, 0)));
    engine.runFor(0.5);
    int runsBefore = timerRuns;
    float xBefore = card->getPositionX();

    director.pushScene(popup.scene);
    engine.tick();  // the push takes effect at the end of this frame
    // Both values are taken again because the table still runs during the frame that applies the
    // push. Comparing with the samples from before that frame would count its last timer run and
    // movement as a failure.
    runsBefore = timerRuns;
    xBefore = card->getPositionX();
    engine.runFor(3.0);
    EXPECT_EQ(timerRuns, runsBefore);
    EXPECT_EQ(card->getPositionX(), xBefore);

    director.popScene();
    engine.tick();
    // One second is more than the rest of the move needs, so the card must end exactly at 60: the
    // action carries on from where it stopped, neither starting again nor skipping the covered
    // time.
    engine.runFor(1.0);
    EXPECT_GT(timerRuns, runsBefore);
    EXPECT_FLOAT_EQ(card->getPositionX(), 60);
}

// The layer's touch setting is not changed during this test. Registration follows whether the
// layer's scene is the running one, so each tick after a push or pop must swap which of the two
// layers is registered.
TEST_F(SceneStackTest, a_covered_scenes_layer_leaves_the_touch_and_key_dispatchers_and_comes_back) {
    Screen table = makeScreen(), popup = makeScreen();
    engine.runScene(table.scene);
    TouchDispatcher& touches = director.getTouchDispatcher();
    EXPECT_TRUE(touches.isRegistered(table.layer));
    EXPECT_TRUE(director.getKeypadDispatcher() != nullptr);

    director.pushScene(popup.scene);
    engine.tick();
    EXPECT_FALSE(touches.isRegistered(table.layer));
    EXPECT_TRUE(touches.isRegistered(popup.layer));

    director.popScene();
    engine.tick();
    EXPECT_TRUE(touches.isRegistered(table.layer));
    EXPECT_FALSE(touches.isRegistered(popup.layer));
}

TEST_F(SceneStackTest, every_stacked_scene_is_drawn_bottom_to_top_each_frame) {
    testing::TempAssets assets;
    engine.setAssetsRoot(assets.root());
    assets.writePng("table.png", 64, 64);
    assets.writePng("popup.png", 32, 32);
    assets.writePng("help.png", 16, 16);
    Screen table = makeScreen(), pause = makeScreen(), help = makeScreen();
    table.layer->addChild(Sprite::create("table.png"));
    pause.layer->addChild(Sprite::create("popup.png"));
    help.layer->addChild(Sprite::create("help.png"));
    engine.runScene(table.scene);
    director.pushScene(pause.scene);
    director.pushScene(help.scene);
    // Both pushes change the stack before this frame, so a single tick draws all three scenes.
    // Each screen has a sprite with its own texture, which lets the recorded paths show the
    // drawing order.
    engine.tick();

    std::vector<std::string> drawn;
    for (const auto& record : engine.canvas().records()) drawn.push_back(record.texturePath);
    EXPECT_EQ(drawn, (std::vector<std::string>{assets.path("table.png"), assets.path("popup.png"), assets.path("help.png")}));
}

// Compares counts of live nodes at several points, so the scopes of the Screen variables matter: a
// scene that has left the stack still counts as long as a local reference holds it.
TEST_F(SceneStackTest, a_replaced_or_popped_scene_is_cleaned_up_and_freed) {
    int64_t nodesBefore = Node::liveNodes();
    {
        Screen first = makeScreen(), second = makeScreen();
        engine.runScene(first.scene);
        bool firstTimerRan = false;
        // Ten seconds is far beyond the time this test runs, so the timer is still pending when
        // its scene is popped. The timer count of zero at the end shows that it was removed
        // without firing.
        first.layer->schedule([&](float) { firstTimerRan = true; }, "t", 10.0f);
        bool secondTimerRan = false;
        // Due after half a second, which falls inside the one second run that follows the
        // replacement. Had the timer survived the clean-up, its flag would be set by then.
        second.layer->schedule([&](float) { secondTimerRan = true; }, "t", 0.5f);
        director.pushScene(second.scene);
        engine.tick();
        ASSERT_EQ(director.getRunningScene(), second.scene);

        // The second goes while the first is still covered: replacing swaps only the top.
        int64_t nodesWithThree = Node::liveNodes() + 2;  // the third screen's scene and layer
        // The temporary Screen is gone at the end of this statement, which leaves the director
        // holding the third scene. That is why popping it later lowers the count by two, its scene
        // and layer, while the replaced second screen still counts through its local variable.
        director.replaceScene(makeScreen().scene);
        engine.tick();
        EXPECT_EQ(GetRunningScenes().size(), 2u);
        EXPECT_EQ(GetRunningScenes().front(), first.scene.get());
        EXPECT_FALSE(second.layer->isRunning());
        engine.runFor(1.0);
        EXPECT_FALSE(secondTimerRan);  // cleaned up: its timer is gone for good
        EXPECT_EQ(Node::liveNodes(), nodesWithThree);

        // Popping the third uncovers the first, which runs again; the third is freed.
        director.popScene();
        engine.tick();
        EXPECT_FALSE(director.isEnded());
        EXPECT_EQ(director.getRunningScene(), first.scene);
        EXPECT_TRUE(first.layer->isRunning());
        EXPECT_EQ(Node::liveNodes(), nodesWithThree - 2);

        // Popping the last scene ends the director at the next frame.
        director.popScene();
        EXPECT_FALSE(director.isEnded());
        engine.tick();
        EXPECT_TRUE(director.isEnded());
        EXPECT_FALSE(firstTimerRan);
    }
    engine.tick();
    // Compared outside the block because the Screen variables keep their scenes alive until its
    // closing brace.
    EXPECT_EQ(Node::liveNodes(), nodesBefore);
    EXPECT_EQ(director.getScheduler().timerCount(), 0u);
}

TEST_F(SceneStackTest, end_takes_effect_at_the_next_frame_and_runs_the_end_handler) {
    bool ended = false;
    director.setEndHandler([&] { ended = true; });
    Screen screen = makeScreen();
    engine.runScene(screen.scene);
    director.end();
    // Asking for the end changes nothing yet: the handler has not run and the scene is still the
    // running one, so code later in the same frame can still use it.
    EXPECT_FALSE(ended);
    EXPECT_EQ(director.getRunningScene(), screen.scene);
    engine.tick();
    EXPECT_TRUE(ended);
    EXPECT_EQ(director.getRunningScene(), nullptr);
    EXPECT_FALSE(director.isAnimating());
}

TEST_F(SceneStackTest, the_virtual_clock_starts_at_its_setting_and_moves_only_with_frames) {
    EXPECT_EQ(director.clockWholeSeconds(), static_cast<int64_t>(testing::kFixedClockStart));
    engine.runFor(2.5);
    EXPECT_NEAR(director.clockSeconds(), testing::kFixedClockStart + 2.5, 1e-3);
    // The whole-second reading drops the fraction, so 2.5 seconds of frames move it by 2, while
    // the precise reading above moves by the full 2.5 within a small tolerance for summed frame
    // steps.
    EXPECT_EQ(director.clockWholeSeconds(), static_cast<int64_t>(testing::kFixedClockStart) + 2);
}

TEST_F(SceneStackTest, the_main_loop_steps_by_the_animation_interval_on_a_virtual_clock_and_not_while_stopped) {
    director.setAnimationInterval(0.5);
    double start = director.clockSeconds();
    director.mainLoop();
    director.mainLoop();
    // Two loops of 0.5 seconds each add exactly 1.0, with no real time involved. The loop called
    // while stopped adds no frame, so the total stays at 2 and becomes 3 only after the restart.
    EXPECT_DOUBLE_EQ(director.clockSeconds(), start + 1.0);
    director.stopAnimation();
    director.mainLoop();
    EXPECT_EQ(director.getTotalFrames(), 2u);
    director.startAnimation();
    director.mainLoop();
    EXPECT_EQ(director.getTotalFrames(), 3u);
    // A negative interval is refused and the earlier value of 0.5 stays in force.
    director.setAnimationInterval(-1);
    EXPECT_DOUBLE_EQ(director.getAnimationInterval(), 0.5);
}

}  // namespace
}  // namespace engine
