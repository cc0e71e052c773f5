// Benchmarks of what a round repeats outside the frame loop: resolving a sound's or font's file name, and changing a bitmap-font label's text.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/engine/AllocationCounter.h"
#include "engine-additions/resource_lookup.h"
#include "engine/io/file_utils.h"
#include "engine/scene/label_bmfont.h"
#include "platform/headless/headless_engine.h"

namespace {

// The game's assets as the table reads them: the HD folder and the language substitution.
void UseGameAssets(engine::testing::HeadlessEngine& headless) {
    headless.setAssetsRoot(BJ_SOURCE_DIR "/assets");
    engine::FileUtils::shared().setResourceDirectory("Resource1280x720");
    engine::installLanguageSubstitution();
}

// A name found before: answered from the lookup cache, without touching the disk.
void BM_FullPathOfAFileFoundBefore(benchmark::State& state) {
    engine::testing::HeadlessEngine headless;
    UseGameAssets(headless);
    engine::FileUtils& files = engine::FileUtils::shared();
    const std::string name = state.range(0) ? "Localization/EN/k2vfnt1.fnt" : "Audio/SFX/blhit.mp3";
    if (!files.isFileExist(name)) state.SkipWithError("the game's assets are missing");
    for (auto _ : state) benchmark::DoNotOptimize(files.fullPathForFilename(name));
}
BENCHMARK(BM_FullPathOfAFileFoundBefore)->ArgName("languageFolder")->Arg(0)->Arg(1);

// A missing name is looked for on disk every time (both candidate folders).
void BM_FullPathOfAMissingFile(benchmark::State& state) {
    engine::testing::HeadlessEngine headless;
    UseGameAssets(headless);
    engine::FileUtils& files = engine::FileUtils::shared();
    for (auto _ : state) benchmark::DoNotOptimize(files.fullPathForFilename("Audio/SFX/none.mp3"));
}
BENCHMARK(BM_FullPathOfAMissingFile);

// An amount label changing between two values, wrapped to a line width as the table's labels are.
void BM_BitmapFontLabelTextChange(benchmark::State& state) {
    engine::testing::HeadlessEngine headless;
    UseGameAssets(headless);
    engine::RefPtr<engine::LabelBMFont> label(
        engine::LabelBMFont::create("0", "Localization/EN/k2vfnt1.fnt", 300, engine::TextHAlignment::Center));
    if (!label) {
        state.SkipWithError("the font could not be loaded");
        return;
    }
    const std::string texts[2] = {"Insurance costs 250 credits", "Insurance costs 1250 credits"};
    label->setString(texts[1]);  // the buffers grow once
    int64_t changes = 0;
    const int64_t before = bench::allocations();
    for (auto _ : state) {
        label->setString(texts[changes++ & 1]);
        benchmark::DoNotOptimize(label->getPlacedGlyphs().data());
    }
    state.counters["allocs/change"] =
        static_cast<double>(bench::allocations() - before) / static_cast<double>(changes ? changes : 1);
    state.counters["lines"] = static_cast<double>(label->getLineCount());
}
BENCHMARK(BM_BitmapFontLabelTextChange);

}  // namespace
