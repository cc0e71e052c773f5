// Hands the desktop's deferred answers to the game: the help page's readiness and the failed interstitial advert.
#include "platform/desktop/DesktopHostNotices.h"

#include "engine/base/log.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/HelpPageView.h"

#ifdef BJ_DESKTOP_HAS_FRONT_DOOR
#include "game/app/GameFrontDoor.h"
#endif

namespace desktop_host {

namespace {
constexpr const char* kLogTag = "desktop.Notices";
}

void deliverHostNotices(HelpPageView& helpView) {
    if (helpView.takeReadyNotice()) {
        engine::logDebug(kLogTag, "Help page ready");
#ifdef BJ_DESKTOP_HAS_FRONT_DOOR
        game_app::helpPageReady();
#endif
    }
    if (takeInterstitialFailure()) {
        engine::logDebug(kLogTag, "Interstitial advert failed (no provider on the desktop)");
#ifdef BJ_DESKTOP_HAS_FRONT_DOOR
        game_app::interstitialAdFailed();
#endif
    }
}

}  // namespace desktop_host
