// The desktop host's run: opens the window, launches the game and runs the 60 Hz frame loop until the player (or an option) ends it.
#pragma once

#include <string>

#include "platform/desktop/DesktopOptions.h"

namespace desktop_host {

// How the desktop host behaves, for the next engineer:
//  - Start: the window opens at --size (1280x720), the SDL canvas and the SDL_mixer sound engine are
//    installed, the assets folder and the device language are set, then the game's front door
//    (game/app/GameFrontDoor.h) launches it with the window's pixel size: the game decides its
//    first screen (the loading screen with the shipped configuration). Nothing the first frame
//    does not need holds it up: fontconfig starts on a thread while the window opens, and the
//    sound device and the game pads start once the first frame is out.
//  - Frames: one director frame per 1/60 s (FramePacer); with --seed the game clock is virtual and
//    every frame is exactly one interval, so a run with the same seed and script replays exactly.
//    Every frame steps time and the scenes into a damage canvas; only a frame that changed (or
//    after an expose, a resize, a restore, or for a screenshot) is drawn through the SDL canvas and
//    presented, so an idle screen costs next to nothing. On the software renderer, which keeps the
//    window's picture, a changed frame is redrawn and shown only in the rectangle where it changed
//    (the focused button's pulse is a few percent of the window), or copied back from the patch
//    cache when that part was drawn the same way before (the pulse passes through the same sizes
//    several times a second); after an expose, a resize, a new screen, for a screenshot and while
//    the help view is open, all of it is. The window draws in software when its accelerated
//    renderer rasterises on the processor (Mesa's llvmpipe): that redraws the whole window at every
//    present, slower than the software renderer draws it, and cannot show just a part.
//  - Input (DesktopInput.h): keys and pad buttons go down the key path as the phone's key codes,
//    auto-repeats are dropped, the left button is touch 0 through the view metrics.
//  - Window: a size change sets the frame size (the design resolution and its show-all bars follow);
//    minimising is the phone's pause (frames stop, sound pauses); restoring is its resume followed
//    by the focus notice, as is gaining or losing the focus: the music returns and, over the table,
//    the pause popup opens. Losing the focus also cancels a press in progress.
//    F11 or Alt+Enter switch desktop fullscreen (the screen's own mode; the table letterboxes) and
//    back to the window's own size; --fullscreen starts there. Pads plugged in while running open at
//    once (SDL's device-added event), pads pulled out release what they held.
//  - Services (DesktopServices.h): the help page is drawn by the window's web view (HelpPageView.h)
//    over the frame; its readiness and the interstitial advert the desktop cannot show reach the
//    game at the start of the next frame (DesktopHostNotices.h). --lang XX is the device language
//    (else the desktop's locale); --config FILE is read as the user data folder's override file is.
//  - Message boxes keep the engine's default (a log line): a modal box would stall a scripted run.
//  - End: closing the window (it ends the director, as the game's exit does), the director's end,
//    --frames, --screenshot-after or a script's quit.

// What a run did, for the exit code and for tests.
// The exit code of a command line the game cannot go on with (as for a bad option).
inline constexpr int kExitBadCommandLine = 2;

struct RunResult {
    int exitCode = 0;         // 0 good, 1 the window or the assets could not be had, 2 no script to play
    long frames = 0;          // frames stepped (time, actions, timers)
    long presentedFrames = 0;  // frames drawn and shown: an unchanged frame is neither
    bool screenshotSaved = false;  // the --screenshot-after picture (script screenshots are logged)
    std::string error;        // why the run could not start
};

// How a run ends once its loop is over. TearDown frees everything and quits SDL, so a process can
// run the game again (tests do). LeaveToProcessExit is for main(), which ends the process right
// after: the window is hidden, the sound silenced and the game's scenes shut down, and the rest
// (the sound device's thread, the window system, the GL driver) goes with the process, so a quit
// takes a few milliseconds instead of a tenth of a second.
enum class RunEnd { TearDown, LeaveToProcessExit };

RunResult runDesktopGame(const DesktopOptions& options, RunEnd end = RunEnd::TearDown);

}  // namespace desktop_host
