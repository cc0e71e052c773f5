// The autorelease pool that the director drains after every frame.
#include "engine/base/autorelease_pool.h"

#include <algorithm>

#include "engine/base/ref.h"

namespace engine {

// Constant-initialised (no constructor runs), so objects autoreleased by other files' static
// initialisers find it ready.
constinit AutoreleasePool AutoreleasePool::pool_;

void AutoreleasePool::drainObjects() {
    // Destructors may autorelease more objects; keep going until nothing is left.
    // The two vectors trade places each round, so their storage is kept from frame to frame.
    while (!objects_.empty()) {
        std::vector<Ref*> batch;
        batch.swap(spare_);
        batch.swap(objects_);
        for (Ref* object : batch) object->release();
        batch.clear();
        if (spare_.capacity() < batch.capacity()) spare_.swap(batch);
    }
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace engine
