// The desktop host's run: opens the window, launches the game and runs the 60 Hz frame loop until the player (or an option) ends it.
#pragma once

#include <string>

#include "platform/desktop/DesktopOptions.h"

namespace desktop_host {

// What a run did, for the exit code and for tests.
struct RunResult {
    int exitCode = 0;         // 0 good, 1 the window or the assets could not be had
    long frames = 0;          // frames drawn
    bool screenshotSaved = false;  // the --screenshot-after picture (script screenshots are logged)
    std::string error;        // why the run could not start
};

RunResult runDesktopGame(const DesktopOptions& options);

}  // namespace desktop_host
