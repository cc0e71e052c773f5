// A player's way of deciding: what to answer to the round's offer, whether to hit, and which chips to add to a double.
#pragma once

#include <vector>

#include "tools/blackjack-sim/RoundRecord.h"

namespace sim {

// What the player sees when a decision is due. Only face-up cards: the dealer's hole card is
// never part of it.
struct Situation {
    const std::vector<SeenCard>* hand = nullptr;  // the hand being played
    int dealerUpRank = 0;                         // 1 (ace) to 13
    int credits = 0;
    int bet = 0;
    bool splitHand = false;  // one of the two hands of a split
};

// The chips a double may still take: each accepted press adds its value, the total added may not
// pass the stake being doubled, and the credits must cover it.
struct DoubleSituation {
    int baseBet = 0;   // the bet when Yes was pressed
    int added = 0;     // credits added so far
    int credits = 0;
    std::vector<int> legalChips;  // chip values that would be accepted now, ascending
};

class Strategy {
public:
    virtual ~Strategy() = default;
    // Yes (true) or No to the offer shown.
    virtual bool acceptOffer(Offer offer, const Situation& situation) = 0;
    // Hit (true) or Stand.
    virtual bool hit(const Situation& situation) = 0;
    // The next chip to add to an accepted double, or 0 to press Hit and take the card. Called
    // only while a chip is legal or something has been added.
    virtual int doubleChip(const DoubleSituation& situation) = 0;
};

// Total of a hand with aces at 1, and whether one ace can count 11 without passing 21.
struct HandTotal {
    int hard = 0;
    bool soft = false;
    int best() const { return soft ? hard + 10 : hard; }
};
HandTotal CountHand(const std::vector<SeenCard>& cards);

}  // namespace sim
