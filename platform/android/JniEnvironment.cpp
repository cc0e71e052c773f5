// The stored Java VM and the per-call environment lookup, with the failure lines hosts and their logs expect.
#include "platform/android/JniEnvironment.h"

#include <pthread.h>

#include <atomic>

#include "engine/base/log.h"

namespace android_host {
namespace {

std::atomic<JavaVM*> gJavaVM{nullptr};

// A thread we attached must leave the VM before it ends, or the VM keeps a dead thread alive.
pthread_key_t gDetachKey;
pthread_once_t gDetachKeyOnce = PTHREAD_ONCE_INIT;

void detachEndingThread(void* vm) {
    static_cast<JavaVM*>(vm)->DetachCurrentThread();
}

void createDetachKey() {
    pthread_key_create(&gDetachKey, detachEndingThread);
}

void detachWhenThreadEnds(JavaVM* vm) {
    pthread_once(&gDetachKeyOnce, createDetachKey);
    pthread_setspecific(gDetachKey, vm);
}

}  // namespace

void storeJavaVM(JavaVM* vm) {
    gJavaVM.store(vm);
}

JavaVM* storedJavaVM() {
    return gJavaVM.load();
}

JNIEnv* hostEnvironment(const char* tag) {
    JavaVM* vm = storedJavaVM();
    if (vm == nullptr) {
        engine::logDebug(tag, "No Java VM: the library was not loaded through JNI_OnLoad, host call skipped");
        return nullptr;
    }
    JNIEnv* env = nullptr;
    switch (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4)) {
        case JNI_OK:
            return env;
        case JNI_EDETACHED:
            if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) < 0 || env == nullptr) {
                engine::logDebug(tag, "Failed to get the environment using AttachCurrentThread()");
                return nullptr;
            }
            detachWhenThreadEnds(vm);
            return env;
        case JNI_EVERSION:
            engine::logDebug(tag, "JNI interface version 1.4 not supported");
            [[fallthrough]];
        default:
            engine::logDebug(tag, "Failed to get the environment using GetEnv()");
            return nullptr;
    }
}

}  // namespace android_host
