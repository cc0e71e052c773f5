// Turns SDL's keyboard, mouse and game-pad events into the game's key and touch entry points.
#include "platform/desktop/DesktopInputRouter.h"

#include "engine-additions/key_dispatcher.h"
#include "engine/base/log.h"

namespace desktop_host {

namespace {
// Takes SDL events one at a time and passes them on as key calls to the shared KeyDispatcher or as
// touches through MouseTouches. Keyboard keys, pad buttons and stick directions all meet in
// keyDown and keyUp, which share held_, so the dispatcher hears only the first press and the last
// release of a code. Pads are opened and closed as their device events arrive, and stick states
// are kept per pad instance. Mouse points are scaled by the sizes last given to setWindowGeometry;
// until then they count as pixels.
constexpr const char* kLogTag = "desktop.Input";
}

DesktopInputRouter::~DesktopInputRouter() {
    for (auto& entry : pads_) SDL_GameControllerClose(entry.second);
}

void DesktopInputRouter::setWindowGeometry(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
    windowWidth_ = windowWidth;
    windowHeight_ = windowHeight;
    pixelWidth_ = pixelWidth;
    pixelHeight_ = pixelHeight;
}

engine::Point DesktopInputRouter::toPixels(int x, int y) const {
    return windowPointToFramePixels(x, y, windowWidth_, windowHeight_, pixelWidth_, pixelHeight_);
}

void DesktopInputRouter::keyDown(int code) {
    if (code == platform_key::kNone) return;
    // Has to be read before the insert, which would make every press look like a repeat.
    const bool alreadyDown = held_.count(code) > 0;
    held_.insert(code);
    // A second source holding the same code (Enter while Space is down) is not a second press.
    if (!alreadyDown) engine::KeyDispatcher::shared().keyDown(code);
}

// With Enter and Space both down, kDpadCenter is held twice: the first release only lowers the
// count to one, and the second sends the key up. A release with no recorded press is dropped.
void DesktopInputRouter::keyUp(int code) {
    auto it = held_.find(code);
    if (code == platform_key::kNone || it == held_.end()) return;
    // Erasing by iterator removes a single entry; erasing by code would drop every source's hold
    // on it at once.
    held_.erase(it);
    if (held_.count(code) == 0) engine::KeyDispatcher::shared().keyUp(code);
}

void DesktopInputRouter::applyStick(const StickToDpad::Changes& changes) {
    for (int i = 0; i < changes.count; ++i) {
        if (changes.items[i].down) {
            keyDown(changes.items[i].code);
        } else {
            keyUp(changes.items[i].code);
        }
    }
}

void DesktopInputRouter::openPad(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr) {
        engine::logDebug(kLogTag, "Game pad %d cannot be opened: %s", deviceIndex, SDL_GetError());
        return;
    }
    // The device index is only a position in SDL's current list, while the instance ID stays with
    // the pad as long as it is connected and is what the removal event carries.
    const SDL_JoystickID instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (pads_.count(instance) > 0) {
        SDL_GameControllerClose(controller);  // already open: SDL counts opens, so give this one back
        return;
    }
    pads_[instance] = controller;
    const char* name = SDL_GameControllerName(controller);
    engine::logDebug(kLogTag, "Game pad connected: %s", name != nullptr ? name : "(no name)");
}

void DesktopInputRouter::closePad(SDL_JoystickID instance) {
    auto it = pads_.find(instance);
    if (it == pads_.end()) return;
    // The stick's held directions must come up before its state is erased, or their codes would
    // stay in held_. A pad whose stick never moved gets a resting state here and releases nothing.
    applyStick(sticks_[instance].releaseAll());
    sticks_.erase(instance);
    SDL_GameControllerClose(it->second);
    pads_.erase(it);
    engine::logDebug(kLogTag, "Game pad disconnected");
}

// The result tells whether the kind of event belongs here, not whether it had an effect: an
// unmapped key or a right click still returns true.
bool DesktopInputRouter::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
            // Held keys repeat; a remote sends one press per press, and the back key acts on the
            // way down, so repeats would open and close the pause menu in a loop.
            if (event.key.repeat == 0) keyDown(platformKeyForKeyboard(event.key.keysym.sym));
            return true;
        case SDL_KEYUP:
            keyUp(platformKeyForKeyboard(event.key.keysym.sym));
            return true;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) mouse_.buttonDown(toPixels(event.button.x, event.button.y));
            return true;
        case SDL_MOUSEMOTION:
            mouse_.moved(toPixels(event.motion.x, event.motion.y));
            return true;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) mouse_.buttonUp(toPixels(event.button.x, event.button.y));
            return true;
        case SDL_CONTROLLERDEVICEADDED:
            // For this event `which` is a device index; for the removal below it is an instance
            // ID.
            openPad(event.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            closePad(event.cdevice.which);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
            keyDown(platformKeyForPadButton(SDL_GameControllerButton(event.cbutton.button)));
            return true;
        case SDL_CONTROLLERBUTTONUP:
            keyUp(platformKeyForPadButton(SDL_GameControllerButton(event.cbutton.button)));
            return true;
        case SDL_CONTROLLERAXISMOTION:
            // The first motion from an instance creates its resting stick state.
            applyStick(sticks_[event.caxis.which].axisMoved(SDL_GameControllerAxis(event.caxis.axis), event.caxis.value));
            return true;
        default:
            return false;
    }
}

void DesktopInputRouter::focusLost() {
    mouse_.cancel();
    // A release that arrives later, without a new press, finds no entry in keyUp and goes no
    // further.
    held_.clear();
}

}  // namespace desktop_host
