// The web-view bridge: opening, removing and scrolling the host's web view laid over the game.
#pragma once

namespace QimIntegratedWebView {

class QimIntegratedWebView {
public:
    // Created on first use and never destroyed.
    static QimIntegratedWebView* sharedQimIntegratedWebView();

    void initWebView(int x, int y, int width, int height, const char* url);
    void removeWebView();
    // 1 scrolls up, 2 down.
    void scrollWebView(int direction);

private:
    QimIntegratedWebView() = default;
};

}  // namespace QimIntegratedWebView
