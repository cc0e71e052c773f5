// Hands the desktop's deferred answers to the game: the help page's readiness and the failed interstitial advert.
#include "platform/desktop/DesktopHostNotices.h"

#include "engine/base/log.h"
#include "game/app/GameFrontDoor.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/HelpPageView.h"

namespace desktop_host {

namespace {
constexpr const char* kLogTag = "desktop.Notices";
}

void deliverHostNotices(HelpPageView& helpView) {
    if (helpView.takeReadyNotice()) {
        engine::logDebug(kLogTag, "Help page ready");
        game_app::helpPageReady();
    }
    if (takeInterstitialFailure()) {
        engine::logDebug(kLogTag, "Interstitial advert failed (no provider on the desktop)");
        game_app::interstitialAdFailed();
    }
}

}  // namespace desktop_host
