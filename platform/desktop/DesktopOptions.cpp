// Parses the desktop host's command line into DesktopOptions, refusing anything it does not understand.
#include "platform/desktop/DesktopOptions.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace desktop_host {

namespace {

constexpr int kMinWindowSide = 64;
constexpr int kMaxWindowSide = 16384;

// Whole-string conversions: "12abc", "" and out-of-range values are refused.
bool toDouble(const std::string& text, double& value) {
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return errno == 0 && end == text.c_str() + text.size() && std::isfinite(value);
}

bool toLong(const std::string& text, long& value) {
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    value = std::strtol(text.c_str(), &end, 10);
    return errno == 0 && end == text.c_str() + text.size();
}

// "1280x720" (an upper-case X is accepted too).
bool toWindowSize(const std::string& text, int& width, int& height) {
    const size_t cross = text.find_first_of("xX");
    if (cross == std::string::npos) return false;
    long w = 0, h = 0;
    if (!toLong(text.substr(0, cross), w) || !toLong(text.substr(cross + 1), h)) return false;
    if (w < kMinWindowSide || h < kMinWindowSide || w > kMaxWindowSide || h > kMaxWindowSide) return false;
    width = int(w);
    height = int(h);
    return true;
}

// The language folders the game ships texts for, by the game's language numbers.
constexpr const char* kLanguages[] = {"EN", "ZH", "FR", "IT", "DE", "ES", "RU"};

// "fr" and "FR" both name French.
bool toLanguage(const std::string& text, std::string& language) {
    if (text.size() != 2) return false;
    std::string upper;
    for (char c : text) upper.push_back(char(std::toupper(static_cast<unsigned char>(c))));
    for (const char* known : kLanguages) {
        if (upper == known) {
            language = upper;
            return true;
        }
    }
    return false;
}

}  // namespace

ParsedOptions parseDesktopOptions(const std::vector<std::string>& arguments) {
    ParsedOptions parsed;
    DesktopOptions& options = parsed.options;
    auto fail = [&parsed](std::string message) {
        parsed.error = std::move(message);
        return parsed;
    };
    for (size_t i = 1; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // The number of values each option takes, checked before any is read.
        auto needs = [&](size_t count) { return i + count < arguments.size(); };
        if (option == "--help" || option == "-h") {
            options.showHelp = true;
        } else if (option == "--assets") {
            if (!needs(1) || arguments[i + 1].empty()) return fail("--assets needs a folder");
            options.assetsFolder = arguments[++i];
        } else if (option == "--size") {
            if (!needs(1)) return fail("--size needs WIDTHxHEIGHT, e.g. 1280x720");
            if (!toWindowSize(arguments[i + 1], options.windowWidth, options.windowHeight))
                return fail("--size " + arguments[i + 1] + ": expected WIDTHxHEIGHT, each side 64 to 16384 pixels");
            ++i;
        } else if (option == "--seed") {
            double start = 0;
            if (!needs(1)) return fail("--seed needs a start time in seconds");
            if (!toDouble(arguments[i + 1], start) || start < 0)
                return fail("--seed " + arguments[i + 1] + ": expected a number of seconds, 0 or more");
            options.clockStart = start;
            ++i;
        } else if (option == "--screenshot-after") {
            double seconds = 0;
            if (!needs(2)) return fail("--screenshot-after needs SECONDS and FILE");
            if (!toDouble(arguments[i + 1], seconds) || seconds < 0)
                return fail("--screenshot-after " + arguments[i + 1] + ": expected a number of seconds, 0 or more");
            if (arguments[i + 2].empty()) return fail("--screenshot-after needs a file name");
            options.screenshotAfterSeconds = seconds;
            options.screenshotFile = arguments[i + 2];
            i += 2;
        } else if (option == "--frames") {
            long frames = 0;
            if (!needs(1)) return fail("--frames needs a number of frames");
            if (!toLong(arguments[i + 1], frames) || frames < 1)
                return fail("--frames " + arguments[i + 1] + ": expected a whole number, 1 or more");
            options.frameLimit = frames;
            ++i;
        } else if (option == "--script") {
            if (!needs(1) || arguments[i + 1].empty()) return fail("--script needs a file");
            options.scriptFile = arguments[++i];
        } else if (option == "--lang") {
            if (!needs(1)) return fail("--lang needs a language: EN, ZH, FR, IT, DE, ES or RU");
            if (!toLanguage(arguments[i + 1], options.language))
                return fail("--lang " + arguments[i + 1] + ": the game has EN, ZH, FR, IT, DE, ES and RU");
            ++i;
        } else if (option == "--fullscreen") {
            options.fullscreen = true;
        } else if (option == "--config") {
            if (!needs(1) || arguments[i + 1].empty()) return fail("--config needs a file");
            options.configFile = arguments[++i];
        } else {
            return fail("unknown option " + option);
        }
    }
    return parsed;
}

ParsedOptions parseDesktopOptions(int argc, const char* const argv[]) {
    std::vector<std::string> arguments;
    for (int i = 0; i < argc; ++i) arguments.emplace_back(argv[i] != nullptr ? argv[i] : "");
    return parseDesktopOptions(arguments);
}

std::string desktopUsage(const std::string& program) {
    return "Usage: " + program +
           " [options]\n"
           "  --assets DIR                   the assets folder (default: the one beside the program, or ./assets)\n"
           "  --size WxH                     window size in pixels (default 1280x720)\n"
           "  --seed S                       virtual game clock starting at S seconds since the epoch;\n"
           "                                 the shuffle and every timer replay exactly\n"
           "  --screenshot-after SECONDS FILE  save the window as PNG SECONDS after the first frame, then quit\n"
           "  --frames N                     quit after N frames\n"
           "  --script FILE                  play timed input: lines 'at T click X Y', 'at T key NAME',\n"
           "                                 'at T screenshot FILE', 'at T resize W H', 'at T minimise',\n"
           "                                 'at T restore', 'at T quit' (T in seconds since the first frame,\n"
           "                                 X Y in window pixels from the top left)\n"
           "  --lang XX                      the language (EN, ZH, FR, IT, DE, ES, RU; default: the desktop's)\n"
           "  --fullscreen                   start fullscreen (F11 or Alt+Enter switch)\n"
           "  --config FILE                  an override configuration file, read as BlackjackConfig.xml in the\n"
           "                                 user data folder is, just before that one\n"
           "Keys: arrows move the focus, Enter or Space presses the focused button, Escape is back,\n"
           "F11 or Alt+Enter switch fullscreen; on the help page the wheel, PageUp and PageDown scroll.\n";
}

}  // namespace desktop_host
