// Hand-made transcript rounds for the tests, written as the transcript writes them.
#pragma once

#include <string>
#include <vector>

#include "tests/sim/TranscriptRound.h"

namespace simtest {

inline std::vector<CardRead> Cards(const std::vector<std::string>& names) {
    std::vector<CardRead> cards;
    for (const std::string& n : names) cards.push_back(*ReadCard(n));
    return cards;
}

// A round without offer; the test fills in what it needs.
inline TranscriptRound Round(int creditsStart, int bet, const std::vector<std::string>& player,
                             const std::vector<std::string>& dealer) {
    TranscriptRound r;
    r.round = 1;
    r.creditsStart = creditsStart;
    r.bet = bet;
    r.offer = "none";
    r.player = Cards(player);
    r.dealer = Cards(dealer);
    return r;
}

}  // namespace simtest
