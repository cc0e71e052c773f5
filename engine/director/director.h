// The director: the scene stack, the frame loop (wall clock for hosts, tick(dt) for tests), the game clock and the engine's shared services.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/ref_ptr.h"
#include "engine/director/clock.h"
#include "engine/render/canvas.h"
#include "engine/scene/node_services.h"

namespace engine {

class ActionManager;
class KeypadDispatcherHook;
class Scene;
class Scheduler;
class TouchDispatcher;

// The stack changes at once (so GetRunningScenes and getSceneStack show a pushed scene right
// away); the running scene — the one that has entered and gets touches, keys, timers and
// actions — changes at the next frame.
//
// One frame (tick(dt)):
//   1. the clock advances by dt;
//   2. the scheduler runs (the action manager is its first per-frame update, so actions step
//      before timers and node updates);
//   3. a pending scene change (run, replace, push, pop, end) takes effect;
//   4. the scene stack is drawn through the canvas (by default only the top scene; engine-additions
//      installs a drawer that draws every stacked scene bottom to top);
//   5. the autorelease pool is drained.
// Scene changes asked for at any time therefore take effect at the next frame. A covered scene
// gets onExit (its timers and actions pause; its layers leave the touch and key dispatchers) and
// onEnter again when it is on top once more. A replaced or popped scene gets onExit and cleanup.
// The director is the nodes' NodeServices: every node schedules, runs actions and registers for
// input through it.
class Director final : public NodeServices {
public:
    static Director& shared();
    static Director* sharedDirector() { return &shared(); }

    // --- scenes ---
    void runWithScene(Scene* scene);   // the first scene; like replaceScene when one runs
    void replaceScene(Scene* scene);   // swaps the top of the stack
    void pushScene(Scene* scene);
    void popScene();                   // popping the last scene ends the director
    // Ends at the next frame: every scene exits and is cleaned up, the end handler runs and
    // frames stop.
    void end();
    bool isEnded() const { return ended_; }
    // Runs when end() takes effect (hosts close their window).
    void setEndHandler(std::function<void()> handler) { endHandler_ = std::move(handler); }

    // The scene that runs: the top of the stack once the last change has taken effect (null
    // before the first frame after runWithScene).
    Scene* getRunningScene() const;
    // Bottom first; changes at once.
    const std::vector<RefPtr<Scene>>& getSceneStack() const { return sceneStack_; }
    bool hasPendingSceneChange() const;

    // --- frames ---
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return animationInterval_; }
    void stopAnimation() { animating_ = false; }
    void startAnimation();
    bool isAnimating() const { return animating_; }
    // Pauses game time: frames are drawn but the scheduler does not run.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    // Hosts call this once per frame. In wall-clock mode dt is the wall time since the last call
    // (at most 0.25 s); in virtual-clock mode dt is the animation interval, so runs replay exactly.
    // Does nothing while the animation is stopped or after end().
    void mainLoop();
    // One frame of dt seconds (tests, the simulator). Runs even while the animation is stopped.
    void tick(float dt);
    uint64_t getTotalFrames() const { return totalFrames_; }

    // --- time ---
    GameClock& clock() { return clock_; }
    // Seconds since the epoch on the game clock, and its whole seconds (the shuffle's seed).
    double clockSeconds() const { return clock_.now(); }
    int64_t clockWholeSeconds() const { return clock_.wholeSeconds(); }

    // --- services ---
    Scheduler& getScheduler() override { return *scheduler_; }
    ActionManager& getActionManager() override { return *actionManager_; }
    TouchDispatcher& getTouchDispatcher() override { return *touchDispatcher_; }
    // The key dispatcher installed by engine-additions, or null.
    KeypadDispatcherHook* getKeypadDispatcher() const override { return keypadDispatcher_; }
    void setKeypadDispatcher(KeypadDispatcherHook* dispatcher) { keypadDispatcher_ = dispatcher; }

    // The canvas frames are drawn on (not owned); null draws nothing.
    void setCanvas(Canvas* canvas) { canvas_ = canvas; }
    Canvas* getCanvas() const override { return canvas_; }
    // How the scene stack is drawn each frame, between the canvas's beginFrame and endFrame.
    using SceneDrawer = std::function<void(Canvas&, const std::vector<RefPtr<Scene>>&)>;
    void setSceneDrawer(SceneDrawer drawer) { sceneDrawer_ = std::move(drawer); }
    // Draws one frame of the current stack without running time (hosts redraw after a resize).
    void drawScene();
    // Draws that frame on another canvas (an offscreen picture, a benchmark's window); the
    // installed canvas stays, and is the one nodes see again afterwards.
    void drawSceneOn(Canvas& canvas);

    // The design area's size (the design resolution, or the frame when none is set).
    Size getWinSize() const override;
    Size getVisibleSize() const;
    Point getVisibleOrigin() const;

    // Drops every scene (with exit and cleanup), pending changes, timers, actions, dispatcher
    // registrations and the hooks, and returns to the start state with the given clock. Tests
    // use it through the headless fixture.
    void reset();

private:
    Director();
    void applyPendingChanges();
    void endNow();
    bool inStack(const Scene* scene) const;

    std::vector<RefPtr<Scene>> sceneStack_;
    RefPtr<Scene> runningScene_;
    RefPtr<Scene> nextScene_;
    std::vector<RefPtr<Scene>> removed_;  // left the stack; cleaned up at the next frame
    bool endPending_ = false;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<TouchDispatcher> touchDispatcher_;
    KeypadDispatcherHook* keypadDispatcher_ = nullptr;
    Canvas* canvas_ = nullptr;
    SceneDrawer sceneDrawer_;
    std::function<void()> endHandler_;
    GameClock clock_;
    double animationInterval_ = 1.0 / 60;
    bool animating_ = true;
    bool paused_ = false;
    bool ended_ = false;
    uint64_t totalFrames_ = 0;
    std::chrono::steady_clock::time_point lastFrame_;
    bool haveLastFrame_ = false;
};

}  // namespace engine
