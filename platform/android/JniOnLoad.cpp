// The library's load entry: keep the VM for every later call into the host and find the host classes while they can be found.
#include <jni.h>

#include "engine/base/log.h"
#include "platform/android/HostClasses.h"
#include "platform/android/JniEnvironment.h"

namespace {

constexpr const char* kLogTag = "libBlackjackJni";

}  // namespace

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    engine::initLogging();
    android_host::storeJavaVM(vm);
    JNIEnv* env = nullptr;
    // Looked up here, on the loading thread, because its class loader is the one that knows the host's
    // classes; FindClass on a thread attached later from native code only sees the system class loader.
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) == JNI_OK && env != nullptr) {
        android_host::cacheHostClasses(env);
    } else {
        engine::logDebug(kLogTag, "No JNI environment while loading; host classes will be looked up at each call");
    }
    return JNI_VERSION_1_4;
}

extern "C" JNIEXPORT void JNI_OnUnload(JavaVM* vm, void*) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) == JNI_OK && env != nullptr) {
        android_host::releaseHostClasses(env);
    }
    android_host::storeJavaVM(nullptr);
}
