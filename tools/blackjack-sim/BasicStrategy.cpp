// The basic-strategy tables and the chip choice of a double.
#include "tools/blackjack-sim/BasicStrategy.h"

namespace sim {

// Answers the questions of a round from fixed tables: the hand is counted, the dealer's card
// reduced to 1 to 10, and the split, double or hit table consulted. Nothing is kept between calls,
// so the same situation gets the same answer. An ace up stays 1, which leaves it outside the
// dealer ranges that start at 2.
HandTotal CountHand(const std::vector<SeenCard>& cards) {
    HandTotal t;
    bool ace = false;
    for (const SeenCard& c : cards) {
        t.hard += c.rank >= 10 ? 10 : c.rank;
        if (c.rank == 1) ace = true;
    }
    // Only one ace can count 11, as two would make 22: ace and 6 are a soft 17, while ace, 6 and 9
    // would reach 26 and stay a hard 16.
    t.soft = ace && t.hard + 10 <= 21;
    return t;
}

int UpValue(int rank) { return rank >= 10 ? 10 : rank; }

bool BasicStrategy::SplitPair(int pairRank, int up) {
    const bool two2seven = up >= 2 && up <= 7;
    switch (pairRank) {
        case 1:
        case 8: return true;
        case 2:
        case 3: return up >= 3 && up <= 7;
        case 6: return up >= 2 && up <= 6;
        case 7: return two2seven;
        case 9: return (up >= 2 && up <= 9) && up != 7;
        default: return false;  // 4s, 5s, tens
    }
}

bool BasicStrategy::DoubleTotal(int total, int up) {
    if (total == 11) return true;
    if (total == 10) return up >= 2 && up <= 9;
    return false;
}

bool BasicStrategy::HitTotal(HandTotal t, int up) {
    const int best = t.best();
    if (t.soft) {
        if (best <= 17) return true;
        if (best == 18) return up == 9 || up == 10;
        return false;
    }
    if (best <= 11) return true;
    if (best == 12) return !(up >= 4 && up <= 6);
    if (best <= 16) return !(up >= 2 && up <= 6);
    return false;
}

bool BasicStrategy::acceptOffer(Offer offer, const Situation& s) {
    const int up = UpValue(s.dealerUpRank);
    const std::vector<SeenCard>& hand = *s.hand;
    switch (offer) {
        case Offer::Insurance: return false;
        // The second card's rank is not compared: that the two form a pair rests on the offer
        // having been made.
        case Offer::Split: return hand.size() == 2 && SplitPair(UpValue(hand[0].rank), up);
        case Offer::Double: return DoubleTotal(CountHand(hand).best(), up);
        case Offer::None: break;
    }
    return false;
}

bool BasicStrategy::hit(const Situation& s) { return HitTotal(CountHand(*s.hand), UpValue(s.dealerUpRank)); }

// Relies on the chips being in ascending order. With ample credits a stake of 70 is matched by 50,
// then 20; the 0 for an empty list then means Hit.
int BasicStrategy::doubleChip(const DoubleSituation& s) {
    // The largest legal chip: adds the whole stake (or all the credits allow) in the fewest presses.
    return s.legalChips.empty() ? 0 : s.legalChips.back();
}

}  // namespace sim
