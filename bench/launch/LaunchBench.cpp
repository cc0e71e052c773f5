// Launch to first frame and peak memory of the desktop game beside the plain SDL2 program, each started as a fresh process in turn under the same display and drawing with the same renderer; ratios ours / plain.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

struct Launch {
    double firstFrameMs = -1;  // from exec to the first frame shown
    long peakKilobytes = 0;    // the process's peak resident memory
    std::string renderer;      // the SDL renderer it drew with, as it logged it
};

// The word after "renderer " in a program's log ("" when it logged none).
std::string rendererIn(const std::string& output) {
    const size_t at = output.find("renderer ");
    if (at == std::string::npos) return {};
    const size_t start = at + std::strlen("renderer ");
    const size_t end = output.find_first_of(" \n", start);
    return output.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

double monotonicSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Runs the program to its end, its log into a pipe, and reads the first frame's time from it.
Launch run(const std::vector<std::string>& command,
           const std::vector<std::pair<std::string, std::string>>& environment = {}) {
    Launch launch;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return launch;
    const double started = monotonicSeconds();
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDERR_FILENO);
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
        std::vector<char*> args;
        for (const std::string& part : command) args.push_back(const_cast<char*>(part.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        _exit(127);
    }
    close(pipeEnds[1]);
    std::string output;
    char buffer[4096];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) output.append(buffer, size_t(n));
    close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    launch.peakKilobytes = usage.ru_maxrss;
    launch.renderer = rendererIn(output);
    const size_t at = output.find("First frame shown at ");
    if (at != std::string::npos) {
        const double shown = std::strtod(output.c_str() + at + std::strlen("First frame shown at "), nullptr);
        launch.firstFrameMs = (shown - started) * 1000;
    }
    return launch;
}

std::string assets() { return BJ_SOURCE_DIR "/assets"; }

// The plain program draws with the renderer the game chose (the game picks software where GL would
// draw on the processor), with the same way to the screen: a software renderer straight into the
// window's surface.
std::vector<std::pair<std::string, std::string>> sameRendererAs(const Launch& ours) {
    if (ours.renderer.empty()) return {};
    std::vector<std::pair<std::string, std::string>> environment{{"SDL_RENDER_DRIVER", ours.renderer}};
    if (ours.renderer == "software") environment.emplace_back("SDL_FRAMEBUFFER_ACCELERATION", "0");
    return environment;
}

// The same length of run on both sides: 3 s of frames (the game reaches its main menu).
constexpr int kFrames = 180;

std::vector<std::string> ourCommand() {
    return {BJ_GAME_PROGRAM, "--assets", assets(), "--frames", std::to_string(kFrames)};
}

std::vector<std::string> plainCommand() {
    // By then the game shows its main menu, drawn from the same two pictures as its first screen,
    // so the plain program holds no more pictures than the first screen's.
    return {BJ_PLAIN_PROGRAM, assets(), std::to_string(kFrames)};
}

void BM_LaunchToFirstFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display (run under Xvfb)");
        return;
    }
    std::vector<double> ours, plain;
    std::vector<long> oursPeak, plainPeak;
    std::string renderer;
    for (auto _ : state) {
        // In turn, so both see the same machine.
        const Launch a = run(ourCommand());
        const Launch b = run(plainCommand(), sameRendererAs(a));
        if (a.firstFrameMs < 0 || b.firstFrameMs < 0) {
            state.SkipWithError("a program showed no first frame");
            return;
        }
        if (a.renderer != b.renderer) {
            state.SkipWithError(("the programs drew with different renderers: " + a.renderer + " and " + b.renderer).c_str());
            return;
        }
        renderer = a.renderer;
        ours.push_back(a.firstFrameMs);
        plain.push_back(b.firstFrameMs);
        oursPeak.push_back(a.peakKilobytes);
        plainPeak.push_back(b.peakKilobytes);
        state.SetIterationTime((a.firstFrameMs + b.firstFrameMs) / 1000);
    }
    auto median = [](auto values) {
        std::sort(values.begin(), values.end());
        return double(values[values.size() / 2]);
    };
    state.counters["ours_ms"] = median(ours);
    state.counters["plain_ms"] = median(plain);
    state.counters["ratio"] = median(ours) / median(plain);
    state.counters["ours_peak_MB"] = median(oursPeak) / 1024;
    state.counters["plain_peak_MB"] = median(plainPeak) / 1024;
    state.counters["game_share_MB"] = (median(oursPeak) - median(plainPeak)) / 1024;
    state.SetLabel("renderer " + renderer);
}
BENCHMARK(BM_LaunchToFirstFrame)->UseManualTime()->Iterations(9)->Unit(benchmark::kMillisecond);

}  // namespace
