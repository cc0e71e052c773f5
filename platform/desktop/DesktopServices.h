// The desktop's answers that need the window: the web view the window provides, and the advert answer the frame loop delivers.
#pragma once

#include <string>

namespace desktop_host {

// The window's web view, as the host functions reach it (initWebViewJNI, removeWebViewJNI,
// scrollWebViewJNI). Without one installed the requests are logged only.
class DesktopWebView {
public:
    virtual ~DesktopWebView() = default;
    virtual void open(int x, int y, int width, int height, const std::string& address) = 0;
    virtual void remove() = 0;
    virtual void scroll(int direction) = 0;
};

// Not owned; null uninstalls. The window installs its view while it runs.
void installWebView(DesktopWebView* view);
DesktopWebView* installedWebView();

// The --config file: applied when the game asks for the host's configuration data, right before the
// override file in the user data folder, and read as that one is (all of it when it is well formed,
// none of it otherwise). Empty for none.
void setCommandLineConfigurationFile(const std::string& file);

// The desktop has no advert provider: every interstitial request fails. The failure is kept here
// and taken by the frame loop at its next frame, which tells the game (so a splash waiting on its
// advert moves on). True once per request made since the last take.
bool takeInterstitialFailure();

}  // namespace desktop_host
