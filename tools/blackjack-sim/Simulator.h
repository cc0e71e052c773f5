// A whole simulator run: the table built headless, N rounds played by the chosen strategy, the transcript written and the summary printed.
#pragma once

#include <functional>
#include <iosfwd>

#include "tools/blackjack-sim/RoundRecord.h"
#include "tools/blackjack-sim/SimOptions.h"
#include "tools/blackjack-sim/SimStatistics.h"

namespace sim {

// Exit codes of the program.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;  // the table stopped offering presses, or the transcript failed
inline constexpr int kExitUsage = 2;   // a mistake on the command line

struct RunResult {
    int exitCode = kExitOk;
    SimStatistics statistics;
    std::string error;  // why the run stopped early
};

// Plays options.rounds rounds. onRound (optional) sees every settled round.
RunResult RunSimulation(const SimOptions& options, const std::function<void(const RoundRecord&)>& onRound = {});

// The program: parses args (without the program name), runs, prints the summary to out and any
// problem to err, and returns the exit code.
int SimulatorMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace sim
