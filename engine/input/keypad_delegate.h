// What receives keys: the back and menu events and logical keys going down and up; and the hook where the key dispatcher plugs in.
#pragma once

namespace engine {

class Ref;

class KeypadDelegate {
public:
    virtual ~KeypadDelegate() = default;
    // The back key went down.
    virtual void keyBackClicked() {}
    // The menu key went down.
    virtual void keyMenuClicked() {}
    // A logical key (−1 when the platform code maps to none); released is true on the way up.
    virtual void keyClicked(int key, bool released) { (void)key; (void)released; }
    // The object that owns this delegate; the dispatcher retains it while it is registered.
    virtual Ref* keypadDelegateOwner() = 0;
};

// The key dispatcher as the engine sees it. engine-additions provides the real one and installs
// it with Director::setKeypadDispatcher; without one, layers' key switches just record the state.
class KeypadDispatcherHook {
public:
    virtual ~KeypadDispatcherHook() = default;
    virtual void addDelegate(KeypadDelegate* delegate) = 0;
    virtual void removeDelegate(KeypadDelegate* delegate) = 0;
    virtual void removeAllDelegates() = 0;
    // code 1: back, code 2: menu, other: a platform key code; flag 0 down, 1 up. Returns true.
    virtual bool dispatchKeypadMessage(int code, int flag) = 0;
};

}  // namespace engine
