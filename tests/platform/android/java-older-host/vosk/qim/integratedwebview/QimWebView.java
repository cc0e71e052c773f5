// An older host's web view whose scrollWebView took a step count as a long: the library must not find it under "(I)V".
package vosk.qim.integratedwebview;

import bjtest.HostCalls;

public class QimWebView {
    public static native void OnHelpInitialized();

    public static void initWebView(int x, int y, int width, int height, String url) {
        HostCalls.record("initWebView(" + x + "," + y + "," + width + "," + height + "," + HostCalls.quote(url) + ")");
    }

    public static void removeWebView() {
        HostCalls.record("removeWebView()");
    }

    public static void scrollWebView(long steps) {
        HostCalls.record("scrollWebView(long " + steps + ")");
    }
}
