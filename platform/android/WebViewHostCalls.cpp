// The web-view requests as static calls on the host's vosk/qim/integratedwebview/QimWebView.
#include "QIMExtensions/QIMCommon/QimHostFunctions.h"
#include "platform/android/HostCallTags.h"
#include "platform/android/HostStaticCall.h"

using android_host::HostClass;
using android_host::HostStaticCall;
using android_host::kMethodLookupTag;

// Passes web-view requests to static methods of the Java class, with a short-lived HostStaticCall
// for each. Arguments must follow the order in the signature string, here four ints and then the
// address, because the variadic JNI call style does not check them against it.
extern "C" void initWebViewJNI(int x, int y, int width, int height, const char* url) {
    HostStaticCall call(HostClass::WebView, "initWebView", "(IIIILjava/lang/String;)V", kMethodLookupTag);
    jstring address = call.string(url);
    call.callVoid(jint{x}, jint{y}, jint{width}, jint{height}, address);
}

extern "C" void removeWebViewJNI() {
    HostStaticCall call(HostClass::WebView, "removeWebView", "()V", kMethodLookupTag);
    call.callVoid();
}

extern "C" void scrollWebViewJNI(int direction) {
    HostStaticCall call(HostClass::WebView, "scrollWebView", "(I)V", kMethodLookupTag);
    call.callVoid(jint{direction});
}
