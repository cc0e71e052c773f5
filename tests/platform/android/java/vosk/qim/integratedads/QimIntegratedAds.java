// Recording stand-in for the host's advert class: every request is written down, none is shown.
package vosk.qim.integratedads;

import bjtest.HostCalls;

public class QimIntegratedAds {
    // The interstitial advert failed to show or the player closed it.
    public static native void OnInterstitialAdFailed();

    public static void initAdsJni(int provider) {
        HostCalls.record("initAdsJni(" + provider + ")");
    }

    public static void showBannerAdsJni(int left, int top, int width, int height, String unitId) {
        HostCalls.record("showBannerAdsJni(" + left + "," + top + "," + width + "," + height + ","
                + HostCalls.quote(unitId) + ")");
    }

    public static void SetAdsPositionJni(int left, int top, int width, int height) {
        HostCalls.record("SetAdsPositionJni(" + left + "," + top + "," + width + "," + height + ")");
    }

    public static void showInterstitialAdsJni() {
        HostCalls.record("showInterstitialAdsJni()");
    }

    public static void SetAdsVisibilityJni(boolean visible) {
        HostCalls.record("SetAdsVisibilityJni(" + visible + ")");
    }

    public static void removeAdsJni() {
        HostCalls.record("removeAdsJni()");
    }

    public static void disableAdsJni() {
        HostCalls.record("disableAdsJni()");
    }
}
