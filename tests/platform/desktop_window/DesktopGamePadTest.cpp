// A game pad as SDL reports one (a virtual pad): connected, its buttons and stick reach the key path as pad codes, and pulling it out lets go of what it held.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <SDL.h>

#include "engine-additions/key_dispatcher.h"
#include "engine/base/ref.h"
#include "engine/base/ref_ptr.h"
#include "engine/input/keypad_delegate.h"
#include "platform/headless/headless_engine.h"
#include "platform/desktop/DesktopInputRouter.h"
#include "tests/platform/desktop_window/RecordingLayer.h"

namespace {

using desktop_test::RecordingLayer;

class DesktopVirtualPad : public ::testing::Test {
protected:
    void SetUp() override {
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) GTEST_SKIP() << "no game-pad support: " << SDL_GetError();
        layer_ = engine::adoptRef(new RecordingLayer);
        engine::KeyDispatcher::shared().addDelegate(layer_.get());
        engine::KeyDispatcher::shared().setKeyMapper([](int code) { return code; });

        SDL_VirtualJoystickDesc desc;
        SDL_zero(desc);
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "test pad";
        deviceIndex_ = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(deviceIndex_, 0) << SDL_GetError();
        // The test's own handle, to move the pad's buttons and stick.
        joystick_ = SDL_JoystickOpen(deviceIndex_);
        ASSERT_NE(joystick_, nullptr) << SDL_GetError();
        instance_ = SDL_JoystickInstanceID(joystick_);
        pump();  // the router meets the pad as SDL announces it
    }
    void TearDown() override {
        if (joystick_ != nullptr) SDL_JoystickClose(joystick_);
        if (deviceIndex_ >= 0) SDL_JoystickDetachVirtual(deviceIndex_);
        pump();
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    // Lets SDL read the pad and hands every event to the router.
    void pump() {
        SDL_PumpEvents();
        SDL_Event event;
        while (SDL_PollEvent(&event)) router_.handle(event);
    }
    void button(SDL_GameControllerButton which, bool down) {
        SDL_JoystickSetVirtualButton(joystick_, which, down ? 1 : 0);
        pump();
    }
    void axis(SDL_GameControllerAxis which, Sint16 value) {
        SDL_JoystickSetVirtualAxis(joystick_, which, value);
        pump();
    }

    engine::testing::HeadlessEngine engine_;
    engine::RefPtr<RecordingLayer> layer_;
    desktop_host::DesktopInputRouter router_;
    int deviceIndex_ = -1;
    SDL_Joystick* joystick_ = nullptr;
    SDL_JoystickID instance_ = -1;
};

TEST_F(DesktopVirtualPad, a_connected_pads_buttons_and_stick_reach_the_layers) {
    EXPECT_EQ(router_.openPadCount(), 1u);
    button(SDL_CONTROLLER_BUTTON_A, true);
    button(SDL_CONTROLLER_BUTTON_A, false);
    button(SDL_CONTROLLER_BUTTON_START, true);
    button(SDL_CONTROLLER_BUTTON_START, false);
    axis(SDL_CONTROLLER_AXIS_LEFTX, -30000);
    axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    EXPECT_EQ(layer_->events,
              (std::vector<std::string>{"96 down", "96 up", "108 down", "108 up", "21 down", "21 up"}));
}

TEST_F(DesktopVirtualPad, pulling_the_pad_out_lets_go_of_the_direction_its_stick_held) {
    axis(SDL_CONTROLLER_AXIS_LEFTY, 30000);
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    SDL_JoystickDetachVirtual(deviceIndex_);
    deviceIndex_ = -1;
    pump();
    EXPECT_EQ(router_.openPadCount(), 0u);
    EXPECT_EQ(layer_->events, (std::vector<std::string>{"20 down", "20 up"}));
}

}  // namespace
