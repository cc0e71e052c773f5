// Configuration data and stored integers as static calls on the host's vosk/qim/startupproject/StartUpProject.
#include "QIMExtensions/QIMCommon/QimHostFunctions.h"
#include "platform/android/HostCallTags.h"
#include "platform/android/HostStaticCall.h"

using android_host::HostClass;
using android_host::HostStaticCall;
using android_host::kStartUpTag;

// Forwards requests to static methods of the Java class, building a HostStaticCall for each. The
// signature string has to agree with the Java arguments in number, order and type: a key and an
// int travel as "(Ljava/lang/String;I)", so a change to one needs a change to the other.
extern "C" void GetConfigurationDataJNI() {
    HostStaticCall call(HostClass::StartUpProject, "GetConfigurationDataJni", "()V", kStartUpTag);
    call.callVoid();
}

extern "C" void setIntJNI(const char* key, int value) {
    HostStaticCall call(HostClass::StartUpProject, "setInt", "(Ljava/lang/String;I)V", kStartUpTag);
    jstring javaKey = call.string(key);
    call.callVoid(javaKey, jint{value});
}

extern "C" int getIntJNI(const char* key, int defaultValue) {
    HostStaticCall call(HostClass::StartUpProject, "getInt", "(Ljava/lang/String;I)I", kStartUpTag);
    jstring javaKey = call.string(key);
    return call.callInt(0, javaKey, jint{defaultValue});
}
