// The whole game headless, started from the front door as a host starts it: null canvas, recording sound, virtual clock and the recording host's answers.
//
//     HeadlessGame game;                      // launched on assets/, 1280x720, English
//     game.runFor(2.0);                       // the loading screen's 100 frames and more
//     game.screen<MainMenuScene>();           // the main menu is on top
//     game.press("btnplay");                  // a touch on its play button
//     game.key(4);                            // the back key down and up, through the front door
//
// One HeadlessGame (or HeadlessTable) at a time per process: it owns the engine's and the game's
// shared state while it lives, and resets all of it when it starts and when it goes.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/RecordingHost.h"
#include "platform/headless/headless_engine.h"

class BaseScene;
namespace engine {
class ControlButton;
class Scene;
}  // namespace engine

class HeadlessGame {
public:
    struct Options {
        // The folder that holds the Resource… folders; the host reports those folders' names, ordered for
        // the surface as every host of ours orders them (QIMCommon/ResourceFolderOrder.h).
        std::string assetsRoot = BJ_GAME_ASSETS_DIR;
        // The surface in pixels.
        int width = 1280;
        int height = 720;
        // The device language the host reports (0 English … 6 Russian).
        int deviceLanguage = 0;
        double clockStart = engine::testing::kFixedClockStart;
        // Whether the host reports the screen on and unlocked before the launch.
        bool screenOnAndUnlocked = true;
        // Whether the constructor launches (surfaceCreated); otherwise call launch().
        bool launch = true;
        // Whether frames are drawn on the null canvas.
        bool draw = true;
        // Runs after the reset and before the launch (a test changes the host's answers here).
        std::function<void()> beforeLaunch;
    };

    HeadlessGame();
    explicit HeadlessGame(const Options& options);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // surfaceCreated with the options' size.
    void launch();
    engine::testing::HeadlessEngine& engine() { return *engine_; }
    recording_host::Host& host() { return recording_host::host(); }

    // --- time: frames through the front door's drawFrame (1/60 s each once launched) ---
    void tick();
    void runFor(double seconds);
    // Steps frames until the predicate holds, at most `maxSeconds`; true when it held.
    template <class Predicate>
    bool runUntil(Predicate done, double maxSeconds = 10) {
        for (long frame = 0; frame <= static_cast<long>(maxSeconds * 60); ++frame) {
            if (done()) return true;
            tick();
        }
        return done();
    }

    // --- what is shown ---
    // The director's stack, bottom first, and its top scene's screen layer (tag 1).
    std::vector<engine::Scene*> scenes() const;
    BaseScene* topScreen() const;
    template <class Screen>
    Screen* screen() const {
        return dynamic_cast<Screen*>(topScreen());
    }
    // The top screen's button under that selector, or null.
    engine::ControlButton* button(const std::string& selector) const;
    // Whether a touch on it now would press it: running, shown (with every parent) and enabled.
    bool canPress(const std::string& selector) const;
    // Where the button's centre is in surface pixels (origin top left).
    void buttonCentrePixels(const std::string& selector, float* x, float* y) const;

    // --- the player's hands, through the front door ---
    // A touch down and up on the top screen's button; false (and no touch) when it cannot be pressed.
    bool press(const std::string& selector);
    void touchDownPixels(float x, float y, int id = 0);
    void touchUpPixels(float x, float y, int id = 0);
    // A platform key code down, then up.
    void key(int platformCode);

    // Resets everything the game keeps between launches (done on construction and destruction).
    static void resetGameState();

private:
    Options options_;
    std::optional<engine::testing::HeadlessEngine> engine_;
};
