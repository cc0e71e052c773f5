// The splash screen: its picture, its one-shot timer and the way on to the loading screen.
#include "game/screens/SplashScene.h"

#include <algorithm>

#include "QIMExtensions/QIMCommon/AdsInterface.h"
#include "QIMExtensions/QIMCommon/ConfigurationManager.h"
#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/scene/sprite.h"
#include "game/app/ScreenFlowHandler.h"
#include "game/screens/ScreenScene.h"

namespace {
constexpr const char* kLogTag = "game.Splash";
constexpr const char* kSplashLayout = "Layouts/loading.xml";
}  // namespace

engine::Scene* SplashScene::scene() { return screens::makeScreenScene<SplashScene>(); }

SplashScene* SplashScene::create() { return engine::initAndAutorelease(new SplashScene()); }

bool SplashScene::init() {
    if (!BaseScene::init()) return false;
    qim::ConfigurationManager* config = qim::ConfigurationManager::sharedConfigurationManager();
    if (const char* picture = config->getCustomSplashPath()) {
        if (engine::Sprite* sprite = engine::Sprite::create(picture)) {
            const engine::Size win = engine::Director::shared().getWinSize();
            sprite->setPosition(win.width / 2, win.height / 2);
            addChild(sprite, 0);
        } else {
            engine::logDebug(kLogTag, "The splash picture %s cannot be loaded; the splash stays empty for its time", picture);
        }
    } else {
        loadPlist(kSplashLayout, this, true);
    }
    // A zero or negative time ends the splash at its first frame.
    scheduleOnce(&SplashScene::NextScene, float(std::max(0, config->splashTimeout())));
    return true;
}

void SplashScene::NextScene(float) {
    if (!qim::ConfigurationManager::sharedConfigurationManager()->enableAds()) {
        qim::ScreenFlowHandler::sharedScreenFlowHandler()->SetGameLoadingScreen();
        return;
    }
    AdsInterface* ads = AdsInterface::sharedAdsInterface();
    // The player's override file can turn adverts on after the launch has registered (or not) a
    // provider. Asking an unregistered facade shows nothing and no failure would ever come back,
    // so the splash would stay for good: with no provider there is nothing to wait for.
    if (!ads->isRegistered()) {
        engine::logDebug(kLogTag, "Adverts are on but no advert provider is registered; no interstitial to wait for");
        qim::ScreenFlowHandler::sharedScreenFlowHandler()->SetGameLoadingScreen();
        return;
    }
    ads->showInterstitialAds(kInterstitialAdUnit);
}

void SplashScene::OnAdFailed() { qim::ScreenFlowHandler::sharedScreenFlowHandler()->SetGameLoadingScreen(); }

void SplashScene::keyBackClicked() { setKeypadEnabled(false); }
