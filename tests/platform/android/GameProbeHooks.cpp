// Test-only natives of bjtest.GameProbe: what is on screen inside the library, so the JVM test can see where its keys and touches led.
#include <jni.h>

#include <string>
#include <vector>

#include "QIMExtensions/QIMCommon/BaseScene.h"
#include "QIMExtensions/QIMCommon/HandSet.h"
#include "engine-additions/running_scenes.h"
#include "engine/base/values.h"
#include "engine/director/director.h"
#include "engine/director/view_metrics.h"
#include "engine/scene/control_button.h"
#include "engine/scene/label_bmfont.h"
#include "engine/scene/scene.h"
#include "game/app/ScreenFlowHandler.h"
#include "game/app/ScreenNames.h"
#include "game/table/GameWorldScene.h"
#include "platform/android/JniStrings.h"

namespace {

const char* screenName(BaseScene* layer) {
    if (layer == nullptr) return "none";
    const char* name = game_app::testing::screenClassName(layer);
    return name != nullptr ? name : "other";
}

BaseScene* topScreen() {
    const std::vector<engine::Scene*> scenes = engine::GetRunningScenes();
    return scenes.empty() ? nullptr : qim::ScreenFlowHandler::screenLayerOf(scenes.back());
}

engine::ControlButton* topButton(JNIEnv* env, jstring selector) {
    std::string name;
    BaseScene* screen = topScreen();
    if (screen == nullptr || !screen->mUIDictionary || !android_host::utf8FromJavaString(env, selector, name)) return nullptr;
    return dynamic_cast<engine::ControlButton*>(screen->mUIDictionary->objectForKey(name));
}

int amountOf(const engine::RefPtr<engine::LabelBMFont>& label) {
    return label ? std::atoi(label->getString().c_str()) : -1;
}

}  // namespace

#define PROBE_NATIVE(returns, name) extern "C" JNIEXPORT returns JNICALL Java_bjtest_GameProbe_##name

// The screens of the director's stack, bottom first, e.g. "table > pause".
PROBE_NATIVE(jstring, screens)(JNIEnv* env, jclass) {
    std::string names;
    for (engine::Scene* scene : engine::GetRunningScenes()) {
        if (!names.empty()) names += " > ";
        names += screenName(qim::ScreenFlowHandler::screenLayerOf(scene));
    }
    return android_host::javaStringFromUtf8(env, names.c_str());
}

// The selector of the focused button on the top screen, or "".
PROBE_NATIVE(jstring, focused)(JNIEnv* env, jclass) {
    BaseScene* screen = topScreen();
    std::string name;
    if (screen != nullptr && screen->mUIDictionary) {
        if (engine::Node* hovered = HandSet::FindHoverObject(screen->mUIDictionary.get())) {
            const std::vector<std::string> keys = screen->mUIDictionary->allKeysForObject(hovered);
            if (!keys.empty()) name = keys.front();
        }
    }
    return android_host::javaStringFromUtf8(env, name.c_str());
}

// Whether the top screen's button can be pressed now (on stage, visible, enabled).
PROBE_NATIVE(jboolean, canPress)(JNIEnv* env, jclass, jstring selector) {
    engine::ControlButton* button = topButton(env, selector);
    return button != nullptr && button->isRunning() && button->isEnabled() && button->isVisible() &&
                   button->hasVisibleParents()
               ? JNI_TRUE
               : JNI_FALSE;
}

// The centre of the top screen's button in surface pixels from the top left, as a host's touch
// reports it; null when there is no such button.
PROBE_NATIVE(jfloatArray, buttonOnSurface)(JNIEnv* env, jclass, jstring selector) {
    engine::ControlButton* button = topButton(env, selector);
    if (button == nullptr) return nullptr;
    const engine::Size size = button->getContentSize();
    const engine::Point centre = button->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    const engine::ViewMetrics& view = engine::ViewMetrics::shared();
    const engine::Rect& viewport = view.getViewPortRect();
    const float pixels[2] = {centre.x * view.getScaleX() + viewport.origin.x,
                             view.getFrameSize().height - (centre.y * view.getScaleY() + viewport.origin.y)};
    jfloatArray result = env->NewFloatArray(2);
    if (result != nullptr) env->SetFloatArrayRegion(result, 0, 2, pixels);
    return result;
}

// The table's credits and bet as its labels show them; -1 without a table.
PROBE_NATIVE(jint, credits)(JNIEnv*, jclass) {
    return GameWorldScene::mGameWorldScene != nullptr ? amountOf(GameWorldScene::mGameWorldScene->mCreditLabel) : -1;
}

PROBE_NATIVE(jint, bet)(JNIEnv*, jclass) {
    return GameWorldScene::mGameWorldScene != nullptr ? amountOf(GameWorldScene::mGameWorldScene->mBetLabel) : -1;
}

// What the two play buttons mean now: 11 Deal / Clear, 12 Stand / Hit, 13 Yes / No; -1 without a table.
PROBE_NATIVE(jint, buttonState)(JNIEnv*, jclass) {
    return GameWorldScene::mGameWorldScene != nullptr ? GameWorldScene::mGameWorldScene->mBtnTxtState : -1;
}

PROBE_NATIVE(jlong, framesDrawn)(JNIEnv*, jclass) {
    return static_cast<jlong>(engine::Director::shared().getTotalFrames());
}
