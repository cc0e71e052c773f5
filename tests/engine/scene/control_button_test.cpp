// Tests of the control button: which events a press, a drag, a release, a cancel and a disabled button fire, zoom on touch down and hit testing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/cache/sprite_frame.h"
#include "engine/cache/texture_cache.h"
#include "engine/director/director.h"
#include "engine/scene/control_button.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "platform/headless/headless_engine.h"
#include "tests/engine/support/temp_assets.h"

namespace engine {
namespace {

// Scripts touches on a button in a headless engine and compares the events it reports with the
// expected lists. The fixture builds the button inside a running scene and registers one handler,
// which turns each event code into a word here and appends it to a shared list. A gesture thus
// reads as a list of strings, in the order the events came. Other tests call the button directly
// for hit testing, pictures, zoom and handler order. Touches take effect during the call that
// sends them, while the zoom needs frames to pass.
const char* eventName(ControlEvent e) {
    switch (e) {
        case kControlEventTouchDown: return "down";
        case kControlEventTouchDragInside: return "drag-inside";
        case kControlEventTouchDragOutside: return "drag-outside";
        case kControlEventTouchDragEnter: return "drag-enter";
        case kControlEventTouchDragExit: return "drag-exit";
        case kControlEventTouchUpInside: return "up-inside";
        case kControlEventTouchUpOutside: return "up-outside";
        case kControlEventTouchCancel: return "cancel";
        default: return "other";
    }
}

// One registration with this mask hears all eight events that have a word above. An event dropped
// from the mask would no longer reach the fixture's list, so a test that expects it to be absent
// would pass without proving anything.
constexpr ControlEvents kAllTouchEvents = kControlEventTouchDown | kControlEventTouchDragInside |
                                          kControlEventTouchDragOutside | kControlEventTouchDragEnter |
                                          kControlEventTouchDragExit | kControlEventTouchUpInside |
                                          kControlEventTouchUpOutside | kControlEventTouchCancel;

// A 200×100 button centred at (640, 360) in a running scene, with every event recorded.
class ControlButtonTest : public ::testing::Test {
protected:
    // The root and the picture must be in place before the texture is asked for, because the
    // picture is named relative to the root. The button must hang in the running scene before a
    // test sends touches to it.
    void SetUp() override {
        engine.setAssetsRoot(assets.root());
        assets.writePng("btn.png", 200, 100);
        SpriteFrame* frame = SpriteFrame::createWithTexture(TextureCache::shared().addImage("btn.png"));
        button = ControlButton::createWithBackgroundFrames(frame, nullptr, nullptr);
        // With adjusting off, the button takes its size from the picture: 200×100 here, so it
        // spans x 540 to 740 and y 310 to 410. The touch points in the tests below are chosen
        // against those edges.
        button->setAdjustBackgroundImage(false);
        button->setPosition(640, 360);
        // The fixture itself is the target, and it is the key by which a later test takes one of
        // these handlers away again.
        button->addTargetWithActionForControlEvents(
            this, [this](Ref* sender, ControlEvent e) {
                EXPECT_EQ(sender, button);
                fired.push_back(eventName(e));
            },
            kAllTouchEvents);
        scene = Scene::create();
        layer = Layer::create();
        layer->addChild(button);
        scene->addChild(layer, 1, 1);
        engine.runScene(scene);
    }

    // Members are destroyed in reverse order, so the scene reference goes while the engine still
    // exists and the temporary folder goes last.
    testing::TempAssets assets;
    testing::HeadlessEngine engine;
    RefPtr<Scene> scene;
    // The layer and the button are plain pointers kept alive by the scene's tree, so neither may
    // be used once the scene has let go of it.
    Layer* layer = nullptr;
    ControlButton* button = nullptr;
    std::vector<std::string> fired;
};

TEST_F(ControlButtonTest, the_button_keeps_its_pictures_size_and_is_centred_on_its_position) {
    EXPECT_EQ(button->getContentSize(), Size(200, 100));
    // The accepted points lie one unit inside two opposite corners, (540, 310) and (740, 410), and
    // the refused ones one unit past the left and top edges. The edges themselves are left
    // unchecked.
    EXPECT_TRUE(button->hitTest(Point(541, 311)));
    EXPECT_TRUE(button->hitTest(Point(739, 409)));
    EXPECT_FALSE(button->hitTest(Point(539, 360)));
    EXPECT_FALSE(button->hitTest(Point(640, 411)));
}

TEST_F(ControlButtonTest, enabling_and_disabling_shows_the_picture_of_the_state_at_its_size_however_often_repeated) {
    assets.writePng("btn_d.png", 120, 60);
    Node* normal = button->getBackgroundSpriteForState(kControlStateNormal);
    button->setBackgroundSpriteFrameForState(SpriteFrame::createWithTexture(TextureCache::shared().addImage("btn_d.png")),
                                             kControlStateDisabled);
    Node* disabled = button->getBackgroundSpriteForState(kControlStateDisabled);
    // The visibility check in the loop needs two separate sprites: were both pointers the same,
    // the two flags could never differ.
    ASSERT_NE(disabled, normal);
    // Both states occur twice in a row as well as alternately, which would expose a setter that
    // toggles instead of setting.
    const struct {
        bool enabled;
        Node* shown;
        Size size;
    } steps[] = {
        {true, normal, Size(200, 100)},  {false, disabled, Size(120, 60)}, {false, disabled, Size(120, 60)},
        {true, normal, Size(200, 100)},  {true, normal, Size(200, 100)},   {false, disabled, Size(120, 60)},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        button->setEnabled(steps[i].enabled);
        EXPECT_EQ(button->getBackgroundSprite(), steps[i].shown) << "step " << i;
        EXPECT_TRUE(steps[i].shown->isVisible()) << "step " << i;
        EXPECT_NE(normal->isVisible(), disabled->isVisible()) << "one picture at a time, step " << i;
        EXPECT_EQ(button->getContentSize(), steps[i].size) << "step " << i;
        // The picture sits in the middle of the button's own space: (100, 50) for the enabled size
        // and (60, 30) for the smaller disabled one.
        EXPECT_EQ(steps[i].shown->getPosition(), Point(steps[i].size.width / 2, steps[i].size.height / 2)) << "step " << i;
    }
}

// The whole list is compared, so an extra event fails as surely as a missing one. The move that
// crosses the edge reports just the exit or the enter; (900, 600) gives "drag-exit" and the next
// point outside gives "drag-outside".
TEST_F(ControlButtonTest, each_gesture_fires_exactly_its_events) {
    struct Step {
        char kind;  // d: down, m: move, u: up, c: cancel (from the view), x: disable the button
        float x, y;
    };
    struct Case {
        const char* label;
        std::vector<Step> steps;
        std::vector<std::string> expected;
    } cases[] = {
        {"down then up inside", {{'d', 640, 360}, {'u', 650, 370}}, {"down", "up-inside"}},
        {"drag inside then up inside", {{'d', 640, 360}, {'m', 700, 380}, {'u', 700, 380}},
         {"down", "drag-inside", "up-inside"}},
        {"drag out and release outside", {{'d', 640, 360}, {'m', 900, 600}, {'m', 950, 600}, {'u', 950, 600}},
         {"down", "drag-exit", "drag-outside", "up-outside"}},
        {"out and back in", {{'d', 640, 360}, {'m', 900, 600}, {'m', 640, 360}, {'u', 640, 360}},
         {"down", "drag-exit", "drag-enter", "up-inside"}},
        {"a cancel fires only cancelled", {{'d', 640, 360}, {'c', 640, 360}, {'u', 640, 360}}, {"down", "cancel"}},
        {"a touch that begins outside", {{'d', 100, 100}, {'m', 640, 360}, {'u', 640, 360}}, {}},
        {"a disabled button fires nothing", {{'x', 0, 0}, {'d', 640, 360}, {'m', 900, 600}, {'u', 640, 360}}, {}},
        {"disabled while pressed", {{'d', 640, 360}, {'x', 0, 0}, {'u', 640, 360}}, {"down"}},
    };
    for (const Case& c : cases) {
        // An earlier case may have left the button disabled. The list is cleared after enabling,
        // so that nothing from the set-up is counted as part of the gesture.
        button->setEnabled(true);
        fired.clear();
        for (const Step& s : c.steps) {
            switch (s.kind) {
                case 'd': engine.touchDown(s.x, s.y); break;
                case 'm': engine.touchMove(s.x, s.y); break;
                case 'u': engine.touchUp(s.x, s.y); break;
                case 'c': engine.touchCancel(s.x, s.y); break;
                case 'x': button->setEnabled(false); break;
            }
            engine.tick();
        }
        EXPECT_EQ(fired, c.expected) << c.label;
        // This must hold even where no release is reported, as when the button is disabled under
        // the finger or the touch is cancelled.
        EXPECT_FALSE(button->isHighlighted()) << c.label;
    }
}

TEST_F(ControlButtonTest, sending_an_event_by_code_runs_its_handlers_in_registration_order) {
    std::vector<int> order;
    // A null target is accepted for handlers that will not be removed by target. Both stay on the
    // button and hold the local list by reference, so none of them may run after this test
    // returns.
    button->addTargetWithActionForControlEvents(nullptr, [&](Ref*, ControlEvent) { order.push_back(1); },
                                                kControlEventTouchUpInside);
    button->addTargetWithActionForControlEvents(nullptr, [&](Ref*, ControlEvent) { order.push_back(2); },
                                                kControlEventTouchUpInside);
    button->sendActionsForControlEvents(kControlEventTouchUpInside);
    EXPECT_EQ(fired, std::vector<std::string>{"up-inside"});
    EXPECT_EQ(order, (std::vector<int>{1, 2}));

    // Removal works per event, not per registration: the fixture registered once for eight events,
    // and its "down" still arrives after "up-inside" has been taken away.
    button->removeTargetWithActionForControlEvents(this, kControlEventTouchUpInside);
    fired.clear();
    engine.touchDown(640, 360);
    engine.touchUp(640, 360);
    EXPECT_EQ(fired, std::vector<std::string>{"down"});  // this target's up-inside handler is gone
}

TEST_F(ControlButtonTest, a_pressed_button_grows_and_shrinks_back_when_released) {
    ASSERT_TRUE(button->getZoomOnTouchDown());
    engine.touchDown(640, 360);
    // The zoom is animated, so half a second passes before the scale is read. After the release
    // the same wait must bring it back to 1.
    engine.runFor(0.5);
    EXPECT_TRUE(button->isHighlighted());
    EXPECT_GT(button->getScale(), 1.05f);
    engine.touchUp(640, 360);
    engine.runFor(0.5);
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);

    button->setZoomOnTouchDown(false);
    engine.touchDown(640, 360);
    engine.runFor(0.5);
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
    engine.touchUp(640, 360);
}

TEST_F(ControlButtonTest, hit_testing_happens_in_the_buttons_own_space) {
    // Under a parent scaled by 2 about the origin, the button covers twice the area.
    Node* holder = Node::create();
    layer->addChild(holder);
    ControlButton* small = ControlButton::createWithBackgroundFrames(
        SpriteFrame::createWithTexture(TextureCache::shared().addImage("btn.png")), nullptr, nullptr);
    small->setAdjustBackgroundImage(false);
    small->setPosition(100, 100);
    // The child spans (0, 50) to (200, 150) in the holder, which doubling turns into (0, 100) to
    // (400, 300) in the world.
    holder->setScale(2);
    holder->addChild(small);
    EXPECT_TRUE(small->hitTest(Point(200, 200)));
    EXPECT_TRUE(small->hitTest(Point(390, 290)));   // (195, 145) in the holder: inside
    EXPECT_FALSE(small->hitTest(Point(410, 200)));  // (205, 100): beyond the right edge
    // A hidden ancestor makes the button ignore touches.
    holder->setVisible(false);
    std::vector<std::string> smallFired;
    small->addTargetWithActionForControlEvents(nullptr, [&](Ref*, ControlEvent e) { smallFired.push_back(eventName(e)); },
                                               kAllTouchEvents);
    engine.tick();
    // This is the button's centre, which hitTest accepted above, so the hidden parent is what
    // keeps the touch from firing anything.
    engine.touchDown(200, 200);
    engine.touchUp(200, 200);
    EXPECT_TRUE(smallFired.empty());
}

}  // namespace
}  // namespace engine
