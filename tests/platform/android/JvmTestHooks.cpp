// Test-only natives of bjtest.Bridge, built into the JVM test's copy of the library: they drive the library's facades from Java so the contract test can watch the host calls.
#include <jni.h>

#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "QIMExtensions/QIMCommon/AdsInterface.h"
#include "QIMExtensions/QIMCommon/CDataStorage.h"
#include "QIMExtensions/QIMCommon/ConfigurationManager.h"
#include "QIMExtensions/QIMCommon/QIMTargetResolve.h"
#include "QIMExtensions/QIMCommon/QimHostFunctions.h"
#include "QIMExtensions/QIMCommon/QimJniHelper.h"
#include "QIMExtensions/QIMCommon/ResourceFolderOrder.h"
#include "QIMExtensions/QIMCommon/WebViewInterface.h"
#include "engine/base/log.h"
#include "platform/android/JniStrings.h"

namespace {

// A Java argument as UTF-8 for the facade; a Java null stays a null pointer.
class Utf8Argument {
public:
    // Remembers whether Java passed null, because the text alone cannot tell null from an empty
    // string. The text is converted here once and kept for the life of the object.
    Utf8Argument(JNIEnv* env, jstring text) : isNull_(text == nullptr) {
        android_host::utf8FromJavaString(env, text, text_);
    }
    // The pointer leads into this object's own string and dies with it. The natives below pass it
    // from a temporary, which lives until the end of the full expression and so outlasts the
    // facade call it is an argument of.
    const char* get() const { return isNull_ ? nullptr : text_.c_str(); }

private:
    bool isNull_;
    std::string text_;
};

jstring javaString(JNIEnv* env, const char* text) {
    return android_host::javaStringFromUtf8(env, text);
}

// Builds a Java String array in the order of the vector; an empty vector gives an array of length
// 0, not null. The caller owns the returned local reference.
jobjectArray javaStrings(JNIEnv* env, const std::vector<std::string>& texts) {
    jclass stringClass = env->FindClass("java/lang/String");
    jobjectArray array = env->NewObjectArray(static_cast<jsize>(texts.size()), stringClass, nullptr);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        jstring element = javaString(env, texts[i].c_str());
        env->SetObjectArrayElement(array, static_cast<jsize>(i), element);
        // The array now holds the string, so the local reference can go. Without this, a list of
        // 100 texts would keep 100 local references until the native returned.
        env->DeleteLocalRef(element);
    }
    env->DeleteLocalRef(stringClass);
    return array;
}

// Empty until the load-time initialiser below fills it; takeLog reads from it and empties it.
std::unique_ptr<engine::LogCapture> gLogCapture;

}  // namespace

// The capture starts while the library is being loaded, before its load entry runs, so the test also sees
// what JNI_OnLoad logs.
const bool gCapturingFromLoad = [] {
    // The bool is only there to make this lambda run during static initialisation, which the
    // loader completes before the VM calls JNI_OnLoad.
    engine::initLogging();
    gLogCapture = std::make_unique<engine::LogCapture>();
    return true;
}();

// Pastes the name onto the prefix the VM looks for, so removeAds becomes
// Java_bjtest_Bridge_removeAds, and extern "C" keeps C++ from mangling it. The name must match the
// Java declaration exactly, or the call ends in an UnsatisfiedLinkError.
#define BRIDGE_NATIVE(returns, name) extern "C" JNIEXPORT returns JNICALL Java_bjtest_Bridge_##name

BRIDGE_NATIVE(void, registerAds)(JNIEnv* env, jclass, jstring provider) {
    AdsInterface::sharedAdsInterface()->registerAds(Utf8Argument(env, provider).get());
}

BRIDGE_NATIVE(void, showBannerAds)(JNIEnv* env, jclass, jint left, jint top, jint width, jint height, jstring unitId) {
    AdsInterface::sharedAdsInterface()->showBannerAds(left, top, width, height, Utf8Argument(env, unitId).get());
}

BRIDGE_NATIVE(void, setAdsPosition)(JNIEnv*, jclass, jint left, jint top, jint width, jint height) {
    AdsInterface::sharedAdsInterface()->SetAdsPosition(left, top, width, height);
}

BRIDGE_NATIVE(void, showInterstitialAds)(JNIEnv* env, jclass, jstring unitId) {
    AdsInterface::sharedAdsInterface()->showInterstitialAds(Utf8Argument(env, unitId).get());
}

BRIDGE_NATIVE(void, setAdsVisibility)(JNIEnv*, jclass, jboolean visible) {
    // Turns the jboolean, an 8-bit integer, into a bool: only the value 1 counts as visible.
    AdsInterface::sharedAdsInterface()->SetAdsVisibility(visible == JNI_TRUE);
}

BRIDGE_NATIVE(void, removeAds)(JNIEnv*, jclass) {
    AdsInterface::sharedAdsInterface()->removeAds();
}

BRIDGE_NATIVE(void, unRegisterAds)(JNIEnv*, jclass) {
    AdsInterface::sharedAdsInterface()->unRegisterAds();
}

// Hands bytes from Java straight to the host function, past the facade and without any string
// conversion, so sequences that no Java string would produce as UTF-8 can get there. Because
// c_str() is passed, a zero byte ends the text: the bytes 65, 0, 66 arrive as "A".
BRIDGE_NATIVE(void, showBannerWithRawUnitId)(JNIEnv* env, jclass, jbyteArray bytes) {
    const jsize length = env->GetArrayLength(bytes);
    std::string raw(static_cast<std::size_t>(length), '\0');
    env->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(raw.data()));
    showBannerAdsJNI(0, 0, 0, 0, raw.c_str());
}

BRIDGE_NATIVE(void, removeAdsFromNativeThread)(JNIEnv*, jclass) {
    // A thread started by C++ is not attached to the VM, so the host call has to attach it to get
    // an environment. A JNIEnv is valid only on its own thread, which is why the lambda uses none
    // from here.
    std::thread unknownToTheVm([] { removeAdsJNI(); });
    // Waits for the call to finish, so Java sees its effect as soon as this native returns.
    // Destroying a thread that was not joined would also end the process.
    unknownToTheVm.join();
}

// Every host call, `times` over, inside this one native frame: the VM frees a native method's local
// references only when it returns, so a call that leaked one would pile them up here past the frame's
// capacity, which -Xcheck:jni reports.
BRIDGE_NATIVE(void, repeatEveryHostCall)(JNIEnv*, jclass, jint times) {
    // A count of 0 or less makes no calls. Each round stores its own index under "credits", so 3
    // rounds send 0, 1 and 2.
    for (jint i = 0; i < times; ++i) {
        initAdsJNI(0);
        showBannerAdsJNI(12, 640, 468, 60, "0123456789abcdef");
        SetAdsPositionJNI(1, 2, 3, 4);
        showInterstitialAdsJNI();
        SetAdsVisibilityJNI(true);
        removeAdsJNI();
        disableAdsJNI();
        initWebViewJNI(140, 60, 1000, 600, "file:///android_asset/help.html");
        scrollWebViewJNI(1);
        removeWebViewJNI();
        GetConfigurationDataJNI();
        setIntJNI("credits", i);
        getIntJNI("credits", 0);
        initQimUtilsJNI();
    }
}

BRIDGE_NATIVE(void, initWebView)(JNIEnv* env, jclass, jint x, jint y, jint width, jint height, jstring url) {
    WebViewInterface::sharedWebViewInterface()->initWebView(x, y, width, height, Utf8Argument(env, url).get());
}

BRIDGE_NATIVE(void, removeWebView)(JNIEnv*, jclass) {
    WebViewInterface::sharedWebViewInterface()->removeWebView();
}

BRIDGE_NATIVE(void, scrollWebView)(JNIEnv*, jclass, jint direction) {
    WebViewInterface::sharedWebViewInterface()->scrollWebView(direction);
}

BRIDGE_NATIVE(void, getConfigurationData)(JNIEnv*, jclass) {
    QimJniHelper::QimJniHelper::startupEngine()->GetConfigurationData();
}

BRIDGE_NATIVE(jstring, versionNumber)(JNIEnv* env, jclass) {
    return javaString(env, qim::ConfigurationManager::sharedConfigurationManager()->getVersionNumber());
}

BRIDGE_NATIVE(jstring, sdCardPath)(JNIEnv* env, jclass) {
    return javaString(env, qim::ConfigurationManager::sharedConfigurationManager()->getSDCardPath());
}

BRIDGE_NATIVE(jstring, applicationName)(JNIEnv* env, jclass) {
    return javaString(env, qim::ConfigurationManager::sharedConfigurationManager()->getApplicationName());
}

BRIDGE_NATIVE(void, setInteger)(JNIEnv* env, jclass, jstring key, jint value) {
    // A Java null key is passed on as a null pointer and not as an empty key, so the contract test
    // can try both.
    CDataStorage::setInteger(Utf8Argument(env, key).get(), value);
}

BRIDGE_NATIVE(jint, getInteger)(JNIEnv* env, jclass, jstring key, jint defaultValue) {
    return CDataStorage::getInteger(Utf8Argument(env, key).get(), defaultValue);
}

BRIDGE_NATIVE(jobjectArray, assetFolders)(JNIEnv* env, jclass) {
    return javaStrings(env, QIMTargetResolve::sharedTargetResolve()->getDirListFromBundle());
}

// The order the desktop and headless hosts list these folders in for a surface, to hold the Java host's own to.
BRIDGE_NATIVE(jobjectArray, folderOrderOfOurHosts)(JNIEnv* env, jclass, jstring assets, jobjectArray names, jint width,
                                                   jint height) {
    // Converted once for the whole loop. With a null root no folder is read, and the result is the
    // order of an empty list.
    const Utf8Argument root(env, assets);
    std::vector<qim::FolderLayout> folders;
    // A null name array counts as empty, since GetArrayLength must not be called on null.
    const jsize count = names ? env->GetArrayLength(names) : 0;
    for (jsize i = 0; i < count; ++i) {
        auto name = static_cast<jstring>(env->GetObjectArrayElement(names, i));
        const Utf8Argument nameText(env, name);
        // Null names are left out, so the answer can be shorter than the array that came in. Both
        // pointers have to be there before the layout is read.
        if (root.get() && nameText.get()) folders.push_back(qim::readFolderLayout(root.get(), nameText.get()));
        // Each GetObjectArrayElement makes a new local reference. Releasing it in every round, for
        // skipped names too, keeps the number in use independent of the array's length.
        env->DeleteLocalRef(name);
    }
    // The folder list is given away here and must not be used afterwards. The surface size becomes
    // float because the ordering takes it that way.
    return javaStrings(env, qim::orderForScreen(std::move(folders), static_cast<float>(width), static_cast<float>(height)));
}

// Returns the captured lines as "tag: text" and then empties the capture, so each call gives only
// what was logged since the last one. The first call also includes the lines from loading the
// library.
BRIDGE_NATIVE(jobjectArray, takeLog)(JNIEnv* env, jclass) {
    std::vector<std::string> lines;
    if (gLogCapture) {
        for (const engine::LogCapture::Line& line : gLogCapture->lines()) {
            lines.push_back(line.tag + ": " + line.text);
        }
        gLogCapture->clear();
    }
    return javaStrings(env, lines);
}
