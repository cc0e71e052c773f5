// The desktop host's first screen: the table, until the application shell with its splash screen and menus is built.
#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/scene/scene.h"
#include "platform/desktop/DesktopLaunch.h"

#ifdef BJ_DESKTOP_HAS_TABLE
#include "game/table/GameWorldScene.h"
#endif

namespace desktop_host {

namespace {
constexpr const char* kLogTag = "desktop.FirstScreen";
}

bool hasTableScene() {
#ifdef BJ_DESKTOP_HAS_TABLE
    return true;
#else
    return false;
#endif
}

void showFirstScreen() {
    // When the shell exists this whole body becomes
    //     qim::ScreenFlowHandler::sharedScreenFlowHandler()->SetSplashScreen();
#ifdef BJ_DESKTOP_HAS_TABLE
    engine::Scene* table = GameWorldScene::scene();
    if (table != nullptr) {
        engine::Director::shared().runWithScene(table);
        return;
    }
    engine::logDebug(kLogTag, "The table scene could not be built; the window stays empty");
#else
    engine::logDebug(kLogTag, "This build has no table scene yet; the window stays empty");
#endif
    engine::Director::shared().runWithScene(engine::Scene::create());
}

}  // namespace desktop_host
