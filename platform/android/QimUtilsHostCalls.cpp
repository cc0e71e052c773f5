// The asset-folder request as a static call on the host's vosk/qim/integratedqimutils/QIMUtil.
#include "QIMExtensions/QIMCommon/QimHostFunctions.h"
#include "platform/android/HostCallTags.h"
#include "platform/android/HostStaticCall.h"

// The host answers through nativeGetAssetFolders before this returns.
extern "C" void initQimUtilsJNI() {
    android_host::HostStaticCall call(android_host::HostClass::QimUtil, "initQimUtilsJni", "()V",
                                      android_host::kMethodLookupTag);
    call.callVoid();
}
