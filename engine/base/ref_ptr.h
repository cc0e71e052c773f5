// RefPtr<T>: an owning pointer to a reference-counted object, so nobody writes release() by hand.
#pragma once

#include <cstddef>
#include <utility>

namespace engine {

// Holds one retained reference. Assigning a raw pointer retains it; a raw pointer elsewhere in the
// engine means "I do not own this".
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : object_(object) { if (object_) object_->retain(); }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    RefPtr(RefPtr&& other) noexcept : object_(other.object_) { other.object_ = nullptr; }
    template <class U>
    RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr() { reset(); }

    RefPtr& operator=(const RefPtr& other) { reset(other.object_); return *this; }
    RefPtr& operator=(RefPtr&& other) noexcept {
        if (this != &other) {
            T* old = object_;
            object_ = other.object_;
            other.object_ = nullptr;
            if (old) old->release();
        }
        return *this;
    }
    RefPtr& operator=(T* object) { reset(object); return *this; }
    RefPtr& operator=(std::nullptr_t) { reset(); return *this; }

    // Retains the new object before releasing the old, so self-assignment through a chain is safe.
    void reset(T* object = nullptr) {
        if (object) object->retain();
        T* old = object_;
        object_ = object;
        if (old) old->release();
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    operator T*() const { return object_; }

private:
    T* object_ = nullptr;
};

// Takes over a reference the caller already owns (a fresh `new T` has a count of one).
template <class T>
RefPtr<T> adoptRef(T* object) {
    RefPtr<T> ptr(object);
    if (object) object->release();
    return ptr;
}

}  // namespace engine
