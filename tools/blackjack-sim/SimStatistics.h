// The run's summary: rounds, hands won, pushed and lost, blackjacks, refills, net credits per 100 rounds, and the return per unit staked with its 95% confidence interval.
#pragma once

#include <string>

#include "tools/blackjack-sim/RoundRecord.h"

namespace sim {

struct ReturnEstimate {
    double mean = 0;       // net credits / credits staked
    double halfWidth = 0;  // 95% confidence half-width (1.96 standard errors)
};

class SimStatistics {
public:
    void add(const RoundRecord& round);

    long rounds() const { return rounds_; }
    long handsWon() const { return won_; }
    long handsPushed() const { return pushed_; }
    long handsLost() const { return lost_; }
    long blackjacks() const { return blackjacks_; }
    long refills() const { return refills_; }
    double netCredits() const { return sumNet_; }
    double stakedCredits() const { return sumStake_; }
    double netPer100Rounds() const { return rounds_ ? 100.0 * sumNet_ / rounds_ : 0; }
    // The ratio of the totals. Rounds differ in stake (doubles, splits, short credits), so the
    // interval is the ratio estimator's: standard error from the residuals net − R × stake.
    ReturnEstimate returnPerUnitStaked() const;

    // The printed summary, one fact per line.
    std::string summary() const;
    // One line of the raw sums, so that runs on several processes can be added up.
    std::string sumsLine() const;

private:
    long rounds_ = 0, won_ = 0, pushed_ = 0, lost_ = 0, blackjacks_ = 0, refills_ = 0;
    double sumNet_ = 0, sumStake_ = 0, sumNet2_ = 0, sumStake2_ = 0, sumNetStake_ = 0;
};

}  // namespace sim
