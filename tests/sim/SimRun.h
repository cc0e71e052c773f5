// Runs the simulator on the real table for a test and reads its transcript back line by line.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "tools/blackjack-sim/Simulator.h"

namespace simtest {

struct TranscriptRun {
    sim::RunResult result;
    std::vector<std::string> lines;
};

inline TranscriptRun RunToTranscript(sim::StrategyKind strategy, long rounds, int64_t seed, int bet, const std::string& name) {
    sim::SimOptions options;
    options.rounds = rounds;
    options.seed = seed;
    options.strategy = strategy;
    options.bet = bet;
    options.assetsRoot = BJ_SOURCE_DIR "/assets";
    options.transcriptPath = std::string(BJ_BINARY_DIR) + "/" + name;
    TranscriptRun run;
    run.result = sim::RunSimulation(options);
    std::ifstream file(options.transcriptPath);
    for (std::string line; std::getline(file, line);) run.lines.push_back(line);
    std::remove(options.transcriptPath.c_str());
    return run;
}

}  // namespace simtest
