// Input translation: keyboard and pad to platform key codes through the key path, the stick's D-pad, and the mouse to design-space touches with letterbox bars.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine-additions/key_dispatcher.h"
#include "engine/base/ref.h"
#include "engine/base/ref_ptr.h"
#include "engine/director/director.h"
#include "engine/input/keypad_delegate.h"
#include "engine/input/touch.h"
#include "engine/input/touch_delegate.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/director/view_metrics.h"
#include "platform/headless/headless_engine.h"
#include "platform/desktop/DesktopInput.h"
#include "platform/desktop/DesktopInputRouter.h"
#include "tests/platform/desktop_window/RecordingLayer.h"

namespace pk = desktop_host::platform_key;

namespace {

struct KeyCase {
    SDL_Keycode key;
    int code;
};

TEST(DesktopKeyboard, keys_become_the_remote_controls_codes) {
    const KeyCase cases[] = {
        {SDLK_UP, pk::kDpadUp},         {SDLK_DOWN, pk::kDpadDown},       {SDLK_LEFT, pk::kDpadLeft},
        {SDLK_RIGHT, pk::kDpadRight},   {SDLK_KP_8, pk::kDpadUp},         {SDLK_KP_2, pk::kDpadDown},
        {SDLK_KP_4, pk::kDpadLeft},     {SDLK_KP_6, pk::kDpadRight},      {SDLK_RETURN, pk::kDpadCenter},
        {SDLK_KP_ENTER, pk::kDpadCenter}, {SDLK_SPACE, pk::kDpadCenter},  {SDLK_KP_5, pk::kDpadCenter},
        {SDLK_ESCAPE, pk::kBack},       {SDLK_BACKSPACE, pk::kBack},      {SDLK_AC_BACK, pk::kBack},
        {SDLK_MENU, pk::kMenu},         {SDLK_APPLICATION, pk::kMenu},
        // Keys a remote does not have are not sent at all.
        {SDLK_a, pk::kNone},            {SDLK_TAB, pk::kNone},            {SDLK_F1, pk::kNone},
        {SDLK_LSHIFT, pk::kNone},
    };
    for (const KeyCase& c : cases) {
        EXPECT_EQ(desktop_host::platformKeyForKeyboard(c.key), c.code) << SDL_GetKeyName(c.key);
    }
    // The codes the shipped key map names for focus and select, and the key path's own back and menu.
    EXPECT_EQ(pk::kDpadUp, 19);
    EXPECT_EQ(pk::kDpadCenter, 23);
    EXPECT_EQ(pk::kBack, engine::kPlatformKeyBack);
    EXPECT_EQ(pk::kMenu, engine::kPlatformKeyMenu);
}

TEST(DesktopKeyboard, f11_and_alt_enter_switch_fullscreen_and_nothing_else_does) {
    struct Case {
        SDL_Keycode key;
        Uint16 mod;
        bool toggles;
    };
    const Case cases[] = {
        {SDLK_F11, KMOD_NONE, true},       {SDLK_F11, KMOD_LSHIFT, true},    {SDLK_RETURN, KMOD_LALT, true},
        {SDLK_RETURN, KMOD_RALT, true},    {SDLK_KP_ENTER, KMOD_LALT, true}, {SDLK_RETURN, KMOD_NONE, false},
        {SDLK_RETURN, KMOD_LCTRL, false},  {SDLK_SPACE, KMOD_LALT, false},   {SDLK_F12, KMOD_NONE, false},
    };
    for (const Case& c : cases) {
        SDL_KeyboardEvent key{};
        key.type = SDL_KEYDOWN;
        key.keysym.sym = c.key;
        key.keysym.mod = c.mod;
        EXPECT_EQ(desktop_host::isFullscreenToggle(key), c.toggles) << SDL_GetKeyName(c.key) << " mod " << c.mod;
    }
}

TEST(DesktopGamePad, buttons_become_the_pad_codes) {
    const std::pair<SDL_GameControllerButton, int> cases[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_UP, 19},    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, 20},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, 21},  {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 22},
        {SDL_CONTROLLER_BUTTON_A, 96},          {SDL_CONTROLLER_BUTTON_B, 97},
        {SDL_CONTROLLER_BUTTON_X, 99},          {SDL_CONTROLLER_BUTTON_Y, 100},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 102}, {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 103},
        {SDL_CONTROLLER_BUTTON_START, 108},     {SDL_CONTROLLER_BUTTON_BACK, 109},
        {SDL_CONTROLLER_BUTTON_GUIDE, 110},     {SDL_CONTROLLER_BUTTON_LEFTSTICK, pk::kNone},
        {SDL_CONTROLLER_BUTTON_INVALID, pk::kNone},
    };
    for (const auto& [button, code] : cases) {
        EXPECT_EQ(desktop_host::platformKeyForPadButton(button), code) << int(button);
    }
}

TEST(DesktopGamePad, the_stick_presses_the_dpad_with_a_gap_between_press_and_release) {
    desktop_host::StickToDpad stick;
    struct Step {
        SDL_GameControllerAxis axis;
        int value;
        std::vector<std::pair<int, bool>> changes;  // code, down
    };
    const Step steps[] = {
        {SDL_CONTROLLER_AXIS_LEFTX, 12000, {}},                           // not far enough
        {SDL_CONTROLLER_AXIS_LEFTX, 20000, {{22, true}}},                 // right goes down
        {SDL_CONTROLLER_AXIS_LEFTX, 10000, {}},                           // in the gap: still held
        {SDL_CONTROLLER_AXIS_LEFTX, 32767, {}},                           // no second press
        {SDL_CONTROLLER_AXIS_LEFTX, 3000, {{22, false}}},                 // back to rest: up
        {SDL_CONTROLLER_AXIS_LEFTY, -32768, {{19, true}}},                // y grows down: up is negative
        {SDL_CONTROLLER_AXIS_LEFTY, 30000, {{19, false}, {20, true}}},    // straight across: release first
        {SDL_CONTROLLER_AXIS_RIGHTX, 32767, {}},                          // the right stick does nothing
        {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767, {}},
    };
    int index = 0;
    for (const Step& step : steps) {
        const auto changes = stick.axisMoved(step.axis, step.value);
        ASSERT_EQ(changes.count, int(step.changes.size())) << "step " << index;
        for (int i = 0; i < changes.count; ++i) {
            EXPECT_EQ(changes.items[i].code, step.changes[size_t(i)].first) << "step " << index;
            EXPECT_EQ(changes.items[i].down, step.changes[size_t(i)].second) << "step " << index;
        }
        ++index;
    }
    const auto released = stick.releaseAll();
    ASSERT_EQ(released.count, 1);
    EXPECT_EQ(released.items[0].code, 20);
    EXPECT_FALSE(released.items[0].down);
    EXPECT_EQ(stick.releaseAll().count, 0);
}

using desktop_test::RecordingLayer;

class DesktopKeyPath : public ::testing::Test {
protected:
    void SetUp() override {
        layer_ = engine::adoptRef(new RecordingLayer);
        engine::KeyDispatcher::shared().addDelegate(layer_.get());
        // Logical key = platform code + 1000, so the layer's record shows which code arrived.
        engine::KeyDispatcher::shared().setKeyMapper([](int code) { return code + 1000; });
    }
    static SDL_Event key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
        SDL_Event event;
        SDL_zero(event);
        event.type = type;
        event.key.keysym.sym = sym;
        event.key.repeat = repeat;
        return event;
    }
    static SDL_Event padButton(Uint32 type, SDL_GameControllerButton button) {
        SDL_Event event;
        SDL_zero(event);
        event.type = type;
        event.cbutton.button = Uint8(button);
        return event;
    }
    engine::testing::HeadlessEngine engine_;
    engine::RefPtr<RecordingLayer> layer_;
    desktop_host::DesktopInputRouter router_;
};

TEST_F(DesktopKeyPath, keys_reach_the_layers_as_platform_codes_down_then_up) {
    router_.handle(key(SDL_KEYDOWN, SDLK_RIGHT));
    router_.handle(key(SDL_KEYUP, SDLK_RIGHT));
    router_.handle(key(SDL_KEYDOWN, SDLK_RETURN));
    router_.handle(key(SDL_KEYUP, SDLK_RETURN));
    EXPECT_EQ(layer_->events, (std::vector<std::string>{"1022 down", "1022 up", "1023 down", "1023 up"}));
}

TEST_F(DesktopKeyPath, escape_is_the_back_event_on_the_way_down_only) {
    router_.handle(key(SDL_KEYDOWN, SDLK_ESCAPE));
    router_.handle(key(SDL_KEYUP, SDLK_ESCAPE));
    router_.handle(key(SDL_KEYDOWN, SDLK_MENU));
    router_.handle(key(SDL_KEYUP, SDLK_MENU));
    EXPECT_EQ(layer_->events, (std::vector<std::string>{"back", "menu"}));
}

TEST_F(DesktopKeyPath, held_key_repeats_and_stray_releases_are_not_sent) {
    router_.handle(key(SDL_KEYDOWN, SDLK_ESCAPE));
    router_.handle(key(SDL_KEYDOWN, SDLK_ESCAPE, 1));  // auto-repeat of a held Escape
    router_.handle(key(SDL_KEYDOWN, SDLK_ESCAPE, 1));
    router_.handle(key(SDL_KEYUP, SDLK_ESCAPE));
    router_.handle(key(SDL_KEYUP, SDLK_DOWN));  // pressed in another window, let go over ours
    router_.handle(key(SDL_KEYDOWN, SDLK_a));   // no remote has it
    router_.handle(key(SDL_KEYUP, SDLK_a));
    EXPECT_EQ(layer_->events, (std::vector<std::string>{"back"}));
}

TEST_F(DesktopKeyPath, two_sources_of_one_code_make_one_press_and_focus_loss_forgets_held_keys) {
    router_.handle(key(SDL_KEYDOWN, SDLK_RETURN));
    router_.handle(key(SDL_KEYDOWN, SDLK_SPACE));  // also the centre key
    router_.handle(key(SDL_KEYUP, SDLK_RETURN));
    router_.handle(key(SDL_KEYUP, SDLK_SPACE));
    router_.handle(key(SDL_KEYDOWN, SDLK_LEFT));
    router_.focusLost();
    router_.handle(key(SDL_KEYUP, SDLK_LEFT));
    EXPECT_EQ(layer_->events, (std::vector<std::string>{"1023 down", "1023 up", "1021 down"}));
}

TEST_F(DesktopKeyPath, pad_buttons_and_the_stick_take_the_same_path) {
    router_.handle(padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A));
    router_.handle(padButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_A));
    SDL_Event axis;
    SDL_zero(axis);
    axis.type = SDL_CONTROLLERAXISMOTION;
    axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    axis.caxis.value = 30000;
    router_.handle(axis);
    // The D-pad and the stick both hold "down": one press, released when the last lets go.
    router_.handle(padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_DOWN));
    router_.handle(padButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_DPAD_DOWN));
    axis.caxis.value = 0;
    router_.handle(axis);
    EXPECT_EQ(layer_->events, (std::vector<std::string>{"1096 down", "1096 up", "1020 down", "1020 up"}));
}

// Records the design points of the touches the dispatcher delivers.
class RecordingTouches : public engine::Ref, public engine::TouchDelegate {
public:
    bool touchBegan(engine::Touch* touch) override {
        record("began", touch);
        return true;
    }
    void touchMoved(engine::Touch* touch) override { record("moved", touch); }
    void touchEnded(engine::Touch* touch) override { record("ended", touch); }
    void touchCancelled(engine::Touch* touch) override { record("cancelled", touch); }
    engine::Ref* touchDelegateOwner() override { return this; }

    struct Seen {
        std::string phase;
        engine::Point at;
    };
    std::vector<Seen> seen;

private:
    void record(const char* phase, engine::Touch* touch) {
        seen.push_back({phase, touch != nullptr ? touch->getLocation() : engine::Point()});
    }
};

class DesktopMouse : public ::testing::Test {
protected:
    void SetUp() override {
        touches_ = engine::adoptRef(new RecordingTouches);
        engine::Director::shared().getTouchDispatcher().addTargetedDelegate(touches_.get(), 0, true);
    }
    // A 1280x800 window on a 1280x720 table: show-all leaves 40 pixels of bar above and below.
    void letterboxedWindow(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
        engine::ViewMetrics::shared().setFrameSize(float(pixelWidth), float(pixelHeight));
        engine::ViewMetrics::shared().setDesignResolutionSize(1280, 720, engine::ResolutionPolicy::ShowAll);
        router_.setWindowGeometry(windowWidth, windowHeight, pixelWidth, pixelHeight);
    }
    static SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event event;
        SDL_zero(event);
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.button = button;
            event.button.x = x;
            event.button.y = y;
        }
        return event;
    }
    engine::testing::HeadlessEngine engine_;
    engine::RefPtr<RecordingTouches> touches_;
    desktop_host::DesktopInputRouter router_;
};

TEST_F(DesktopMouse, clicks_become_design_points_with_y_up_and_the_bars_taken_off) {
    letterboxedWindow(1280, 800, 1280, 800);
    struct Case {
        int x, y;       // window, from the top left
        float dx, dy;   // design, from the bottom left
    };
    const Case cases[] = {
        {640, 400, 640, 360},   // the centre is the centre
        {0, 40, 0, 720},        // the top of the table sits under the upper bar
        {1279, 759, 1279, 1},   // the last row of the table above the lower bar
        {100, 10, 100, 750},    // in the upper bar: above the table, outside it
    };
    for (const Case& c : cases) {
        touches_->seen.clear();
        router_.handle(mouse(SDL_MOUSEBUTTONDOWN, c.x, c.y));
        router_.handle(mouse(SDL_MOUSEBUTTONUP, c.x, c.y));
        ASSERT_EQ(touches_->seen.size(), 2u) << c.x << "," << c.y;
        EXPECT_EQ(touches_->seen[0].phase, "began");
        EXPECT_EQ(touches_->seen[1].phase, "ended");
        EXPECT_NEAR(touches_->seen[0].at.x, c.dx, 0.01) << c.x << "," << c.y;
        EXPECT_NEAR(touches_->seen[0].at.y, c.dy, 0.01) << c.x << "," << c.y;
    }
}

TEST_F(DesktopMouse, a_double_density_window_scales_points_to_pixels_first) {
    // A window of 640x400 points drawn with 1280x800 pixels: the point in the middle is the pixel in
    // the middle, 360 design points up once the 40-pixel bars are taken off.
    letterboxedWindow(640, 400, 1280, 800);
    router_.handle(mouse(SDL_MOUSEBUTTONDOWN, 320, 200));
    router_.handle(mouse(SDL_MOUSEBUTTONUP, 320, 200));
    ASSERT_EQ(touches_->seen.size(), 2u);
    EXPECT_NEAR(touches_->seen[0].at.x, 640, 1.0);
    EXPECT_NEAR(touches_->seen[0].at.y, 360, 1.0);

    // 800x360 points, 1600x720 pixels: bars of 160 pixels left and right; the top left corner of the
    // table is 80 points in.
    touches_->seen.clear();
    letterboxedWindow(800, 360, 1600, 720);
    router_.handle(mouse(SDL_MOUSEBUTTONDOWN, 80, 0));
    router_.handle(mouse(SDL_MOUSEBUTTONUP, 80, 0));
    ASSERT_EQ(touches_->seen.size(), 2u);
    EXPECT_NEAR(touches_->seen[0].at.x, 0, 1.0);
    EXPECT_NEAR(touches_->seen[0].at.y, 720, 1.0);
}

TEST_F(DesktopMouse, only_the_left_button_held_down_is_a_finger) {
    letterboxedWindow(1280, 720, 1280, 720);
    router_.handle(mouse(SDL_MOUSEMOTION, 10, 10));                             // hovering
    router_.handle(mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT));       // other buttons
    router_.handle(mouse(SDL_MOUSEBUTTONUP, 10, 10, SDL_BUTTON_RIGHT));
    EXPECT_TRUE(touches_->seen.empty());

    router_.handle(mouse(SDL_MOUSEBUTTONDOWN, 100, 620));
    router_.handle(mouse(SDL_MOUSEMOTION, 150, 600));
    router_.handle(mouse(SDL_MOUSEBUTTONUP, 200, 580));
    ASSERT_EQ(touches_->seen.size(), 3u);
    EXPECT_EQ(touches_->seen[1].phase, "moved");
    EXPECT_NEAR(touches_->seen[1].at.x, 150, 0.01);
    EXPECT_NEAR(touches_->seen[1].at.y, 120, 0.01);
    EXPECT_NEAR(touches_->seen[2].at.y, 140, 0.01);
    EXPECT_EQ(engine::ViewMetrics::shared().activeTouchCount(), 0u);
}

TEST_F(DesktopMouse, losing_the_focus_mid_press_cancels_the_touch) {
    letterboxedWindow(1280, 720, 1280, 720);
    router_.handle(mouse(SDL_MOUSEBUTTONDOWN, 100, 100));
    router_.focusLost();
    router_.handle(mouse(SDL_MOUSEBUTTONUP, 100, 100));  // let go after coming back: no touch end
    ASSERT_EQ(touches_->seen.size(), 2u);
    EXPECT_EQ(touches_->seen[0].phase, "began");
    EXPECT_EQ(touches_->seen[1].phase, "cancelled");
    EXPECT_EQ(engine::ViewMetrics::shared().activeTouchCount(), 0u);
}

}  // namespace
