// The headless test fixture helper: a fresh, fully reset engine with a null canvas, a recording sound engine, a virtual clock and log capture.
#pragma once

#include <string>

#include "engine/audio/recording_sound_engine.h"
#include "engine/base/log.h"
#include "engine/base/message_box.h"
#include "engine/director/director.h"
#include "engine/render/null_canvas.h"

namespace engine {
class Scene;
}

namespace engine::testing {

// The virtual clock's start: 2021-01-01 00:00:00 UTC.
inline constexpr double kFixedClockStart = 1609459200.0;

// Build one per test (as a member of the test fixture). Construction and destruction both reset
// everything the engine keeps between calls: the director (scene stack, pending changes, scheduler,
// action manager, touch and key dispatchers, hooks), the caches (textures, sprite frames,
// animations, fonts), the file utilities (assets root, resource directory, name filter, popup on),
// the language prefix ("EN"), the view metrics, the message-box record, notification observers and
// the autorelease pool. It then installs the engine additions, the null canvas, a recording sound
// engine and a virtual clock starting at kFixedClockStart, sets the frame and design size to
// 1280×720 (show-all), and captures the log.
class HeadlessEngine {
public:
    explicit HeadlessEngine(const std::string& assetsRoot = "");
    ~HeadlessEngine();
    HeadlessEngine(const HeadlessEngine&) = delete;
    HeadlessEngine& operator=(const HeadlessEngine&) = delete;

    NullCanvas& canvas() { return canvas_; }
    RecordingSoundEngine& sound();
    LogCapture& log() { return log_; }
    const std::vector<ShownMessageBox>& messageBoxes() const;

    // One frame of dt (1/60 by default).
    // Inline: the simulator steps hundreds of frames a round.
    void tick(float dt = 1.0f / 60) { Director::shared().tick(dt); }
    // n frames of dt.
    void ticks(int n, float dt = 1.0f / 60);
    // Frames of 1/60 s until `seconds` have passed (rounded to the nearest frame).
    void runFor(double seconds);
    // Runs the scene and lets the change take effect.
    void runScene(Scene* scene);

    // Sets the assets root (FileUtils) — e.g. BJ_SOURCE_DIR "/assets".
    void setAssetsRoot(const std::string& folder);

    // Simulated touches in design coordinates, through the view metrics as a host would send them.
    void touchDown(float x, float y, int id = 0);
    void touchMove(float x, float y, int id = 0);
    void touchUp(float x, float y, int id = 0);
    void touchCancel(float x, float y, int id = 0);
    // Key events as the host's key-down and key-up entry points send them (4: back, 82: menu).
    void keyDown(int platformCode);
    void keyUp(int platformCode);

    // Resets everything without installing anything (the destructor's half).
    static void resetEngineState();

private:
    NullCanvas canvas_;
    LogCapture log_;
};

}  // namespace engine::testing
