// The main menu: the wiring of its buttons, the banner's place, the sound switch and the settings strip's moves.
#include "game/screens/MainMenuScene.h"

#include "QIMExtensions/QIMCommon/AdsInterface.h"
#include "QIMExtensions/QIMCommon/TabIndex.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/ease_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/audio/sound_engine.h"
#include "engine/director/director.h"
#include "engine/base/message_box.h"
#include "engine/io/file_utils.h"
#include "game/app/ScreenFlowHandler.h"
#include "game/screens/PointObject.h"
#include "game/screens/ScreenRects.h"
#include "game/screens/ScreenScene.h"
#include "game/screens/SoundSwitch.h"

namespace {
// Runs the main menu around a folding settings strip. Reading the layout wires the buttons,
// collects those that belong to the strip in mSettingButtons, stores the strip in mBaseStrip and
// places the banner. Every opening and closing then goes through DisplayControlButtons: without a
// sender it sets the end state at once, with one it animates out of or into that button. The list
// holds plain pointers, so it is emptied before the layout is read again and when the menu is
// left.
constexpr const char* kMenuLayout = "Layouts/mainmenu.xml";
constexpr const char* kMenuTabs = "Layouts/mainmenu.tab";
constexpr const char* kDifficultyMessage = "OnDifficultyClicked Clicked";

// Gives the button's resting place even while it is moving, as long as a TabIndex has recorded it;
// otherwise the current position has to serve.
engine::Point initialPositionOf(engine::Node* button) {
    if (auto* tab = dynamic_cast<TabIndex*>(button->getUserObject())) return tab->GetInitialButtonPosition();
    return button->getPosition();
}

engine::Point homeOf(engine::Node* strip) {
    if (auto* home = dynamic_cast<screens::PointObject*>(strip->getUserObject())) return home->point();
    return strip->getPosition();
}

// Puts a node at a place at once, shown or hidden, with nothing left moving it.
void jump(engine::Node* node, bool visible, const engine::Point& place) {
    node->setVisible(visible);
    // Without this a move still running would carry the node away from its new place at the next
    // frame.
    node->stopAllActions();
    node->setPosition(place);
}
}  // namespace

engine::Scene* MainMenuScene::scene() {
    engine::Scene* scene = screens::makeScreenScene<MainMenuScene>();
    // Checked before the music starts, so a menu that cannot be built leaves the sound as it was.
    if (scene == nullptr) return nullptr;
    engine::SoundEngine::shared().playBackgroundMusic(engine::FileUtils::shared().fullPathForFilename(kMenuMusic), true);
    return scene;
}

MainMenuScene* MainMenuScene::create() { return engine::initAndAutorelease(new MainMenuScene()); }

bool MainMenuScene::init() {
    if (!BaseScene::init()) return false;
    setKeypadEnabled(true);
    setTouchEnabled(true);
    // Reset before loadPlist, because reading the layout fills the strip and the button list;
    // clearing them afterwards would lose both.
    mBaseStrip = nullptr;
    mSettingButtons.clear();
    mSettingsOpen = false;
    loadPlist(kMenuLayout, this, true);
    loadTabInfo(kMenuTabs);
    return true;
}

void MainMenuScene::SetCCControlButtonSelector(engine::ControlButton* button, const std::string& selector) {
    if (button == nullptr) return;
    void (MainMenuScene::*action)(engine::Ref*, engine::ControlEvent) = nullptr;
    // Marks the buttons that fold away with the strip. Play and the settings button itself never
    // enter the list and so stay visible.
    bool settingButton = false;
    if (selector == "btnplay") {
        action = &MainMenuScene::NextScene;
    } else if (selector == "btnsetting") {
        action = &MainMenuScene::OnSettingClicked;
    } else if (selector == "btnhelp") {
        action = &MainMenuScene::OnHelpClicked;
        settingButton = true;
    } else if (selector == "btnsound") {
        action = &MainMenuScene::OnSoundClicked;
        settingButton = true;
        screens::ShowSoundState(button);
    } else if (selector == "btndiffculty") {
        action = &MainMenuScene::OnDifficultyClicked;
        settingButton = true;
    } else {
        return;
    }
    button->addTargetWithActionForControlEvents(this, action, engine::kControlEventTouchUpInside);
    button->addTargetWithActionForControlEvents(static_cast<BaseScene*>(this), &BaseScene::EnableHoverOnTouch,
                                                engine::kControlEventTouchDown);
    if (settingButton) mSettingButtons.push_back(button);
}

void MainMenuScene::GetUIReference(engine::Node* node, const std::string& name) {
    if (node == nullptr || name != "k2vbstrip") return;
    mBaseStrip = node;
    // Anchored at its top-right corner, where it stays while it folds in towards the settings button.
    const engine::Size size = node->getContentSize();
    node->setAnchorPoint(engine::Point(1, 1));
    // Moving the anchor from the centre to the top-right corner would shift the picture, so the
    // position moves by half the size to make up for it. A strip of 40 by 20 centred at (100, 50)
    // gets its home at (120, 60).
    const engine::Point home(node->getPositionX() + size.width / 2, node->getPositionY() + size.height / 2);
    node->setPosition(home);
    // Kept on the node because animations change its position; homeOf reads it back.
    node->setUserObject(screens::PointObject::create(home));
}

void MainMenuScene::GetUIReference(const std::string& name, float x, float y, float width, float height) {
    if (name != "adview_node") return;
    const screens::ScreenRect banner = screens::BannerRect({x, y, width, height}, screens::CurrentScreenMapping());
    AdsInterface* ads = AdsInterface::sharedAdsInterface();
    ads->showBannerAds(int(banner.left), int(banner.top), int(banner.width), int(banner.height), kBannerAdUnit);
    ads->SetAdsVisibility(true);
}

// No sender, so the strip takes its state at once. mSettingsOpen survives a new layout read, so an
// open strip is open again after an orientation change.
void MainMenuScene::OnXmlUILoaded() { DisplayControlButtons(mSettingsOpen, nullptr); }

void MainMenuScene::OnOrientationChanged() {
    // SetCCControlButtonSelector appends, so without this the buttons of the old layout would stay
    // in the list beside the new ones.
    mSettingButtons.clear();
    loadPlist(kMenuLayout, this, true);
}

void MainMenuScene::keyBackClicked() {
    mSettingButtons.clear();
    AdsInterface::sharedAdsInterface()->unRegisterAds();
    // Keeps a second press of the back key from running this again before the director has ended.
    setKeypadEnabled(false);
    engine::Director::shared().end();
}

void MainMenuScene::NextScene(engine::Ref*, engine::ControlEvent) {
    mSettingButtons.clear();
    AdsInterface::sharedAdsInterface()->removeAds();
    engine::SoundEngine::shared().stopBackgroundMusic(false);
    qim::ScreenFlowHandler::sharedScreenFlowHandler()->SetGameWorldScreen();
}

void MainMenuScene::OnSettingClicked(engine::Ref* sender, engine::ControlEvent) {
    // Flipped before the animation starts, so a press during a move already asks for the opposite
    // state.
    mSettingsOpen = !mSettingsOpen;
    DisplayControlButtons(mSettingsOpen, sender);
}

void MainMenuScene::OnHelpClicked(engine::Ref*, engine::ControlEvent) {
    qim::ScreenFlowHandler::sharedScreenFlowHandler()->SetHelpPopUp();
}

void MainMenuScene::OnSoundClicked(engine::Ref* sender, engine::ControlEvent) { screens::ToggleSound(sender); }

void MainMenuScene::OnDifficultyClicked(engine::Ref*, engine::ControlEvent) {
    engine::showMessageBox(kDifficultyMessage, kDifficultyMessage);
}

// Called by each closing button as its move ends. The first one finishes for all: without a sender
// every button and the strip are stopped, hidden and put back in their resting places.
void MainMenuScene::EndOfSettingClicked() { DisplayControlButtons(false, nullptr); }

// Only hides the strip and leaves it folded in; the next opening puts it back at its home first.
void MainMenuScene::EndOfBaseAnimation() {
    if (mBaseStrip != nullptr) mBaseStrip->setVisible(false);
}

void MainMenuScene::DisplayControlButtons(bool show, engine::Ref* sender) {
    auto* from = dynamic_cast<engine::Node*>(sender);
    // Half the sender's width is how far the strip slides. With a sender 60 wide and the strip's
    // home at x = 300, it closes towards 330 and opens from 330 back to 300.
    const float halfSender = from != nullptr ? from->getContentSize().width / 2 : 0;

    if (!show && mBaseStrip != nullptr) {
        if (from == nullptr) {
            jump(mBaseStrip, false, homeOf(mBaseStrip));
        } else {
            const engine::Point in(mBaseStrip->getPositionX() + halfSender, mBaseStrip->getPositionY());
            mBaseStrip->runAction(engine::Sequence::create(
                {engine::EaseBackIn::create(engine::MoveTo::create(kStripInTime, in)),
                 engine::CallFunc::create([this] { EndOfBaseAnimation(); })}));
        }
    }

    for (engine::Node* button : mSettingButtons) {
        if (button == nullptr) continue;
        // Read before the button is moved, since without a TabIndex this is simply where it stands
        // now.
        const engine::Point initial = initialPositionOf(button);
        if (show) {
            // Also stops a closing move still under way, so its callback cannot hide the buttons
            // that are being shown.
            jump(button, true, initial);
            if (from == nullptr) continue;
            // The sender's position is used as it is, so the sender and the strip's buttons have
            // to share one parent.
            button->setPosition(from->getPosition());
            button->runAction(engine::Sequence::create({engine::EaseBackOut::create(engine::MoveTo::create(kButtonMoveTime, initial)),
                                                        engine::DelayTime::create(kRestTime)}));
        } else if (from == nullptr) {
            jump(button, false, initial);
        } else {
            // Both positions are read now, while the sequence is built: the button travels to the
            // sender, and Place holds the spot it started from, not the one it reached.
            button->runAction(engine::Sequence::create(
                {engine::EaseBackIn::create(engine::MoveTo::create(kButtonMoveTime, from->getPosition())),
                 engine::CallFunc::create([this] { EndOfSettingClicked(); }),
                 engine::Place::create(button->getPosition())}));
        }
    }

    if (show && mBaseStrip != nullptr) {
        const engine::Point home = homeOf(mBaseStrip);
        jump(mBaseStrip, true, home);
        if (from != nullptr) {
            // Set after the jump to home, so the strip starts beside its place and eases back to
            // it; the back easing overshoots a little before it settles.
            mBaseStrip->setPosition(home.x + halfSender, home.y);
            mBaseStrip->runAction(engine::Sequence::create(
                {engine::EaseBackOut::create(engine::MoveTo::create(kStripOutTime, home)), engine::DelayTime::create(kRestTime)}));
        }
    }
}
