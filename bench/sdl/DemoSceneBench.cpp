// One frame of the engine demo with 150 atlas sprites at 1280 × 720 through the offscreen software renderer; counters give the draw calls per frame.
#include <benchmark/benchmark.h>

#include "engine/base/autorelease_pool.h"
#include "engine/base/ref_ptr.h"
#include "engine/director/sdl_offscreen_renderer.h"
#include "engine/scene/scene.h"
#include "tools/engine-demo/demo_scene.h"

namespace {

// triangles: draw every quad as triangles instead of taking the copy fast path (for comparison).
void drawDemo(benchmark::State& state, int fieldSprites, bool triangles) {
    engine::OffscreenRenderer picture(1280, 720);
    if (!picture.isReady() || !demo::loadDemoAssets(BJ_SOURCE_DIR "/assets")) {
        state.SkipWithError("no offscreen picture or no demo assets");
        return;
    }
    picture.canvas().setAlwaysUseTriangles(triangles);
    demo::DemoOptions options;
    options.fieldSprites = fieldSprites;
    engine::RefPtr<engine::Scene> scene(demo::buildDemoScene(options));
    engine::AutoreleasePool::current().drain();
    picture.renderScene(scene.get());  // decodes the atlas and renders the text pictures once
    for (auto _ : state) {
        picture.renderScene(scene.get());
        benchmark::ClobberMemory();
    }
    const auto& stats = picture.canvas().frameStats();
    state.counters["draw_calls"] = double(stats.drawCalls);
    state.counters["quads"] = double(stats.quads);
    state.counters["copy_ex"] = double(stats.copyExQuads);
    state.counters["triangle_calls"] = double(stats.geometryCalls);
    state.counters["unblended"] = double(stats.unblendedQuads);
}

void BM_DemoScene150Sprites(benchmark::State& state) { drawDemo(state, 150, false); }
void BM_DemoScene150SpritesAsTriangles(benchmark::State& state) { drawDemo(state, 150, true); }
void BM_DemoSceneAlone(benchmark::State& state) { drawDemo(state, 0, false); }

}  // namespace

BENCHMARK(BM_DemoScene150Sprites)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_DemoScene150SpritesAsTriangles)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DemoSceneAlone)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
