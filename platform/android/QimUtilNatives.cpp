// The native of the host's vosk/qim/integratedqimutils/QIMUtil: the host's asset folder names, handed to the resource choice.
#include <jni.h>

#include <string>
#include <utility>
#include <vector>

#include "QIMExtensions/QIMCommon/QIMTargetResolve.h"
#include "engine/base/log.h"
#include "platform/android/HostCallTags.h"
#include "platform/android/JniStrings.h"

namespace {

// Elements that could not be used, counted so that a huge hostile array costs one log line, not one per element.
struct SkippedElements {
    const char* what;
    jsize count = 0;
    jsize first = -1;

    // Only the first index is kept: for bad elements 4, 7 and 9, `count` ends at 3 and `first`
    // stays 4.
    void add(jsize index) {
        if (count++ == 0) first = index;
    }
    // Logs nothing when no element was added, so `first` is never printed as -1.
    void report(jsize total) const {
        if (count > 0) {
            engine::logDebug(android_host::kMethodLookupTag,
                             "nativeGetAssetFolders: %d of %d elements %s; skipped (the first is element %d)",
                             static_cast<int>(count), static_cast<int>(total), what, static_cast<int>(first));
        }
    }
};

}  // namespace

// Sorts the elements into usable names and three kinds of skipped ones, then hands over the names
// in one call. For the array "a", null, "b" the receiver gets a count of 3 and two entries, with
// indices 0 and 2, while the log reports one null element at 1.
extern "C" JNIEXPORT void JNICALL Java_vosk_qim_integratedqimutils_QIMUtil_nativeGetAssetFolders(JNIEnv* env, jclass,
                                                                                                 jobjectArray folders) {
    using android_host::kMethodLookupTag;
    if (folders == nullptr) {
        engine::logDebug(kMethodLookupTag, "nativeGetAssetFolders: the host passed no array; the folder list is unchanged");
        return;
    }
    const jsize count = env->GetArrayLength(folders);
    std::vector<QIMTargetResolve::HostFolder> readable;
    SkippedElements nulls{"are null"};
    SkippedElements failed{"could not be read"};
    SkippedElements notText{"are not readable text"};
    for (jsize index = 0; index < count; ++index) {
        auto element = static_cast<jstring>(env->GetObjectArrayElement(folders, index));
        std::string name;
        // The exception test comes before the null test because a failed GetObjectArrayElement
        // also returns null; the other way round, failures would be counted as null elements and
        // the exception would stay pending.
        if (env->ExceptionCheck()) {
            env->ExceptionClear();
            failed.add(index);
        } else if (element == nullptr) {
            nulls.add(index);
        } else if (!android_host::utf8FromJavaString(env, element, name)) {
            notText.add(index);
        } else {
            readable.push_back({static_cast<int>(index), std::move(name)});
        }
        // Local references otherwise live until the native returns, so a long array could fill the
        // VM's local reference table.
        if (element != nullptr) {
            env->DeleteLocalRef(element);
        }
    }
    nulls.report(count);
    failed.report(count);
    notText.report(count);
    // This runs even when no element was usable; unlike a null array, an empty or wholly skipped
    // one still reaches the receiver.
    QIMTargetResolve::sharedTargetResolve()->receiveAssetFolders(static_cast<int>(count), readable);
}
