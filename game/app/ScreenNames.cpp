// Names a screen by its class, for tests and probes that say which screen is up.
#include "game/app/ScreenNames.h"

#include "QIMExtensions/QIMCommon/BaseScene.h"
#include "game/screens/GameLoadingScene.h"
#include "game/screens/HelpPopUpScene.h"
#include "game/screens/MainMenuScene.h"
#include "game/screens/PauseMenuPopUpScene.h"
#include "game/screens/SplashAdsScene.h"
#include "game/screens/SplashScene.h"
#include "game/table/GameWorldScene.h"

namespace game_app::testing {

// Tries the screen classes in turn with dynamic_cast and returns the name of the first that fits,
// so a layer derived from one of them takes that one's name. The names are string literals and the
// caller frees nothing; a null layer or a class not listed gives nullptr.
const char* screenClassName(BaseScene* layer) {
    if (layer == nullptr) return nullptr;
    if (dynamic_cast<SplashScene*>(layer)) return "splash";
    if (dynamic_cast<SplashAdsScene*>(layer)) return "advert splash";
    if (dynamic_cast<GameLoadingScene*>(layer)) return "loading";
    if (dynamic_cast<MainMenuScene*>(layer)) return "main menu";
    if (dynamic_cast<GameWorldScene*>(layer)) return "table";
    if (dynamic_cast<PauseMenuPopUpScene*>(layer)) return "pause";
    if (dynamic_cast<HelpPopUpScene*>(layer)) return "help";
    return nullptr;
}

}  // namespace game_app::testing
