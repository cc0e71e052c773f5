// The touch dispatcher: targeted handlers first (by priority, claiming and swallowing), then standard ones.
#include "engine/input/touch_dispatcher.h"

#include <algorithm>
#include <set>

#include "engine/base/ref.h"
#include "engine/input/touch.h"
#include "engine/input/touch_delegate.h"

namespace engine {

// Passes each touch event through one sorted list of handler records, in two rounds that share a
// shrinking list of touches: targeted handlers first, then standard ones with what is left. A
// record ties a delegate to its retained owner and remembers the touch ids it claimed, which is
// how later phases find their way back to it. While dispatching_ is set, list changes only mark
// records as removed or go into pending lists, so indexes and pointers into handlers_ stay valid.
// applyPending then brings the list up to date once both rounds are over.
struct TouchDispatcher::Handler {
    TouchDelegate* delegate;
    RefPtr<Ref> owner;
    int priority;
    bool swallows;
    bool targeted;
    uint64_t order;
    bool removed = false;
    std::set<int> claimed;  // ids of the touches this targeted handler claimed

    // Gives one touch of a phase to this targeted handler: a touch it claims as it begins, or one
    // it claimed before. Returns whether the touch is this handler's.
    bool deliver(Touch* touch, Phase phase) {
        // The claim set drives the phases: an id enters it only after touchBegan returned true, so
        // a handler that declined touch 3, or was registered after it began, gets no move or end
        // for it.
        switch (phase) {
            case Phase::Began:
                if (!delegate->touchBegan(touch)) return false;
                claimed.insert(touch->getId());
                return true;
            case Phase::Moved:
                if (!claimed.count(touch->getId())) return false;
                delegate->touchMoved(touch);
                return true;
            case Phase::Ended:
            case Phase::Cancelled:
                // The erase both tests the claim and ends it, before the callback runs, so a later
                // touch that reuses the id must be claimed afresh.
                if (!claimed.erase(touch->getId())) return false;
                if (phase == Phase::Ended) {
                    delegate->touchEnded(touch);
                } else {
                    delegate->touchCancelled(touch);
                }
                return true;
        }
        return false;
    }
};

// Defined here rather than in the header because destroying the unique_ptr members needs the
// complete Handler type.
TouchDispatcher::TouchDispatcher() = default;
TouchDispatcher::~TouchDispatcher() = default;

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches) {
    addHandler(delegate, priority, swallowsTouches, true);
}

void TouchDispatcher::addStandardDelegate(TouchDelegate* delegate, int priority) {
    addHandler(delegate, priority, false, false);
}

void TouchDispatcher::addHandler(TouchDelegate* delegate, int priority, bool swallows, bool targeted) {
    if (!delegate) return;
    auto handler = std::make_unique<Handler>();
    handler->delegate = delegate;
    // Holding the owner in the record keeps the delegate's object alive while it is registered;
    // the raw delegate pointer alone would not.
    handler->owner = delegate->touchDelegateOwner();
    handler->priority = priority;
    handler->swallows = swallows;
    handler->targeted = targeted;
    handler->order = nextOrder_++;
    if (dispatching_) {
        toRemove_.erase(std::remove(toRemove_.begin(), toRemove_.end(), delegate), toRemove_.end());
        toAdd_.push_back(std::move(handler));
        return;
    }
    // A second registration is dropped, and the first keeps its priority and swallow setting. To
    // change them, remove the delegate and add it again.
    if (isRegistered(delegate)) return;
    handlers_.push_back(std::move(handler));
    sortHandlers();
}

// By ascending priority; equal priorities keep the order they were added in.
void TouchDispatcher::sortHandlers() {
    // The order number breaks ties because std::sort is not stable. Priorities 0 (order 5), -1
    // (order 7) and 0 (order 2) come out as order 7, 2, 5.
    std::sort(handlers_.begin(), handlers_.end(), [](const auto& a, const auto& b) {
        return a->priority != b->priority ? a->priority < b->priority : a->order < b->order;
    });
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    if (!delegate) return;
    if (dispatching_) {
        // It gets nothing more from this dispatch, and leaves when it ends.
        for (auto& h : handlers_)
            if (h->delegate == delegate) h->removed = true;
        // An addition still waiting from this same dispatch is withdrawn too, otherwise it would
        // be registered after its removal.
        toAdd_.erase(std::remove_if(toAdd_.begin(), toAdd_.end(), [&](const auto& h) { return h->delegate == delegate; }),
                     toAdd_.end());
        toRemove_.push_back(delegate);
        return;
    }
    // Release the owner only after the list is consistent: the owner's destructor may call back.
    std::vector<std::unique_ptr<Handler>> gone;
    for (auto it = handlers_.begin(); it != handlers_.end();) {
        if ((*it)->delegate == delegate) {
            // Moving the record out postpones the owner's release until `gone` leaves scope, after
            // the loop has finished with its iterators.
            gone.push_back(std::move(*it));
            it = handlers_.erase(it);
        } else {
            ++it;
        }
    }
}

void TouchDispatcher::removeAllDelegates() {
    if (dispatching_) {
        for (auto& h : handlers_) h->removed = true;
        toAdd_.clear();
        toRemoveAll_ = true;
        return;
    }
    std::vector<std::unique_ptr<Handler>> gone;
    // The swap leaves handlers_ empty before any owner is released, so a destructor that calls
    // removeDelegate finds nothing to do.
    gone.swap(handlers_);
    gone.clear();
}

bool TouchDispatcher::isRegistered(const TouchDelegate* delegate) const {
    for (const auto& h : handlers_)
        if (h->delegate == delegate && !h->removed) return true;
    for (const auto& h : toAdd_)
        if (h->delegate == delegate) return true;
    return false;
}

size_t TouchDispatcher::delegateCount() const {
    size_t n = 0;
    for (const auto& h : handlers_)
        if (!h->removed) ++n;
    return n + toAdd_.size();
}

void TouchDispatcher::touchesBegan(const std::vector<Touch*>& touches) { dispatch(touches, Phase::Began); }
void TouchDispatcher::touchesMoved(const std::vector<Touch*>& touches) { dispatch(touches, Phase::Moved); }
void TouchDispatcher::touchesEnded(const std::vector<Touch*>& touches) { dispatch(touches, Phase::Ended); }
void TouchDispatcher::touchesCancelled(const std::vector<Touch*>& touches) { dispatch(touches, Phase::Cancelled); }

void TouchDispatcher::dispatch(const std::vector<Touch*>& touches, Phase phase) {
    if (!dispatchEvents_ || touches.empty()) return;
    if (dispatching_) return;  // a handler that feeds touches back in is ignored rather than recursing
    dispatching_ = true;
    // Keeps every touch alive for both rounds, even if a callback drops the last other reference
    // to it.
    std::vector<RefPtr<Touch>> keep(touches.begin(), touches.end());
    std::vector<Touch*> remaining = touches;
    // Additions wait in toAdd_, so the list keeps this length through both rounds.
    const size_t count = handlers_.size();
    offerToTargetedHandlers(remaining, phase, count);
    offerToStandardHandlers(remaining, phase, count);
    // Cleared before the pending changes are applied, because owners released there may call back,
    // and their calls must then act on the list directly.
    dispatching_ = false;
    applyPending();
}

void TouchDispatcher::offerToTargetedHandlers(std::vector<Touch*>& remaining, Phase phase, size_t count) {
    // Ends early once everything is swallowed. With touches 1 and 2, a swallowing handler that
    // claims 1 leaves only 2 for the handlers after it and for the standard round.
    for (size_t i = 0; i < count && !remaining.empty(); ++i) {
        Handler* h = handlers_[i].get();
        if (!h->targeted || h->removed) continue;
        RefPtr<Ref> owner = h->owner;  // the handler's owner lives through its callbacks
        std::vector<Touch*> swallowed;
        for (Touch* touch : remaining) {
            // A callback may remove its own handler; the touch it just took still counts as taken,
            // but the rest of the event skips it.
            if (h->removed) break;
            if (h->deliver(touch, phase) && h->swallows) swallowed.push_back(touch);
        }
        // Swallowed touches are taken out only after the inner loop, since erasing from
        // `remaining` while iterating over it would invalidate the iteration.
        for (Touch* t : swallowed) remaining.erase(std::remove(remaining.begin(), remaining.end(), t), remaining.end());
    }
}

void TouchDispatcher::offerToStandardHandlers(const std::vector<Touch*>& remaining, Phase phase, size_t count) {
    for (size_t i = 0; i < count && !remaining.empty(); ++i) {
        Handler* h = handlers_[i].get();
        if (h->targeted || h->removed) continue;
        RefPtr<Ref> owner = h->owner;
        // Unlike the targeted round, each handler gets the whole list in one call, and nothing it
        // does takes touches away from the next one.
        switch (phase) {
            case Phase::Began: h->delegate->touchesBegan(remaining); break;
            case Phase::Moved: h->delegate->touchesMoved(remaining); break;
            case Phase::Ended: h->delegate->touchesEnded(remaining); break;
            case Phase::Cancelled: h->delegate->touchesCancelled(remaining); break;
        }
    }
}

void TouchDispatcher::applyPending() {
    // Most dispatches change no handler: nothing to apply and the list is still in order.
    if (!toRemoveAll_ && toRemove_.empty() && toAdd_.empty()) return;
    std::vector<std::unique_ptr<Handler>> gone;
    if (toRemoveAll_) {
        toRemoveAll_ = false;
        // Takes all the old records at once, while additions made after the removal of all are
        // still in toAdd_ and join below.
        gone.swap(handlers_);
    }
    for (TouchDelegate* d : toRemove_) {
        for (auto it = handlers_.begin(); it != handlers_.end();) {
            if ((*it)->delegate == d && (*it)->removed) {
                gone.push_back(std::move(*it));
                it = handlers_.erase(it);
            } else {
                ++it;
            }
        }
    }
    toRemove_.clear();
    std::vector<std::unique_ptr<Handler>> adding;
    // toAdd_ must be emptied before the loop: isRegistered also searches it, and would otherwise
    // report each waiting handler as registered and skip it. A delegate added twice in one
    // dispatch is thus kept once.
    adding.swap(toAdd_);
    for (auto& h : adding) {
        if (isRegistered(h->delegate)) continue;
        handlers_.push_back(std::move(h));
    }
    sortHandlers();
    // Owners are released last, when the list is complete and sorted, so their destructors may
    // change it.
    gone.clear();
}

}  // namespace engine
