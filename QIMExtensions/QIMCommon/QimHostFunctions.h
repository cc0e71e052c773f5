// The C functions through which the bridges reach their host; each host (JNI, desktop, a test recorder) implements them.
#pragma once

// Each function is one fire-and-forget request: a host that cannot honour it logs and skips it, and
// nothing is reported back except the stored integer of getIntJNI (0 when the host cannot be asked).
extern "C" {

// Adverts. Provider codes: 0 "MopUb", 1 "AdMob". Banner numbers are left, top, width and height in device
// pixels from the top-left corner of the screen.
void initAdsJNI(unsigned provider);
void showBannerAdsJNI(unsigned left, unsigned top, unsigned width, unsigned height, const char* unitId);
void SetAdsPositionJNI(unsigned left, unsigned top, unsigned width, unsigned height);
// The host chooses the interstitial itself, so the unit id the game names stops at the bridge.
void showInterstitialAdsJNI();
void SetAdsVisibilityJNI(bool visible);
void removeAdsJNI();
void disableAdsJNI();

// The web view laid over the game. Scroll direction: 1 up, 2 down.
void initWebViewJNI(int x, int y, int width, int height, const char* url);
void removeWebViewJNI();
void scrollWebViewJNI(int direction);

// Configuration data: the host answers, before this returns, through the configuration manager's setters
// for the version number, the external-storage path and the application name.
void GetConfigurationDataJNI();

// Integers stored by key; the default is the host's answer for a key it never stored.
void setIntJNI(const char* key, int value);
int getIntJNI(const char* key, int defaultValue);

// Asset folders: the host hands its top-level folder names to QIMTargetResolve::receiveAssetFolders
// before this returns.
void initQimUtilsJNI();
}
