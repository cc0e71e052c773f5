// A JNI environment double with just what the start-up and asset-folder natives use, for tests without a JVM.
#pragma once

#include <jni.h>

#include <algorithm>
#include <string>
#include <vector>

namespace fake_jni {

// Strings are UTF-16 texts; arrays are lists of strings, a null element a null pointer. Nothing throws,
// and local references need no freeing.
struct FakeString {
    std::u16string units;
};
struct FakeArray {
    std::vector<FakeString*> elements;
};

inline jstring asJava(FakeString& text) { return reinterpret_cast<jstring>(&text); }
inline jobjectArray asJava(FakeArray& array) { return reinterpret_cast<jobjectArray>(&array); }

// The function table every fake environment points at; one environment per thread, as in a real VM.
inline const JNINativeInterface_* table() {
    static const JNINativeInterface_ functions = [] {
        JNINativeInterface_ f{};
        f.GetStringLength = [](JNIEnv*, jstring text) -> jsize {
            return static_cast<jsize>(reinterpret_cast<FakeString*>(text)->units.size());
        };
        f.GetStringRegion = [](JNIEnv*, jstring text, jsize start, jsize length, jchar* out) {
            const std::u16string& units = reinterpret_cast<FakeString*>(text)->units;
            std::copy_n(units.begin() + start, length, reinterpret_cast<char16_t*>(out));
        };
        f.ExceptionCheck = [](JNIEnv*) -> jboolean { return JNI_FALSE; };
        f.ExceptionClear = [](JNIEnv*) {};
        f.GetArrayLength = [](JNIEnv*, jarray array) -> jsize {
            return static_cast<jsize>(reinterpret_cast<FakeArray*>(array)->elements.size());
        };
        f.GetObjectArrayElement = [](JNIEnv*, jobjectArray array, jsize index) -> jobject {
            return reinterpret_cast<jobject>(reinterpret_cast<FakeArray*>(array)->elements.at(static_cast<size_t>(index)));
        };
        f.DeleteLocalRef = [](JNIEnv*, jobject) {};
        return f;
    }();
    return &functions;
}

}  // namespace fake_jni
