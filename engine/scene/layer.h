// A layer: a node that can take touches, keys (back, menu, logical keys) and accelerometer events while its scene runs.
#pragma once

#include "engine/input/keypad_delegate.h"
#include "engine/input/touch_delegate.h"
#include "engine/scene/node.h"

namespace engine {

struct Acceleration {
    double x = 0, y = 0, z = 0;
    double timestamp = 0;
};

enum class TouchMode { AllAtOnce, OneByOne };

// Touch and key switches record the wish; the layer is registered with the dispatchers only while
// it is running, so a covered or removed layer receives nothing. It joins the key dispatcher's list
// at the end when it enters with keys on or when keys are switched on while it runs.
class Layer : public Node, public TouchDelegate, public KeypadDelegate {
public:
    static Layer* create();  // autoreleased
    bool init() override;

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    // OneByOne (targeted, priority 0) by default: a layer claims a touch when its touchBegan returns
    // true. AllAtOnce registers it as a standard handler instead.
    void setTouchMode(TouchMode mode);
    TouchMode getTouchMode() const { return touchMode_; }
    void setTouchPriority(int priority);
    int getTouchPriority() const { return touchPriority_; }
    void setSwallowsTouches(bool swallows);
    bool isSwallowsTouches() const { return swallowsTouches_; }
    // Registers with the touch dispatcher as the mode says; override for other registrations.
    virtual void registerWithTouchDispatcher();

    void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return keypadEnabled_; }

    void setAccelerometerEnabled(bool enabled) { accelerometerEnabled_ = enabled; }
    bool isAccelerometerEnabled() const { return accelerometerEnabled_; }
    virtual void didAccelerate(const Acceleration& acceleration) { (void)acceleration; }

    // KeypadDelegate: back, menu and keyClicked(key, released) are virtual there.
    Ref* keypadDelegateOwner() override { return this; }
    Ref* touchDelegateOwner() override { return this; }

    void onEnter() override;
    void onExit() override;

protected:
    Layer();

private:
    void registerTouch();
    void unregisterTouch();
    void reregisterTouch();
    void registerKeypad();
    void unregisterKeypad();
    bool touchEnabled_ = false;
    bool keypadEnabled_ = false;
    bool accelerometerEnabled_ = false;
    TouchMode touchMode_ = TouchMode::OneByOne;
    int touchPriority_ = 0;
    bool swallowsTouches_ = true;
};

}  // namespace engine
