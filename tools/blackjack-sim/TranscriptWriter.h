// The transcript: JSON Lines, one object per settled round with exactly the keys round … refilled.
#pragma once

#include <cstdio>
#include <string>

#include "tools/blackjack-sim/RoundRecord.h"

namespace sim {

// The line for a round, without the newline. Keys in this order: round, credits_start, bet,
// offer, answer, double_add, player, second, dealer, moves, shown, totals, win, credits_end,
// refilled.
std::string TranscriptLine(const RoundRecord& round);

class TranscriptWriter {
public:
    TranscriptWriter() = default;
    ~TranscriptWriter();
    TranscriptWriter(const TranscriptWriter&) = delete;
    TranscriptWriter& operator=(const TranscriptWriter&) = delete;

    // Creates (or truncates) the file. False with a message naming the file when it cannot.
    bool open(const std::string& path, std::string& error);
    bool isOpen() const { return file_ != nullptr; }
    void write(const RoundRecord& round);
    // Flushes and closes; false with a message when the data could not all be written.
    bool close(std::string& error);

private:
    std::FILE* file_ = nullptr;
    std::string path_;
    bool failed_ = false;
};

}  // namespace sim
