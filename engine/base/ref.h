// Intrusive reference counting: the base of every engine object, with retain, release and autorelease.
#pragma once

#include <cstdint>

namespace engine {

// Objects start with a count of one, owned by whoever created them. A static create() hands that
// first reference to the autorelease pool, so the object lives to the end of the frame unless
// someone retains it.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    // Inline: every RefPtr copy and every action step retains and releases.
    void retain() { ++refCount_; }
    // Drops one reference; the last one deletes the object. Only the last one (and a release of a
    // dead object) leaves the inline path.
    void release() {
        if (refCount_ > 1) {
            --refCount_;
            return;
        }
        releaseLast();
    }
    // Hands one reference to the current autorelease pool, which releases it when drained.
    Ref* autorelease();

    unsigned retainCount() const { return refCount_; }

    // A process-wide count of live objects, so tests can check that nothing leaked.
    static int64_t liveObjects();

protected:
    Ref();

private:
    void releaseLast();
    unsigned refCount_ = 1;
};

}  // namespace engine
