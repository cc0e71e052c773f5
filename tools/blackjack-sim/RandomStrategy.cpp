// Draws each press uniformly from the presses the table accepts at that moment.
#include "tools/blackjack-sim/RandomStrategy.h"

namespace sim {

// Draws every answer from one seeded stream, so a seed repeats its presses only while the
// questions come in the same order.
uint64_t SimRandom::next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint32_t SimRandom::below(uint32_t n) {
    if (n <= 1) return 0;
    // A multiple of n: draws from here up are repeated, or low remainders would come up more
    // often.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % n;
    uint64_t x;
    do {
        x = next();
    } while (x >= limit);
    return static_cast<uint32_t>(x % n);
}

bool RandomStrategy::acceptOffer(Offer, const Situation&) { return random_.below(2) == 1; }

bool RandomStrategy::hit(const Situation&) { return random_.below(2) == 1; }

int RandomStrategy::doubleChip(const DoubleSituation& s) {
    // Hit is the choice after the last chip: with 2 chips and something added, pick 2 returns 0.
    const uint32_t choices = static_cast<uint32_t>(s.legalChips.size()) + (s.added > 0 ? 1 : 0);
    if (choices == 0) return 0;
    const uint32_t pick = random_.below(choices);
    return pick < s.legalChips.size() ? s.legalChips[pick] : 0;
}

}  // namespace sim
