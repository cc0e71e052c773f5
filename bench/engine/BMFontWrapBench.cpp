// Benchmark of bitmap-font word wrap on long texts in a wide box: the time per text should grow with its length, not with its square.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "engine-additions/resource_lookup.h"
#include "engine/io/file_utils.h"
#include "engine/scene/label_bmfont.h"
#include "platform/headless/headless_engine.h"

namespace {

// Words of two to nine letters, `bytes` long, with no newline: one paragraph to wrap.
std::string LongParagraph(size_t bytes, char seed) {
    std::string text;
    uint32_t state = static_cast<uint32_t>(seed);
    while (text.size() < bytes) {
        state = state * 1103515245u + 12345u;
        text.append(2 + (state >> 16) % 8, static_cast<char>('a' + (state >> 8) % 26));
        text += ' ';
    }
    text.resize(bytes);
    return text;
}

// A label in the game's font, 5,000 to 500,000 points wide (lines of some 500 to 50,000
// characters), taking one long text after another. Sizes up to the label's bound measure the
// wrap; 400 KB is cut to the bound. The time should not depend on the width.
void BM_LongTextWrapsInAWideBox(benchmark::State& state) {
    engine::testing::HeadlessEngine headless;
    headless.setAssetsRoot(BJ_SOURCE_DIR "/assets");
    engine::FileUtils::shared().setResourceDirectory("Resource1280x720");
    engine::installLanguageSubstitution();
    engine::RefPtr<engine::LabelBMFont> label(
        engine::LabelBMFont::create("", "Localization/EN/k2vfnt1.fnt", static_cast<float>(state.range(1)),
                                    engine::TextHAlignment::Left));
    if (!label) {
        state.SkipWithError("the game's font could not be loaded");
        return;
    }
    const size_t bytes = static_cast<size_t>(state.range(0));
    const std::string texts[2] = {LongParagraph(bytes, 'x'), LongParagraph(bytes, 'y')};
    int64_t changes = 0;
    engine::LogCapture quiet;  // the 400 KB case logs its cut every time
    for (auto _ : state) {
        label->setString(texts[changes++ & 1]);
        benchmark::DoNotOptimize(label->getPlacedGlyphs().data());
    }
    state.SetBytesProcessed(changes * static_cast<int64_t>(std::min(bytes, engine::LabelBMFont::kMaxTextBytes)));
    state.counters["lines"] = static_cast<double>(label->getLineCount());
}
BENCHMARK(BM_LongTextWrapsInAWideBox)
    ->ArgNames({"bytes", "width"})
    ->ArgsProduct({{8 << 10, 64 << 10, 400 << 10}, {5000, 50000, 500000}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
