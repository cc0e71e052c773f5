// Text conversions through UTF-16, because JNI's "modified UTF-8" differs from UTF-8 (NUL, characters beyond U+FFFF).
#include "platform/android/JniStrings.h"

#include <cstdint>
#include <string_view>

#include "platform/android/Utf16Text.h"

namespace android_host {

// Moves text between Java strings and UTF-8 in two steps, with a UTF-16 buffer in between that the
// helpers of Utf16Text.h convert. Failure is told by false or a null jstring, and a pending Java
// exception is cleared first, because most JNI calls must not be made while one is pending.
bool utf8FromJavaString(JNIEnv* env, jstring text, std::string& out) {
    out.clear();
    if (text == nullptr) {
        return false;
    }
    const jsize length = env->GetStringLength(text);
    if (env->ExceptionCheck() || length < 0) {
        env->ExceptionClear();
        return false;
    }
    // The buffer is sized before the copy, since GetStringRegion writes exactly `length` units and
    // adds no terminator.
    std::u16string units(static_cast<std::size_t>(length), u'\0');
    if (length > 0) {
        static_assert(sizeof(jchar) == sizeof(char16_t));
        env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
        if (env->ExceptionCheck()) {
            env->ExceptionClear();
            return false;
        }
    }
    out = utf8FromUtf16(units);
    return true;
}

jstring javaStringFromUtf8(JNIEnv* env, const char* text) {
    const std::u16string units = utf16FromUtf8(text == nullptr ? std::string_view{} : std::string_view{text});
    // Beyond this size the cast to jsize below would no longer hold the length.
    if (units.size() > static_cast<std::size_t>(INT32_MAX)) {
        return nullptr;
    }
    jstring made = env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
    if (made == nullptr || env->ExceptionCheck()) {
        env->ExceptionClear();
        return nullptr;
    }
    return made;
}

}  // namespace android_host
