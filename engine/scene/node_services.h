// What nodes need from the engine that runs them: timers, actions, the input dispatchers, the canvas and the design size.
#pragma once

#include "engine/base/geometry.h"

namespace engine {

class ActionManager;
class Canvas;
class KeypadDispatcherHook;
class Scheduler;
class TouchDispatcher;

// Declared on the scene floor so that nodes need not include the director, which sits above them
// and provides these services (see director.cpp).
class NodeServices {
public:
    virtual Scheduler& getScheduler() = 0;
    virtual ActionManager& getActionManager() = 0;
    virtual TouchDispatcher& getTouchDispatcher() = 0;
    // The key dispatcher, or null when none is installed.
    virtual KeypadDispatcherHook* getKeypadDispatcher() const = 0;
    // The canvas frames are drawn on, or null.
    virtual Canvas* getCanvas() const = 0;
    // The design area's size.
    virtual Size getWinSize() const = 0;

    // The services every node uses. The director registers itself at start-up; a program without
    // a director gets standalone services (their own timers, actions and touches, no canvas) and
    // one log line.
    static NodeServices& current();
    using Provider = NodeServices& (*)();
    // The provider is a function so that the director is only made when a node first needs it.
    static void setProvider(Provider provider);

protected:
    ~NodeServices() = default;
};

}  // namespace engine
