// The director: scene stack with changes at the next frame, the frame loop, the game clock and shared services.
#include "engine/director/director.h"

#include <algorithm>
#include <climits>

#include "engine/actions/action_manager.h"
#include "engine/base/autorelease_pool.h"
#include "engine/base/log.h"
#include "engine/input/keypad_delegate.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/director/view_metrics.h"
#include "engine/scene/scene.h"
#include "engine/scheduler/scheduler.h"

namespace engine {
namespace {
// Keeps a stack of scenes and moves the game on one frame at a time. Scene calls change the stack
// at once but only note the rest in nextScene_, removed_ and endPending_; tick() acts on those
// after the scheduler has run and before it draws, so a scene is not torn down inside its own
// timer or action. mainLoop() works out how long the frame is and leaves the rest to tick().
// Scenes that left the stack are kept alive by removed_ until a frame has dealt with them.
constexpr const char* kLogTag = "engine.director";
// After a 3 s stall the game steps by 0.25 s instead of jumping the full 3 s.
constexpr double kMaxWallStep = 0.25;

void drawTopScene(Canvas& canvas, const std::vector<RefPtr<Scene>>& stack) {
    if (!stack.empty()) stack.back()->visit(canvas, DrawState{});
}
}  // namespace

Director& Director::shared() {
    // Never destroyed: nodes released during process exit still find their director.
    static Director* director = new Director;
    return *director;
}

namespace {
// Registered as a function, so the registration itself need not build the director during static
// initialisation.
NodeServices& directorServices() { return Director::shared(); }
// Any program that links the director has its nodes use it, from the first node on.
const bool gRegisteredAsNodeServices = (NodeServices::setProvider(&directorServices), true);
}  // namespace

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      touchDispatcher_(std::make_unique<TouchDispatcher>()) {
    // The update holds a plain pointer, so the action manager has to outlive its registration;
    // reset() registers it again for the same object.
    ActionManager* actions = actionManager_.get();
    // Actions step first in every frame, before timers and node updates.
    scheduler_->scheduleUpdate([actions](float dt) { actions->update(dt); }, actions, INT_MIN, false);
    sceneDrawer_ = drawTopScene;
}

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        logDebug(kLogTag, "runWithScene: null scene ignored");
        return;
    }
    // A scene can still be running over an empty stack: popping the last one leaves it entered
    // until the next frame.
    if (!sceneStack_.empty() || runningScene_) {
        replaceScene(scene);
        return;
    }
    pushScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        logDebug(kLogTag, "replaceScene: null scene ignored");
        return;
    }
    if (sceneStack_.empty()) {
        pushScene(scene);
        return;
    }
    // The old top may be the scene making this call, so it is only set aside. With [A, B],
    // replacing by C gives [A, C] and removed_ holds B; replacing by D before the next frame gives
    // [A, D], and C, which never entered, waits there too.
    removed_.push_back(sceneStack_.back());
    sceneStack_.back() = scene;
    nextScene_ = scene;
}

void Director::pushScene(Scene* scene) {
    if (!scene) {
        logDebug(kLogTag, "pushScene: null scene ignored");
        return;
    }
    // A new scene revives an ended director for tick(), but endNow() also stopped the animation,
    // so mainLoop() needs startAnimation() as well.
    ended_ = false;
    sceneStack_.emplace_back(scene);
    nextScene_ = scene;
}

void Director::popScene() {
    if (sceneStack_.empty()) return;
    removed_.push_back(sceneStack_.back());
    sceneStack_.pop_back();
    if (sceneStack_.empty()) {
        end();
        return;
    }
    // The scene below becomes the pending one even if it is already running, as after a push and a
    // pop in one frame.
    nextScene_ = sceneStack_.back();
}

void Director::end() { endPending_ = true; }

Scene* Director::getRunningScene() const { return runningScene_.get(); }

bool Director::hasPendingSceneChange() const { return nextScene_ || endPending_; }

bool Director::inStack(const Scene* scene) const {
    for (const auto& s : sceneStack_)
        if (s.get() == scene) return true;
    return false;
}

void Director::applyPendingChanges() {
    // An end wins over any pending scene: endNow() discards nextScene_ and empties the stack.
    if (endPending_) {
        endNow();
        return;
    }
    if (nextScene_) {
        // Taken and cleared before the callbacks run, so a scene change asked for in onExit or
        // onEnter is kept for a later frame and not wiped here.
        RefPtr<Scene> next = nextScene_;
        nextScene_ = nullptr;
        // With A running, pushing B and popping it before the frame leaves A pending: A neither
        // exits nor enters again, and B is cleaned up from removed_ below.
        if (next != runningScene_) {
            // Holds the old scene through its callbacks and past the assignment to runningScene_,
            // which may drop another reference to it.
            RefPtr<Scene> previous = runningScene_;
            if (previous) {
                previous->onExit();
                // Covered scenes keep their timers and actions (paused); scenes that left the
                // stack are done for good.
                if (!inStack(previous.get())) {
                    previous->cleanup();
                    // Cleaned up once: the leftovers below need not see it again.
                    removed_.erase(std::remove(removed_.begin(), removed_.end(), previous), removed_.end());
                }
            }
            // Set between the two scenes' callbacks: getRunningScene() gives the old scene during
            // its onExit and the new one during its onEnter.
            runningScene_ = next;
            next->onEnter();
            next->onEnterTransitionDidFinish();
        }
    }
    // Scenes that left the stack without ever being on top again (replaced while covered).
    // Most frames there are none: no swap and no walk then.
    if (removed_.empty()) return;
    // The list is walked as a local because cleanup() may lead to another scene change, which
    // would grow removed_ in the middle of the loop. A scene that was pushed again in the meantime
    // is back in the stack and is left alone.
    std::vector<RefPtr<Scene>> removed;
    removed.swap(removed_);
    for (auto& scene : removed) {
        if (scene != runningScene_ && !inStack(scene.get())) scene->cleanup();
    }
}

void Director::endNow() {
    endPending_ = false;
    nextScene_ = nullptr;
    if (runningScene_) {
        runningScene_->onExit();
        runningScene_->cleanup();
    }
    for (auto& scene : sceneStack_)
        if (scene != runningScene_) scene->cleanup();
    for (auto& scene : removed_) scene->cleanup();
    runningScene_ = nullptr;
    // The stack is emptied before its references go, so code run by a scene's destruction finds an
    // empty stack and not one half torn down.
    std::vector<RefPtr<Scene>> old;
    old.swap(sceneStack_);
    removed_.clear();
    old.clear();
    ended_ = true;
    animating_ = false;
    logDebug(kLogTag, "director ended");
    // Called last, so the handler already sees isEnded() true.
    if (endHandler_) endHandler_();
}

void Director::setAnimationInterval(double seconds) {
    if (seconds <= 0) {
        logDebug(kLogTag, "setAnimationInterval: %f is not a positive interval; kept %f", seconds, animationInterval_);
        return;
    }
    animationInterval_ = seconds;
}

void Director::startAnimation() {
    animating_ = true;
    haveLastFrame_ = false;  // no catch-up jump after a pause
}

void Director::mainLoop() {
    if (!animating_ || ended_) return;
    // The interval is the step in virtual mode and for the first wall-clock frame after a start,
    // when there is no earlier frame to measure from.
    double dt = animationInterval_;
    auto now = std::chrono::steady_clock::now();
    if (!clock_.isVirtual() && haveLastFrame_) {
        dt = std::chrono::duration<double>(now - lastFrame_).count();
        dt = std::clamp(dt, 0.0, kMaxWallStep);
    }
    // Noted in virtual mode too, so that after a switch to the wall clock the first step is
    // measured from the latest frame.
    lastFrame_ = now;
    haveLastFrame_ = true;
    tick(static_cast<float>(dt));
}

void Director::tick(float dt) {
    if (dt < 0) dt = 0;
    ++totalFrames_;
    // The clock moves before the scheduler runs, so timers and actions read this frame's time.
    clock_.advance(dt);
    if (!paused_) scheduler_->update(dt);
    // Most frames change no scene: no call then.
    if (endPending_ || nextScene_ || !removed_.empty()) applyPendingChanges();
    if (canvas_) drawScene();
    // Drained after drawing, so objects autoreleased by this frame's timers and scene callbacks
    // last until the frame is done.
    AutoreleasePool::current().drain();
}

void Director::drawScene() {
    if (!canvas_) return;
    ViewMetrics& view = ViewMetrics::shared();
    // Read anew for every frame, so a changed frame size or design resolution shows at the next
    // draw.
    FrameInfo frame;
    frame.frameSize = view.getFrameSize();
    frame.designSize = view.getDesignResolutionSize();
    frame.viewport = view.getViewPortRect();
    frame.scaleX = view.getScaleX();
    frame.scaleY = view.getScaleY();
    canvas_->beginFrame(frame);
    if (sceneDrawer_) sceneDrawer_(*canvas_, sceneStack_);
    canvas_->endFrame();
}

void Director::drawSceneOn(Canvas& canvas) {
    // Nodes find the canvas through getCanvas(), so the installed one is swapped out for the
    // drawing and not just bypassed.
    Canvas* installed = canvas_;
    canvas_ = &canvas;
    drawScene();
    canvas_ = installed;
}

Size Director::getWinSize() const { return ViewMetrics::shared().getDesignResolutionSize(); }

Size Director::getVisibleSize() const { return ViewMetrics::shared().getVisibleSize(); }

Point Director::getVisibleOrigin() const { return ViewMetrics::shared().getVisibleOrigin(); }

// Works at once, without waiting for a frame. The view metrics and the notification centre are
// separate singletons that it does not reset.
void Director::reset() {
    if (runningScene_) runningScene_->onExit();
    for (auto& scene : sceneStack_) scene->cleanup();
    for (auto& scene : removed_) scene->cleanup();
    if (runningScene_) runningScene_->cleanup();
    // These locals keep the scenes alive while the actions and input delegates that may point at
    // their nodes are dropped; only then are the scenes released.
    std::vector<RefPtr<Scene>> old;
    old.swap(sceneStack_);
    RefPtr<Scene> running = std::move(runningScene_);
    runningScene_ = nullptr;
    nextScene_ = nullptr;
    removed_.clear();
    endPending_ = false;

    actionManager_->removeAllActions();
    touchDispatcher_->removeAllDelegates();
    touchDispatcher_->setDispatchEvents(true);
    if (keypadDispatcher_) keypadDispatcher_->removeAllDelegates();
    keypadDispatcher_ = nullptr;
    old.clear();
    running = nullptr;
    AutoreleasePool::current().drain();

    // Comes after the scenes are gone, so timers they scheduled on their way out go too. It also
    // drops the action manager's update, which must be registered again or no action would ever
    // step.
    scheduler_->unscheduleAll();
    scheduler_->setTimeScale(1);
    ActionManager* actions = actionManager_.get();
    scheduler_->scheduleUpdate([actions](float dt) { actions->update(dt); }, actions, INT_MIN, false);

    canvas_ = nullptr;
    sceneDrawer_ = drawTopScene;
    endHandler_ = nullptr;
    clock_.useWallClock();
    animationInterval_ = 1.0 / 60;
    animating_ = true;
    paused_ = false;
    ended_ = false;
    totalFrames_ = 0;
    haveLastFrame_ = false;
}

}  // namespace engine
