// Checks a whole transcript, line by line: each line read strictly and its round settled again by the house rules; the report names the line of anything unreadable and the rounds that disagree.
#pragma once

#include <iosfwd>

namespace simtest {

struct TranscriptCheckCounts {
    long lines = 0;
    long unreadable = 0;  // lines that are not a transcript object (each reported with its line number)
    long faulty = 0;      // rounds that disagree with the house rules
};

// Writes the report to `report`: the first unreadable lines ("line N: what was wrong"), the first
// disagreeing rounds with their faults, then a summary with the faults by kind.
TranscriptCheckCounts CheckTranscript(std::istream& transcript, std::ostream& report);

}  // namespace simtest
