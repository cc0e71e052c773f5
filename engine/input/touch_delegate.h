// What receives touches: one at a time (targeted: claim in touchBegan) or all at once (standard).
#pragma once

#include <vector>

namespace engine {

class Ref;
class Touch;

class TouchDelegate {
public:
    virtual ~TouchDelegate() = default;

    // Targeted: return true to claim the touch; a claimed touch's moves, end and cancel come here.
    virtual bool touchBegan(Touch* touch) { (void)touch; return false; }
    virtual void touchMoved(Touch* touch) { (void)touch; }
    virtual void touchEnded(Touch* touch) { (void)touch; }
    // Also called with a null touch to cancel whatever is in progress (e.g. a button pressed when
    // a popup covers it).
    virtual void touchCancelled(Touch* touch) { (void)touch; }

    // Standard: every touch of the event.
    virtual void touchesBegan(const std::vector<Touch*>& touches) { (void)touches; }
    virtual void touchesMoved(const std::vector<Touch*>& touches) { (void)touches; }
    virtual void touchesEnded(const std::vector<Touch*>& touches) { (void)touches; }
    virtual void touchesCancelled(const std::vector<Touch*>& touches) { (void)touches; }

    // The object that owns this delegate; the dispatcher retains it while it is registered.
    virtual Ref* touchDelegateOwner() = 0;
};

}  // namespace engine
