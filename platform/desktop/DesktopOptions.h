// The desktop host's command-line options: assets folder, window size, virtual clock start, screenshot, frame limit, input script, language, fullscreen, override configuration.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace desktop_host {

struct DesktopOptions {
    // The folder holding the Resource… folders; empty means "find it" (see defaultAssetsFolder).
    std::string assetsFolder;
    int windowWidth = 1280;
    int windowHeight = 720;
    // Set by --seed: the game clock becomes a virtual clock starting at this many seconds since the
    // epoch, so the shuffle and every timer replay exactly (each frame then lasts exactly 1/60 s).
    std::optional<double> clockStart;
    // Set by --screenshot-after: this many seconds after the first frame (with --seed: frames times
    // 1/60 s) the window's picture is saved as PNG and the host quits.
    std::optional<double> screenshotAfterSeconds;
    std::string screenshotFile;
    // Set by --frames: quit after this many frames.
    std::optional<long> frameLimit;
    // Set by --script: a file of timed clicks and keys (kInputScriptFormat in DesktopScript.h).
    std::string scriptFile;
    // Set by --lang: the language folder ("FR"), instead of the desktop's locale.
    std::string language;
    // Set by --fullscreen: start in desktop fullscreen (F11 or Alt+Enter switch back).
    bool fullscreen = false;
    // Set by --config: an override configuration file, read as the one in the user data folder is.
    std::string configFile;
    bool showHelp = false;
};

// What parsing gave: the options, or one line saying what was wrong.
struct ParsedOptions {
    DesktopOptions options;
    // Empty when the command line was good; otherwise the command-line library's message, naming the
    // option and the value (or the argument it did not expect).
    std::string error;
};

// Parses argv (argv[0] is the program). Unknown options, missing or malformed values, sizes outside
// 64..16384 pixels and a --lang the game has no texts for are errors. A repeated option takes its last value; "--size=800x600"
// is read like "--size 800x600".
ParsedOptions parseDesktopOptions(int argc, const char* const argv[]);
ParsedOptions parseDesktopOptions(const std::vector<std::string>& arguments);

// The help printed by --help and after a bad command line, generated from the option declarations;
// it ends with the input script's format.
std::string desktopUsage(const std::string& program);

}  // namespace desktop_host
