// One transcript line read back: checks it has exactly the transcript's keys, in order, with the right kinds, and the card notation.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace simtest {

// A card read from its name: rank 1 (ace) to 13, suit 0 C, 1 D, 2 S, 3 H.
struct CardRead {
    int rank = 0;
    int suit = 0;
};
std::optional<CardRead> ReadCard(const std::string& name);

struct TranscriptRound {
    long round = 0;
    int creditsStart = 0, bet = 0;
    std::string offer;   // "none", "insurance", "split", "double"
    std::string answer;  // "yes", "no", or "" for null
    int doubleAdd = 0;
    std::vector<CardRead> player, second, dealer;
    std::vector<std::string> moves;
    std::string shownPlayer, shownSecond, shownDealer;  // "" for null
    int totalPlayer = 0, totalSecond = 0, totalDealer = 0;
    int win = 0, creditsEnd = 0;
    bool refilled = false;
};

// False with a message naming the key when the line is not a well-formed transcript object.
bool ReadTranscriptLine(const std::string& line, TranscriptRound& round, std::string& error);

}  // namespace simtest
