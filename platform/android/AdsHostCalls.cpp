// The advert requests as static calls on the host's vosk/qim/integratedads/QimIntegratedAds.
#include "QIMExtensions/QIMCommon/QimHostFunctions.h"
#include "platform/android/HostCallTags.h"
#include "platform/android/HostStaticCall.h"

using android_host::HostClass;
using android_host::HostStaticCall;
using android_host::kAdsTag;

namespace {

// The host takes Java ints; an unsigned beyond INT_MAX arrives wrapped, as the game's ints left it.
jint asJavaInt(unsigned value) {
    // The bit pattern survives the trip: 4294967286 arrives in Java as -10, so a negative offset
    // that was passed as unsigned gets its sign back.
    return static_cast<jint>(value);
}

}  // namespace

extern "C" void initAdsJNI(unsigned provider) {
    // The arguments travel as C varargs and are read by this signature, so the compiler cannot
    // catch a mismatch; change the signature and the callVoid arguments together.
    HostStaticCall call(HostClass::IntegratedAds, "initAdsJni", "(I)V", kAdsTag);
    call.callVoid(asJavaInt(provider));
}

extern "C" void showBannerAdsJNI(unsigned left, unsigned top, unsigned width, unsigned height, const char* unitId) {
    HostStaticCall call(HostClass::IntegratedAds, "showBannerAdsJni", "(IIIILjava/lang/String;)V", kAdsTag);
    // If the string cannot be made, the call object stops being ready and callVoid below does
    // nothing, so the null is not passed on.
    jstring unit = call.string(unitId);
    call.callVoid(asJavaInt(left), asJavaInt(top), asJavaInt(width), asJavaInt(height), unit);
}

extern "C" void SetAdsPositionJNI(unsigned left, unsigned top, unsigned width, unsigned height) {
    HostStaticCall call(HostClass::IntegratedAds, "SetAdsPositionJni", "(IIII)V", kAdsTag);
    call.callVoid(asJavaInt(left), asJavaInt(top), asJavaInt(width), asJavaInt(height));
}

extern "C" void showInterstitialAdsJNI() {
    HostStaticCall call(HostClass::IntegratedAds, "showInterstitialAdsJni", "()V", kAdsTag);
    call.callVoid();
}

extern "C" void SetAdsVisibilityJNI(bool visible) {
    HostStaticCall call(HostClass::IntegratedAds, "SetAdsVisibilityJni", "(Z)V", kAdsTag);
    // The signature's Z stands for a jboolean, so the bool is mapped explicitly to one of JNI's
    // two values.
    call.callVoid(static_cast<jboolean>(visible ? JNI_TRUE : JNI_FALSE));
}

extern "C" void removeAdsJNI() {
    HostStaticCall call(HostClass::IntegratedAds, "removeAdsJni", "()V", kAdsTag);
    call.callVoid();
}

extern "C" void disableAdsJNI() {
    // When the host lacks this method, the constructor logs it and callVoid returns without
    // calling.
    HostStaticCall call(HostClass::IntegratedAds, "disableAdsJni", "()V", kAdsTag);
    call.callVoid();
}
