// The notification centre.
#include "engine/director/notification_center.h"

#include <algorithm>

namespace engine {

// Keeps the observers in one vector, in the order they registered, and calls those whose name and
// optional sender match a post. Handlers may add, remove or post in turn, so while posting_ is
// above zero a removal only marks entries; the outermost post erases them once it is done, which
// keeps the indices of the running loops valid.
NotificationCenter& NotificationCenter::shared() {
    static NotificationCenter* center = new NotificationCenter;
    return *center;
}

void NotificationCenter::addObserver(const void* observer, const std::string& name, Handler handler, Ref* sender) {
    if (!handler) return;
    // The sender plays no part in the check. Marked entries don't count, so a handler can remove
    // and re-add itself during a post.
    for (const auto& o : observers_)
        if (!o.removed && o.observer == observer && o.name == name) return;
    observers_.push_back({observer, name, std::move(handler), sender});
}

void NotificationCenter::removeObserver(const void* observer, const std::string& name) {
    for (auto& o : observers_)
        if (o.observer == observer && o.name == name) o.removed = true;
    if (posting_ == 0)
        observers_.erase(std::remove_if(observers_.begin(), observers_.end(), [](const Observer& o) { return o.removed; }),
                         observers_.end());
}

void NotificationCenter::removeAllObservers(const void* observer) {
    for (auto& o : observers_)
        if (o.observer == observer) o.removed = true;
    if (posting_ == 0)
        observers_.erase(std::remove_if(observers_.begin(), observers_.end(), [](const Observer& o) { return o.removed; }),
                         observers_.end());
}

void NotificationCenter::removeAll() {
    for (auto& o : observers_) o.removed = true;
    if (posting_ == 0) observers_.clear();
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    ++posting_;
    // Fixed before the loop: observers added by a handler wait for the next post. Indices survive
    // the reallocation such an addition can cause, where iterators would not.
    size_t count = observers_.size();
    for (size_t i = 0; i < count; ++i) {
        if (observers_[i].removed || observers_[i].name != name) continue;
        if (observers_[i].sender && observers_[i].sender != object) continue;
        Handler handler = observers_[i].handler;  // a copy: the handler may remove itself
        handler(object);
    }
    if (--posting_ == 0)
        observers_.erase(std::remove_if(observers_.begin(), observers_.end(), [](const Observer& o) { return o.removed; }),
                         observers_.end());
}

}  // namespace engine
