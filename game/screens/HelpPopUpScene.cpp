// The help popup: the web view's rectangle and page, the version label, the back and scroll buttons.
#include "game/screens/HelpPopUpScene.h"

#include "QIMExtensions/QIMCommon/ConfigurationManager.h"
#include "QIMExtensions/QIMCommon/HandSet.h"
#include "QIMExtensions/QIMCommon/TargetResourceUtil.h"
#include "QIMExtensions/QIMCommon/WebViewInterface.h"
#include "engine-additions/language_prefix.h"
#include "engine/base/log.h"
#include "engine/scene/label_ttf.h"
#include "game/app/ScreenFlowHandler.h"
#include "game/screens/ScreenRects.h"
#include "game/screens/ScreenScene.h"

namespace {
// Shows a web page of the host over a layout of the game. Reading the layout in init wires the
// buttons and hands the marked rectangles to GetUIReference, which keeps the page's place in
// mViewPoint and mViewSize and builds the version label. onEnter then passes that place to the
// host, so the layout has to be read first. The back button and the back key both end in close,
// which takes down the web view and the popup together.
constexpr const char* kLogTag = "game.HelpPopUp";
constexpr const char* kHelpLayout = "Layouts/help.xml";
constexpr const char* kHelpTabs = "Layouts/help.tab";
}  // namespace

engine::Point HelpPopUpScene::mViewPoint;
engine::Size HelpPopUpScene::mViewSize;

engine::Scene* HelpPopUpScene::scene() { return screens::makeScreenScene<HelpPopUpScene>(); }

HelpPopUpScene* HelpPopUpScene::create() { return engine::initAndAutorelease(new HelpPopUpScene()); }

bool HelpPopUpScene::init() {
    if (!BaseScene::init()) return false;
    setKeypadEnabled(false);
    loadPlist(kHelpLayout, this, true);
    loadTabInfo(kHelpTabs);
    // Has to follow loadPlist, because it looks the scroll buttons up in the dictionary of the
    // nodes that were read.
    CheckScrollButtonVisibility();
    return true;
}

void HelpPopUpScene::SetCCControlButtonSelector(engine::ControlButton* button, const std::string& selector) {
    if (button == nullptr) return;
    // Stays null until a known selector picks the handler; an unknown one returns before any
    // target is added. Both scroll buttons share one handler, which tells them apart by the
    // sender.
    void (HelpPopUpScene::*action)(engine::Ref*, engine::ControlEvent) = nullptr;
    if (selector == "btnback") {
        action = &HelpPopUpScene::onBackButtonClicked;
    } else if (selector == "btnup" || selector == "btndwn") {
        action = &HelpPopUpScene::onHelpScrollButtonClicked;
    } else {
        return;
    }
    button->addTargetWithActionForControlEvents(this, action, engine::kControlEventTouchUpInside);
    button->addTargetWithActionForControlEvents(static_cast<BaseScene*>(this), &BaseScene::EnableHoverOnTouch,
                                                engine::kControlEventTouchDown);
}

void HelpPopUpScene::GetUIReference(const std::string& name, float x, float y, float width, float height) {
    if (name == "help_view_node") {
        // Converts the marker from layout units to the pixels the host expects. The result is
        // static, so a layout without this marker leaves the previous rectangle in force.
        const screens::ScreenRect view = screens::WebViewRect({x, y, width, height}, screens::CurrentScreenMapping());
        mViewPoint = engine::Point(view.left, view.top);
        mViewSize = engine::Size(view.width, view.height);
    } else if (name == "version_node") {
        // A layout read again brings a new label; the old one goes.
        if (mVersionLabel != nullptr) mVersionLabel->removeFromParent();
        const char* version = qim::ConfigurationManager::sharedConfigurationManager()->getVersionNumber();
        mVersionLabel = engine::LabelTTF::create(version, "Arial", 20, engine::Size(width, height),
                                                 engine::TextHAlignment::Center, engine::TextVAlignment::Center);
        if (mVersionLabel != nullptr) {
            mVersionLabel->setPosition(x, y);
            addChild(mVersionLabel);
        }
    }
}

void HelpPopUpScene::CheckScrollButtonVisibility() {
    if (HandSet::mEnabled) {
        engine::logDebug(kLogTag, "Handset enabled!");
        return;
    }
    // The lookup below skips a button the layout does not have, since the cast of a null object
    // gives null.
    if (!mUIDictionary) return;
    for (const char* selector : {"btnup", "btndwn"}) {
        if (auto* button = dynamic_cast<engine::Node*>(mUIDictionary->objectForKey(selector))) button->setVisible(false);
    }
}

std::string HelpPopUpScene::PageAddress() {
    ResourceData* selected = TargetResourceUtil::sharedTargetResUtil()->getSelectedResourceData();
    // A missing folder is only logged: an address is still built and onEnter still asks for the
    // web view.
    if (selected == nullptr) engine::logDebug(kLogTag, "No resource folder was chosen; the help page's address has none");
    return screens::HelpPageAddress(selected != nullptr ? selected->getFolderName() : "", engine::getLanguagePrefix(),
                                    HandSet::mEnabled);
}

void HelpPopUpScene::onEnter() {
    BaseScene::onEnter();
    const std::string address = PageAddress();
    // The casts cut off fractions, so a left edge of 10.8 becomes pixel 10.
    WebViewInterface::sharedWebViewInterface()->initWebView(int(mViewPoint.x), int(mViewPoint.y), int(mViewSize.width),
                                                            int(mViewSize.height), address.c_str());
}

// The web view belongs to the host and not to the scene, so it has to be removed by its own call.
// The pop comes last because the scene holding this layer may be released by it; no member may be
// used afterwards.
void HelpPopUpScene::close() {
    cleanUpScene();
    // A plain pointer that owns nothing; cleared so that a later layout read does not try to
    // remove a label that is gone.
    mVersionLabel = nullptr;
    WebViewInterface::sharedWebViewInterface()->removeWebView();
    qim::ScreenFlowHandler::sharedScreenFlowHandler()->RemoveCurrentPopUp(nullptr);
}

void HelpPopUpScene::onBackButtonClicked(engine::Ref*, engine::ControlEvent) { close(); }

void HelpPopUpScene::keyBackClicked() { close(); }

void HelpPopUpScene::onHelpScrollButtonClicked(engine::Ref* sender, engine::ControlEvent) {
    if (!mUIDictionary || sender == nullptr) return;
    // Compared by pointer with the dictionary entries; a sender that is neither button scrolls
    // nothing.
    if (sender == mUIDictionary->objectForKey("btnup")) {
        WebViewInterface::sharedWebViewInterface()->scrollWebView(1);
    } else if (sender == mUIDictionary->objectForKey("btndwn")) {
        WebViewInterface::sharedWebViewInterface()->scrollWebView(2);
    }
}

void HelpPopUpScene::OnOrientationChanged() { loadPlist(kHelpLayout, this, true); }
