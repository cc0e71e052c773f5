// The shell's costs, headless on the null canvas: the launch from the front door to the first drawn frame, and one frame of the main menu and of the pause popup over the table; each beside a plain program doing the same work.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/director/director.h"
#include "game/app/ScreenFlowHandler.h"
#include "platform/headless/HeadlessGame.h"

namespace {

const std::string kAssets = BJ_SOURCE_DIR "/assets/";

// The files the launch reads before its first frame: resource choice, configuration, key map,
// language probe, the loading layout with its atlases and spinner, and the three text files.
const char* const kLaunchFiles[] = {
    "Resource1024x768/res.cfg",          "Resource1280x720/res.cfg",
    "Resource1920x1080/res.cfg",         "Resource1280x720/01config.xml",
    "Raw/Generic/KeypadValues_Android.xml", "Localization/EN/test.lang",
    "Resource1280x720/Layouts/loading.xml", "Resource1280x720/Sprites/k2vmenubg.plist",
    "Resource1280x720/Sprites/k2vmenubg.png", "Resource1280x720/Sprites/k2vmenu.plist",
    "Resource1280x720/Sprites/k2vmenu.png", "Resource1280x720/Layouts/k2vspinner.xml",
    "Localization/Text/EN/data.xml",     "Resource1280x720/Localization/EN/formating.xml",
    "Localization/EN/string.xml",
};

// The launch: surfaceCreated (resource folder, configuration, key map, language, volumes,
// adverts, host data, override file, the loading screen built) and the first frame drawn.
void BM_LaunchToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        {
            HeadlessGame::Options options;
            options.launch = false;
            HeadlessGame game(options);
            game.engine().canvas().setRecording(false);
            state.ResumeTiming();
            game.launch();
            game.tick();
            benchmark::DoNotOptimize(engine::Director::shared().getRunningScene());
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LaunchToFirstFrame)->Unit(benchmark::kMillisecond);

// The plain program: the same files read into memory, nothing parsed; of a picture only its header,
// as the null canvas needs only the picture's size.
void BM_Plain_ReadTheLaunchFiles(benchmark::State& state) {
    for (auto _ : state) {
        size_t bytes = 0;
        for (const std::string name : kLaunchFiles) {
            std::ifstream in(kAssets + name, std::ios::binary);
            if (name.ends_with(".png")) {
                char header[33];
                in.read(header, sizeof header);
                bytes += size_t(in.gcount());
                continue;
            }
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            bytes += text.size();
        }
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_Plain_ReadTheLaunchFiles)->Unit(benchmark::kMillisecond);

// One frame of a screen that stands still (the clock runs, nothing moves), drawn on the null canvas.
void frameOf(benchmark::State& state, bool pauseOverTable) {
    HeadlessGame game;
    game.engine().canvas().setRecording(false);
    if (!game.runUntil([&] { return game.canPress("btnplay"); }, 3)) state.SkipWithError("no main menu");
    if (pauseOverTable) {
        game.press("btnplay");
        game.runFor(1.0);
        qim::ScreenFlowHandler::sharedScreenFlowHandler()->SetPausePopUp();
    }
    game.runFor(1.5);  // every fly-in and fold-out is over
    for (auto _ : state) game.tick();
    state.counters["quads"] = static_cast<double>(game.engine().canvas().quadCount());
    state.counters["texts"] = static_cast<double>(game.engine().canvas().textCount());
}

void BM_Frame_MainMenu(benchmark::State& state) { frameOf(state, false); }
BENCHMARK(BM_Frame_MainMenu)->Unit(benchmark::kMicrosecond);

void BM_Frame_PausePopUpOverTheTable(benchmark::State& state) { frameOf(state, true); }
BENCHMARK(BM_Frame_PausePopUpOverTheTable)->Unit(benchmark::kMicrosecond);

// The plain program: `quads` quads put through a full affine transform into a buffer, as a
// frame's drawing does at the least.
void BM_Plain_TransformQuads(benchmark::State& state) {
    const auto count = static_cast<size_t>(state.range(0));
    std::vector<engine::Point> corners(count * 4);
    engine::AffineTransform transform{0.98f, 0.02f, -0.02f, 0.98f, 12, 7};
    float offset = 0;
    for (auto _ : state) {
        offset += 1;
        for (size_t q = 0; q < count; ++q) {
            const float x = float(q) + offset, y = float(q % 7);
            const engine::Point local[4] = {{x, y}, {x + 100, y}, {x + 100, y + 140}, {x, y + 140}};
            for (int c = 0; c < 4; ++c) corners[q * 4 + c] = transform.apply(local[c]);
        }
        benchmark::DoNotOptimize(corners.data());
        benchmark::ClobberMemory();
    }
}
// As many quads as the menu (21) and the pause popup over the table (156) draw.
BENCHMARK(BM_Plain_TransformQuads)->Arg(21)->Arg(156)->Unit(benchmark::kMicrosecond);

}  // namespace
