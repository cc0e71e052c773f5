// The web-view bridge: a thin pass-through to the host functions.
#include "QIMExtensions/QIMCommon/QimIntegratedWebView.h"

#include "QIMExtensions/QIMCommon/QimHostFunctions.h"

namespace QimIntegratedWebView {

// Hands web-view requests straight to the host, through one object that is created on first use
// and holds no state.
QimIntegratedWebView* QimIntegratedWebView::sharedQimIntegratedWebView() {
    static QimIntegratedWebView* const webView = new QimIntegratedWebView();
    return webView;
}

void QimIntegratedWebView::initWebView(int x, int y, int width, int height, const char* url) {
    initWebViewJNI(x, y, width, height, url);
}

void QimIntegratedWebView::removeWebView() {
    removeWebViewJNI();
}

// The direction goes through unchecked, so a value other than 1 or 2 reaches the host as it is.
void QimIntegratedWebView::scrollWebView(int direction) {
    scrollWebViewJNI(direction);
}

}  // namespace QimIntegratedWebView
