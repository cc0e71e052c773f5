// The web-view facade: forwards every call unconditionally to the bridge.
#include "QIMExtensions/QIMCommon/WebViewInterface.h"

#include "QIMExtensions/QIMCommon/QimIntegratedWebView.h"

namespace {

// Each forwarding method fetches the bridge singleton anew through this helper and passes its
// arguments on unchanged, so the facade keeps no record of an open view.
QimIntegratedWebView::QimIntegratedWebView* bridge() {
    return QimIntegratedWebView::QimIntegratedWebView::sharedQimIntegratedWebView();
}

}  // namespace

WebViewInterface* WebViewInterface::sharedWebViewInterface() {
    // Built on the first call and owned here, so callers must not delete it.
    static WebViewInterface instance;
    return &instance;
}

void WebViewInterface::initWebView(int x, int y, int width, int height, const char* url) {
    bridge()->initWebView(x, y, width, height, url);
}

void WebViewInterface::removeWebView() {
    bridge()->removeWebView();
}

void WebViewInterface::scrollWebView(int direction) {
    bridge()->scrollWebView(direction);
}
