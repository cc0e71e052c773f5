// Reference counting for every engine object.
#include "engine/base/ref.h"

#include <atomic>

#include "engine/base/autorelease_pool.h"
#include "engine/base/log.h"

namespace engine {
namespace {
constexpr const char* kLogTag = "engine.ref";
std::atomic<int64_t> gLiveObjects{0};
}  // namespace

Ref::Ref() { ++gLiveObjects; }

Ref::~Ref() { --gLiveObjects; }

void Ref::releaseLast() {
    if (refCount_ == 0) {
        // Releasing a dead object is a fault of the caller; refuse instead of freeing twice.
        logDebug(kLogTag, "release of an object with no references left (%p) ignored", static_cast<void*>(this));
        return;
    }
    refCount_ = 0;
    delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::current().add(this);
    return this;
}

int64_t Ref::liveObjects() { return gLiveObjects.load(); }

}  // namespace engine
