// The notification centre: observers register for a name; a post calls them in registration order.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Ref;

class NotificationCenter {
public:
    static NotificationCenter& shared();

    using Handler = std::function<void(Ref* object)>;
    // `observer` identifies the registration (any address). When `sender` is set, only posts
    // with that object reach the handler. The same observer and name twice: ignored.
    void addObserver(const void* observer, const std::string& name, Handler handler, Ref* sender = nullptr);
    void removeObserver(const void* observer, const std::string& name);
    void removeAllObservers(const void* observer);
    void removeAll();
    // Observers removed by a handler during the post are not called.
    void postNotification(const std::string& name, Ref* object = nullptr);
    size_t observerCount() const { return observers_.size(); }

private:
    struct Observer {
        const void* observer;
        std::string name;
        Handler handler;
        Ref* sender;
        bool removed = false;
    };
    std::vector<Observer> observers_;
    int posting_ = 0;
};

}  // namespace engine
