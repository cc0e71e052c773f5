// Test-only natives (built into the JVM test's copy of libblackjack.so) that make the library call its host, as the game would.
package bjtest;

public final class Bridge {
    private Bridge() {}

    // The adverts facade.
    public static native void registerAds(String provider);
    public static native void showBannerAds(int left, int top, int width, int height, String unitId);
    public static native void setAdsPosition(int left, int top, int width, int height);
    public static native void showInterstitialAds(String unitId);
    public static native void setAdsVisibility(boolean visible);
    public static native void removeAds();
    public static native void unRegisterAds();
    // The banner with a unit id given as raw bytes, which need not be valid UTF-8.
    public static native void showBannerWithRawUnitId(byte[] unitId);
    // removeAdsJNI from a thread the VM has never seen.
    public static native void removeAdsFromNativeThread();

    // Every exported host function, each called `times` over inside one native call.
    public static native void repeatEveryHostCall(int times);

    // The web-view facade.
    public static native void initWebView(int x, int y, int width, int height, String url);
    public static native void removeWebView();
    public static native void scrollWebView(int direction);

    // Configuration data and stored integers.
    public static native void getConfigurationData();
    public static native String versionNumber();
    public static native String sdCardPath();
    public static native String applicationName();
    public static native void setInteger(String key, int value);
    public static native int getInteger(String key, int defaultValue);

    // The resource choice's folder list (asking the host on first use).
    public static native String[] assetFolders();
    // The order the desktop and headless hosts give these folders under `assets` for a surface of that size.
    public static native String[] folderOrderOfOurHosts(String assets, String[] names, int width, int height);

    // The library's log lines as "tag: text", from its load on (each line once).
    public static native String[] takeLog();
}
