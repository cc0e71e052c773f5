// Counts hands by the results the table showed and money by the credits it paid.
#include "tools/blackjack-sim/SimStatistics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace sim {
namespace {

bool IsNatural(const std::vector<SeenCard>& cards) {
    if (cards.size() != 2) return false;
    const bool ace = cards[0].rank == 1 || cards[1].rank == 1;
    const bool ten = cards[0].rank >= 10 || cards[1].rank >= 10;
    return ace && ten;
}

}  // namespace

void SimStatistics::add(const RoundRecord& r) {
    ++rounds_;
    if (r.refilled) ++refills_;
    const bool split = !r.second.empty();
    if (!split && IsNatural(r.player)) ++blackjacks_;

    // Each hand's result from what the restart paid back for it. Without a split the payout is
    // 0, the stake or twice the stake; after a split the two stakes are equal and the win label
    // (bet/2 per winning hand) says how many hands won.
    const int payout = r.refilled ? 0 : r.creditsEnd - r.creditsAtSettlement;
    const int netOfMainBets = payout - r.betAtSettlement;
    if (!split) {
        if (payout == 0) {
            ++lost_;
        } else if (netOfMainBets == 0) {
            ++pushed_;
        } else {
            ++won_;
        }
    } else {
        const int stake = r.betAtSettlement / 2;
        const int wins = stake > 0 ? r.win / stake : 0;
        // payout = 2·stake·wins + stake·pushes.
        const int pushes = stake > 0 ? (payout - 2 * stake * wins) / stake : 0;
        won_ += wins;
        pushed_ += pushes;
        lost_ += 2 - wins - pushes;
    }

    const double net = NetResult(r);
    const double stake = TotalStaked(r);
    sumNet_ += net;
    sumStake_ += stake;
    sumNet2_ += net * net;
    sumStake2_ += stake * stake;
    sumNetStake_ += net * stake;
}

ReturnEstimate SimStatistics::returnPerUnitStaked() const {
    ReturnEstimate e;
    if (rounds_ == 0 || sumStake_ <= 0) return e;
    const double n = static_cast<double>(rounds_);
    e.mean = sumNet_ / sumStake_;
    if (rounds_ < 2) return e;
    const double residual2 = sumNet2_ - 2 * e.mean * sumNetStake_ + e.mean * e.mean * sumStake2_;
    const double meanStake = sumStake_ / n;
    const double standardError = std::sqrt(std::max(0.0, residual2) / (n * (n - 1))) / meanStake;
    e.halfWidth = 1.96 * standardError;
    return e;
}

std::string SimStatistics::summary() const {
    const ReturnEstimate e = returnPerUnitStaked();
    char buffer[1024];
    std::snprintf(buffer, sizeof buffer,
                  "rounds: %ld\n"
                  "hands won: %ld\n"
                  "hands pushed: %ld\n"
                  "hands lost: %ld\n"
                  "blackjacks: %ld\n"
                  "refills: %ld\n"
                  "net credits per 100 rounds: %.2f\n"
                  "return per unit staked: %+.5f (95%% CI %+.5f to %+.5f)\n",
                  rounds_, won_, pushed_, lost_, blackjacks_, refills_, netPer100Rounds(), e.mean,
                  e.mean - e.halfWidth, e.mean + e.halfWidth);
    return buffer;
}

std::string SimStatistics::sumsLine() const {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer,
                  "sums: rounds=%ld won=%ld pushed=%ld lost=%ld blackjacks=%ld refills=%ld net=%.0f "
                  "stake=%.0f net2=%.0f stake2=%.0f netstake=%.0f\n",
                  rounds_, won_, pushed_, lost_, blackjacks_, refills_, sumNet_, sumStake_, sumNet2_,
                  sumStake2_, sumNetStake_);
    return buffer;
}

}  // namespace sim
