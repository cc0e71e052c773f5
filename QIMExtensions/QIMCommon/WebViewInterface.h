// The web-view facade the help popup calls; every call goes to the host, open view or not.
#pragma once

class WebViewInterface {
public:
    static WebViewInterface* sharedWebViewInterface();

    void initWebView(int x, int y, int width, int height, const char* url);
    // The host must tolerate these without an open view.
    void removeWebView();
    // 1 scrolls up, 2 down.
    void scrollWebView(int direction);

private:
    WebViewInterface() = default;
};
