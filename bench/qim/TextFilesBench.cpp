// Benchmark: the data, formatting and string files of 300 texts read into the text caches.
#include <benchmark/benchmark.h>

#include "QIMExtensions/QIMCommon/Textbox/DataCache.h"
#include "QIMExtensions/QIMCommon/Textbox/FormattingCache.h"
#include "QIMExtensions/QIMCommon/Textbox/TextCache.h"
#include "bench/qim/BenchScreens.h"
#include "engine/base/autorelease_pool.h"
#include "engine/io/file_utils.h"

namespace {

using qimbench::key;
using qimbench::str;

// The three files are generated and written once, before the timed loop; an iteration covers
// emptying the caches, loading the files again and draining the pool.
void BM_LoadThreeTextFilesOf300Strings(benchmark::State& state) {
    qimbench::quietEngine();
    qimbench::Scratch scratch;
    constexpr int kTexts = 300;
    const char* alignments[] = {"LeftTop", "CenterMiddle", "RightBottom"};
    std::string data, formatting, strings;
    // Text i uses format i % 10 and alignment i % 3, so text 17 gets fmt7 and RightBottom; its id
    // is both its key and its data-id.
    for (int i = 0; i < kTexts; ++i) {
        const std::string id = "text" + std::to_string(i);
        data += key(id, "<dict>" + key("type", str("text")) + key("resource", str("Text number " + std::to_string(i))) +
                            "</dict>");
        strings += key(id, "<dict>" + key("data-id", str(id)) + key("formating-id", str("fmt" + std::to_string(i % 10))) +
                               key("dimension-id", str(alignments[i % 3])) + "</dict>");
    }
    // Odd formats are ttf and even ones bmp, in sizes 10 to 19: fmt3 is ttf Arial at 13.
    for (int i = 0; i < 10; ++i)
        formatting += key("fmt" + std::to_string(i), "<dict>" + key("type", str(i % 2 ? "ttf" : "bmp")) +
                                                         key("font", str(i % 2 ? "Arial" : "Fonts/tiny.fnt")) +
                                                         key("size", str(std::to_string(10 + i))) + "</dict>");
    scratch.write(qim::kDataFile, qimbench::plist(data));
    scratch.write(qim::kFormattingFile, qimbench::plist(formatting));
    scratch.write(qim::kStringFile, qimbench::plist(strings));
    auto& files = engine::FileUtils::shared();
    // The load below is given no path, so the shared file utilities must point at the scratch
    // folder first.
    files.setAssetsRoot(scratch.root());
    files.setResourceDirectory("");

    for (auto _ : state) {
        // Without this, later iterations would start with the texts of the one before.
        qim::resetTextCachesForTesting();
        qim::TextCache::sharedTextCache()->CacheTextFromFile();
        benchmark::DoNotOptimize(qim::TextCache::sharedTextCache()->count());
        engine::AutoreleasePool::current().drain();
    }
    // Sees the last iteration's load only; the 300 ids are distinct, so none replaces another.
    if (qim::TextCache::sharedTextCache()->count() != kTexts) state.SkipWithError("not every text was cached");
    qim::resetTextCachesForTesting();
    // The engine outlives this benchmark but the scratch folder does not, so the root goes back to
    // the fixtures.
    files.setAssetsRoot(qimbench::kFixtures);
}
BENCHMARK(BM_LoadThreeTextFilesOf300Strings)->Unit(benchmark::kMicrosecond);

}  // namespace
