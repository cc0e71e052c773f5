// Routes SDL input events to the game: keys and pad buttons down the key path as platform key codes, the mouse to the view metrics as touches.
#pragma once

#include <map>
#include <set>

#include <SDL.h>

#include "platform/desktop/DesktopInput.h"

namespace desktop_host {

class DesktopInputRouter {
public:
    DesktopInputRouter() = default;
    ~DesktopInputRouter();
    DesktopInputRouter(const DesktopInputRouter&) = delete;
    DesktopInputRouter& operator=(const DesktopInputRouter&) = delete;

    // The window's size in points and its drawable in pixels; mouse points are scaled by their ratio.
    void setWindowGeometry(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);

    // Handles keyboard, mouse and game-pad events; false for any other event (left to the caller).
    bool handle(const SDL_Event& event);

    // The window lost the focus: a press in progress is cancelled and held keys are forgotten
    // (their release arrives elsewhere; sending it now would act on a key the player still holds).
    void focusLost();

    // Pads that are open.
    size_t openPadCount() const { return pads_.size(); }

private:
    void keyDown(int code);
    void keyUp(int code);
    void applyStick(const StickToDpad::Changes& changes);
    void openPad(int deviceIndex);
    void closePad(SDL_JoystickID instance);
    engine::Point toPixels(int x, int y) const;

    int windowWidth_ = 0, windowHeight_ = 0, pixelWidth_ = 0, pixelHeight_ = 0;
    MouseTouches mouse_;
    // Platform codes that went down through this router and have not come up: a release is only
    // sent for a press the game saw, and one press is one press however many sources hold it.
    std::multiset<int> held_;
    std::map<SDL_JoystickID, SDL_GameController*> pads_;
    // One stick state per pad instance (scripted pad events have a stick but no open pad).
    std::map<SDL_JoystickID, StickToDpad> sticks_;
};

}  // namespace desktop_host
