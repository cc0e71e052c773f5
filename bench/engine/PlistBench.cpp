// Benchmark: reading a 100 KB property list (a layout-like file of node entries) into values, from a file and from memory.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/base/autorelease_pool.h"
#include "engine/base/values.h"
#include "engine/io/plist_reader.h"
#include "platform/headless/headless_engine.h"
#include "tests/engine/support/temp_assets.h"

namespace {

// Node entries like the layout files', until the document reaches `bytes`.
std::string layoutOfSize(size_t bytes) {
    std::string doc =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\"><dict><key>PlistFiles</key><dict><key>1</key><string>Sprites/k2velements.plist</string>"
        "</dict><key>CCNodes</key><dict>\n";
    // Closes the node dictionary, the root dictionary and the plist, in that order.
    const std::string tail = "</dict></dict></plist>\n";
    // Counting the tail makes the finished document at least the requested size, over by less than
    // one entry. A size below header plus tail gives a valid list with no entries.
    for (int i = 1; doc.size() + tail.size() < bytes; ++i) {
        std::string n = std::to_string(i);
        // Every entry mixes strings, an integer, a real and a boolean. The remainders keep
        // positions in range: entry 183 has x 1281 % 1280 = 1, and entry 241 has y 723 % 720 = 3,
        // written as 3.5.
        doc += "<key>" + n + "</key><dict><key>type</key><string>CCControlButton</string><key>name</key><string>btnchip" +
               n + "_n</string><key>selector</key><string>btnchip" + n + "</string><key>x</key><integer>" +
               std::to_string(i * 7 % 1280) + "</integer><key>y</key><real>" + std::to_string(i * 3 % 720) +
               ".5</real><key>CCScale9</key><false/></dict>\n";
    }
    return doc + tail;
}

constexpr size_t kBytes = 100 * 1024;

void BM_ReadA100KBPropertyListFile(benchmark::State& state) {
    engine::testing::TempAssets assets;
    engine::testing::HeadlessEngine headless(assets.root());
    assets.write("Layouts/big.xml", layoutOfSize(kBytes));
    // Kept outside the loop because the count must outlive each pass's tree.
    size_t entries = 0;
    for (auto _ : state) {
        engine::Dictionary* root = engine::PlistReader::dictionaryFromFile("Layouts/big.xml");
        entries = root->dictionaryForKey("CCNodes")->count();
        // Drained on every pass so the parsed trees don't pile up, which puts their release inside
        // the measured time. The root must not be used after this.
        engine::AutoreleasePool::current().drain();
    }
    state.counters["entries"] = static_cast<double>(entries);
    // Uses the requested size, slightly under the real file length; the buffer benchmark counts
    // the exact document size.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kBytes));
}
BENCHMARK(BM_ReadA100KBPropertyListFile)->Unit(benchmark::kMillisecond);

void BM_ReadA100KBPropertyListBuffer(benchmark::State& state) {
    engine::testing::HeadlessEngine headless;
    // Built once before timing, so the loop measures parsing and release without any file access.
    std::string doc = layoutOfSize(kBytes);
    for (auto _ : state) {
        engine::Dictionary* root = engine::PlistReader::dictionaryFromBuffer(doc.data(), doc.size(), "big.xml");
        benchmark::DoNotOptimize(root->count());
        engine::AutoreleasePool::current().drain();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(doc.size()));
}
BENCHMARK(BM_ReadA100KBPropertyListBuffer)->Unit(benchmark::kMillisecond);

}  // namespace
