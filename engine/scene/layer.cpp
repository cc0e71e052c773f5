// A layer: registers with the touch and key dispatchers while it runs and its switches are on.
#include "engine/scene/layer.h"

#include "engine/input/touch_dispatcher.h"
#include "engine/scene/node_services.h"

namespace engine {

// Keeps a layer's touch and key registrations in step with its running state. The setters store
// the wanted state and act on the dispatchers only while the node runs; onEnter() and onExit()
// apply the stored switches otherwise. Overrides of those two must call the versions here, or the
// layer is not registered, or stays registered after it leaves.
Layer::Layer() = default;

Layer* Layer::create() { return initAndAutorelease(new Layer); }

bool Layer::init() {
    // The position then names the layer's lower left corner, while scaling and rotation still turn
    // about its centre through the anchor set next.
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Point(0.5f, 0.5f));
    setContentSize(NodeServices::current().getWinSize());
    return true;
}

void Layer::registerWithTouchDispatcher() {
    TouchDispatcher& dispatcher = NodeServices::current().getTouchDispatcher();
    if (touchMode_ == TouchMode::AllAtOnce) {
        dispatcher.addStandardDelegate(this, touchPriority_);
    } else {
        dispatcher.addTargetedDelegate(this, touchPriority_, swallowsTouches_);
    }
}

void Layer::registerTouch() { registerWithTouchDispatcher(); }

void Layer::unregisterTouch() { NodeServices::current().getTouchDispatcher().removeDelegate(this); }

void Layer::registerKeypad() {
    if (KeypadDispatcherHook* keys = NodeServices::current().getKeypadDispatcher()) keys->addDelegate(this);
}

void Layer::unregisterKeypad() {
    if (KeypadDispatcherHook* keys = NodeServices::current().getKeypadDispatcher()) keys->removeDelegate(this);
}

void Layer::setTouchEnabled(bool enabled) {
    if (touchEnabled_ == enabled) return;
    touchEnabled_ = enabled;
    // The stored flag is enough here, as onEnter() reads it.
    if (!running_) return;
    if (enabled) {
        registerTouch();
    } else {
        unregisterTouch();
    }
}

void Layer::setTouchMode(TouchMode mode) {
    if (touchMode_ == mode) return;
    touchMode_ = mode;
    reregisterTouch();
}

void Layer::setTouchPriority(int priority) {
    if (touchPriority_ == priority) return;
    touchPriority_ = priority;
    reregisterTouch();
}

void Layer::setSwallowsTouches(bool swallows) {
    if (swallowsTouches_ == swallows) return;
    swallowsTouches_ = swallows;
    reregisterTouch();
}

// A change of mode, priority or swallowing takes effect at once for a layer that is registered.
void Layer::reregisterTouch() {
    // Without a registration there is nothing to renew; the new values are used when the layer
    // next registers.
    if (!touchEnabled_ || !running_) return;
    unregisterTouch();
    registerTouch();
}

void Layer::setKeypadEnabled(bool enabled) {
    if (keypadEnabled_ == enabled) return;
    keypadEnabled_ = enabled;
    if (!running_) return;
    if (enabled) {
        registerKeypad();
    } else {
        unregisterKeypad();
    }
}

void Layer::onEnter() {
    // Child nodes enter inside this call, so child layers register before this one.
    Node::onEnter();
    if (touchEnabled_) registerTouch();
    if (keypadEnabled_) registerKeypad();
}

void Layer::onExit() {
    // The flags match the registrations because the setters act at once on a running layer.
    if (touchEnabled_) unregisterTouch();
    if (keypadEnabled_) unregisterKeypad();
    Node::onExit();
}

}  // namespace engine
