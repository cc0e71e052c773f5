// The pause popup: its buttons' wiring and actions, the sound effects it pauses and the fly-in of its two columns.
#include "game/screens/PauseMenuPopUpScene.h"

#include "QIMExtensions/QIMCommon/TabIndex.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/ease_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/audio/sound_engine.h"
#include "engine/base/log.h"
#include "engine/director/director.h"
#include "game/app/ScreenFlowHandler.h"
#include "game/screens/ScreenScene.h"
#include "game/screens/SoundSwitch.h"
#include "game/table/GameWorldScene.h"

namespace {
// Runs the popup that covers a paused game: opening it pauses the sound effects, and leaving it
// either resumes or stops them. Loading the layout hands each button to
// SetCCControlButtonSelector, which wires its action and files it in the left or right column; the
// fly-in then walks those two columns, so it has to come after the load. Continue and the back key
// return to the table with the effects resumed, while restart and main menu drop them. Screen
// changes go through the shared flow handler.
constexpr const char* kLogTag = "game.PausePopUp";
constexpr const char* kPauseLayout = "Layouts/pausemenu.xml";
constexpr const char* kPauseTabs = "Layouts/pausemenu.tab";

qim::ScreenFlowHandler& flow() { return *qim::ScreenFlowHandler::sharedScreenFlowHandler(); }

// Keeps a second touch from starting the same action again; a sender that is null or no
// ControlButton is left alone.
void disableSender(engine::Ref* sender) {
    if (auto* button = dynamic_cast<engine::ControlButton*>(sender)) button->setEnabled(false);
}

// From `start` to the button's initial place over `seconds`, eased back out, then a rest.
void flyIn(engine::Node* button, float startX, float seconds, float rest) {
    engine::Point home = button->getPosition();
    // The initial place kept in the TabIndex wins over the current position, which may be off
    // screen or midway through a move.
    if (auto* tab = dynamic_cast<TabIndex*>(button->getUserObject())) home = tab->GetInitialButtonPosition();
    button->setPosition(startX, home.y);
    button->runAction(engine::Sequence::create(
        {engine::EaseBackOut::create(engine::MoveTo::create(seconds, home)), engine::DelayTime::create(rest)}));
}
}  // namespace

engine::Scene* PauseMenuPopUpScene::scene() { return screens::makeScreenScene<PauseMenuPopUpScene>(); }

PauseMenuPopUpScene* PauseMenuPopUpScene::create() { return engine::initAndAutorelease(new PauseMenuPopUpScene()); }

bool PauseMenuPopUpScene::init() {
    if (!BaseScene::init()) return false;
    setKeypadEnabled(true);
    engine::SoundEngine::shared().pauseAllEffects();
    mLeftButtons.clear();
    mRightButtons.clear();
    loadPlist(kPauseLayout, this, true);
    loadTabInfo(kPauseTabs);
    // Needs the columns filled by loadPlist; run earlier, it would find them empty and move
    // nothing.
    DisplayPausePopButtons();
    return true;
}

// Matches a button by its selector name and picks both its action and its column; the left column
// is the default.
void PauseMenuPopUpScene::SetCCControlButtonSelector(engine::ControlButton* button, const std::string& selector) {
    if (button == nullptr) return;
    void (PauseMenuPopUpScene::*action)(engine::Ref*, engine::ControlEvent) = nullptr;
    std::vector<engine::Node*>* column = &mLeftButtons;
    if (selector == "btnrestart") {
        action = &PauseMenuPopUpScene::OnRestartClicked;
    } else if (selector == "btnmainmenu") {
        action = &PauseMenuPopUpScene::OnMenuClicked;
    } else if (selector == "btncontinue") {
        action = &PauseMenuPopUpScene::OnContinueClicked;
    } else if (selector == "btnhelp") {
        action = &PauseMenuPopUpScene::OnHelpClicked;
        column = &mRightButtons;
    } else if (selector == "btnsound") {
        action = &PauseMenuPopUpScene::OnSoundClicked;
        column = &mRightButtons;
        // The icon has to follow the mute flag from the start, since sound may have been switched
        // off on another screen.
        screens::ShowSoundState(button);
    } else if (selector == "btnexit") {
        // The layout loader already makes it end the game.
        column = &mRightButtons;
    } else {
        // An unknown selector gets no action and joins no column, so such a button does not fly
        // in.
        return;
    }
    if (action != nullptr) {
        button->addTargetWithActionForControlEvents(this, action, engine::kControlEventTouchUpInside);
        button->addTargetWithActionForControlEvents(static_cast<BaseScene*>(this), &BaseScene::EnableHoverOnTouch,
                                                    engine::kControlEventTouchDown);
    }
    column->push_back(button);
}

// The columns hold plain pointers to the previous buttons, so they are emptied before the reload
// files the new ones. The fly-in is not repeated.
void PauseMenuPopUpScene::OnOrientationChanged() {
    mLeftButtons.clear();
    mRightButtons.clear();
    loadPlist(kPauseLayout, this, true);
}

void PauseMenuPopUpScene::DisplayPausePopButtons() {
    const float windowWidth = engine::Director::shared().getWinSize().width;
    for (engine::Node* button : mLeftButtons) {
        if (button != nullptr) flyIn(button, -button->getContentSize().width, kLeftFlyTime, kRestTime);
    }
    for (engine::Node* button : mRightButtons) {
        // In a window 1000 wide, a button 200 wide starts at x = 1200; its counterpart on the left
        // starts at x = -200.
        if (button != nullptr) flyIn(button, windowWidth + button->getContentSize().width, kRightFlyTime, kRestTime);
    }
}

void PauseMenuPopUpScene::OnContinueClicked(engine::Ref*, engine::ControlEvent) {
    flow().RemoveCurrentPopUp(nullptr);
    engine::SoundEngine::shared().resumeAllEffects();
}

void PauseMenuPopUpScene::OnRestartClicked(engine::Ref* sender, engine::ControlEvent) {
    disableSender(sender);
    // The popup goes first, so the table's buttons are enabled again before the reset sets them.
    flow().RemoveCurrentPopUp(nullptr);
    if (GameWorldScene::mGameWorldScene != nullptr) {
        GameWorldScene::mGameWorldScene->Reset();
    } else {
        // Without a table the popup has still closed and the effects are still stopped below; only
        // the reset is left out.
        engine::logDebug(kLogTag, "Restart: no table to reset");
    }
    engine::SoundEngine::shared().stopAllEffects();
}

void PauseMenuPopUpScene::OnMenuClicked(engine::Ref* sender, engine::ControlEvent) {
    disableSender(sender);
    flow().RemoveCurrentPopUp(nullptr);
    flow().SetMainMenuScreen();
    engine::SoundEngine::shared().stopAllEffects();
}

void PauseMenuPopUpScene::OnHelpClicked(engine::Ref*, engine::ControlEvent) { flow().SetHelpPopUp(); }

// Changes the volumes and the icon only; the effects stay paused until the popup is left.
void PauseMenuPopUpScene::OnSoundClicked(engine::Ref* sender, engine::ControlEvent) { screens::ToggleSound(sender); }

void PauseMenuPopUpScene::keyBackClicked() {
    flow().RemoveCurrentPopUp(nullptr);
    engine::SoundEngine::shared().resumeAllEffects();
    setKeypadEnabled(false);
}
