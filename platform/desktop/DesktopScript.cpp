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

constexpr const char* kLogTag = "desktop.Script";
// A script is a hand-written list of steps; anything larger is not one.
constexpr size_t kMaxScriptBytes = 1024 * 1024;
constexpr int kMaxCoordinate = 1 << 20;
constexpr int kMinWindowSide = 64;

bool readNumber(std::istringstream& in, double& value) {
    std::string word;
    if (!(in >> word)) return false;
    char* end = nullptr;
    value = std::strtod(word.c_str(), &end);
    return end == word.c_str() + word.size() && std::isfinite(value);
}

bool readCoordinate(std::istringstream& in, int& value) {
    double number = 0;
    if (!readNumber(in, number) || number < 0 || number > kMaxCoordinate) return false;
    value = int(std::lround(number));
    return true;
}

}  // namespace

InputScript InputScript::parse(const std::string& text, const std::string& sourceName) {
    InputScript script;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream in(line);
        std::string first;
        if (!(in >> first) || first[0] == '#') continue;
        auto bad = [&](const char* what) {
            engine::logDebug(kLogTag, "%s:%d: %s, line skipped: %s", sourceName.c_str(), lineNumber, what, line.c_str());
            ++script.badLines_;
        };
        double time = 0;
        if (first != "at" || !readNumber(in, time) || time < 0) {
            bad("expected 'at SECONDS ...'");
            continue;
        }
        std::string command;
        in >> command;
        ScriptStep step;
        step.time = time;
        std::vector<ScriptStep> made;
        if (command == "click" || command == "press" || command == "move" || command == "release") {
            if (!readCoordinate(in, step.x) || !readCoordinate(in, step.y)) {
                bad("expected two window coordinates");
                continue;
            }
            if (command == "click") {
                step.kind = ScriptStep::Kind::MouseDown;
                made.push_back(step);
                step.kind = ScriptStep::Kind::MouseUp;
                step.time = time + kHoldSeconds;
                made.push_back(step);
            } else {
                step.kind = command == "press"  ? ScriptStep::Kind::MouseDown
                            : command == "move" ? ScriptStep::Kind::MouseMove
                                                : ScriptStep::Kind::MouseUp;
                made.push_back(step);
            }
        } else if (command == "key") {
            // The rest of the line: some key names are two words ("Keypad Enter").
            std::string name;
            std::getline(in >> std::ws, name);
            while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.pop_back();
            step.key = name.empty() ? SDLK_UNKNOWN : SDL_GetKeyFromName(name.c_str());
            if (step.key == SDLK_UNKNOWN) {
                bad("unknown key name");
                continue;
            }
            step.kind = ScriptStep::Kind::KeyDown;
            made.push_back(step);
            step.kind = ScriptStep::Kind::KeyUp;
            step.time = time + kHoldSeconds;
            made.push_back(step);
        } else if (command == "pad") {
            std::string name;
            in >> name;
            step.button = name.empty() ? SDL_CONTROLLER_BUTTON_INVALID : SDL_GameControllerGetButtonFromString(name.c_str());
            if (step.button == SDL_CONTROLLER_BUTTON_INVALID) {
                bad("unknown pad button name");
                continue;
            }
            step.kind = ScriptStep::Kind::PadDown;
            made.push_back(step);
            step.kind = ScriptStep::Kind::PadUp;
            step.time = time + kHoldSeconds;
            made.push_back(step);
        } else if (command == "screenshot") {
            in >> step.file;
            if (step.file.empty()) {
                bad("expected a file name");
                continue;
            }
            step.kind = ScriptStep::Kind::Screenshot;
            made.push_back(step);
        } else if (command == "resize") {
            if (!readCoordinate(in, step.x) || !readCoordinate(in, step.y) || step.x < kMinWindowSide ||
                step.y < kMinWindowSide) {
                bad("expected a width and a height of at least 64");
                continue;
            }
            step.kind = ScriptStep::Kind::Resize;
            made.push_back(step);
        } else if (command == "wheel") {
            long notches = 0;
            if (!(in >> notches) || notches == 0 || notches < -100 || notches > 100) {
                bad("expected a number of notches, -100 to 100 and not 0");
                continue;
            }
            step.y = int(notches);
            step.kind = ScriptStep::Kind::Wheel;
            made.push_back(step);
        } else if (command == "quit" || command == "minimise" || command == "restore" || command == "unfocus" ||
                   command == "focus") {
            step.kind = command == "quit"       ? ScriptStep::Kind::Quit
                        : command == "minimise" ? ScriptStep::Kind::Minimise
                        : command == "restore"  ? ScriptStep::Kind::Restore
                        : command == "unfocus"  ? ScriptStep::Kind::FocusLost
                                                : ScriptStep::Kind::FocusGained;
            made.push_back(step);
        } else {
            bad("unknown command");
            continue;
        }
        std::string extra;
        if (in >> extra) {
            bad("unexpected text after the command");
            continue;
        }
        script.steps_.insert(script.steps_.end(), made.begin(), made.end());
    }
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
    while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
        text.append(buffer, size_t(file.gcount()));
        if (text.size() > kMaxScriptBytes) return refuse("is larger than " + std::to_string(kMaxScriptBytes) + " bytes");
    }
    if (file.bad()) return refuse("cannot be read");
    return parse(text, path);
}

std::vector<ScriptStep> InputScript::takeDue(double now) {
    std::vector<ScriptStep> due;
    while (next_ < steps_.size() && steps_[next_].time <= now) due.push_back(steps_[next_++]);
    return due;
}

}  // namespace desktop_host
