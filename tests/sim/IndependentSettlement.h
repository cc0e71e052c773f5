// The house's settlement worked out again from a round's cards and presses alone: what each hand gets, the win label, the score labels and the credits after the restart.
#pragma once

#include <string>
#include <vector>

#include "tests/sim/TranscriptRound.h"

namespace simtest {

// The table's house rules, as a player reads them on the felt: one deck; the dealer draws to 17
// and stands on all 17s; a blackjack (two cards, not after a split) pays even money and beats any
// other 21; a push returns the stake; insurance costs half the bet and pays two to one when the
// dealer holds blackjack; a double adds up to the bet for one card; a split puts a second equal
// stake on the second hand; credits under 10 after the round are refilled to 1000.

// Best total: aces count 11 while that keeps the hand at 21 or less.
int BestTotal(const std::vector<CardRead>& cards);
bool IsBlackjack(const std::vector<CardRead>& cards);

enum class HandOutcome { Lose, Push, Win };

struct Settlement {
    HandOutcome main = HandOutcome::Lose;
    HandOutcome second = HandOutcome::Lose;  // split rounds only
    bool dealerPlayed = false;  // the hole card was turned and the dealer drew to 17
    int creditsEnd = 0;
    bool refilled = false;
    int win = 0;  // the win label at settlement
    int totalPlayer = 0, totalSecond = 0, totalDealer = 0;
};

Settlement Settle(const TranscriptRound& round);

// Every way the round disagrees with the house rules (empty when it agrees): credits, refill,
// win label, score labels, the dealer's drawing, the cards against the presses, one deck.
std::vector<std::string> CheckRound(const TranscriptRound& round);

}  // namespace simtest
