// The C functions through which the bridges reach their host; each host (JNI, desktop, a test recorder) implements them.
#pragma once

// Every function declared here is exported by the JNI host's library (and only these, with its natives):
// a host may look them up by name.
#define BJ_HOST_FUNCTION __attribute__((visibility("default")))

// Each function is one fire-and-forget request: a host that cannot honour it logs and skips it, and
// nothing is reported back except the stored integer of getIntJNI (0 when the host cannot be asked).
extern "C" {

// Adverts. Provider codes: 0 "MopUb", 1 "AdMob". Banner numbers are left, top, width and height in device
// pixels from the top-left corner of the screen.
BJ_HOST_FUNCTION void initAdsJNI(unsigned provider);
BJ_HOST_FUNCTION void showBannerAdsJNI(unsigned left, unsigned top, unsigned width, unsigned height, const char* unitId);
BJ_HOST_FUNCTION void SetAdsPositionJNI(unsigned left, unsigned top, unsigned width, unsigned height);
// The host chooses the interstitial itself, so the unit id the game names stops at the bridge.
BJ_HOST_FUNCTION void showInterstitialAdsJNI();
BJ_HOST_FUNCTION void SetAdsVisibilityJNI(bool visible);
BJ_HOST_FUNCTION void removeAdsJNI();
BJ_HOST_FUNCTION void disableAdsJNI();

// The web view laid over the game. Scroll direction: 1 up, 2 down.
BJ_HOST_FUNCTION void initWebViewJNI(int x, int y, int width, int height, const char* url);
BJ_HOST_FUNCTION void removeWebViewJNI();
BJ_HOST_FUNCTION void scrollWebViewJNI(int direction);

// Configuration data: the host answers, before this returns, through the configuration manager's setters
// for the version number, the external-storage path and the application name.
BJ_HOST_FUNCTION void GetConfigurationDataJNI();

// Integers stored by key; the default is the host's answer for a key it never stored.
BJ_HOST_FUNCTION void setIntJNI(const char* key, int value);
BJ_HOST_FUNCTION int getIntJNI(const char* key, int defaultValue);

// Asset folders: the host hands its top-level folder names to QIMTargetResolve::receiveAssetFolders
// before this returns.
BJ_HOST_FUNCTION void initQimUtilsJNI();
}
