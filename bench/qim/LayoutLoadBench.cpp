// Benchmark: a 60-entry layout (30 buttons, 20 sprites, 10 texts) and its tab file loaded into a new screen.
#include <benchmark/benchmark.h>

#include "QIMExtensions/QIMCommon/BaseScene.h"
#include "QIMExtensions/QIMCommon/HandSet.h"
#include "bench/qim/BenchScreens.h"
#include "engine/base/autorelease_pool.h"
#include "engine/io/file_utils.h"

namespace {

void BM_LoadSixtyEntryLayoutWithTabs(benchmark::State& state) {
    qimbench::quietEngine();
    qimbench::Scratch scratch;
    const std::string layout = scratch.write("Layouts/bench.xml", qimbench::layoutFile(30, 20, 10));
    const std::string tabs = scratch.write("Layouts/bench.tab", qimbench::tabFile(30));
    engine::FileUtils::shared().setResourceDirectory("screens");
    HandSet::mEnabled = true;
    for (auto _ : state) {
        engine::RefPtr<BaseScene> screen = BaseScene::create();
        screen->loadPlist(layout, screen.get(), true);
        screen->loadTabInfo(tabs);
        benchmark::DoNotOptimize(screen->mUIDictionary->count());
        // Taken down as the director takes a screen down, so the focus pulse stops with it.
        screen->cleanUpScene();
        screen = nullptr;
        engine::AutoreleasePool::current().drain();
    }
    HandSet::mEnabled = false;
}
BENCHMARK(BM_LoadSixtyEntryLayoutWithTabs)->Unit(benchmark::kMicrosecond);

}  // namespace
