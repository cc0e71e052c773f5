// The host-call procedure: each failure has its own log line, and the VM is left without pending exceptions.
#include "platform/android/HostStaticCall.h"

#include <string>

#include "engine/base/log.h"
#include "platform/android/JniEnvironment.h"
#include "platform/android/JniStrings.h"

namespace android_host {
namespace {

// The thrown object's own description (its toString()), or its class when even that fails.
std::string describeThrowable(JNIEnv* env, jthrowable thrown) {
    // This fallback stays in place whenever a later step fails, so the log line still has
    // something to say.
    std::string text = "an exception";
    jclass throwableClass = env->GetObjectClass(thrown);
    if (throwableClass == nullptr) {
        env->ExceptionClear();
        return text;
    }
    // These lookups need a VM with no exception pending; clearHostException clears the original
    // one before calling here.
    jmethodID toString = env->GetMethodID(throwableClass, "toString", "()Ljava/lang/String;");
    if (toString != nullptr && !env->ExceptionCheck()) {
        auto description = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
        std::string described;
        // The check comes first because toString() can itself throw, and its result is then not
        // usable. Converting into a separate string keeps the fallback intact if the conversion
        // fails.
        if (!env->ExceptionCheck() && utf8FromJavaString(env, description, described)) {
            text = described;
        }
        env->ExceptionClear();
        if (description != nullptr) {
            env->DeleteLocalRef(description);
        }
    }
    // Also covers a failed GetMethodID, which skips the block above.
    env->ExceptionClear();
    env->DeleteLocalRef(throwableClass);
    return text;
}

}  // namespace

// method_ is set last, so ready() can test it alone: non-null implies that env_ and class_ are set
// too. The tag and method name are kept as bare pointers and must outlive the object.
HostStaticCall::HostStaticCall(HostClass hostClass, const char* method, const char* signature, const char* tag)
    : tag_(tag), methodName_(method) {
    env_ = hostEnvironment(tag);
    if (env_ == nullptr) {
        return;
    }
    class_ = findHostClass(env_, hostClass, tag);
    if (class_ == nullptr) {
        return;
    }
    method_ = env_->GetStaticMethodID(class_, method, signature);
    if (method_ == nullptr || env_->ExceptionCheck()) {
        // NoSuchMethodError: the host lacks the method or has it with another signature.
        env_->ExceptionClear();
        // Keeps ready() false even if an id came back together with an exception.
        method_ = nullptr;
        engine::logDebug(tag, "Failed to find static method id of %s", method);
    }
}

HostStaticCall::~HostStaticCall() {
    if (env_ == nullptr) {
        return;
    }
    // On an attached native thread there is no return to Java to free local references, so they
    // would pile up until it detaches.
    for (jobject local : locals_) {
        env_->DeleteLocalRef(local);
    }
    if (class_ != nullptr) {
        env_->DeleteLocalRef(class_);
    }
}

jstring HostStaticCall::string(const char* utf8) {
    if (!ready()) {
        return nullptr;
    }
    jstring made = javaStringFromUtf8(env_, utf8);
    if (made == nullptr) {
        engine::logDebug(tag_, "Failed to make a string argument for %s; call skipped", methodName_);
        // Turns the later callVoid into a no-op and makes callInt return its `unreachable` value;
        // class_ stays set for the destructor to release.
        method_ = nullptr;
        return nullptr;
    }
    locals_.push_back(made);
    return made;
}

bool HostStaticCall::clearHostException() {
    if (!env_->ExceptionCheck()) {
        return false;
    }
    // The reference is taken before clearing, since the clear would lose the exception, and
    // describing it needs JNI calls that are not allowed while it is pending.
    jthrowable thrown = env_->ExceptionOccurred();
    env_->ExceptionClear();
    const std::string description = thrown != nullptr ? describeThrowable(env_, thrown) : "an exception";
    if (thrown != nullptr) {
        env_->DeleteLocalRef(thrown);
    }
    engine::logDebug(tag_, "Host method %s threw %s; exception cleared", methodName_, description.c_str());
    return true;
}

}  // namespace android_host
