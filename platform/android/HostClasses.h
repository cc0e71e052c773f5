// The four host classes the library calls, found once while the library loads and kept as global references.
#pragma once

#include <jni.h>

namespace android_host {

enum class HostClass { StartUpProject, IntegratedAds, WebView, QimUtil };

// "vosk/qim/startupproject/StartUpProject" and so on.
const char* hostClassName(HostClass hostClass);

// Runs in JNI_OnLoad, on the thread whose class loader sees the host's classes; a thread attached later
// from native code only sees the system class loader. A class that is missing now is logged and looked
// up again at its first call.
void cacheHostClasses(JNIEnv* env);

// A new local reference to the class (the caller deletes it), or null after logging
// "Failed to find class of <name>" under `tag`.
jclass findHostClass(JNIEnv* env, HostClass hostClass, const char* tag);

// Drops the global references; for a VM that unloads the library.
void releaseHostClasses(JNIEnv* env);

}  // namespace android_host
