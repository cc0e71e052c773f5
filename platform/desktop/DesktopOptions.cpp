// Parses the desktop host's command line into DesktopOptions with CLI11: the options are declared once, and the help and every message about a bad value come from those declarations.
#include "platform/desktop/DesktopOptions.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "platform/desktop/DesktopScript.h"

namespace desktop_host {

namespace {

constexpr int kMinWindowSide = 64;
constexpr int kMaxWindowSide = 16384;

// A whole decimal number, digits only (the library's own conversion would also take " 5", "0x10"
// and octal "010").
bool isWholeNumber(const std::string& text) {
    return !text.empty() && text.size() <= 18 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "1280x720" (an upper-case X is accepted too).
bool toWindowSize(const std::string& text, int& width, int& height) {
    const size_t cross = text.find_first_of("xX");
    if (cross == std::string::npos) return false;
    const std::string w = text.substr(0, cross), h = text.substr(cross + 1);
    if (!isWholeNumber(w) || !isWholeNumber(h)) return false;
    const long long wide = std::atoll(w.c_str()), high = std::atoll(h.c_str());
    if (wide < kMinWindowSide || high < kMinWindowSide || wide > kMaxWindowSide || high > kMaxWindowSide) return false;
    width = int(wide);
    height = int(high);
    return true;
}

const CLI::Validator kNotEmpty(
    [](std::string& text) -> std::string { return text.empty() ? "Value is empty" : std::string(); }, "",
    "NOT EMPTY");

// Seconds: a finite number, 0 or more (the library's own checks let "nan" through).
const CLI::Validator kSeconds(
    [](std::string& text) -> std::string {
        errno = 0;
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        if (text.empty() || errno != 0 || end != text.c_str() + text.size() || !std::isfinite(value) || value < 0)
            return "Value " + text + " is not a number of seconds, 0 or more";
        return {};
    },
    "SECONDS >= 0", "SECONDS");

const CLI::Validator kWholeNumber(
    [](std::string& text) -> std::string {
        if (!isWholeNumber(text)) return "Value " + text + " is not a whole decimal number";
        // Leading zeros would make the library read the number as octal.
        text.erase(0, std::min(text.find_first_not_of('0'), text.size() - 1));
        return {};
    },
    "", "WHOLE NUMBER");

const CLI::Validator kWindowSize(
    [](std::string& text) -> std::string {
        int width = 0, height = 0;
        if (!toWindowSize(text, width, height))
            return "Value " + text + " is not WIDTHxHEIGHT with each side 64 to 16384 pixels";
        return {};
    },
    "each side 64 to 16384", "WINDOW SIZE");

// The language folders the game ships texts for; "fr" is read as "FR".
const CLI::Validator kLanguage(
    [](std::string& text) -> std::string {
        std::string upper;
        for (char c : text) upper.push_back(char(std::toupper(static_cast<unsigned char>(c))));
        for (const char* known : {"EN", "ZH", "FR", "IT", "DE", "ES", "RU"}) {
            if (upper == known) {
                text = upper;
                return {};
            }
        }
        return "Value " + text + " is not one of the game's languages EN, ZH, FR, IT, DE, ES, RU";
    },
    "EN, ZH, FR, IT, DE, ES or RU", "LANGUAGE");

// Every option, bound to the fields of `options` (their values are the defaults); the values that
// need a second step land in the strings and optionals given.
struct OptionTargets {
    std::string size = "1280x720";
    double seed = 0;
    std::pair<double, std::string> screenshot;
    long frames = 0;
};

void declareOptions(CLI::App& app, DesktopOptions& options, OptionTargets& targets) {
    app.description("Blackjack at a table in a window. Keys: arrows move the focus, Enter or Space presses the\n"
                    "focused button, Escape is back; a game pad's D-pad or left stick and A do the same. F11 or\n"
                    "Alt+Enter switch fullscreen; on the help page the wheel, PageUp and PageDown scroll.");
    app.footer(kInputScriptFormat);
    // A repeated option takes its last value, as a command line built up in a script expects.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_option("--assets", options.assetsFolder,
                   "the assets folder (default: the one beside the program, or ./assets)")
        ->type_name("DIR")
        ->check(kNotEmpty);
    app.add_option("--size", targets.size, "window size in pixels")
        ->type_name("WxH")
        ->check(kWindowSize)
        ->capture_default_str();
    app.add_option("--seed", targets.seed,
                   "virtual game clock starting at S seconds since the epoch; the shuffle and every timer replay exactly")
        ->type_name("S")
        ->check(kSeconds);
    app.add_option("--screenshot-after", targets.screenshot,
                   "save the window as PNG SECONDS after the first frame, then quit")
        ->type_name("SECONDS FILE")
        ->check(kSeconds.application_index(0))
        ->check(kNotEmpty.application_index(1));
    app.add_option("--frames", targets.frames, "quit after N frames")
        ->type_name("N")
        ->transform(kWholeNumber)
        ->check(CLI::PositiveNumber);
    app.add_option("--script", options.scriptFile, "play timed input from FILE (the format is below)")
        ->type_name("FILE")
        ->check(kNotEmpty);
    app.add_option("--lang", options.language, "the language of the texts (default: the desktop's)")
        ->type_name("XX")
        ->transform(kLanguage);
    app.add_flag("--fullscreen", options.fullscreen, "start fullscreen (F11 or Alt+Enter switch back and forth)");
    app.add_option("--config", options.configFile,
                   "an override configuration file, read as BlackjackConfig.xml in the user data folder is, "
                   "just before that one")
        ->type_name("FILE")
        ->check(kNotEmpty);
}

}  // namespace

ParsedOptions parseDesktopOptions(const std::vector<std::string>& arguments) {
    ParsedOptions parsed;
    DesktopOptions& options = parsed.options;
    OptionTargets targets;
    CLI::App app{"", arguments.empty() ? "blackjack" : arguments.front()};
    declareOptions(app, options, targets);
    // The library reads the arguments from the back of the list, without the program.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    if (!reversed.empty()) reversed.pop_back();
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        options.showHelp = true;
        return parsed;
    } catch (const CLI::ParseError& error) {
        parsed.error = error.what();
        return parsed;
    }
    toWindowSize(targets.size, options.windowWidth, options.windowHeight);
    if (app.count("--seed")) options.clockStart = targets.seed;
    if (app.count("--screenshot-after")) {
        options.screenshotAfterSeconds = targets.screenshot.first;
        options.screenshotFile = targets.screenshot.second;
    }
    if (app.count("--frames")) options.frameLimit = targets.frames;
    return parsed;
}

ParsedOptions parseDesktopOptions(int argc, const char* const argv[]) {
    std::vector<std::string> arguments;
    for (int i = 0; i < argc; ++i) arguments.emplace_back(argv[i] != nullptr ? argv[i] : "");
    return parseDesktopOptions(arguments);
}

std::string desktopUsage(const std::string& program) {
    DesktopOptions options;
    OptionTargets targets;
    CLI::App app{"", program};
    declareOptions(app, options, targets);
    return app.help();
}

}  // namespace desktop_host
