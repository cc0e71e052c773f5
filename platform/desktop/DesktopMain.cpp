// main() of the desktop game: reads the command line and runs the game in a window.
#include <cstdio>
#include <cstdlib>

#include "platform/desktop/DesktopOptions.h"
#include "platform/desktop/DesktopRun.h"

int main(int argc, char* argv[]) {
    const char* program = argc > 0 && argv[0] != nullptr ? argv[0] : "blackjack";
    const desktop_host::ParsedOptions parsed = desktop_host::parseDesktopOptions(argc, argv);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "%s: %s\n%s", program, parsed.error.c_str(), desktop_host::desktopUsage(program).c_str());
        return desktop_host::kExitBadCommandLine;
    }
    if (parsed.options.showHelp) {
        std::fputs(desktop_host::desktopUsage(program).c_str(), stdout);
        return 0;
    }
    const desktop_host::RunResult result =
        desktop_host::runDesktopGame(parsed.options, desktop_host::RunEnd::LeaveToProcessExit);
    if (result.exitCode != 0 && !result.error.empty())
        std::fprintf(stderr, "%s: %s\n", program, result.error.c_str());
    // Straight out: what is left (SDL, the sound thread, the GL driver) goes with the process.
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(result.exitCode);
}
