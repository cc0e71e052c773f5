// Benchmark: one focus move to the right on a screen of 30 buttons in a ring.
#include <benchmark/benchmark.h>

#include "QIMExtensions/QIMCommon/BaseScene.h"
#include "QIMExtensions/QIMCommon/HandSet.h"
#include "QIMExtensions/QIMCommon/TabIndex.h"
#include "bench/qim/BenchScreens.h"
#include "engine/base/autorelease_pool.h"
#include "engine/io/file_utils.h"
#include "engine/director/director.h"
#include "engine/scene/scene.h"
#include "engine/actions/action_manager.h"

namespace {

void BM_OneFocusMoveOnThirtyButtons(benchmark::State& state) {
    qimbench::quietEngine();
    qimbench::Scratch scratch;
    const std::string layout = scratch.write("Layouts/bench.xml", qimbench::layoutFile(30, 0, 0));
    const std::string tabs = scratch.write("Layouts/bench.tab", qimbench::tabFile(30));
    engine::FileUtils::shared().setResourceDirectory("screens");
    HandSet::mEnabled = true;
    engine::RefPtr<BaseScene> screen = BaseScene::create();
    screen->loadPlist(layout, screen.get(), true);
    screen->loadTabInfo(tabs);
    // On the running scene, as a screen is when its keys arrive.
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    scene->addChild(screen.get());
    qimbench::quietEngine().runScene(scene.get());
    engine::Dictionary* ui = screen->mUIDictionary.get();
    for (auto _ : state) {
        benchmark::DoNotOptimize(HandSet::SetHighLightOn(ui, kTabTypeRight));
        // The frame that follows a key frees what the move let go of (the old pulse).
        engine::AutoreleasePool::current().drain();
    }
    if (!HandSet::FindHoverObject(ui)) state.SkipWithError("the focus was lost");
    state.counters["actions"] = static_cast<double>(engine::Director::shared().getActionManager().totalRunningActions());
    screen->cleanUpScene();
    HandSet::mEnabled = false;
}
BENCHMARK(BM_OneFocusMoveOnThirtyButtons);

}  // namespace
