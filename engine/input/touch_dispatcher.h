// The touch dispatcher: targeted handlers by priority with swallowing, then standard handlers; changes during a dispatch wait until it ends.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/ref_ptr.h"

namespace engine {

class Ref;
class Touch;
class TouchDelegate;

// Lower priority values are asked first; equal priorities in registration order. A targeted
// handler that claims a touch in touchBegan gets that touch's moves, end and cancel; when it also
// swallows, handlers after it never see the touch. Standard handlers get the touches nobody
// swallowed. Adding or removing handlers during a dispatch takes effect when the dispatch ends;
// a handler removed during a dispatch gets nothing more from it.
class TouchDispatcher {
public:
    TouchDispatcher();
    ~TouchDispatcher();
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches);
    void addStandardDelegate(TouchDelegate* delegate, int priority);
    void removeDelegate(TouchDelegate* delegate);
    void removeAllDelegates();
    bool isRegistered(const TouchDelegate* delegate) const;
    size_t delegateCount() const;

    // Off: touches are dropped.
    void setDispatchEvents(bool on) { dispatchEvents_ = on; }
    bool isDispatchEvents() const { return dispatchEvents_; }

    void touchesBegan(const std::vector<Touch*>& touches);
    void touchesMoved(const std::vector<Touch*>& touches);
    void touchesEnded(const std::vector<Touch*>& touches);
    void touchesCancelled(const std::vector<Touch*>& touches);

private:
    enum class Phase { Began, Moved, Ended, Cancelled };
    struct Handler;
    void dispatch(const std::vector<Touch*>& touches, Phase phase);
    // The two rounds of a dispatch, over the first `count` handlers (those added during it wait):
    // targeted handlers take the touches they claim and remove the ones they swallow from
    // `remaining`; standard handlers get what is left.
    void offerToTargetedHandlers(std::vector<Touch*>& remaining, Phase phase, size_t count);
    void offerToStandardHandlers(const std::vector<Touch*>& remaining, Phase phase, size_t count);
    void applyPending();
    void addHandler(TouchDelegate* delegate, int priority, bool swallows, bool targeted);
    void sortHandlers();
    std::vector<std::unique_ptr<Handler>> handlers_;
    std::vector<std::unique_ptr<Handler>> toAdd_;
    std::vector<TouchDelegate*> toRemove_;
    bool toRemoveAll_ = false;
    bool dispatching_ = false;
    bool dispatchEvents_ = true;
    uint64_t nextOrder_ = 0;
};

}  // namespace engine
