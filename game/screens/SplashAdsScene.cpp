// The advert splash screen: the "Close" item in the top-left corner and the title at the top.
#include "game/screens/SplashAdsScene.h"

#include "engine/director/director.h"
#include "engine/scene/label_ttf.h"
#include "engine/scene/menu.h"
#include "game/app/ScreenFlowHandler.h"
#include "game/screens/ScreenScene.h"

// Shows a title and a "Close" item, and moves to the loading screen only when that item is chosen,
// as no timer runs here. A label that cannot be created is left out and the scene still opens.
engine::Scene* SplashAdsScene::scene() { return screens::makeScreenScene<SplashAdsScene>(); }

SplashAdsScene* SplashAdsScene::create() { return engine::initAndAutorelease(new SplashAdsScene()); }

bool SplashAdsScene::init() {
    if (!BaseScene::init()) return false;
    const engine::Size win = engine::Director::shared().getWinSize();

    engine::LabelTTF* close = engine::LabelTTF::create("Close", "Arial", 50);
    engine::MenuItemLabel* item =
        close != nullptr ? engine::MenuItemLabel::create(close, [this](engine::Ref* sender) { menuCloseCallback(sender); })
                         : nullptr;
    if (item != nullptr) {
        const engine::Size size = close->getContentSize();
        // The item sits half its width from the left edge and one full height below the top: a 120
        // by 60 label in a window 640 high goes to (60, 580).
        item->setPosition(size.width / 2, win.height - size.height);
        engine::Menu* menu = engine::Menu::create({item});
        // With the menu at the origin, the item's position counts directly in window coordinates.
        menu->setPosition(0, 0);
        addChild(menu, 1);
    }

    if (engine::LabelTTF* title = engine::LabelTTF::create("Splash Full Screen Ads", "Arial", 24)) {
        title->setTag(kTitleTag);
        title->setPosition(win.width / 2, win.height - 50);
        addChild(title, 1);
    }
    return true;
}

void SplashAdsScene::menuCloseCallback(engine::Ref*) {
    qim::ScreenFlowHandler::sharedScreenFlowHandler()->SetGameLoadingScreen();
}

// Back does not leave the screen; it only switches this layer's key handling off.
void SplashAdsScene::keyBackClicked() { setKeypadEnabled(false); }
