// Reads input scripts and hands out their steps as the run's time passes.
#include "platform/desktop/DesktopScript.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/base/log.h"

namespace desktop_host {

namespace {

// Turns script text into a time-ordered list of input steps and hands them out as the clock passes
// them. Loading reads the whole file under a size limit and passes the text to the parser, which
// treats each line on its own: a reader for the line's command returns steps or an error text. A
// refused line is logged, counted and skipped, while the others still play. The frame loop then
// asks with its current time and gets the steps that have become due, so the sorted order must
// hold before the first request.
constexpr const char* kLogTag = "desktop.Script";
// A script is a hand-written list of steps; anything larger is not one.
constexpr size_t kMaxScriptBytes = 1024 * 1024;
// The limit is 1048576, so a coordinate that passes the check always fits an int after rounding.
constexpr int kMaxCoordinate = 1 << 20;
constexpr int kMinWindowSide = 64;

// The whole word must be a number: "12px" stops the conversion early and is refused. The finite
// check turns away "nan", "inf" and overflows such as "1e999", which would break the time
// comparisons later.
bool readNumber(std::istringstream& in, double& value) {
    std::string word;
    if (!(in >> word)) return false;
    char* end = nullptr;
    value = std::strtod(word.c_str(), &end);
    return end == word.c_str() + word.size() && std::isfinite(value);
}

// Fractions are accepted and rounded, so 10.5 becomes 11. The range is checked before rounding, so
// -0.4 is refused rather than becoming 0.
bool readCoordinate(std::istringstream& in, int& value) {
    double number = 0;
    if (!readNumber(in, number) || number < 0 || number > kMaxCoordinate) return false;
    value = int(std::lround(number));
    return true;
}

using Kind = ScriptStep::Kind;

// What one line of a script gave: its steps, or why it was skipped.
struct LineSteps {
    std::vector<ScriptStep> steps;
    // Null means the line was good. Only the pointer is kept, so it has to be given text that
    // outlives the result, such as a string literal.
    const char* error = nullptr;
};

LineSteps refused(const char* why) { return LineSteps{{}, why}; }

// A button held for a moment: down at the step's time, up InputScript::kHoldSeconds later.
LineSteps held(ScriptStep step, Kind down, Kind up) {
    LineSteps made;
    step.kind = down;
    made.steps.push_back(step);
    step.kind = up;
    // The first copy is already stored, so only the release moves to the later time.
    step.time += InputScript::kHoldSeconds;
    made.steps.push_back(step);
    return made;
}

LineSteps pointerSteps(const std::string& command, std::istringstream& in, ScriptStep step) {
    if (!readCoordinate(in, step.x) || !readCoordinate(in, step.y)) return refused("expected two window coordinates");
    if (command == "click") return held(step, Kind::MouseDown, Kind::MouseUp);
    step.kind = command == "press" ? Kind::MouseDown : command == "move" ? Kind::MouseMove : Kind::MouseUp;
    return LineSteps{{step}};
}

LineSteps keySteps(std::istringstream& in, ScriptStep step) {
    // The rest of the line: some key names are two words ("Keypad Enter").
    std::string name;
    // This uses up the line, so trailing words become part of the name and fail as an unknown key,
    // not as extra text.
    std::getline(in >> std::ws, name);
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.pop_back();
    step.key = name.empty() ? SDLK_UNKNOWN : SDL_GetKeyFromName(name.c_str());
    if (step.key == SDLK_UNKNOWN) return refused("unknown key name");
    return held(step, Kind::KeyDown, Kind::KeyUp);
}

LineSteps padSteps(std::istringstream& in, ScriptStep step) {
    std::string name;
    in >> name;
    step.button = name.empty() ? SDL_CONTROLLER_BUTTON_INVALID : SDL_GameControllerGetButtonFromString(name.c_str());
    if (step.button == SDL_CONTROLLER_BUTTON_INVALID) return refused("unknown pad button name");
    return held(step, Kind::PadDown, Kind::PadUp);
}

LineSteps screenshotStep(std::istringstream& in, ScriptStep step) {
    in >> step.file;
    // The name is a single word; one with a space in it is refused later for the text left over.
    if (step.file.empty()) return refused("expected a file name");
    step.kind = Kind::Screenshot;
    return LineSteps{{step}};
}

LineSteps resizeStep(std::istringstream& in, ScriptStep step) {
    if (!readCoordinate(in, step.x) || !readCoordinate(in, step.y) || step.x < kMinWindowSide || step.y < kMinWindowSide)
        return refused("expected a width and a height of at least 64");
    step.kind = Kind::Resize;
    return LineSteps{{step}};
}

LineSteps wheelStep(std::istringstream& in, ScriptStep step) {
    long notches = 0;
    // Read as a whole number: "2.5" yields 2 and leaves ".5", which the caller then refuses as
    // extra text.
    if (!(in >> notches) || notches == 0 || notches < -100 || notches > 100)
        return refused("expected a number of notches, -100 to 100 and not 0");
    step.y = int(notches);
    step.kind = Kind::Wheel;
    return LineSteps{{step}};
}

// The steps that only name what happens to the window.
LineSteps windowStep(const std::string& command, ScriptStep step) {
    // Any other command falls through to the focus gain, so a new word in the caller's list needs
    // its own case here.
    step.kind = command == "quit"       ? Kind::Quit
                : command == "minimise" ? Kind::Minimise
                : command == "restore"  ? Kind::Restore
                : command == "unfocus"  ? Kind::FocusLost
                                        : Kind::FocusGained;
    return LineSteps{{step}};
}

// "at SECONDS COMMAND ARGUMENTS…", with nothing after the arguments.
LineSteps readStepLine(std::istringstream& in) {
    std::string at;
    double time = 0;
    if (!(in >> at) || at != "at" || !readNumber(in, time) || time < 0) return refused("expected 'at SECONDS ...'");
    std::string command;
    in >> command;
    ScriptStep step;
    step.time = time;
    LineSteps read;
    if (command == "click" || command == "press" || command == "move" || command == "release") {
        read = pointerSteps(command, in, step);
    } else if (command == "key") {
        read = keySteps(in, step);
    } else if (command == "pad") {
        read = padSteps(in, step);
    } else if (command == "screenshot") {
        read = screenshotStep(in, step);
    } else if (command == "resize") {
        read = resizeStep(in, step);
    } else if (command == "wheel") {
        read = wheelStep(in, step);
    } else if (command == "quit" || command == "minimise" || command == "restore" || command == "unfocus" ||
               command == "focus") {
        read = windowStep(command, step);
    } else {
        return refused("unknown command");
    }
    std::string extra;
    // An error from the command's reader is kept, as it says more than a complaint about leftover
    // text.
    if (!read.error && in >> extra) return refused("unexpected text after the command");
    return read;
}

}  // namespace

InputScript InputScript::parse(const std::string& text, const std::string& sourceName) {
    InputScript script;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        // Files with CRLF line ends leave this character behind, and it would otherwise become
        // part of a key name.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::string first;
        if (!(words >> first) || first[0] == '#') continue;  // a blank line or a comment

        // A fresh stream, because the check above has already taken the first word from the other
        // one.
        std::istringstream in(line);
        const LineSteps read = readStepLine(in);
        if (read.error) {
            engine::logDebug(kLogTag, "%s:%d: %s, line skipped: %s", sourceName.c_str(), lineNumber, read.error,
                             line.c_str());
            ++script.badLines_;
            continue;
        }
        // A held step's release may fall after a later line's step; the sort below interleaves
        // them.
        script.steps_.insert(script.steps_.end(), read.steps.begin(), read.steps.end());
    }
    // In time order; steps of the same moment stay in file order.
    std::stable_sort(script.steps_.begin(), script.steps_.end(),
                     [](const ScriptStep& a, const ScriptStep& b) { return a.time < b.time; });
    return script;
}

std::optional<InputScript> InputScript::load(const std::string& path, std::string* whyNot) {
    auto refuse = [&](const std::string& reason) -> std::optional<InputScript> {
        engine::logDebug(kLogTag, "Script %s %s; no input is played", path.c_str(), reason.c_str());
        if (whyNot) *whyNot = reason;
        return std::nullopt;
    };
    // Read straight from the file system: a script is the player's file, not a game asset.
    std::ifstream file(path, std::ios::binary);
    if (!file) return refuse(std::string("cannot be opened: ") + std::strerror(errno));
    std::string text;
    char buffer[4096];
    // The last, short block makes the read fail but still counts: 5000 bytes arrive as 4096, then
    // 904, then 0, which ends the loop.
    while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
        text.append(buffer, size_t(file.gcount()));
        // Checked per block, so an oversized file is given up early instead of being read whole
        // into memory.
        if (text.size() > kMaxScriptBytes) return refuse("is larger than " + std::to_string(kMaxScriptBytes) + " bytes");
    }
    if (file.bad()) return refuse("cannot be read");
    return parse(text, path);
}

// The position only moves forward, so each step is handed out once. After a slow frame several
// steps can come back together, in order; past the end the result is empty.
std::vector<ScriptStep> InputScript::takeDue(double now) {
    std::vector<ScriptStep> due;
    while (next_ < steps_.size() && steps_[next_].time <= now) due.push_back(steps_[next_++]);
    return due;
}

}  // namespace desktop_host
