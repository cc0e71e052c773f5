// Rounds per second of blackjack-sim on one core (target: 25,000 with basic strategy), and the parts of a round's cost: the table's frames, idle or drawn.
#include <benchmark/benchmark.h>

#include "engine/director/director.h"
#include "platform/headless/HeadlessTable.h"
#include "tools/blackjack-sim/BasicStrategy.h"
#include "tools/blackjack-sim/PlayerDriver.h"
#include "tools/blackjack-sim/RandomStrategy.h"

namespace {

HeadlessTable::Options TableOptions(bool draw) {
    HeadlessTable::Options options;
    options.assetsRoot = BJ_SOURCE_DIR "/assets";
    options.draw = draw;
    return options;
}

// One iteration is one whole round, from betting to the next betting, as the program plays it.
void PlayRounds(benchmark::State& state, sim::Strategy& strategy, bool draw) {
    HeadlessTable table(TableOptions(draw));
    sim::PlayerDriver driver(table, strategy, 100);
    sim::RoundRecord round;
    long n = 0;
    const uint64_t framesBefore = engine::Director::shared().getTotalFrames();
    for (auto _ : state) {
        std::string error;
        if (!driver.playRound(++n, round, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        table.sound().clear();
        table.engine().log().clear();
        benchmark::DoNotOptimize(round.creditsEnd);
    }
    const double frames = static_cast<double>(engine::Director::shared().getTotalFrames() - framesBefore);
    state.counters["rounds/s"] = benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsRate);
    state.counters["frames/round"] = n ? frames / static_cast<double>(n) : 0;
    state.counters["frames/s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
}

void BM_BasicStrategyRounds(benchmark::State& state) {
    sim::BasicStrategy basic;
    PlayRounds(state, basic, false);
}
BENCHMARK(BM_BasicStrategyRounds)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_RandomStrategyRounds(benchmark::State& state) {
    sim::RandomStrategy random(1);
    PlayRounds(state, random, false);
}
BENCHMARK(BM_RandomStrategyRounds)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// The same rounds with every frame drawn on the null canvas: what drawing would add.
void BM_BasicStrategyRoundsDrawn(benchmark::State& state) {
    sim::BasicStrategy basic;
    PlayRounds(state, basic, true);
}
BENCHMARK(BM_BasicStrategyRoundsDrawn)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// A frame of the table while betting waits (nothing moves): the floor under every frame of a round.
void BM_IdleTableFrame(benchmark::State& state) {
    HeadlessTable table(TableOptions(false));
    table.runFor(1.0);
    for (auto _ : state) table.tick();
}
BENCHMARK(BM_IdleTableFrame);

}  // namespace
