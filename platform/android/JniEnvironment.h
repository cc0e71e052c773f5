// The Java VM the host loaded us into, and the JNI environment of the calling thread for calls into the host.
#pragma once

#include <jni.h>

namespace android_host {

// JNI_OnLoad stores the VM; a null VM means the library was not loaded by a JVM.
void storeJavaVM(JavaVM* vm);
JavaVM* storedJavaVM();

// The calling thread's environment at JNI version 1.4. A thread the VM does not know is attached for
// good (and detached by itself when it ends). Every failure is logged under `tag` and gives null.
JNIEnv* hostEnvironment(const char* tag);

}  // namespace android_host
