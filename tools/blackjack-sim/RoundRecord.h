// What one settled round looked like from the player's chair: stakes, cards, presses, shown results, labels and credits.
#pragma once

#include <string>
#include <vector>

namespace sim {

// A card as the table shows it: rank 1 (ace) to 13 (king), suit 0 club, 1 diamond, 2 spade, 3 heart.
struct SeenCard {
    int rank = 0;
    int suit = 0;
    bool operator==(const SeenCard&) const = default;
};

enum class Offer { None, Insurance, Split, Double };
enum class Answer { None, Yes, No };
enum class Move { Hit, Stand };

struct RoundRecord {
    long round = 0;           // 1-based
    int creditsStart = 0;     // credits label when betting began
    int bet = 0;              // bet label when Deal was pressed
    Offer offer = Offer::None;
    Answer answer = Answer::None;
    int doubleAdd = 0;        // credits added after Yes to a double
    std::vector<SeenCard> player, second, dealer;  // dealer: hole card first
    std::vector<Move> moves;  // Hit and Stand presses after the opening
    // First result name shown on each hand ("BLACKJACK", "PUSH", "BUST", "WINNER"), "" for none.
    std::string shownPlayer, shownSecond, shownDealer;
    int totalPlayer = 0, totalSecond = 0, totalDealer = 0;  // score labels at settlement
    int win = 0;              // win label at settlement
    int creditsEnd = 0;       // credits label after the restart (and a refill)
    bool refilled = false;

    // Not in the transcript; for the statistics.
    int creditsAtSettlement = 0;  // credits label just before the restart paid out
    int betAtSettlement = 0;      // bet label at settlement (both stakes after a split)
    int insuranceStake = 0;       // what the insurance cost, when taken
};

// What the round staked in all: the main stakes (doubled or split) and any insurance.
inline int TotalStaked(const RoundRecord& r) { return r.betAtSettlement + r.insuranceStake; }

// The round's net result in credits. A refill gives credits that were not won: a refilled
// round paid nothing back (any payout is at least 10, which would have kept the credits at 10 or
// more), so its result is what the credits showed before the restart.
inline int NetResult(const RoundRecord& r) {
    return (r.refilled ? r.creditsAtSettlement : r.creditsEnd) - r.creditsStart;
}

}  // namespace sim
