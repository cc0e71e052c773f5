// The screen base: initialisation, clean-up, the default hooks and key handling, and the ready-made button handlers.
#include "QIMExtensions/QIMCommon/BaseScene.h"

#include "QIMExtensions/QIMCommon/EKeyType.h"
#include "QIMExtensions/QIMCommon/HandSet.h"
#include "engine/director/director.h"

// Gives a screen its life cycle and its default input handling. create() runs init(), which turns
// the keypad on and leaves the node tables null for the layout loader to fill. Released keys then
// act through HandSet on the buttons held in mUIDictionary, and a touch moves the same focus. Mute
// and orientation are static, so they carry over from one screen to the next.
bool BaseScene::m_mute = false;
int BaseScene::m_CurrentOrientation = 2;

BaseScene::BaseScene() = default;

BaseScene* BaseScene::create() {
    auto* scene = new BaseScene();
    // The new object starts with one reference. A failed init gives it back here; success leaves
    // it to the autorelease pool, so a caller that keeps the scene must retain it or add it to a
    // parent.
    if (!scene->init()) {
        scene->release();
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

bool BaseScene::init() {
    if (!engine::Layer::init()) return false;
    setKeypadEnabled(true);
    mLoadedNodes = nullptr;
    mUIDictionary = nullptr;
    mOrientationChanged = false;
    return true;
}

BaseScene::~BaseScene() {
    if (mUIDictionary) mUIDictionary->removeAllObjects();
    mUIDictionary = nullptr;
}

void BaseScene::SetCCControlButtonSelector(engine::ControlButton*, const std::string&) {}

void BaseScene::GetUIReference(engine::Node*, const std::string&) {}

void BaseScene::GetUIReference(const std::string&, float, float, float, float) {}

void BaseScene::OnXmlUILoaded() {}

void BaseScene::keyClicked(int key, bool released) {
    // Keys act when they come up.
    if (!released) return;
    switch (key) {
        case kTypeLeftDpadClicked: HandSet::SetHighLightOn(mUIDictionary, kTabTypeLeft); break;
        case kTypeRightDpadClicked: HandSet::SetHighLightOn(mUIDictionary, kTabTypeRight); break;
        case kTypeUpDpadClicked: HandSet::SetHighLightOn(mUIDictionary, kTabTypeUp); break;
        case kTypeDownDpadClicked: HandSet::SetHighLightOn(mUIDictionary, kTabTypeDown); break;
        case kTypeYClicked:
        case kTypeJoyYClicked: HandSet::SetClickOnHoveredButton(mUIDictionary); break;
        default: break;
    }
}

void BaseScene::cleanUpScene() {
    // Only the tree is emptied: mLoadedNodes and mUIDictionary keep their references to the nodes.
    removeAllChildrenWithCleanup(true);
    setKeypadEnabled(false);
    setTouchEnabled(false);
}

void BaseScene::OnOrientationChanged() { mOrientationChanged = false; }

void BaseScene::OnAdFailed() {}

void BaseScene::SetSceneOrientation(int orientation) {
    // Starting from 2, a code of 1 is stored and marks a relayout; a repeated 1 stops here.
    if (orientation == m_CurrentOrientation) return;
    m_CurrentOrientation = orientation;
    mOrientationChanged = true;
}

void BaseScene::didAccelerate(const engine::Acceleration&) {}

void BaseScene::OnExitButtonClicked(engine::Ref*, engine::ControlEvent) { engine::Director::shared().end(); }

void BaseScene::EnableHoverOnTouch(engine::Ref* sender, engine::ControlEvent) {
    // The old focus is cleared first, so the reset cannot undo the new one.
    HandSet::ResetHover(mUIDictionary);
    HandSet::SetHoverOn(dynamic_cast<engine::Node*>(sender), nullptr);
}
