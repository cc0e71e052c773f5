// The native of the host's vosk/qim/integratedqimutils/QIMUtil: the host's asset folder names, handed to the resource choice.
#include <jni.h>

#include <string>
#include <utility>
#include <vector>

#include "QIMExtensions/QIMCommon/QIMTargetResolve.h"
#include "engine/base/log.h"
#include "platform/android/HostCallTags.h"
#include "platform/android/JniStrings.h"

extern "C" JNIEXPORT void JNICALL Java_vosk_qim_integratedqimutils_QIMUtil_nativeGetAssetFolders(JNIEnv* env, jclass,
                                                                                                 jobjectArray folders) {
    using android_host::kMethodLookupTag;
    if (folders == nullptr) {
        engine::logDebug(kMethodLookupTag, "nativeGetAssetFolders: the host passed no array; no folders added");
        return;
    }
    const jsize count = env->GetArrayLength(folders);
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
    for (jsize index = 0; index < count; ++index) {
        auto element = static_cast<jstring>(env->GetObjectArrayElement(folders, index));
        std::string name;
        if (env->ExceptionCheck()) {
            env->ExceptionClear();
            engine::logDebug(kMethodLookupTag, "nativeGetAssetFolders: element %d could not be read", static_cast<int>(index));
        } else if (element == nullptr) {
            engine::logDebug(kMethodLookupTag, "nativeGetAssetFolders: element %d is null", static_cast<int>(index));
        } else if (!android_host::utf8FromJavaString(env, element, name)) {
            engine::logDebug(kMethodLookupTag, "nativeGetAssetFolders: element %d is not readable text", static_cast<int>(index));
        }
        // An unreadable entry stays in place as an empty name, so the logged indices match the host's array.
        names.push_back(std::move(name));
        if (element != nullptr) {
            env->DeleteLocalRef(element);
        }
    }
    QIMTargetResolve::sharedTargetResolve()->receiveAssetFolders(names);
}
