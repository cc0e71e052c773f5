// The autorelease pool: objects handed to it are released when the director drains it after a frame.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

class AutoreleasePool {
public:
    // The process-wide pool that Ref::autorelease() fills.
    static AutoreleasePool& current();

    void add(Ref* object);
    // Releases every object handed in so far, once per hand-in. Objects autoreleased while
    // draining (by destructors) are released in the same call.
    void drain();
    // How many hand-ins are waiting for the next drain.
    size_t pendingCount() const { return objects_.size(); }
    bool contains(const Ref* object) const;

private:
    std::vector<Ref*> objects_;
    std::vector<Ref*> spare_;  // empty; storage for the next drain
};

}  // namespace engine
