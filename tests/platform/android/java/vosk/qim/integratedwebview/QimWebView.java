// Recording stand-in for the host's web view: opening, removing and scrolling are written down.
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

    public static void scrollWebView(int direction) {
        HostCalls.record("scrollWebView(" + direction + ")");
    }
}
