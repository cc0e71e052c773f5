// The key dispatcher: back, menu and mapped logical keys to every key-enabled layer, with deferred changes.
#include "engine-additions/key_dispatcher.h"

#include <algorithm>

#include "engine/base/ref.h"
#include "engine/director/director.h"

namespace engine {

KeyDispatcher& KeyDispatcher::shared() {
    static KeyDispatcher* dispatcher = new KeyDispatcher;
    return *dispatcher;
}

bool KeyDispatcher::isRegistered(const KeypadDelegate* delegate) const {
    for (const auto& r : delegates_)
        if (r.delegate == delegate) return true;
    return false;
}

void KeyDispatcher::addDelegate(KeypadDelegate* delegate) {
    if (!delegate) return;
    if (busy_) {
        toRemove_.erase(std::remove(toRemove_.begin(), toRemove_.end(), delegate), toRemove_.end());
        for (const auto& r : toAdd_)
            if (r.delegate == delegate) return;
        toAdd_.push_back({delegate, RefPtr<Ref>(delegate->keypadDelegateOwner())});
        return;
    }
    if (isRegistered(delegate)) return;
    delegates_.push_back({delegate, RefPtr<Ref>(delegate->keypadDelegateOwner())});
}

void KeyDispatcher::removeDelegate(KeypadDelegate* delegate) {
    if (!delegate) return;
    if (busy_) {
        toAdd_.erase(std::remove_if(toAdd_.begin(), toAdd_.end(), [&](const Registered& r) { return r.delegate == delegate; }),
                     toAdd_.end());
        if (std::find(toRemove_.begin(), toRemove_.end(), delegate) == toRemove_.end()) toRemove_.push_back(delegate);
        return;
    }
    std::vector<Registered> gone;
    for (auto it = delegates_.begin(); it != delegates_.end();) {
        if (it->delegate == delegate) {
            gone.push_back(std::move(*it));
            it = delegates_.erase(it);
        } else {
            ++it;
        }
    }
}

void KeyDispatcher::removeAllDelegates() {
    if (busy_) {
        clearPending_ = true;
        toAdd_.clear();
        return;
    }
    std::vector<Registered> gone;
    gone.swap(delegates_);
}

bool KeyDispatcher::dispatchKeypadMessage(int code, int flag) {
    if (busy_) return true;  // a handler that sends a key from inside a dispatch is not re-entered
    busy_ = true;
    int key = -1;
    if (code != kKeyMessageBack && code != kKeyMessageMenu) key = mapKey(code);
    // Layers registered when the dispatch starts are visited, in registration order; a layer
    // removed meanwhile is still visited in this dispatch, as a snapshot of the list.
    std::vector<Registered> visit = delegates_;
    for (const Registered& r : visit) {
        if (code == kKeyMessageBack) {
            if (flag != kKeyFlagUp) r.delegate->keyBackClicked();
        } else if (code == kKeyMessageMenu) {
            if (flag != kKeyFlagUp) r.delegate->keyMenuClicked();
        } else {
            r.delegate->keyClicked(key, flag == kKeyFlagUp);
        }
    }
    busy_ = false;
    if (clearPending_) {
        clearPending_ = false;
        std::vector<Registered> gone;
        gone.swap(delegates_);
    }
    std::vector<KeypadDelegate*> removing;
    removing.swap(toRemove_);
    for (KeypadDelegate* d : removing) removeDelegate(d);
    std::vector<Registered> adding;
    adding.swap(toAdd_);
    for (auto& r : adding)
        if (!isRegistered(r.delegate)) delegates_.push_back(std::move(r));
    return true;
}

namespace {
// The host's back and menu keys become their key messages; every other code passes as it is.
int messageCodeFor(int platformCode) {
    return platformCode == kPlatformKeyBack ? kKeyMessageBack
           : platformCode == kPlatformKeyMenu ? kKeyMessageMenu
                                              : platformCode;
}
}  // namespace

bool KeyDispatcher::keyDown(int platformCode) {
    dispatchKeypadMessage(messageCodeFor(platformCode), kKeyFlagDown);
    return true;
}

bool KeyDispatcher::keyUp(int platformCode) {
    dispatchKeypadMessage(messageCodeFor(platformCode), kKeyFlagUp);
    return true;
}

void KeyDispatcher::reset() {
    std::vector<Registered> gone;
    gone.swap(delegates_);
    toAdd_.clear();
    toRemove_.clear();
    clearPending_ = false;
    busy_ = false;
    mapper_ = nullptr;
}

void installKeyDispatcher() { Director::shared().setKeypadDispatcher(&KeyDispatcher::shared()); }

}  // namespace engine
