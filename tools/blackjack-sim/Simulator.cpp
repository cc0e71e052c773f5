// Runs the rounds on one headless table and reports.
#include "tools/blackjack-sim/Simulator.h"

#include <memory>
#include <ostream>

#include "game/table/Rules.h"
#include "platform/headless/HeadlessTable.h"
#include "tools/blackjack-sim/BasicStrategy.h"
#include "tools/blackjack-sim/PlayerDriver.h"
#include "tools/blackjack-sim/RandomStrategy.h"
#include "tools/blackjack-sim/TranscriptWriter.h"

#ifndef BJ_SIM_DEFAULT_ASSETS
// A run goes from the parsed options through RunSimulation, which opens the transcript, builds the
// table, picks a strategy and has one PlayerDriver play the rounds. Each settled record then goes
// to the statistics, the transcript and the optional callback, in that order. Failures come back
// in RunResult as an exit code and a message, beside the statistics gathered so far. SimulatorMain
// wraps this with the command line and the printing.
#define BJ_SIM_DEFAULT_ASSETS "assets"
#endif

namespace sim {

RunResult RunSimulation(const SimOptions& options, const std::function<void(const RoundRecord&)>& onRound) {
    RunResult result;
    TranscriptWriter transcript;
    // Opening comes before the table is built, so a bad path fails before any round is played.
    // With an empty path the writer stays closed, and its write and close then do nothing.
    if (!options.transcriptPath.empty() && !transcript.open(options.transcriptPath, result.error)) {
        result.exitCode = kExitFailed;
        return result;
    }

    HeadlessTable::Options tableOptions;
    tableOptions.assetsRoot = options.assetsRoot;
    tableOptions.resourceFolder = options.resourceFolder;
    tableOptions.clockStart = static_cast<double>(options.seed);
    tableOptions.draw = false;  // nothing looks at the frames
    HeadlessTable table(tableOptions);
    if (!table.rules().mPlayer || !table.button("btndeal") || !table.button("btnchip10")) {
        result.exitCode = kExitFailed;
        result.error = "the table could not be built from '" + options.assetsRoot + "/" + options.resourceFolder + "'";
        return result;
    }

    std::unique_ptr<Strategy> strategy;
    if (options.strategy == StrategyKind::Basic) {
        strategy = std::make_unique<BasicStrategy>();
    } else {
        // The random presses start from the same number as the clock, so --seed drives both.
        strategy = std::make_unique<RandomStrategy>(static_cast<uint64_t>(options.seed));
    }
    PlayerDriver driver(table, *strategy, options.bet);

    // One record serves the whole run and onRound gets a reference to it, so a callback that keeps
    // a round must copy it.
    RoundRecord round;
    for (long n = 1; n <= options.rounds; ++n) {
        std::string error;
        if (!driver.playRound(n, round, error)) {
            result.exitCode = kExitFailed;
            result.error = "round " + std::to_string(n) + ": " + error;
            // Leaving the loop rather than returning lets the transcript still be closed below.
            break;
        }
        result.statistics.add(round);
        transcript.write(round);
        if (onRound) onRound(round);
        // The recordings of sounds and log lines would otherwise grow with every round.
        table.sound().clear();
        table.engine().log().clear();
    }
    std::string closeError;
    // close stands first in the condition so that it runs after a failed round too; the earlier
    // error then keeps its message.
    if (!transcript.close(closeError) && result.exitCode == kExitOk) {
        result.exitCode = kExitFailed;
        result.error = closeError;
    }
    return result;
}

int SimulatorMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const ParsedOptions parsed = ParseOptions(args, BJ_SIM_DEFAULT_ASSETS);
    if (parsed.status == ParsedOptions::Status::Help) {
        out << UsageText(BJ_SIM_DEFAULT_ASSETS);
        return kExitOk;
    }
    if (parsed.status == ParsedOptions::Status::Error) {
        err << "blackjack-sim: " << parsed.error << "\n" << UsageText(BJ_SIM_DEFAULT_ASSETS);
        return kExitUsage;
    }
    const SimOptions& options = parsed.options;
    const RunResult result = RunSimulation(options);
    // The summary is printed even when the run failed, and covers the rounds finished before that.
    out << "strategy: " << StrategyName(options.strategy) << ", bet " << options.bet << ", seed " << options.seed
        << "\n"
        << result.statistics.summary() << result.statistics.sumsLine();
    if (result.exitCode != kExitOk) err << "blackjack-sim: " << result.error << "\n";
    return result.exitCode;
}

}  // namespace sim
