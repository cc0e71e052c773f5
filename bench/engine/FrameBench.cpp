// Benchmark: one tick(1/60) of a scene with 200 sprites, 50 of them running actions, drawn on the null canvas.
#include <benchmark/benchmark.h>

#include "bench/engine/AllocationCounter.h"
#include "engine/actions/actions.h"
#include "engine/cache/sprite_frame.h"
#include "engine/cache/texture_cache.h"
#include "engine/director/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "platform/headless/headless_engine.h"
#include "tests/engine/support/temp_assets.h"

namespace {

// Times whole director ticks over a grid of sprites that share one card frame from a temporary
// picture. The scene is built and started first, then one untimed tick runs before the allocation
// count is taken, so first-frame work stays out of the figures. The timed loop only ticks and
// counts frames; the counters are worked out after it.
void BM_TickOfABusyScene(benchmark::State& state) {
    using namespace engine;
    // Declared before the engine that reads from its folder, so it is destroyed after it.
    testing::TempAssets assets;
    testing::HeadlessEngine headless(assets.root());
    assets.writePng("k2velements.png", 1024, 1024);
    Texture* texture = TextureCache::shared().addImage("k2velements.png");
    // Cards of one atlas, as the table shows them.
    SpriteFrame* card = SpriteFrame::create(texture, Rect(0, 0, 100, 140), false, Point(), Size(100, 140));
    RefPtr<Scene> scene = Scene::create();
    Layer* layer = Layer::create();
    scene->addChild(layer, 1, 1);
    const int kNodes = 200, kMoving = 50;
    for (int i = 0; i < kNodes; ++i) {
        Sprite* sprite = Sprite::createWithSpriteFrame(card);
        // Twenty columns and ten rows, 60 apart: sprite 0 sits at (20, 40), sprite 199 at (1160,
        // 580).
        sprite->setPosition(static_cast<float>(20 + (i % 20) * 60), static_cast<float>(40 + (i / 20) * 60));
        sprite->setRotation(static_cast<float>(i % 7));
        layer->addChild(sprite, i % 3);
        // One cycle lasts 1.75 s, or 105 ticks. The moves cancel out and the scale returns to 1,
        // so sprites don't drift however long the benchmark runs; only the rotation gains 90
        // degrees.
        if (i < kMoving) {
            // Long-running, so every measured frame steps all fifty.
            sprite->runAction(RepeatForever::create(Sequence::create(
                {MoveBy::create(0.5f, Point(30, 10)), ScaleTo::create(0.25f, 1.2f), RotateBy::create(0.25f, 90),
                 MoveBy::create(0.5f, Point(-30, -10)), ScaleTo::create(0.25f, 1.0f), CallFunc::create([] {})})));
        }
    }
    headless.canvas().setRecording(false);  // the draw list is for tests; a host canvas keeps none
    headless.runScene(scene);
    Director& director = Director::shared();
    director.tick(1.0f / 60);
    int64_t frames = 0;
    const int64_t before = bench::allocations();
    for (auto _ : state) {
        director.tick(1.0f / 60);
        ++frames;
    }
    // The fallback to 1 avoids dividing by zero when no frame was timed.
    state.counters["allocs/frame"] = static_cast<double>(bench::allocations() - before) / static_cast<double>(frames ? frames : 1);
    state.counters["quads/frame"] = static_cast<double>(headless.canvas().quadCount());
    state.counters["actions"] = static_cast<double>(director.getActionManager().totalRunningActions());
}
BENCHMARK(BM_TickOfABusyScene)->Unit(benchmark::kMicrosecond);

}  // namespace
