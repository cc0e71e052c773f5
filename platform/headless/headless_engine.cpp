// The headless fixture helper: resets every piece of engine state and installs the test doubles.
#include "platform/headless/headless_engine.h"

#include <cmath>
#include <memory>

#include "engine-additions/engine_additions.h"
#include "engine-additions/key_dispatcher.h"
#include "engine-additions/language_prefix.h"
#include "engine/actions/action_manager.h"
#include "engine/audio/sound_engine.h"
#include "engine/base/autorelease_pool.h"
#include "engine/cache/animation_cache.h"
#include "engine/cache/sprite_frame_cache.h"
#include "engine/cache/texture_cache.h"
#include "engine/director/director.h"
#include "engine/director/notification_center.h"
#include "engine/director/view_metrics.h"
#include "engine/io/file_utils.h"
#include "engine/scene/bmfont_configuration.h"
#include "engine/render/font_metrics.h"
#include "engine/scene/scene.h"

namespace engine::testing {

// The director goes first, so the running scene is dropped before the caches, the view and the
// sound engine it uses. The pool is drained last, to release what the earlier steps left in it.
void HeadlessEngine::resetEngineState() {
    Director& director = Director::shared();
    director.reset();
    KeyDispatcher::shared().reset();
    NotificationCenter::shared().removeAll();
    SpriteFrameCache::shared().removeAll();
    AnimationCache::shared().removeAll();
    BMFontConfiguration::purgeCache();
    TextureCache::shared().removeAllTextures();
    FileUtils::shared().reset();
    resetLanguagePrefix();
    ViewMetrics::shared().reset();
    setMessageBoxHandler(nullptr);
    clearShownMessageBoxes();
    setFontMetrics(nullptr);
    SoundEngine::setShared(nullptr);
    AutoreleasePool::current().drain();
}

// The reset must come before the installing, or it would wipe out the doubles. The director is
// given a plain pointer to canvas_, so this object has to outlive every frame drawn on it.
HeadlessEngine::HeadlessEngine(const std::string& assetsRoot) {
    resetEngineState();
    installEngineAdditions();
    Director& director = Director::shared();
    director.setCanvas(&canvas_);
    director.clock().useVirtualClock(kFixedClockStart);
    SoundEngine::setShared(std::make_unique<RecordingSoundEngine>());
    ViewMetrics::shared().setFrameSize(1280, 720);
    ViewMetrics::shared().setDesignResolutionSize(1280, 720, ResolutionPolicy::ShowAll);
    // With an empty root the file utilities stay as the reset left them, and setAssetsRoot can set
    // one later.
    if (!assetsRoot.empty()) FileUtils::shared().setAssetsRoot(assetsRoot);
}

// The body runs before the members are destroyed, so the canvas and the log capture still exist
// while the engine is taken down.
HeadlessEngine::~HeadlessEngine() { resetEngineState(); }

// The reference is good only until another sound engine is installed, so ask again after a change.
// A replaced engine takes its recordings with it.
RecordingSoundEngine& HeadlessEngine::sound() {
    // The fixture installed a recording engine; a test that installs another gets a fresh one here.
    auto* recording = dynamic_cast<RecordingSoundEngine*>(&SoundEngine::shared());
    if (!recording) {
        SoundEngine::setShared(std::make_unique<RecordingSoundEngine>());
        recording = dynamic_cast<RecordingSoundEngine*>(&SoundEngine::shared());
    }
    return *recording;
}

const std::vector<ShownMessageBox>& HeadlessEngine::messageBoxes() const { return shownMessageBoxes(); }

void HeadlessEngine::ticks(int n, float dt) {
    for (int i = 0; i < n; ++i) Director::shared().tick(dt);
}

void HeadlessEngine::runFor(double seconds) {
    // Rounding keeps 0.85 seconds at 51 frames even if the product lands just under 51. Less than
    // half a frame, such as 0.005 seconds, runs none.
    long frames = std::lround(seconds * 60.0);
    for (long i = 0; i < frames; ++i) Director::shared().tick(1.0f / 60);
}

void HeadlessEngine::runScene(Scene* scene) {
    Director::shared().runWithScene(scene);
    // The director takes up a new scene during a tick, and a dt of 0 does this without using any
    // game time.
    Director::shared().tick(0);
}

void HeadlessEngine::setAssetsRoot(const std::string& folder) { FileUtils::shared().setAssetsRoot(folder); }

namespace {
// Design coordinates back to window pixels, as a host would report them.
void toWindow(float x, float y, float* wx, float* wy) {
    // Design y counts up from the bottom and window y counts down from the top, hence the
    // subtraction from the frame height. At 1280x720 with scale 1 and no offset, (100, 200)
    // becomes (100, 520).
    ViewMetrics& view = ViewMetrics::shared();
    const Rect& port = view.getViewPortRect();
    *wx = x * view.getScaleX() + port.origin.x;
    *wy = view.getFrameSize().height - (y * view.getScaleY() + port.origin.y);
}

// One touch, given in design points, sent through the view as the host would send it.
void sendTouch(void (ViewMetrics::*phase)(int, const int[], const float[], const float[]), float x, float y, int id) {
    // The view takes arrays, so the addresses of these single values and of id are passed as
    // arrays of length 1. The phase parameter lets all four touch methods share this code.
    float wx, wy;
    toWindow(x, y, &wx, &wy);
    (ViewMetrics::shared().*phase)(1, &id, &wx, &wy);
}
}  // namespace

// Use the same id for the down, the moves and the up of one finger, since nothing else ties them
// together.
void HeadlessEngine::touchDown(float x, float y, int id) { sendTouch(&ViewMetrics::handleTouchesBegin, x, y, id); }

void HeadlessEngine::touchMove(float x, float y, int id) { sendTouch(&ViewMetrics::handleTouchesMove, x, y, id); }

void HeadlessEngine::touchUp(float x, float y, int id) { sendTouch(&ViewMetrics::handleTouchesEnd, x, y, id); }

void HeadlessEngine::touchCancel(float x, float y, int id) { sendTouch(&ViewMetrics::handleTouchesCancel, x, y, id); }

// Keys have no position, so they go straight to the dispatcher and skip the view. A full press
// needs keyUp as well.
void HeadlessEngine::keyDown(int platformCode) { KeyDispatcher::shared().keyDown(platformCode); }

void HeadlessEngine::keyUp(int platformCode) { KeyDispatcher::shared().keyUp(platformCode); }

}  // namespace engine::testing
