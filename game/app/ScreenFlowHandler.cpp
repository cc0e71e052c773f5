// The screen flow handler: which screen follows which, the full-screen chain with its configuration switches, and the popup stack with the blocking of the screen below.
#include "game/app/ScreenFlowHandler.h"

#include "QIMExtensions/QIMCommon/BaseScene.h"
#include "QIMExtensions/QIMCommon/ConfigurationManager.h"
#include "QIMExtensions/QIMCommon/TabIndex.h"
#include "engine-additions/running_scenes.h"
#include "engine/base/log.h"
#include "engine/base/values.h"
#include "engine/director/director.h"
#include "engine/director/view_metrics.h"
#include "engine/scene/control_button.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/scene/scene.h"
#include "game/screens/GameLoadingScene.h"
#include "game/screens/HelpPopUpScene.h"
#include "game/screens/MainMenuScene.h"
#include "game/screens/PauseMenuPopUpScene.h"
#include "game/screens/SplashAdsScene.h"
#include "game/screens/SplashScene.h"
#include "game/table/GameWorldScene.h"

namespace qim {

namespace {
// Works on the director's scene stack: full screens replace its top, popups are built, given the
// shared background and pushed, and popping hands input back to the screen below. The full-screen
// calls form a chain in which a step switched off in the configuration passes straight on to the
// next. mPopUpBg and mPreviousScenes are the state the popup calls share; they have to change in
// step with the stack, so popups go through PushNextScene and PopCurrentScene, not straight to the
// director.
constexpr const char* kLogTag = "game.ScreenFlow";
constexpr const char* kPopUpBackground = "Sprites/k2vpopbg.png";
constexpr int kScreenLayerTag = 1;
constexpr int kTableSceneTag = 1;

ConfigurationManager& config() { return *ConfigurationManager::sharedConfigurationManager(); }
}  // namespace

ScreenFlowHandler* ScreenFlowHandler::sharedScreenFlowHandler() {
    // Lives until the process exits, so the background it holds has to be let go through reset()
    // while the engine still exists.
    static ScreenFlowHandler handler;
    return &handler;
}

ScreenFlowHandler::~ScreenFlowHandler() = default;

BaseScene* ScreenFlowHandler::screenLayerOf(engine::Scene* scene) {
    if (scene == nullptr) return nullptr;
    return dynamic_cast<BaseScene*>(scene->getChildByTag(kScreenLayerTag));
}

// Looks for a screen by the class of its layer, not by a tag or the scene pointer. A scene without
// a screen layer gives null and simply does not match.
template <class Screen>
bool ScreenFlowHandler::isInStack() {
    for (engine::Scene* scene : engine::GetRunningScenes()) {
        if (dynamic_cast<Screen*>(screenLayerOf(scene)) != nullptr) return true;
    }
    return false;
}

bool ScreenFlowHandler::showFullScreen(engine::Scene* scene) {
    if (scene == nullptr) return false;
    engine::Director& director = engine::Director::shared();
    // The stack changes at once and the running scene at the next frame: a screen asked for in
    // the launch's frame replaces the first one rather than running a second "first" scene.
    if (director.getRunningScene() != nullptr || !director.getSceneStack().empty()) {
        director.replaceScene(scene);
    } else {
        director.runWithScene(scene);
    }
    return true;
}

// With the splash off, the call falls through SetSplashFullScreenAds, which reads the same switch,
// to the loading screen, and on to the main menu when that is off too. With it on, the scene goes
// straight to runWithScene without showFullScreen's look at the stack, so this belongs at the
// start of a run.
bool ScreenFlowHandler::SetSplashScreen() {
    if (!config().enableSplashScreen()) return SetSplashFullScreenAds();
    engine::Scene* scene = SplashScene::scene();
    if (scene == nullptr) {
        engine::logDebug(kLogTag, "SetSplashScreen: the splash screen could not be built");
        return false;
    }
    engine::Director::shared().runWithScene(scene);
    return true;
}

bool ScreenFlowHandler::SetSplashFullScreenAds() {
    if (!config().enableSplashScreen()) return SetGameLoadingScreen();
    return showFullScreen(SplashAdsScene::scene());
}

bool ScreenFlowHandler::SetGameLoadingScreen() {
    if (!config().enableGameLoadingScreen()) return SetMainMenuScreen();
    return showFullScreen(GameLoadingScene::scene());
}

bool ScreenFlowHandler::SetMainMenuScreen() { return showFullScreen(MainMenuScene::scene()); }

bool ScreenFlowHandler::SetGameWorldScreen() {
    if (isInStack<GameWorldScene>()) return true;
    engine::Scene* scene = GameWorldScene::scene();
    if (scene == nullptr) return false;
    // The tag goes on the scene itself, besides the one on its layer; code that asks whether the
    // table is on top relies on it.
    scene->setTag(kTableSceneTag);
    return showFullScreen(scene);
}

// The stack is searched before anything is built, so a repeated request neither creates a second
// scene nor moves the background away from the popup that has it.
template <class Popup>
bool ScreenFlowHandler::openPopUp() {
    if (isInStack<Popup>()) return true;
    engine::Scene* scene = Popup::scene();
    if (scene == nullptr) {
        engine::logDebug(kLogTag, "A popup could not be built; the screen stays as it is");
        return false;
    }
    AttachPopUpBg(scene);
    PushNextScene(scene);
    return true;
}

bool ScreenFlowHandler::SetHelpPopUp() { return openPopUp<HelpPopUpScene>(); }

bool ScreenFlowHandler::SetPausePopUp() { return openPopUp<PauseMenuPopUpScene>(); }

void ScreenFlowHandler::RemoveCurrentPopUp(engine::Ref*) { PopCurrentScene(); }

// The pop comes first so that the main menu replaces the screen below and not the popup: from
// [table, pause] the stack goes to [table] and then to [main menu].
void ScreenFlowHandler::RemovePopUpAndSetMainMenu(engine::Ref*) {
    PopCurrentScene();
    SetMainMenuScreen();
}

void ScreenFlowHandler::AttachPopUpBg(engine::Scene* scene) {
    // Stays null after a failed load, so the next popup tries to load the picture again.
    if (!mPopUpBg) {
        engine::NineSliceSprite* background = engine::NineSliceSprite::create(kPopUpBackground);
        if (background == nullptr) {
            engine::logDebug(kLogTag, "The popup background %s cannot be loaded; popups open without it", kPopUpBackground);
            return;
        }
        mPopUpBg = background;
        background->setAnchorPoint(engine::Point(0, 0));
        background->setContentSize(engine::Director::shared().getWinSize());
        background->setPosition(engine::Point(0, 0));
    } else if (mPopUpBg->getParent() != nullptr) {
        // A node can have only one parent, so it leaves the old scene before it joins the new one;
        // mPopUpBg keeps it alive in between.
        mPopUpBg->removeFromParentAndCleanup(true);
    }
    if (scene != nullptr) scene->addChild(mPopUpBg.get());
}

void ScreenFlowHandler::blockScreen(BaseScene* layer) {
    disableButtons(layer->mUIDictionary.get());
    layer->setKeypadEnabled(false);
    layer->setTouchEnabled(false);
    // Ends a touch still held on the screen below, so a button held there neither stays pressed
    // nor fires when the finger comes up over the popup.
    const int id = 0;
    const float x = 0, y = 0;
    engine::ViewMetrics::shared().handleTouchesCancel(1, &id, &x, &y);
}

// The state from before the popup is not remembered: keys, touches and the buttons that
// enableButtons picks all come back on.
void ScreenFlowHandler::unblockScreen(BaseScene* layer) {
    enableButtons(layer->mUIDictionary.get());
    layer->setKeypadEnabled(true);
    layer->setTouchEnabled(true);
}

void ScreenFlowHandler::PushNextScene(engine::Scene* scene) {
    if (scene == nullptr) return;
    engine::Director& director = engine::Director::shared();
    const auto& stack = director.getSceneStack();
    engine::Scene* top = stack.empty() ? nullptr : stack.back().get();
    // Done before the push, while the screen to be covered is still the top of the stack.
    if (BaseScene* layer = screenLayerOf(top)) blockScreen(layer);
    // The scene that is on top now (the running one, or the one that replaces it at this frame).
    mPreviousScenes.push_back(top != nullptr ? top : director.getRunningScene());
    director.pushScene(scene);
}

void ScreenFlowHandler::PopCurrentScene() {
    engine::Director& director = engine::Director::shared();
    const auto& stack = director.getSceneStack();
    if (!stack.empty()) {
        // With a single scene in the stack nothing is popped: its input goes off here and comes
        // back on in the last step.
        if (BaseScene* layer = screenLayerOf(stack.back().get())) {
            layer->setKeypadEnabled(false);
            layer->setTouchEnabled(false);
        }
    }
    if (stack.size() > 1) {
        // One entry per open popup, so two or more mean a popup lies below the top one. With [main
        // menu, pause, help] the list is [main menu, pause]: help is popped, pause gets the
        // background, and [main menu] remains.
        if (mPreviousScenes.size() >= 2) {
            // A popup over a popup: the background goes back under the popup below.
            director.popScene();
            AttachPopUpBg(mPreviousScenes.back());
            mPreviousScenes.pop_back();
        } else {
            if (mPopUpBg && mPopUpBg->getParent() != nullptr) mPopUpBg->removeFromParentAndCleanup(true);
            if (!mPreviousScenes.empty()) mPreviousScenes.pop_back();
            director.popScene();
        }
    }
    // Reads the stack again after the pop, so back() is now the scene that was uncovered; this
    // relies on the reference showing the director's current stack.
    if (!stack.empty()) {
        if (BaseScene* layer = screenLayerOf(stack.back().get())) unblockScreen(layer);
    }
}

void ScreenFlowHandler::disableButtons(engine::Dictionary* dictionary) {
    if (dictionary == nullptr) return;
    for (const auto& entry : *dictionary) {
        auto* button = dynamic_cast<engine::ControlButton*>(entry.object.get());
        // Only control buttons whose user object is a TabIndex are touched; enableButtons uses the
        // same test, so both work on the same set.
        if (button == nullptr || dynamic_cast<TabIndex*>(button->getUserObject()) == nullptr) continue;
        button->touchCancelled(nullptr);
        button->setEnabled(false);
    }
}

void ScreenFlowHandler::enableButtons(engine::Dictionary* dictionary) {
    if (dictionary == nullptr) return;
    for (const auto& entry : *dictionary) {
        auto* button = dynamic_cast<engine::ControlButton*>(entry.object.get());
        if (button == nullptr || dynamic_cast<TabIndex*>(button->getUserObject()) == nullptr) continue;
        button->setEnabled(true);
    }
}

void ScreenFlowHandler::reset() {
    // Detached before the reference is dropped, otherwise a scene that is still alive would keep
    // the background as its child.
    if (mPopUpBg && mPopUpBg->getParent() != nullptr) mPopUpBg->removeFromParentAndCleanup(true);
    mPopUpBg = nullptr;
    mPreviousScenes.clear();
}

}  // namespace qim
