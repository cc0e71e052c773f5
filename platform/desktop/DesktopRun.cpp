// The desktop main loop: window events, input, scripted steps, one director frame, screenshot, present, pacing.
#include "platform/desktop/DesktopRun.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <system_error>

#include <time.h>

#include <SDL.h>

#include "engine/audio/sdl_sound_engine.h"
#include "engine/audio/sound_engine.h"
#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/director/view_metrics.h"
#include "engine/io/file_utils.h"
#include "engine/render/sdl_damage_canvas.h"
#include "engine/render/sdl_patch_cache.h"
#include "engine/render/sdl_canvas.h"
#include "engine/render/sdl_font_library.h"
#include "game/app/GameFrontDoor.h"
#include "platform/desktop/DesktopHostNotices.h"
#include "platform/desktop/DesktopInput.h"
#include "platform/desktop/DesktopInputRouter.h"
#include "platform/desktop/DesktopLaunch.h"
#include "platform/desktop/DesktopScript.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/FramePacer.h"
#include "platform/desktop/HelpPageView.h"

namespace desktop_host {

namespace {

constexpr const char* kLogTag = "desktop.Run";
constexpr const char* kWindowTitle = "Blackjack";
// Scripted steps and the screenshot are due once their time is reached to within this much (far
// less than a frame), so that N frames of 1/60 s summed in floating point reach N/60.
constexpr double kDueSlack = 1e-4;

// Turns one scripted input step into the SDL event a player's hand would make, so it takes the
// same way through the router as real input.
void pushScriptedInput(const ScriptStep& step, Uint32 windowId) {
    SDL_Event event;
    SDL_zero(event);
    switch (step.kind) {
        case ScriptStep::Kind::MouseDown:
        case ScriptStep::Kind::MouseUp:
            event.type = step.kind == ScriptStep::Kind::MouseDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            event.button.windowID = windowId;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = step.kind == ScriptStep::Kind::MouseDown ? SDL_PRESSED : SDL_RELEASED;
            event.button.clicks = 1;
            event.button.x = step.x;
            event.button.y = step.y;
            break;
        case ScriptStep::Kind::MouseMove:
            event.type = SDL_MOUSEMOTION;
            event.motion.windowID = windowId;
            event.motion.state = SDL_BUTTON_LMASK;
            event.motion.x = step.x;
            event.motion.y = step.y;
            break;
        case ScriptStep::Kind::KeyDown:
        case ScriptStep::Kind::KeyUp:
            event.type = step.kind == ScriptStep::Kind::KeyDown ? SDL_KEYDOWN : SDL_KEYUP;
            event.key.windowID = windowId;
            event.key.state = step.kind == ScriptStep::Kind::KeyDown ? SDL_PRESSED : SDL_RELEASED;
            event.key.keysym.sym = step.key;
            event.key.keysym.scancode = SDL_GetScancodeFromKey(step.key);
            break;
        case ScriptStep::Kind::PadDown:
        case ScriptStep::Kind::PadUp:
            event.type = step.kind == ScriptStep::Kind::PadDown ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
            event.cbutton.which = 0;
            event.cbutton.button = Uint8(step.button);
            event.cbutton.state = step.kind == ScriptStep::Kind::PadDown ? SDL_PRESSED : SDL_RELEASED;
            break;
        case ScriptStep::Kind::Wheel:
            event.type = SDL_MOUSEWHEEL;
            event.wheel.windowID = windowId;
            event.wheel.y = step.y;
            event.wheel.preciseY = float(step.y);
            event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
            break;
        case ScriptStep::Kind::Minimise:
        case ScriptStep::Kind::Restore:
        case ScriptStep::Kind::FocusLost:
        case ScriptStep::Kind::FocusGained:
            // What the window system reports when the player minimises the window and brings it back,
            // or clicks into another window and back into this one.
            event.type = SDL_WINDOWEVENT;
            event.window.windowID = windowId;
            event.window.event = step.kind == ScriptStep::Kind::Minimise    ? SDL_WINDOWEVENT_MINIMIZED
                                 : step.kind == ScriptStep::Kind::Restore   ? SDL_WINDOWEVENT_RESTORED
                                 : step.kind == ScriptStep::Kind::FocusLost ? SDL_WINDOWEVENT_FOCUS_LOST
                                                                            : SDL_WINDOWEVENT_FOCUS_GAINED;
            break;
        case ScriptStep::Kind::Screenshot:
        case ScriptStep::Kind::Resize:
        case ScriptStep::Kind::Quit:
            return;
    }
    if (SDL_PushEvent(&event) < 0) engine::logDebug(kLogTag, "A scripted event was lost: %s", SDL_GetError());
}

// Everything a frame loop works with, torn down in reverse order: the game's scenes and pictures
// before the canvas, the canvas before the renderer, the sound engine before SDL stops.
class DesktopSession {
public:
    DesktopSession(const DesktopOptions& options, RunEnd end) : options_(options), end_(end) {}
    ~DesktopSession() { shutDown(); }
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    RunResult run();

private:
    bool start(RunResult& result);
    void updateGeometry();
    void handleEvents();
    void handleWindowEvent(const SDL_WindowEvent& event);
    // Draws the frame the director just stepped through the SDL canvas, with the help view over it,
    // unless both are the same as on screen; true when it was drawn (and should be presented, only
    // `presentOnly_` when that is set).
    bool drawIfChanged(bool screenshotDue);
    // The window's own keys and the help view's mouse and keys; true when the game must not see the event.
    bool handleWindowInput(const SDL_Event& event);
    void shutDown();

    const DesktopOptions& options_;
    const RunEnd end_;
    DesktopWindow window_;
    std::unique_ptr<engine::SdlCanvas> canvas_;
    // The director steps every frame into the damage canvas; only a changed frame is drawn again,
    // and on a window that keeps its picture only where it changed (the focused button pulses
    // forever: redrawing the whole window for it would keep a core busy).
    std::unique_ptr<engine::DamageCanvas> damage_;
    uint64_t damagedFrames_ = 0;
    engine::SdlSoundEngine* sound_ = nullptr;  // the shared sound engine, while this session runs
    bool redrawNeeded_ = true;  // the window was exposed, resized or restored
    bool helpShown_ = false;    // the help view was drawn over the picture on screen
    std::optional<SDL_Rect> presentOnly_;
    // The parts of the window's picture drawn before, copied back when drawn the same way again.
    engine::SdlPatchCache patches_;
    // The web view the help popup opens; drawn over the game's frame.
    HelpPageView helpView_;
    DesktopInputRouter input_;
    FramePacer pacer_;
    std::optional<InputScript> script_;
    bool running_ = true;
    bool minimised_ = false;
    bool launched_ = false;
    // Seconds since the first frame: with a virtual clock, frames times the frame interval (so a
    // run replays exactly, and time goes on while the window is minimised and the game stands
    // still); with the wall clock, wall time.
    double elapsedSeconds() const;
    double virtualElapsed_ = 0;
    std::chrono::steady_clock::time_point wallStart_;
};

bool DesktopSession::start(RunResult& result) {
    // The script first: a script that cannot be read is a mistake on the command line, found before a
    // window opens.
    if (!options_.scriptFile.empty()) {
        std::string whyNot;
        script_ = InputScript::load(options_.scriptFile, &whyNot);
        if (!script_) {
            result.error = "--script " + options_.scriptFile + ": " + whyNot;
            result.exitCode = kExitBadCommandLine;
            return false;
        }
    }
    // The same for the override configuration file (its contents are checked when the game reads it).
    if (!options_.configFile.empty()) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(options_.configFile, error) ||
            !std::ifstream(options_.configFile, std::ios::binary)) {
            result.error = "--config " + options_.configFile + ": cannot be opened as a file";
            result.exitCode = kExitBadCommandLine;
            return false;
        }
    }
    std::string assets = options_.assetsFolder;
    if (assets.empty()) {
        assets = defaultAssetsFolder();
        if (assets.empty()) {
            result.error = "no assets folder found (beside the program, ./assets or the source tree); use --assets DIR";
            return false;
        }
    } else {
        std::error_code error;
        if (!std::filesystem::is_directory(assets, error)) {
            result.error = "--assets " + assets + ": not a folder";
            return false;
        }
    }
    // Absolute, because the engine resolves names it derived from a full path (an atlas's picture
    // beside its plist) once more, and a relative root would then be put in front twice.
    {
        std::error_code error;
        const std::filesystem::path absolute = std::filesystem::absolute(assets, error);
        if (!error) assets = absolute.lexically_normal().string();
    }
    // Fontconfig reads its configuration while the window opens, which mostly waits on the X server.
    engine::SdlFontLibrary::prepareInBackground();
    if (!window_.open(kWindowTitle, options_.windowWidth, options_.windowHeight)) {
        result.error = std::string("the window cannot open: ") + SDL_GetError();
        return false;
    }
    if (options_.fullscreen) window_.setFullscreen(true);
    // The canvas first: building it installs the font metrics every label measures with.
    canvas_ = std::make_unique<engine::SdlCanvas>(window_.renderer());
    // The sound device opens after the first frame (as the game pads start).
    auto sound = std::make_unique<engine::SdlSoundEngine>(engine::SdlSoundEngine::DeviceOpening::Later);
    sound_ = sound.get();
    engine::SoundEngine::setShared(std::move(sound));

    engine::Director& director = engine::Director::shared();
    if (options_.clockStart) {
        director.clock().useVirtualClock(*options_.clockStart);
    } else {
        director.clock().useWallClock();
    }
    damage_ = std::make_unique<engine::DamageCanvas>(canvas_.get());
    damage_->setStretchesCutExactly(window_.keepsPicture());
    director.setCanvas(damage_.get());
    // The game leaves through the director's end (the main menu's back key, an exit button).
    director.setEndHandler([this] { running_ = false; });

    // The host's own part of the start; the game's launch and its first screen are the front door's.
    engine::initLogging();
    engine::FileUtils::shared().setAssetsRoot(assets);
    engine::logDebug(kLogTag, "Assets folder %s", assets.c_str());
    if (!looksLikeAssetsFolder(assets))
        engine::logDebug(kLogTag, "No Resource folder under %s; the game reads from the top of the assets", assets.c_str());
    // --lang chooses the language; otherwise the desktop's locale does, as a device's setting would.
    game_app::setDeviceLanguage(options_.language.empty() ? desktopLanguageValue()
                                                          : languageValueForLocale(options_.language.c_str()));
    setCommandLineConfigurationFile(options_.configFile);
    installWebView(&helpView_);
    // A desktop screen that shows the window is on and unlocked.
    game_app::screenOnAndUnlocked(true);
    int pixelWidth = 0, pixelHeight = 0;
    window_.pixelSize(pixelWidth, pixelHeight);
    game_app::surfaceCreated(pixelWidth, pixelHeight);
    launched_ = true;
    updateGeometry();

    wallStart_ = std::chrono::steady_clock::now();
    return true;
}

double DesktopSession::elapsedSeconds() const {
    if (options_.clockStart) return virtualElapsed_;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart_).count();
}

void DesktopSession::updateGeometry() {
    int windowWidth = 0, windowHeight = 0, pixelWidth = 0, pixelHeight = 0;
    window_.windowSize(windowWidth, windowHeight);
    window_.pixelSize(pixelWidth, pixelHeight);
    input_.setWindowGeometry(windowWidth, windowHeight, pixelWidth, pixelHeight);
    if (damage_) damage_->setTargetSize(pixelWidth, pixelHeight);
    // The view metrics keep the design resolution and its show-all policy: a new frame size gives a
    // new uniform scale and new letterbox bars.
    engine::ViewMetrics& view = engine::ViewMetrics::shared();
    if (view.getFrameSize().width != float(pixelWidth) || view.getFrameSize().height != float(pixelHeight))
        view.setFrameSize(float(pixelWidth), float(pixelHeight));
}

void DesktopSession::handleWindowEvent(const SDL_WindowEvent& event) {
    // What the window system showed may be gone: the next frame is drawn whatever it holds.
    if (event.event == SDL_WINDOWEVENT_EXPOSED || event.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
        event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_SHOWN ||
        event.event == SDL_WINDOWEVENT_MAXIMIZED) {
        redrawNeeded_ = true;
    }
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            updateGeometry();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            if (!minimised_) {
                minimised_ = true;
                input_.focusLost();
                game_app::pause();
            }
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
            if (minimised_) {
                minimised_ = false;
                game_app::resume();
                // The desktop's restore is the phone's focus notice after a resume: the music comes
                // back and, over the table, the pause popup opens.
                game_app::windowFocusChanged();
            }
            updateGeometry();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            game_app::windowFocusChanged();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            input_.focusLost();
            game_app::windowFocusChanged();
            break;
        case SDL_WINDOWEVENT_LEAVE:
            // Leaving with the button down is not a cancel: SDL keeps the mouse until it is let go.
            break;
        default:
            break;
    }
}

bool DesktopSession::handleWindowInput(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN && isFullscreenToggle(event.key)) {
        if (event.key.repeat == 0 && window_.setFullscreen(!window_.isFullscreen())) redrawNeeded_ = true;
        return true;
    }
    if (event.type == SDL_KEYUP && isFullscreenToggle(event.key)) return true;
    int windowWidth = 0, windowHeight = 0, pixelWidth = 0, pixelHeight = 0;
    window_.windowSize(windowWidth, windowHeight);
    window_.pixelSize(pixelWidth, pixelHeight);
    const float scaleX = windowWidth > 0 ? float(pixelWidth) / float(windowWidth) : 1.0f;
    const float scaleY = windowHeight > 0 ? float(pixelHeight) / float(windowHeight) : 1.0f;
    return helpView_.handleEvent(event, scaleX, scaleY);
}

void DesktopSession::handleEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            // Closing the window ends the game as its exit button does; the end handler stops the loop.
            engine::Director::shared().end();
            running_ = false;
        } else if (event.type == SDL_WINDOWEVENT) {
            if (event.window.windowID == window_.windowId()) handleWindowEvent(event.window);
        } else if (!handleWindowInput(event)) {
            input_.handle(event);
        }
    }
}

RunResult DesktopSession::run() {
    RunResult result;
    if (!start(result)) {
        if (result.exitCode == 0) result.exitCode = 1;
        engine::logDebug(kLogTag, "Blackjack cannot start: %s", result.error.c_str());
        return result;
    }
    engine::Director& director = engine::Director::shared();
    bool quitAfterFrame = false;
    while (running_ && !game_app::hasEnded()) {
        std::vector<std::string> screenshots;
        if (script_) {
            for (const ScriptStep& step : script_->takeDue(elapsedSeconds() + kDueSlack)) {
                if (step.kind == ScriptStep::Kind::Screenshot) {
                    screenshots.push_back(step.file);
                } else if (step.kind == ScriptStep::Kind::Quit) {
                    quitAfterFrame = true;
                } else if (step.kind == ScriptStep::Kind::Resize) {
                    // As a player dragging the frame would: the window's own size-change event follows.
                    SDL_SetWindowSize(window_.window(), step.x, step.y);
                } else {
                    pushScriptedInput(step, window_.windowId());
                }
            }
        }
        handleEvents();
        if (!running_) break;

        // What the host learnt since the last frame reaches the game first, as a device posts it.
        deliverHostNotices(helpView_);
        // Steps time and the scene stack every frame, drawn or not (nothing while the window is
        // minimised: the director's animation is stopped).
        game_app::drawFrame();
        ++result.frames;
        virtualElapsed_ += director.getAnimationInterval();

        const double elapsed = elapsedSeconds();
        const bool screenshotAfterDue =
            options_.screenshotAfterSeconds && elapsed + kDueSlack >= *options_.screenshotAfterSeconds;
        const bool drawn = drawIfChanged(!screenshots.empty() || screenshotAfterDue);
        patches_.endFrame();
        if (drawn) {
            for (const std::string& file : screenshots) window_.saveScreenshot(file);
            if (screenshotAfterDue) {
                result.screenshotSaved = window_.saveScreenshot(options_.screenshotFile);
                if (!result.screenshotSaved) result.exitCode = 1;
            }
            if (presentOnly_) {
                window_.presentPart(*presentOnly_);
            } else {
                window_.present();
            }
            if (++result.presentedFrames == 1) {
                // On the monotonic clock, so a launcher can tell how long the start took.
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                engine::logDebug(kLogTag, "First frame shown at %lld.%09ld s (monotonic clock)",
                                 static_cast<long long>(now.tv_sec), now.tv_nsec);
            }
        }
        // Pads and the sound device wait until the first frame is out.
        window_.startGamePads();
        if (sound_ != nullptr) sound_->openDevice();
        if (screenshotAfterDue) quitAfterFrame = true;

        if (options_.frameLimit && result.frames >= *options_.frameLimit) quitAfterFrame = true;
        if (quitAfterFrame) break;
        pacer_.waitForNextFrame(director.getAnimationInterval());
    }
    engine::logDebug(kLogTag, "Blackjack ends after %ld frames, %ld of them drawn", result.frames, result.presentedFrames);
    return result;
}

bool DesktopSession::drawIfChanged(bool screenshotDue) {
    const uint64_t stepped = damage_->framesDone() - damagedFrames_;
    damagedFrames_ = damage_->framesDone();
    presentOnly_.reset();
    if (minimised_) {
        // What the damage canvas compares the next frame with was never drawn.
        if (stepped > 0) damage_->invalidate();
        return false;
    }
    // An unchanged frame is neither drawn nor presented: the window keeps showing the last one, and
    // the loop sleeps until the next frame is due.
    const bool changed = stepped > 0 && damage_->lastFrameChanged();
    if (!changed && !redrawNeeded_ && !screenshotDue && !helpView_.needsRedraw()) return false;
    // Only the damage, when the window still shows the frame before this one and nothing else: the
    // help view is drawn over the game, so while it is open, and once after, all of it is drawn.
    // The window's size may have changed before its event came (leaving fullscreen): the damage is
    // then for another size, and all of it is drawn.
    SDL_Surface* picture = window_.keepsPicture() ? SDL_GetWindowSurface(window_.window()) : nullptr;
    const bool part = changed && stepped == 1 && !damage_->wholeTargetDamaged() && picture &&
                      picture->w == damage_->targetWidth() && picture->h == damage_->targetHeight() &&
                      !redrawNeeded_ && !screenshotDue && !helpView_.isOpen() && !helpShown_;
    if (!part) picture = nullptr;
    redrawNeeded_ = false;
    engine::Director& director = engine::Director::shared();
    if (part) {
        presentOnly_ = damage_->damage();
        if (picture && patches_.restore(damage_->patchKey(), picture, *presentOnly_)) return true;
        canvas_->setDrawLimit(&*presentOnly_);
    }
    director.setCanvas(canvas_.get());
    director.drawScene();
    director.setCanvas(damage_.get());
    canvas_->setDrawLimit(nullptr);
    // A label's picture rendered anew may differ from the one the kept parts were drawn with.
    if (!picture || canvas_->frameStats().textRenders > 0) {
        patches_.clear();
    } else {
        patches_.offer(damage_->patchKey(), picture, *presentOnly_);
    }
    helpShown_ = helpView_.isOpen();
    helpView_.drawOnto(window_.renderer());
    return true;
}

void DesktopSession::shutDown() {
    engine::Director& director = engine::Director::shared();
    installWebView(nullptr);
    helpView_.remove();
    setCommandLineConfigurationFile("");
    if (end_ == RunEnd::LeaveToProcessExit) {
        // Gone at once for the player; the stored values are already on disk. Closing the sound
        // device would wait for its thread to drain two buffers, and the window system and the GL
        // driver take their time too: the process's end frees all of it.
        if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_PauseAudio(1);
        window_.abandon();
        if (launched_) game_app::shutDown();
        launched_ = false;
        // The canvas would free every texture of a renderer that is never closed.
        engine::Director::shared().setCanvas(nullptr);
        (void)canvas_.release();
        return;
    }
    if (launched_) {
        // Scenes, their nodes and the pictures they hold go before the canvas that drew them.
        game_app::shutDown();
        launched_ = false;
    }
    director.setCanvas(nullptr);
    damage_.reset();
    canvas_.reset();
    engine::SoundEngine::setShared(nullptr);
    sound_ = nullptr;
}

}  // namespace

RunResult runDesktopGame(const DesktopOptions& options, RunEnd end) {
    RunResult result;
    {
        DesktopSession session(options, end);
        result = session.run();
    }
    if (end == RunEnd::TearDown) SDL_Quit();
    return result;
}

}  // namespace desktop_host
