// Checks a whole transcript line by line and reports what disagrees.
#include "tests/sim/TranscriptCheck.h"

#include <istream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "tests/sim/IndependentSettlement.h"
#include "tests/sim/TranscriptRound.h"

namespace simtest {

// Reads the transcript once, top to bottom, and sorts each line into one of three outcomes:
// unreadable, faulty or in agreement. A line that ReadTranscriptLine refuses never reaches
// CheckRound, so no line counts as both unreadable and faulty. Details go to the report as they
// are found, and the totals follow after the last line.
TranscriptCheckCounts CheckTranscript(std::istream& transcript, std::ostream& report) {
    // Only the first few of each are written out: a broken table would otherwise flood the report.
    constexpr long kUnreadableShown = 5, kFaultyShown = 20;
    TranscriptCheckCounts counts;
    std::map<std::string, long> faultKinds;
    for (std::string line; std::getline(transcript, line);) {
        ++counts.lines;
        TranscriptRound round;
        std::string error;
        if (!ReadTranscriptLine(line, round, error)) {
            if (counts.unreadable++ < kUnreadableShown) report << "line " << counts.lines << ": " << error << "\n";
            continue;
        }
        const std::vector<std::string> faults = CheckRound(round);
        if (faults.empty()) continue;
        if (counts.faulty++ < kFaultyShown) {
            report << "line " << counts.lines << ", round " << round.round << ":";
            for (const std::string& f : faults) report << "\n  - " << f;
            report << "\n  " << line << "\n";
        }
        // The kind is the fault's text up to its first digit or apostrophe, so faults that differ
        // only from there on share one count. A text with neither is its own kind. One round can
        // add to several kinds.
        for (const std::string& f : faults) faultKinds[f.substr(0, f.find_first_of("0123456789'"))]++;
    }
    report << counts.lines << " rounds, " << counts.unreadable << " unreadable, " << counts.faulty
           << " disagreeing with the house rules\n";
    for (const auto& [kind, count] : faultKinds) report << "  " << count << " x " << kind << "\n";
    return counts;
}

}  // namespace simtest
