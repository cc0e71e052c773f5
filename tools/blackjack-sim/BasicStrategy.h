// Basic strategy for this table (one deck, dealer stands on all 17s, no surrender), within the one offer a round can make.
#pragma once

#include "tools/blackjack-sim/Strategy.h"

namespace sim {

// Insurance: always No. Split offers (any pair): split aces and eights always, 2s and 3s
// against 3 to 7 (no double after a split here), 6s against 2 to 6, 7s against 2 to 7, 9s against
// 2 to 9 but 7; never 4s, 5s or tens. Double offers (10 or 11, not a pair): 11 against every up
// card, 10 against 2 to 9; a double adds the whole stake when the credits allow, else all they
// allow. Hit and Stand: hard 12 stands against 4 to 6, hard 13 to 16 against 2 to 6, hard 17 and
// more always; soft 17 and less hits, soft 18 hits against 9 and 10, soft 19 and more stands.
// A pair whose split was declined is played by its total (5 and 5 is a hard 10: hit).
class BasicStrategy : public Strategy {
public:
    bool acceptOffer(Offer offer, const Situation& situation) override;
    bool hit(const Situation& situation) override;
    int doubleChip(const DoubleSituation& situation) override;

    // The table behind the offers, for the tests: pair rank (1 to 10) against up card (1 ace to 10).
    static bool SplitPair(int pairRank, int upValue);
    static bool DoubleTotal(int total, int upValue);
    static bool HitTotal(HandTotal total, int upValue);
};

// Up card as 1 (ace) to 10.
int UpValue(int rank);

}  // namespace sim
