// One frame (tick of 1/60 s) of the real table scene, headless on the null canvas: waiting for the player mid-round, and averaged over whole rounds.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "bench/game/TableMidRound.h"
#include "game/table/Rules.h"
#include "platform/headless/HeadlessTable.h"

// Every allocation of the program is counted, so a frame can show it allocates nothing.
namespace {
std::atomic<int64_t> gAllocations{0};
}  // namespace

// The replacement pair is malloc/free throughout; GCC cannot see that the two belong together.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++gAllocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// Mid-round: a split round dealt and played to the second hand, every card landed, the player to
// move. Nothing changes from frame to frame but the clock.
void BM_TableTick_MidRound(benchmark::State& state) {
    HeadlessTable::Options options;
    options.draw = state.range(0) != 0;
    HeadlessTable table(options);
    // The null canvas only counts what is drawn; its record of every draw is for tests.
    table.engine().canvas().setRecording(false);
    if (!bench_table::playToMidRound(table)) state.SkipWithError("not mid-round");
    table.tick();
    const int64_t before = gAllocations.load();
    int64_t ticks = 0;
    for (auto _ : state) {
        table.tick();
        ++ticks;
    }
    state.counters["allocs_per_tick"] = static_cast<double>(gAllocations.load() - before) / static_cast<double>(ticks);
    state.counters["nodes"] = static_cast<double>(engine::Node::liveNodes());
}
BENCHMARK(BM_TableTick_MidRound)->ArgName("draw")->Arg(1)->Arg(0);

// Whole rounds (bet, deal, a press, stand, result, restart: about 400 frames each), per frame;
// with the null canvas drawing every frame, or without drawing as the simulator runs.
void BM_TableTick_WholeRounds(benchmark::State& state) {
    HeadlessTable::Options options;
    options.draw = state.range(0) != 0;
    HeadlessTable table(options);
    int64_t frames = 0;
    for (auto _ : state) {
        table.pressChip(10);
        table.press("btndeal");
        for (int i = 0; i < 51; ++i, ++frames) table.tick();
        table.press("btnbet");  // No to an offer, or a hit
        for (int i = 0; i < 51; ++i, ++frames) table.tick();
        table.press("btndeal");  // Stand, if the round still runs
        for (int i = 0; i < 5 * 60 + 2; ++i, ++frames) table.tick();
    }
    // Seconds per frame.
    state.counters["per_frame"] = benchmark::Counter(static_cast<double>(frames),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TableTick_WholeRounds)->ArgName("draw")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
