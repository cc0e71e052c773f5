// The cache of global references to the host classes, filled when the library loads.
#include "platform/android/HostClasses.h"

#include <array>
#include <cstddef>

#include "engine/base/log.h"

namespace android_host {
namespace {

constexpr const char* kLogTag = "libBlackjackJniClasses";

constexpr std::array<const char*, 4> kClassNames = {
    "vosk/qim/startupproject/StartUpProject",
    "vosk/qim/integratedads/QimIntegratedAds",
    "vosk/qim/integratedwebview/QimWebView",
    "vosk/qim/integratedqimutils/QIMUtil",
};

// Main thread only, like every call into the host; JNI_OnLoad fills it before any call can happen.
std::array<jclass, 4> gClasses{};

std::size_t indexOf(HostClass hostClass) {
    return static_cast<std::size_t>(hostClass);
}

// FindClass leaves a NoClassDefFoundError pending when the class is missing; clear it so the VM goes on.
jclass findClassQuietly(JNIEnv* env, const char* name) {
    jclass found = env->FindClass(name);
    if (found == nullptr || env->ExceptionCheck()) {
        env->ExceptionClear();
        if (found != nullptr) {
            env->DeleteLocalRef(found);
        }
        return nullptr;
    }
    return found;
}

jclass cacheGlobally(JNIEnv* env, std::size_t index, jclass local) {
    gClasses[index] = static_cast<jclass>(env->NewGlobalRef(local));
    return gClasses[index];
}

}  // namespace

const char* hostClassName(HostClass hostClass) {
    return kClassNames[indexOf(hostClass)];
}

void cacheHostClasses(JNIEnv* env) {
    for (std::size_t i = 0; i < kClassNames.size(); ++i) {
        if (gClasses[i] != nullptr) {
            continue;
        }
        jclass local = findClassQuietly(env, kClassNames[i]);
        if (local == nullptr) {
            engine::logDebug(kLogTag, "Host class %s is missing at load; its calls will be looked up again",
                             kClassNames[i]);
            continue;
        }
        cacheGlobally(env, i, local);
        env->DeleteLocalRef(local);
    }
}

jclass findHostClass(JNIEnv* env, HostClass hostClass, const char* tag) {
    const std::size_t index = indexOf(hostClass);
    if (gClasses[index] != nullptr) {
        return static_cast<jclass>(env->NewLocalRef(gClasses[index]));
    }
    jclass local = findClassQuietly(env, kClassNames[index]);
    if (local == nullptr) {
        engine::logDebug(tag, "Failed to find class of %s", kClassNames[index]);
        return nullptr;
    }
    cacheGlobally(env, index, local);
    return local;
}

void releaseHostClasses(JNIEnv* env) {
    for (jclass& cached : gClasses) {
        if (cached != nullptr) {
            env->DeleteGlobalRef(cached);
            cached = nullptr;
        }
    }
}

}  // namespace android_host
