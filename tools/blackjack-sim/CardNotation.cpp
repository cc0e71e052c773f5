// Writes cards in the transcript's notation.
#include "tools/blackjack-sim/CardNotation.h"

namespace sim {

// Joins a rank and a suit letter, with rank 1 as the ace; the range check comes first because both
// values index the tables.
std::string CardName(const SeenCard& card) {
    static const char* const kRanks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    static const char kSuits[] = {'C', 'D', 'S', 'H'};
    if (card.rank < 1 || card.rank > 13 || card.suit < 0 || card.suit > 3) return "?";
    std::string name = kRanks[card.rank - 1];
    name += kSuits[card.suit];
    return name;
}

}  // namespace sim
