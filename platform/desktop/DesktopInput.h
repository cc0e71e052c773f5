// Input translation: keyboard keys and game-pad buttons and sticks to the platform key codes the key map reads, and the mouse to touches.
#pragma once

#include <SDL.h>

#include "engine/base/geometry.h"

namespace desktop_host {

// The platform key codes (the phone's key event codes) that the key-map files name. The back and
// menu codes never reach the map: the key path turns them into the back and menu events.
namespace platform_key {
inline constexpr int kNone = -1;
inline constexpr int kBack = 4;
inline constexpr int kDpadUp = 19;
inline constexpr int kDpadDown = 20;
inline constexpr int kDpadLeft = 21;
inline constexpr int kDpadRight = 22;
inline constexpr int kDpadCenter = 23;
inline constexpr int kMenu = 82;
inline constexpr int kButtonA = 96;
inline constexpr int kButtonB = 97;
inline constexpr int kButtonX = 99;
inline constexpr int kButtonY = 100;
inline constexpr int kButtonL1 = 102;
inline constexpr int kButtonR1 = 103;
inline constexpr int kButtonStart = 108;
inline constexpr int kButtonSelect = 109;
inline constexpr int kButtonMode = 110;
}  // namespace platform_key

// The keyboard as a remote control: arrows (and the keypad's 8/2/4/6) are the D-pad, Enter, Space
// and the keypad's 5 are its centre (OK, which presses the focused button), Escape, Backspace and
// the browser Back key are the back key, the context-menu key is the menu key. Every other key is
// kNone and is not sent: a keyboard has far more keys than a remote, and a code the map does not
// name would only reach the screens as "no key".
int platformKeyForKeyboard(SDL_Keycode key);

// F11, or Enter with Alt held, switches between the window and fullscreen; that key press is the
// window's and never reaches the game (Enter would otherwise press the focused button too).
bool isFullscreenToggle(const SDL_KeyboardEvent& key);

// A game pad as the phone sees one: the D-pad is the D-pad, the face buttons are BUTTON_A/B/X/Y
// by their position's name, Start is BUTTON_START (pause on the table), Back/View is BUTTON_SELECT,
// the shoulders are L1/R1 and the guide button is BUTTON_MODE.
int platformKeyForPadButton(SDL_GameControllerButton button);

// Turns a stick into D-pad presses: an axis pressed past kPressAt goes down, and comes up again
// once it is back under kReleaseAt (the gap keeps a resting stick that trembles near the threshold
// from chattering). Pushing from one side straight to the other releases the first direction first.
class StickToDpad {
public:
    static constexpr int kPressAt = 16000;    // of 32767, about half way
    static constexpr int kReleaseAt = 8000;

    // One change of the platform key state, to be sent as key down or key up.
    struct Change {
        int code = platform_key::kNone;
        bool down = false;
    };
    struct Changes {
        Change items[2];
        int count = 0;
    };

    // An axis moved (SDL's value, −32768 … 32767). Only the left stick's two axes act; the
    // y axis grows downwards, as SDL reports it.
    Changes axisMoved(SDL_GameControllerAxis axis, int value);
    // The pad went away: every direction still held comes up.
    Changes releaseAll();

private:
    Changes move(int& state, int value, int negativeCode, int positiveCode);
    int horizontal_ = 0;  // −1 left, 0 resting, +1 right
    int vertical_ = 0;    // −1 up, 0 resting, +1 down
};

// Window coordinates (what SDL reports for the mouse, in screen points on a high-density display)
// to frame pixels (what the renderer draws and the view metrics' frame size holds).
engine::Point windowPointToFramePixels(int x, int y, int windowWidth, int windowHeight, int pixelWidth,
                                       int pixelHeight);

// The mouse as one finger: the left button down begins touch 0, moving while it is down moves it,
// letting go ends it. Points are frame pixels from the top left; the view metrics turn them into
// design points (y up, letterbox bars taken off) and hand them to the touch dispatcher.
class MouseTouches {
public:
    static constexpr int kTouchId = 0;

    void buttonDown(const engine::Point& framePixels);
    void moved(const engine::Point& framePixels);
    void buttonUp(const engine::Point& framePixels);
    // The window lost the mouse (focus went away, the window was hidden) while the button was
    // down: the touch is cancelled, so no button fires for a press that never ended.
    void cancel();
    bool isDown() const { return down_; }

private:
    bool down_ = false;
    engine::Point last_;
};

}  // namespace desktop_host
