// The application object: the launch sequence, background and foreground, focus and advert notices, and the configuration data calls.
#include "game/app/GameApplication.h"

#include "QIMExtensions/QIMCommon/AdsInterface.h"
#include "QIMExtensions/QIMCommon/BaseScene.h"
#include "QIMExtensions/QIMCommon/ConfigurationManager.h"
#include "QIMExtensions/QIMCommon/HandSet.h"
#include "QIMExtensions/QIMCommon/QIMKeyPadHelper.h"
#include "QIMExtensions/QIMCommon/QimJniHelper.h"
#include "QIMExtensions/QIMCommon/ResourceData.h"
#include "QIMExtensions/QIMCommon/TargetResourceUtil.h"
#include "engine-additions/language_prefix.h"
#include "engine/audio/sound_engine.h"
#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/director/view_metrics.h"
#include "engine/scene/scene.h"
#include "game/app/ScreenFlowHandler.h"
#include "game/table/GameWorldScene.h"

namespace {
constexpr const char* kLogTag = "game.Application";
constexpr int kEnglish = 0;
constexpr double kFrameInterval = 0.016666666666666666;
constexpr int kScreenLayerTag = 1;
// The same number as the layer tag, but on another level: this one is carried by the scene itself,
// the other by a child inside a scene. Changing one does not call for changing the other.
constexpr int kTableSceneTag = 1;

qim::ConfigurationManager& config() { return *qim::ConfigurationManager::sharedConfigurationManager(); }

// Null both when no scene is running and when the running scene has no child with the layer tag,
// so callers have to check before they schedule anything on it.
engine::Node* runningScreenLayer() {
    engine::Scene* running = engine::Director::shared().getRunningScene();
    return running != nullptr ? running->getChildByTag(kScreenLayerTag) : nullptr;
}

// Looks at the running scene only. A table covered by another scene counts as not on top.
bool tableIsOnTop() {
    engine::Scene* running = engine::Director::shared().getRunningScene();
    return running != nullptr && running->getTag() == kTableSceneTag;
}
}  // namespace

GameApplication::~GameApplication() = default;

GameApplication* GameApplication::shared() { return dynamic_cast<GameApplication*>(engine::Application::sharedApplication()); }

// Always reports success: a missing resource folder or a first screen that could not be built only
// leaves a log line. Handset mode and the advert settings are read before the override file is
// applied, so those two steps work with the values of the numbered files.
bool GameApplication::launchFinished() {
    // 1. The view the director draws into.
    engine::ViewMetrics::shared().setAttached(true);
    // 2. The resource folder first: everything after reads from it.
    if (ResourceData* selected = TargetResourceUtil::sharedTargetResUtil()->getSelectedResourceData()) {
        engine::logDebug(kLogTag, "Resource folder %s", selected->getFolderName());
    } else {
        engine::logDebug(kLogTag, "No resource folder could be chosen; files are read from the top of the assets");
    }
    // 3. The numbered configuration files.
    config().parseConfigFile();
    // 4. Handset mode and its key map.
    HandSet::mEnabled = config().ifHandsetEnabled();
    if (HandSet::mEnabled) QIMKeyPadHelper::ReadHandSetValues();
    // 5. The language, English when the device's has no folder.
    if (!setLanguageType(getCurrentLanguage())) setLanguageType(kEnglish);
    // The fallback above is needed because a refused language may already have set its prefix.
    // With 3 and no Italian texts, the prefix is Italian and the answer false; the second call,
    // with 0, moves it to English.
    engine::logDebug(kLogTag, "Language folder %s", engine::getLanguagePrefix().c_str());
    // 6. Volumes.
    engine::SoundEngine& sound = engine::SoundEngine::shared();
    sound.setEffectsVolume(1.0f);
    sound.setBackgroundMusicVolume(1.0f);
    // 7. Frames.
    setAnimationInterval(kFrameInterval);
    // 8. Adverts.
    if (config().enableAds()) AdsInterface::sharedAdsInterface()->registerAds(config().getAdSDK());
    // 9. The host's version number, storage path and application name.
    GetConfigurationData();
    // 10. The player's override file, whose path the host's answers give.
    config().overrideQIMConfig();
    // 11. The first screen.
    if (!qim::ScreenFlowHandler::sharedScreenFlowHandler()->SetSplashScreen())
        engine::logDebug(kLogTag, "The first screen could not be built");
    // 12.
    return true;
}

void GameApplication::enteredBackground() {
    engine::Director& director = engine::Director::shared();
    director.stopAnimation();
    engine::SoundEngine& sound = engine::SoundEngine::shared();
    sound.pauseAllEffects();
    sound.pauseBackgroundMusic();
    // With a popup over the table the check fails, and the popup keeps its touch handlers.
    if (tableIsOnTop()) director.getTouchDispatcher().removeAllDelegates();
}

void GameApplication::aboutToEnterForeground() { engine::Director::shared().startAnimation(); }

void GameApplication::WindowsFocusChanged() {
    // Without a screen layer there is nothing to carry the task, so the notice is dropped, not
    // kept for later.
    engine::Node* layer = runningScreenLayer();
    if (layer == nullptr) return;
    // The task holds a plain pointer to this object, so the application must outlive any task
    // still waiting on a layer.
    layer->scheduleOnce([this](float dt) { ScheduleOnWindowsFocusChanged(dt); }, kWindowsFocusChangedTaskKey, 0);
}

void GameApplication::ScheduleOnWindowsFocusChanged(float) {
    // The flag is read when the task runs, not when the notice arrived, so a screen notice in
    // between still counts. It governs the music only; the pause popup opens over the table
    // whatever its value.
    if (mScreenOnAndUnlocked) engine::SoundEngine::shared().resumeBackgroundMusic();
    // A popup's scene never carries the table's tag, so an open popup keeps a second one away.
    if (tableIsOnTop()) qim::ScreenFlowHandler::sharedScreenFlowHandler()->SetPausePopUp();
}

void GameApplication::HandleAdFalied() {
    // The cast also turns away a layer that is not a BaseScene, and the advert notice is then
    // dropped.
    auto* layer = dynamic_cast<BaseScene*>(runningScreenLayer());
    if (layer == nullptr) return;
    // The task sits on the same layer it calls, so the screen that was running at the time of the
    // notice gets the call, even if another is on top by then.
    layer->scheduleOnce([layer](float) { layer->OnAdFailed(); }, kAdFailedTask, 0);
}

void GameApplication::SetHandsetEnabled(bool enabled) {
    engine::logDebug(kLogTag, "The host's handset switch (%s) changes nothing: the configuration decides",
                     enabled ? "on" : "off");
}

void GameApplication::GetConfigurationData() { QimJniHelper::QimJniHelper::startupEngine()->GetConfigurationData(); }

// Despite its name this stores a value: the host's answer is passed on to the configuration.
void GameApplication::getVersionNumber(const char* text) { config().setVersionNumber(text); }

void GameApplication::setSDCardPath(const char* text) { config().setSDCardPath(text); }

void GameApplication::setApplicationName(const char* text) { config().setApplicationName(text); }
