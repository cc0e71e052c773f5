// sim_transcript_check FILE: settles every round of a blackjack-sim transcript again by the house rules and lists the rounds that disagree (exit 1 when any does).
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>

#include "tests/sim/IndependentSettlement.h"
#include "tests/sim/TranscriptRound.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: sim_transcript_check TRANSCRIPT.jsonl\n";
        return 2;
    }
    std::ifstream file(argv[1]);
    if (!file) {
        std::cerr << "sim_transcript_check: cannot read '" << argv[1] << "'\n";
        return 2;
    }
    long lines = 0, unreadable = 0, faulty = 0;
    std::map<std::string, long> faultKinds;
    for (std::string line; std::getline(file, line);) {
        ++lines;
        simtest::TranscriptRound round;
        std::string error;
        if (!simtest::ReadTranscriptLine(line, round, error)) {
            if (unreadable++ < 5) std::cout << "line " << lines << ": " << error << "\n";
            continue;
        }
        const std::vector<std::string> faults = simtest::CheckRound(round);
        if (faults.empty()) continue;
        if (faulty++ < 20) {
            std::cout << "round " << round.round << ":";
            for (const std::string& f : faults) std::cout << "\n  - " << f;
            std::cout << "\n  " << line << "\n";
        }
        for (const std::string& f : faults) faultKinds[f.substr(0, f.find_first_of("0123456789'"))]++;
    }
    std::cout << lines << " rounds, " << unreadable << " unreadable, " << faulty << " disagreeing with the house rules\n";
    for (const auto& [kind, count] : faultKinds) std::cout << "  " << count << " x " << kind << "\n";
    return unreadable || faulty ? 1 : 0;
}
