// The front door: each host call turned into one call of the application object, the director or the input path.
#include "game/app/GameFrontDoor.h"

#include <memory>

#include "QIMExtensions/QIMCommon/AdsInterface.h"
#include "QIMExtensions/QIMCommon/BaseScene.h"
#include "QIMExtensions/QIMCommon/ConfigurationManager.h"
#include "QIMExtensions/QIMCommon/HandSet.h"
#include "QIMExtensions/QIMCommon/QIMKeyPadHelper.h"
#include "QIMExtensions/QIMCommon/QIMTargetResolve.h"
#include "QIMExtensions/QIMCommon/TargetResourceUtil.h"
#include "QIMExtensions/QIMCommon/Textbox/TextCache.h"
#include "engine-additions/engine_additions.h"
#include "engine-additions/key_dispatcher.h"
#include "engine-additions/running_scenes.h"
#include "engine/base/autorelease_pool.h"
#include "engine/base/log.h"
#include "engine/cache/sprite_frame_cache.h"
#include "engine/cache/texture_cache.h"
#include "engine/director/director.h"
#include "engine/director/notification_center.h"
#include "engine/director/view_metrics.h"
#include "engine/scene/scene.h"
#include "game/app/GameAppTesting.h"
#include "game/app/GameApplication.h"
#include "game/app/ScreenFlowHandler.h"
#include "game/screens/GameLoadingScene.h"
#include "game/screens/HelpPopUpScene.h"
#include "game/table/Rules.h"

namespace game_app {

namespace {
constexpr const char* kLogTag = "game.FrontDoor";
// Observers register under this exact text, so it has to change together with them.
constexpr const char* kComeToForeground = "event_come_to_foreground";

// The application object lives until the process ends (a headless run may start the game again).
std::unique_ptr<GameApplication>& application() {
    // Created empty on first use and returned by reference, so surfaceCreated can fill it and
    // resetGame can empty it. An empty pointer is what marks the game as not launched.
    static std::unique_ptr<GameApplication> app;
    return app;
}
// What the host said before the launch, handed to the application when it exists.
bool& pendingScreenOnAndUnlocked() {
    // Starts as false, so if the host never reports the screen as on and unlocked, the focus
    // notice does not bring the music back.
    static bool value = false;
    return value;
}

// The application, or null after a log line naming the call that came too early or too late.
GameApplication* launchedApplication(const char* call) {
    GameApplication* app = application().get();
    if (app == nullptr) {
        engine::logDebug(kLogTag, "%s before the first surfaceCreated: ignored", call);
        return nullptr;
    }
    // The application object is still there after the game has ended, so the null check alone
    // would let late calls through to a finished director.
    if (engine::Director::shared().isEnded()) {
        engine::logDebug(kLogTag, "%s after the game ended: ignored", call);
        return nullptr;
    }
    return app;
}

// Touch arrays from the host: a negative count or a missing array is refused whole.
bool touchesUsable(const char* call, int count, const int ids[], const float xs[], const float ys[]) {
    // False does not always mean an error. A count of 0 is turned away without a log line, even
    // with null arrays, since there is nothing to forward; a count of -1, or of 2 with no ys, is
    // logged and refused. Callers therefore pass on only counts of 1 or more.
    if (launchedApplication(call) == nullptr) return false;
    if (count < 0 || (count > 0 && (ids == nullptr || xs == nullptr || ys == nullptr))) {
        engine::logDebug(kLogTag, "%s: %d touches with a missing array: ignored", call, count);
        return false;
    }
    return count > 0;
}
}  // namespace

// Needs no application object, so it works before the launch. The language folder is chosen once,
// during the launch, so a value set later does not choose it again.
void setDeviceLanguage(int language) { engine::Application::setDeviceLanguage(language); }

void surfaceCreated(int widthPixels, int heightPixels) {
    // Tested before the size, so a surface that comes back takes this branch whatever its
    // dimensions; they are logged and the frame size stays as it was.
    if (application()) {
        // The surface came back after the graphics were lost: pictures are made again from their
        // files at their next draw; the game keeps its state.
        engine::logDebug(kLogTag, "The surface was created again (%dx%d): graphics restored", widthPixels, heightPixels);
        engine::NotificationCenter::shared().postNotification(kComeToForeground);
        return;
    }
    // No application is made here, so the next call gets another chance: 0x1080 is ignored, and a
    // following 1920x1080 launches.
    if (widthPixels <= 0 || heightPixels <= 0) {
        engine::logDebug(kLogTag, "surfaceCreated(%d, %d): not a surface size; the launch waits for a real one",
                         widthPixels, heightPixels);
        return;
    }
    // What the engine needs from the game before anything is read, once.
    engine::installEngineAdditions();
    QIMKeyPadHelper::InstallKeyMapper();
    // Has to come before run(), because the launch attaches the view and builds the first screen.
    engine::ViewMetrics::shared().setFrameSize(float(widthPixels), float(heightPixels));
    // The object is stored before it runs, so anything that comes back through the front door
    // during the launch already finds it.
    application() = std::make_unique<GameApplication>();
    // Copied before run() so that the launch starts with the host's last word on the screen. Later
    // notices go straight to the object.
    application()->mScreenOnAndUnlocked = pendingScreenOnAndUnlocked();
    application()->run();
}

// The object exists a little before its run is recorded, so both are asked. The end of the game is
// not considered here; hasEnded answers that.
bool isLaunched() { return application() && application()->hasRun(); }

void drawFrame() {
    if (launchedApplication("drawFrame") == nullptr) return;
    engine::Director::shared().mainLoop();
}

void pause() {
    if (GameApplication* app = launchedApplication("pause")) app->enteredBackground();
}

void resume() {
    if (GameApplication* app = launchedApplication("resume")) app->aboutToEnterForeground();
}

void windowFocusChanged() {
    if (GameApplication* app = launchedApplication("windowFocusChanged")) app->WindowsFocusChanged();
}

void screenOnAndUnlocked(bool onAndUnlocked) {
    // Remembered even without an application, and with no log line, since the host may well report
    // this before the first surface.
    pendingScreenOnAndUnlocked() = onAndUnlocked;
    if (application()) application()->isScreenOnAndUnlocked(onAndUnlocked);
}

void handsetEnabled(bool enabled) {
    if (application()) {
        application()->SetHandsetEnabled(enabled);
    } else {
        engine::logDebug(kLogTag, "handsetEnabled(%s) changes nothing: the configuration decides", enabled ? "true" : "false");
    }
}

void helpPageReady() {
    if (launchedApplication("helpPageReady") == nullptr) return;
    // Goes through the running scenes instead of the top one alone, and stops at the first help
    // popup. If the popup was closed before its page was ready, none is found and nothing happens.
    for (engine::Scene* scene : engine::GetRunningScenes()) {
        if (auto* help = dynamic_cast<HelpPopUpScene*>(qim::ScreenFlowHandler::screenLayerOf(scene))) {
            help->setKeypadEnabled(true);
            help->setTouchEnabled(true);
            return;
        }
    }
}

void interstitialAdFailed() {
    if (GameApplication* app = launchedApplication("interstitialAdFailed")) app->HandleAdFalied();
}

bool keyDown(int platformCode) {
    // False stands for an ignored call as well as for the dispatcher's own answer, so the host
    // cannot tell the two apart.
    if (launchedApplication("keyDown") == nullptr) return false;
    return engine::KeyDispatcher::shared().keyDown(platformCode);
}

bool keyUp(int platformCode) {
    if (launchedApplication("keyUp") == nullptr) return false;
    return engine::KeyDispatcher::shared().keyUp(platformCode);
}

void touchesBegin(int count, const int ids[], const float xs[], const float ys[]) {
    if (touchesUsable("touchesBegin", count, ids, xs, ys)) engine::ViewMetrics::shared().handleTouchesBegin(count, ids, xs, ys);
}

void touchesMove(int count, const int ids[], const float xs[], const float ys[]) {
    if (touchesUsable("touchesMove", count, ids, xs, ys)) engine::ViewMetrics::shared().handleTouchesMove(count, ids, xs, ys);
}

void touchesEnd(int count, const int ids[], const float xs[], const float ys[]) {
    if (touchesUsable("touchesEnd", count, ids, xs, ys)) engine::ViewMetrics::shared().handleTouchesEnd(count, ids, xs, ys);
}

void touchesCancel(int count, const int ids[], const float xs[], const float ys[]) {
    if (touchesUsable("touchesCancel", count, ids, xs, ys)) engine::ViewMetrics::shared().handleTouchesCancel(count, ids, xs, ys);
}

bool hasEnded() { return engine::Director::shared().isEnded(); }

// Works from the users down to what they use: the director's scenes and the screen flow go first,
// then the frames and textures they drew with, and the pool is drained last to free what the
// earlier steps left in it. The application object stays, so until resetGame drops it a new
// surfaceCreated only restores graphics.
void shutDown() {
    engine::Director& director = engine::Director::shared();
    // Cleared first, so that resetting the director cannot call the handler.
    director.setEndHandler(nullptr);
    director.reset();
    qim::ScreenFlowHandler::sharedScreenFlowHandler()->reset();
    engine::SpriteFrameCache::shared().removeAll();
    engine::TextureCache::shared().removeAllTextures();
    engine::AutoreleasePool::current().drain();
}

namespace testing {

void resetGame() {
    // This is what makes the next surfaceCreated take the launch path instead of the restore path.
    application().reset();
    pendingScreenOnAndUnlocked() = false;
    // The host's language is forgotten too, so it has to be set again before the next launch if it
    // is not 0.
    engine::Application::setDeviceLanguage(0);
    qim::ScreenFlowHandler::sharedScreenFlowHandler()->reset();
    qim::ConfigurationManager::sharedConfigurationManager()->restoreDefaults();
    TargetResourceUtil::discardShared();
    QIMTargetResolve::discardShared();
    AdsInterface::sharedAdsInterface()->resetForTests();
    HandSet::mEnabled = false;
    QIMKeyPadHelper::resetForTesting();
    qim::resetTextCachesForTesting();
    Rules::ResetForTesting();
    // From here on these are static members, which outlive the scenes that use them and would
    // carry the last game's values into the next.
    GameLoadingScene::mLoadPercentage = 0;
    BaseScene::m_mute = false;
    HelpPopUpScene::mViewPoint = engine::Point();
    HelpPopUpScene::mViewSize = engine::Size();
}

}  // namespace testing

}  // namespace game_app
