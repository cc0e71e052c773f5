// sim_transcript_check FILE: settles every round of a blackjack-sim transcript again by the house rules and lists the lines that cannot be read and the rounds that disagree (exit 1 when any does).
#include <fstream>
#include <iostream>

#include "tests/sim/TranscriptCheck.h"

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
    const simtest::TranscriptCheckCounts counts = simtest::CheckTranscript(file, std::cout);
    return counts.unreadable || counts.faulty ? 1 : 0;
}
