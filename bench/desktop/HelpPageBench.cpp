// The help view's costs: opening the shipped page (read, parse, lay out at the popup's 1000x520) and repainting it after one scroll step.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include "engine/io/file_utils.h"
#include "platform/desktop/HelpPageView.h"

namespace {

constexpr const char* kAddress = "file:///android_asset/Resource1280x720/Localization/Text/EN/help_handset.html";
constexpr int kWidth = 1000;
constexpr int kHeight = 520;

void BM_HelpPageOpensAndLaysOut(benchmark::State& state) {
    engine::FileUtils::shared().setAssetsRoot(BJ_SOURCE_DIR "/assets");
    desktop_host::HelpPageView view;
    for (auto _ : state) {
        view.open(0, 0, kWidth, kHeight, kAddress);
        benchmark::DoNotOptimize(view.pageHeight());
    }
    state.counters["page_height"] = double(view.pageHeight());
}
BENCHMARK(BM_HelpPageOpensAndLaysOut)->Unit(benchmark::kMillisecond);

// What a press of the down button costs before the next frame can show it.
void BM_HelpPageRepaintsAfterAScrollStep(benchmark::State& state) {
    engine::FileUtils::shared().setAssetsRoot(BJ_SOURCE_DIR "/assets");
    desktop_host::HelpPageView view;
    view.open(0, 0, kWidth, kHeight, kAddress);
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    bool down = true;
    for (auto _ : state) {
        view.scroll(down ? 2 : 1);
        if (view.scrollOffset() == 0 || view.scrollOffset() >= view.pageHeight() - kHeight) down = !down;
        view.paint(picture);
        benchmark::ClobberMemory();
    }
    SDL_FreeSurface(picture);
}
BENCHMARK(BM_HelpPageRepaintsAfterAScrollStep)->Unit(benchmark::kMillisecond);

}  // namespace
