// Uniformly random legal presses: Yes or No to an offer, Hit or Stand, and any accepted chip or Hit while doubling.
#pragma once

#include <cstdint>

#include "tools/blackjack-sim/Strategy.h"

namespace sim {

// A small generator of our own (splitmix64), so a seed gives the same presses on every platform
// and standard library.
class SimRandom {
public:
    explicit SimRandom(uint64_t seed) : state_(seed) {}
    uint64_t next();
    // Uniform in [0, n), without modulo bias.
    uint32_t below(uint32_t n);

private:
    uint64_t state_;
};

class RandomStrategy : public Strategy {
public:
    explicit RandomStrategy(uint64_t seed) : random_(seed) {}
    bool acceptOffer(Offer offer, const Situation& situation) override;
    bool hit(const Situation& situation) override;
    // One choice among the legal chips and, once something has been added, Hit.
    int doubleChip(const DoubleSituation& situation) override;

private:
    SimRandom random_;
};

}  // namespace sim
