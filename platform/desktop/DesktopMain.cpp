// main() of the desktop game: reads the command line and runs the game in a window.
#include <cstdio>
#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/desktop/DesktopOptions.h"
#include "platform/desktop/DesktopRun.h"

int main(int argc, char* argv[]) {
#ifdef __GLIBC__
    // Pictures are decoded, converted and uploaded through buffers of megabytes, one after another.
    // From the heap, a freed one is reused with its pages in place; glibc would map each anew, and
    // the first touch of every fresh page costs about as much as converting its pixels.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 32 * 1024 * 1024);
#endif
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
