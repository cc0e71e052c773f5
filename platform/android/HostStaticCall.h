// One call of a static host method, step by step: environment, class, method, string arguments, call, clean-up.
#pragma once

#include <jni.h>

#include <vector>

#include "platform/android/HostClasses.h"

namespace android_host {

// Construction does the lookups; a failing step is logged under `tag` and the call is skipped. The
// destructor deletes every local reference the call made (class and strings). Main thread only.
class HostStaticCall {
public:
    HostStaticCall(HostClass hostClass, const char* method, const char* signature, const char* tag);
    ~HostStaticCall();
    HostStaticCall(const HostStaticCall&) = delete;
    HostStaticCall& operator=(const HostStaticCall&) = delete;

    bool ready() const { return method_ != nullptr; }

    // A Java string for one argument, deleted with the call. When it cannot be made, the call is skipped.
    jstring string(const char* utf8);

    template <class... Args>
    void callVoid(Args... args) {
        if (!ready()) return;
        env_->CallStaticVoidMethod(class_, method_, args...);
        clearHostException();
    }

    // `unreachable` is the answer when the call cannot be made or the host method throws.
    template <class... Args>
    jint callInt(jint unreachable, Args... args) {
        if (!ready()) return unreachable;
        const jint answer = env_->CallStaticIntMethod(class_, method_, args...);
        return clearHostException() ? unreachable : answer;
    }

private:
    // A host method that throws must not leave the exception pending: it would end the VM at the next
    // JNI call. Describes it in the log, clears it, and says whether there was one.
    bool clearHostException();

    const char* tag_;
    const char* methodName_;
    JNIEnv* env_ = nullptr;
    jclass class_ = nullptr;
    jmethodID method_ = nullptr;
    std::vector<jobject> locals_;
};

}  // namespace android_host
