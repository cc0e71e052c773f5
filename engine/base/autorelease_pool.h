// The autorelease pool: objects handed to it are released when the director drains it after a frame.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

class AutoreleasePool {
public:
    // The process-wide pool that Ref::autorelease() fills. A constant-initialised object rather than
    // a function's static: the director reaches it every frame, without a guard check.
    static AutoreleasePool& current() { return pool_; }

    void add(Ref* object) {
        if (object) objects_.push_back(object);
    }
    // Releases every object handed in so far, once per hand-in. Objects autoreleased while
    // draining (by destructors) are released in the same call. Inline for the empty pool, as
    // after most frames.
    void drain() {
        if (!objects_.empty()) drainObjects();
    }
    // How many hand-ins are waiting for the next drain.
    size_t pendingCount() const { return objects_.size(); }
    bool contains(const Ref* object) const;

private:
    constexpr AutoreleasePool() = default;
    void drainObjects();
    static AutoreleasePool pool_;

    std::vector<Ref*> objects_;
    std::vector<Ref*> spare_;  // empty; storage for the next drain
};

}  // namespace engine
