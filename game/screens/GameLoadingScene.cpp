// The loading screen: its layout and its frame count.
#include "game/screens/GameLoadingScene.h"

#include "game/app/ScreenFlowHandler.h"
#include "game/screens/ScreenScene.h"

namespace {
constexpr const char* kLoadingLayout = "Layouts/loading.xml";
}

int GameLoadingScene::mLoadPercentage = 0;

engine::Scene* GameLoadingScene::scene() { return screens::makeScreenScene<GameLoadingScene>(); }

GameLoadingScene* GameLoadingScene::create() { return engine::initAndAutorelease(new GameLoadingScene()); }

bool GameLoadingScene::init() {
    if (!BaseScene::init()) return false;
    loadPlist(kLoadingLayout, this, true);
    scheduleUpdate();
    return true;
}

void GameLoadingScene::update(float dt) {
    BaseScene::update(dt);
    ++mLoadPercentage;
    // At the 100th frame of the process. A loading screen shown again later (the count is never
    // reset) moves on at its first frame instead of standing still for good.
    if (mLoadPercentage >= kFramesShown) {
        unscheduleUpdate();
        qim::ScreenFlowHandler::sharedScreenFlowHandler()->SetMainMenuScreen();
    }
}

void GameLoadingScene::keyBackClicked() { setKeypadEnabled(false); }

void GameLoadingScene::OnOrientationChanged() { loadPlist(kLoadingLayout, this, true); }
