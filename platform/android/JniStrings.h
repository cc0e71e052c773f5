// Text across the JNI boundary: lengths checked both ways, never relying on NUL-terminated Java data.
#pragma once

#include <jni.h>

#include <string>

namespace android_host {

// Java text as UTF-8. False (and `out` left empty) for a null string or when the VM cannot provide it;
// any exception that leaves behind is cleared.
bool utf8FromJavaString(JNIEnv* env, jstring text, std::string& out);

// A new local reference holding `text` (null is passed as the empty string, malformed UTF-8 as U+FFFD).
// Null only when the VM is out of memory or the text is longer than a Java string can be; the pending exception is cleared and the caller skips its call.
jstring javaStringFromUtf8(JNIEnv* env, const char* text);

}  // namespace android_host
