// The natives of the host's vosk/qim/startupproject/StartUpProject: its start-up data lands in the configuration.
#include <jni.h>

#include <string>

#include "QIMExtensions/QIMCommon/ConfigurationManager.h"
#include "engine/base/log.h"
#include "platform/android/HostCallTags.h"
#include "platform/android/JniStrings.h"

namespace {

// A null string from the host is reported and changes nothing.
template <class Store>
void storeHostText(JNIEnv* env, jstring text, const char* native, Store store) {
    // `native` serves the log line alone. An empty Java string is not treated as null: the
    // conversion succeeds and "" is stored.
    std::string utf8;
    if (!android_host::utf8FromJavaString(env, text, utf8)) {
        engine::logDebug(android_host::kStartUpTag, "%s: the host passed no string; value unchanged", native);
        return;
    }
    // The pointer leads into the local `utf8` and is valid only until this function returns, so a
    // `store` callback must not keep it.
    store(qim::ConfigurationManager::sharedConfigurationManager(), utf8.c_str());
}

}  // namespace

// The lambda picks the setter, while storeHostText does the conversion and the failure handling
// shared by the three natives here.
extern "C" JNIEXPORT void JNICALL Java_vosk_qim_startupproject_StartUpProject_readVersionNumber(JNIEnv* env, jclass,
                                                                                               jstring versionNumber) {
    storeHostText(env, versionNumber, "readVersionNumber",
                  [](qim::ConfigurationManager* config, const char* text) { config->setVersionNumber(text); });
}

// Passes through the same null check as the version, so a null path leaves an earlier one in
// place.
extern "C" JNIEXPORT void JNICALL Java_vosk_qim_startupproject_StartUpProject_readSDCardPath(JNIEnv* env, jclass,
                                                                                            jstring path) {
    storeHostText(env, path, "readSDCardPath",
                  [](qim::ConfigurationManager* config, const char* text) { config->setSDCardPath(text); });
}

// The name in quotes must follow the native's own name, as it is what identifies the call in the
// log.
extern "C" JNIEXPORT void JNICALL Java_vosk_qim_startupproject_StartUpProject_readApplicationName(JNIEnv* env, jclass,
                                                                                                 jstring name) {
    storeHostText(env, name, "readApplicationName",
                  [](qim::ConfigurationManager* config, const char* text) { config->setApplicationName(text); });
}
