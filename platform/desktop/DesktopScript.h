// The input script (--script): timed clicks, keys, pad buttons and screenshots played into the window as if a player made them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <SDL.h>

namespace desktop_host {

// The format is kInputScriptFormat below (--help prints it too).
inline constexpr const char* kInputScriptFormat =
    "Input script (--script FILE): one step per line; blank lines and lines starting with # are ignored.\n"
    "  at 1.5 click 1100 620     left button down at (1100, 620), up 0.1 s later\n"
    "  at 1.5 press 600 400      left button down ...\n"
    "  at 1.6 move 650 400       ... moved while down ...\n"
    "  at 1.7 release 650 400    ... and up\n"
    "  at 2 key Return           a key, down and up 0.1 s later (SDL key names: Up, Down, Left, Right,\n"
    "                            Return, Space, Escape, Keypad Enter, ...)\n"
    "  at 2 pad a                a pad button, down and up 0.1 s later (SDL names: a, b, x, y, start,\n"
    "                            back, dpup, dpleft, ...)\n"
    "  at 3 screenshot shot.png  save the window's picture of that frame as PNG\n"
    "  at 4 resize 1280 800      resize the window to 1280x800 (each side at least 64)\n"
    "  at 5 minimise             the window is minimised (frames and sound stop) ...\n"
    "  at 6 restore              ... and comes back\n"
    "  at 7 unfocus              the window loses the focus to another window ...\n"
    "  at 8 focus                ... and gets it back\n"
    "  at 8 wheel -2             the mouse wheel turned two notches towards the player (down a page)\n"
    "  at 9 quit                 stop after that frame\n"
    "The number after 'at' is seconds since the first frame (with --seed: frames times 1/60 s); X Y are\n"
    "window coordinates from the top left. A line that cannot be read is logged with its line number\n"
    "and skipped; a script file that cannot be read stops the game with exit code 2.\n";

struct ScriptStep {
    enum class Kind {
        MouseDown, MouseMove, MouseUp, Wheel, KeyDown, KeyUp, PadDown, PadUp, Screenshot, Resize, Minimise, Restore,
        FocusLost, FocusGained, Quit
    };
    double time = 0;
    Kind kind = Kind::Quit;
    int x = 0, y = 0;  // window coordinates, the new size of a resize, or the wheel's notches in y
    SDL_Keycode key = SDLK_UNKNOWN;
    SDL_GameControllerButton button = SDL_CONTROLLER_BUTTON_INVALID;
    std::string file;
};

class InputScript {
public:
    // How long a click or key stays down.
    static constexpr double kHoldSeconds = 0.1;

    // Reads the steps from text. A line that cannot be read is logged with the source name and
    // line number and skipped; the rest of the script still plays.
    static InputScript parse(const std::string& text, const std::string& sourceName);
    // Reads the file; nothing (after a log line, and with the reason in `whyNot` when given) when it
    // cannot be read or is larger than a script can be.
    static std::optional<InputScript> load(const std::string& path, std::string* whyNot = nullptr);

    // The steps due at `now` that were not handed out yet, in time order (equal times in file order).
    std::vector<ScriptStep> takeDue(double now);
    bool finished() const { return next_ >= steps_.size(); }
    const std::vector<ScriptStep>& steps() const { return steps_; }
    // Lines that were skipped.
    int badLines() const { return badLines_; }

private:
    std::vector<ScriptStep> steps_;
    size_t next_ = 0;
    int badLines_ = 0;
};

}  // namespace desktop_host
