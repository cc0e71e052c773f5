// The key dispatcher: carries (code, flag) key messages to every key-enabled layer in registration order, with deferred changes while busy.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/ref_ptr.h"
#include "engine/input/keypad_delegate.h"

namespace engine {

// Platform codes of the host's back and menu keys, and the dispatcher's own codes for them.
inline constexpr int kPlatformKeyBack = 4;
inline constexpr int kPlatformKeyMenu = 82;
inline constexpr int kKeyMessageBack = 1;
inline constexpr int kKeyMessageMenu = 2;
inline constexpr int kKeyFlagDown = 0;
inline constexpr int kKeyFlagUp = 1;

// A message (code, flag): code 1 runs every layer's back handler and code 2 its menu handler,
// both only when the flag is not 1 (the key went down); any other code is a platform key code,
// mapped once through the key mapper to a logical key and handed to every layer's
// keyClicked(key, flag == 1), down and up. While a dispatch runs the dispatcher is busy: layers
// added or removed meanwhile join or leave after it.
class KeyDispatcher : public KeypadDispatcherHook {
public:
    static KeyDispatcher& shared();

    void addDelegate(KeypadDelegate* delegate) override;
    void removeDelegate(KeypadDelegate* delegate) override;
    void removeAllDelegates() override;
    bool dispatchKeypadMessage(int code, int flag) override;

    bool isBusy() const { return busy_; }
    bool isRegistered(const KeypadDelegate* delegate) const;
    size_t delegateCount() const { return delegates_.size(); }

    // Maps a platform key code to a logical key; the common framework installs
    // QIMKeyPadHelper::MapCorrespondingHandSetValues. Until then (or after a null), every code maps to −1.
    using KeyMapper = std::function<int(int platformCode)>;
    void setKeyMapper(KeyMapper mapper) { mapper_ = std::move(mapper); }
    int mapKey(int platformCode) const { return mapper_ ? mapper_(platformCode) : -1; }

    // The host's key entry points: code 4 becomes the back message, 82 the menu message, any
    // other code goes as it is; down sends flag 0, up flag 1. Both return true.
    bool keyDown(int platformCode);
    bool keyUp(int platformCode);

    // Drops every delegate and pending change and the key mapper.
    void reset();

private:
    struct Registered {
        KeypadDelegate* delegate;
        RefPtr<Ref> owner;
    };
    std::vector<Registered> delegates_;
    std::vector<Registered> toAdd_;
    std::vector<KeypadDelegate*> toRemove_;
    KeyMapper mapper_;
    bool busy_ = false;
    bool clearPending_ = false;
};

// Installs the shared key dispatcher in the director.
void installKeyDispatcher();

}  // namespace engine
