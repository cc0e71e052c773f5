// A TrueType label whose text changes every frame: the cost of one change (new layout and a new text picture) against an unchanged frame.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/base/autorelease_pool.h"
#include "engine/base/ref_ptr.h"
#include "engine/director/view_metrics.h"
#include "engine/director/sdl_offscreen_renderer.h"
#include "engine/scene/label_ttf.h"
#include "engine/scene/scene.h"

namespace {

constexpr const char* kFont = BJ_SOURCE_DIR "/assets/fonts/DejaVuSans.ttf";

struct LabelFrame {
    // A small picture, so the frame's clear costs little next to the label.
    engine::OffscreenRenderer picture{320, 80};
    engine::RefPtr<engine::Scene> scene;
    engine::LabelTTF* label = nullptr;

    LabelFrame() {
        engine::ViewMetrics::shared().setDesignResolutionSize(320, 80, engine::ResolutionPolicy::ShowAll);
        scene = engine::Scene::create();
        label = engine::LabelTTF::create("Credits 1000", kFont, 28);
        label->setPosition(160, 40);
        scene->addChild(label);
        engine::AutoreleasePool::current().drain();
        picture.renderScene(scene.get());
    }
};

void BM_LabelTextChangesEveryFrame(benchmark::State& state) {
    LabelFrame frame;
    int credits = 1000;
    for (auto _ : state) {
        frame.label->setString("Credits " + std::to_string(credits++));
        frame.picture.renderScene(frame.scene.get());
    }
    state.counters["text_renders"] = double(frame.picture.canvas().frameStats().textRenders);
}

void BM_LabelUnchanged(benchmark::State& state) {
    LabelFrame frame;
    for (auto _ : state) frame.picture.renderScene(frame.scene.get());
    state.counters["text_renders"] = double(frame.picture.canvas().frameStats().textRenders);
}

// The layout alone (measuring and breaking lines with SDL_ttf), without drawing.
void BM_LabelSetStringOnly(benchmark::State& state) {
    LabelFrame frame;
    int credits = 1000;
    for (auto _ : state) {
        frame.label->setString("Credits " + std::to_string(credits++));
        benchmark::DoNotOptimize(frame.label->getContentSize());
    }
}

}  // namespace

BENCHMARK(BM_LabelTextChangesEveryFrame)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_LabelUnchanged)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_LabelSetStringOnly)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);
