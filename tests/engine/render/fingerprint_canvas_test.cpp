// The fingerprint canvas tells a frame that shows something new from one that shows what is already on screen: moves, fades, label texts, scene changes and clips count; time passing, timers and do-nothing actions do not.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/interval_actions.h"
#include "engine/director/director.h"
#include "engine/render/fingerprint_canvas.h"
#include "engine/render/null_canvas.h"
#include "engine/scene/label_ttf.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "platform/headless/headless_engine.h"
#include "tests/engine/support/temp_assets.h"

namespace engine {
namespace {

// Counts the labels' pictures it is told to forget, as the drawing canvas would.
class ForgetfulCanvas : public NullCanvas {
public:
    void forgetText(const void* owner) override { forgotten.push_back(owner); }
    // Addresses kept for comparison only. A label may be gone by the time a test looks here, so
    // they must not be dereferenced.
    std::vector<const void*> forgotten;
};

// Puts the fingerprint canvas between the director and a recording canvas, over a scene with one
// sprite and one label.
class FingerprintCanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.setAssetsRoot(assets.root());
        assets.writePng("card.png", 40, 60);
        scene = Scene::create();
        card = Sprite::create("card.png");
        card->setPosition(100, 100);
        scene->addChild(card);
        label = LabelTTF::create("Credits 1000", "Arial", 20);
        label->setPosition(300, 200);
        scene->addChild(label);
        engine.runScene(scene);
        // From here on the director draws into the fingerprint canvas instead of the engine's own.
        Director::shared().setCanvas(&fingerprint);
    }
    // The fixture's members are destroyed in reverse order, fingerprint before engine, so the
    // director must be given back the engine's canvas while both still exist.
    void TearDown() override { Director::shared().setCanvas(&engine.canvas()); }
    // One frame of 1/60 s; true when it showed something new.
    bool frameChanged() {
        engine.tick();
        return fingerprint.lastFrameChanged();
    }

    testing::TempAssets assets;
    testing::HeadlessEngine engine;
    ForgetfulCanvas downstream;
    // Declared after downstream because it is built with that canvas's address.
    FingerprintCanvas fingerprint{&downstream};
    RefPtr<Scene> scene;
    // Plain pointers to children of the scene, which keeps them alive while they are attached.
    Sprite* card = nullptr;
    LabelTTF* label = nullptr;
};

TEST_F(FingerprintCanvasTest, a_frame_changes_only_when_what_it_shows_changes) {
    EXPECT_TRUE(frameChanged()) << "the first frame is always new";
    EXPECT_FALSE(frameChanged()) << "nothing happened";

    // The rows run in order on one scene and build on each other: the label is set to the text the
    // row before gave it, and the card is moved while hidden and only then shown again.
    struct Case {
        const char* what;
        std::function<void()> change;
        bool shows;
    } cases[] = {
        {"the card moves half a point", [&] { card->setPosition(100.5f, 100); }, true},
        {"the card fades a little", [&] { card->setOpacity(254); }, true},
        {"the card turns", [&] { card->setRotation(1); }, true},
        {"the label's text changes", [&] { label->setString("Credits 1010"); }, true},
        {"the label is set to the text it shows", [&] { label->setString("Credits 1010"); }, false},
        {"the card is hidden", [&] { card->setVisible(false); }, true},
        {"a hidden card moves", [&] { card->setPosition(10, 10); }, false},
        {"a timer fires and changes nothing", [&] { scene->scheduleOnce([](float) {}, "nothing", 0); }, false},
        {"an action that waits runs", [&] { scene->runAction(DelayTime::create(1)); }, false},
        {"the card shows again", [&] { card->setVisible(true); }, true},
    };
    for (const Case& c : cases) {
        c.change();
        EXPECT_EQ(frameChanged(), c.shows) << c.what;
        // A second tick with no change must be quiet, so each change counts for one frame only.
        EXPECT_FALSE(frameChanged()) << "the frame after: " << c.what;
    }
}

TEST_F(FingerprintCanvasTest, an_action_that_moves_a_node_changes_every_frame_until_it_ends) {
    // Uses up the first frame, which always counts as new.
    frameChanged();
    card->runAction(MoveBy::create(0.5f, Point(60, 0)));
    int changed = 0;
    // Half a second at 1/60 s a frame is 30 frames, about 2 points of movement in each. The bound
    // of 29 leaves room for one frame that shows no movement.
    for (int frame = 0; frame < 30; ++frame) changed += frameChanged();
    EXPECT_GE(changed, 29) << "a moving card shows somewhere new each frame";
    // Runs past the end of the move, so the frame checked next has nothing left to animate.
    engine.runFor(0.2);
    EXPECT_FALSE(frameChanged()) << "the move is over";
}

TEST_F(FingerprintCanvasTest, an_invalidated_frame_counts_as_changed_once_and_forgotten_labels_reach_the_drawing_canvas) {
    frameChanged();
    fingerprint.invalidate();
    EXPECT_TRUE(frameChanged());
    EXPECT_FALSE(frameChanged());

    // The address is saved before the label leaves the scene and is only compared afterwards,
    // never followed.
    const void* owner = label;
    label->removeFromParent();
    engine.tick();
    EXPECT_NE(std::find(downstream.forgotten.begin(), downstream.forgotten.end(), owner), downstream.forgotten.end());
}

}  // namespace
}  // namespace engine
