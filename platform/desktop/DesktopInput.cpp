// Input translation tables and the stick and mouse state machines of the desktop host.
#include "platform/desktop/DesktopInput.h"

#include "engine/director/view_metrics.h"

namespace desktop_host {

// Translates SDL input into the game's terms: keys and pad buttons become platform key codes
// through pure lookups, a stick becomes D-pad presses and releases, and the mouse becomes one
// touch. StickToDpad remembers a direction for each axis and returns the changes for its caller to
// send. MouseTouches remembers whether its finger is down and calls the shared view metrics
// itself. Its points are expected in frame pixels, so window coordinates go through
// windowPointToFramePixels first. Input without a mapping gives kNone or an empty change list
// instead of an error.
int platformKeyForKeyboard(SDL_Keycode key) {
    switch (key) {
        case SDLK_UP:
        case SDLK_KP_8:
            return platform_key::kDpadUp;
        case SDLK_DOWN:
        case SDLK_KP_2:
            return platform_key::kDpadDown;
        case SDLK_LEFT:
        case SDLK_KP_4:
            return platform_key::kDpadLeft;
        case SDLK_RIGHT:
        case SDLK_KP_6:
            return platform_key::kDpadRight;
        case SDLK_RETURN:
        case SDLK_RETURN2:
        case SDLK_KP_ENTER:
        case SDLK_SPACE:
        case SDLK_KP_5:
        case SDLK_SELECT:
            return platform_key::kDpadCenter;
        case SDLK_ESCAPE:
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK:
            return platform_key::kBack;
        case SDLK_MENU:
        case SDLK_APPLICATION:
            return platform_key::kMenu;
        default:
            return platform_key::kNone;
    }
}

// The A button keeps its own code and is not folded into kDpadCenter as Enter is, so the two stay
// distinguishable further down the key path. Buttons not listed, such as the stick clicks, give
// kNone.
int platformKeyForPadButton(SDL_GameControllerButton button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return platform_key::kDpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return platform_key::kDpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return platform_key::kDpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return platform_key::kDpadRight;
        case SDL_CONTROLLER_BUTTON_A: return platform_key::kButtonA;
        case SDL_CONTROLLER_BUTTON_B: return platform_key::kButtonB;
        case SDL_CONTROLLER_BUTTON_X: return platform_key::kButtonX;
        case SDL_CONTROLLER_BUTTON_Y: return platform_key::kButtonY;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return platform_key::kButtonL1;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return platform_key::kButtonR1;
        case SDL_CONTROLLER_BUTTON_START: return platform_key::kButtonStart;
        case SDL_CONTROLLER_BUTTON_BACK: return platform_key::kButtonSelect;
        case SDL_CONTROLLER_BUTTON_GUIDE: return platform_key::kButtonMode;
        default: return platform_key::kNone;
    }
}

// Moves one axis to the side its value asks for and returns the key changes in sending order. From
// rest, 20000 presses the positive code; 10000 then lies between the thresholds and changes
// nothing; 5000 releases it. A jump from 20000 to -20000 gives two changes, the positive code up
// and then the negative code down, which is the most that fits in items.
StickToDpad::Changes StickToDpad::move(int& state, int value, int negativeCode, int positiveCode) {
    Changes changes;
    auto codeOf = [&](int side) { return side < 0 ? negativeCode : positiveCode; };
    // Starting from the current state makes a value between the thresholds keep the held side, or
    // keep resting if nothing was held.
    int wanted = state;
    if (value <= -kPressAt) {
        wanted = -1;
    } else if (value >= kPressAt) {
        wanted = 1;
    } else if (value > -kReleaseAt && value < kReleaseAt) {
        wanted = 0;
    }
    // Between the two thresholds the held direction stays as it is.
    if (wanted == state) return changes;
    // The release uses the old state, so it has to come before state is overwritten below.
    if (state != 0) changes.items[changes.count++] = Change{codeOf(state), false};
    if (wanted != 0) changes.items[changes.count++] = Change{codeOf(wanted), true};
    state = wanted;
    return changes;
}

// Each axis has its own state, so a diagonal holds two directions at once. The right stick and the
// triggers fall through to an empty list.
StickToDpad::Changes StickToDpad::axisMoved(SDL_GameControllerAxis axis, int value) {
    if (axis == SDL_CONTROLLER_AXIS_LEFTX)
        return move(horizontal_, value, platform_key::kDpadLeft, platform_key::kDpadRight);
    if (axis == SDL_CONTROLLER_AXIS_LEFTY)
        return move(vertical_, value, platform_key::kDpadUp, platform_key::kDpadDown);
    return {};
}

// Gives at most one release for each axis, and both states return to rest, so a second call
// returns nothing.
StickToDpad::Changes StickToDpad::releaseAll() {
    Changes changes;
    if (horizontal_ != 0)
        changes.items[changes.count++] =
            Change{horizontal_ < 0 ? platform_key::kDpadLeft : platform_key::kDpadRight, false};
    if (vertical_ != 0)
        changes.items[changes.count++] = Change{vertical_ < 0 ? platform_key::kDpadUp : platform_key::kDpadDown, false};
    horizontal_ = vertical_ = 0;
    return changes;
}

// Scales a window point by the ratio of pixels to points on each axis. In a window 1280 points
// wide with 2560 pixels, x = 1279 gives 1279.5 * 2 - 0.5 = 2558.5, still inside the last column,
// 2559. With equal sizes a point maps to itself.
engine::Point windowPointToFramePixels(int x, int y, int windowWidth, int windowHeight, int pixelWidth,
                                       int pixelHeight) {
    // Without both sizes there is no ratio to apply; the points are taken as pixels.
    if (windowWidth <= 0 || windowHeight <= 0 || pixelWidth <= 0 || pixelHeight <= 0)
        return engine::Point(float(x), float(y));
    // The centre of the point's pixel square, so a click on the last column stays inside.
    return engine::Point((float(x) + 0.5f) * float(pixelWidth) / float(windowWidth) - 0.5f,
                         (float(y) + 0.5f) * float(pixelHeight) / float(windowHeight) - 0.5f);
}

void MouseTouches::buttonDown(const engine::Point& framePixels) {
    if (down_) return;  // a second button while one is down is the same finger
    down_ = true;
    last_ = framePixels;
    const int id = kTouchId;
    engine::ViewMetrics::shared().handleTouchesBegin(1, &id, &framePixels.x, &framePixels.y);
}

void MouseTouches::moved(const engine::Point& framePixels) {
    if (!down_) return;  // a mouse that hovers is no finger
    last_ = framePixels;
    const int id = kTouchId;
    engine::ViewMetrics::shared().handleTouchesMove(1, &id, &framePixels.x, &framePixels.y);
}

// An end is sent only for a touch that was begun, so a release after cancel() does nothing.
void MouseTouches::buttonUp(const engine::Point& framePixels) {
    if (!down_) return;
    down_ = false;
    last_ = framePixels;
    const int id = kTouchId;
    engine::ViewMetrics::shared().handleTouchesEnd(1, &id, &framePixels.x, &framePixels.y);
}

// A cancellation comes with no mouse position of its own, so the touch ends at the last point that
// was sent.
void MouseTouches::cancel() {
    if (!down_) return;
    down_ = false;
    const int id = kTouchId;
    engine::ViewMetrics::shared().handleTouchesCancel(1, &id, &last_.x, &last_.y);
}

bool isFullscreenToggle(const SDL_KeyboardEvent& key) {
    if (key.keysym.sym == SDLK_F11) return true;
    const bool enter = key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER;
    // KMOD_ALT is a mask of both Alt keys, so either one will do, and other modifiers held with it
    // make no difference.
    return enter && (key.keysym.mod & KMOD_ALT) != 0;
}

}  // namespace desktop_host
