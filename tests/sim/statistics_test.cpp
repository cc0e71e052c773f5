// The summary's numbers on hand-made rounds: hands by result, blackjacks, refills, net per 100 rounds and the return with its interval.
#include <gtest/gtest.h>

#include <cmath>

#include "tools/blackjack-sim/SimStatistics.h"

namespace {

sim::RoundRecord Settled(int creditsStart, int stake, int creditsAtSettlement, int creditsEnd) {
    sim::RoundRecord r;
    r.creditsStart = creditsStart;
    r.bet = stake;
    r.betAtSettlement = stake;
    r.creditsAtSettlement = creditsAtSettlement;
    r.creditsEnd = creditsEnd;
    r.player = {{10, 0}, {9, 1}};
    return r;
}

TEST(SimStatistics, counts_hands_by_what_the_restart_paid_back) {
    sim::SimStatistics stats;
    stats.add(Settled(1000, 100, 900, 1100));  // won
    stats.add(Settled(1100, 100, 1000, 1100)); // pushed
    stats.add(Settled(1100, 100, 1000, 1000)); // lost
    sim::RoundRecord refilled = Settled(50, 50, 0, 1000);
    refilled.refilled = true;
    stats.add(refilled);                        // lost, and refilled
    sim::RoundRecord blackjack = Settled(1000, 100, 900, 1100);
    blackjack.player = {{1, 0}, {13, 2}};
    stats.add(blackjack);

    sim::RoundRecord split = Settled(1000, 50, 900, 1050);  // one hand won, one pushed
    split.betAtSettlement = 100;
    split.second = {{8, 1}, {12, 2}};
    split.player = {{8, 0}, {13, 3}};
    split.win = 50;
    stats.add(split);

    EXPECT_EQ(stats.rounds(), 6);
    EXPECT_EQ(stats.handsWon(), 3);
    EXPECT_EQ(stats.handsPushed(), 2);
    EXPECT_EQ(stats.handsLost(), 2);
    EXPECT_EQ(stats.blackjacks(), 1);
    EXPECT_EQ(stats.refills(), 1);
    // +100, 0, -100, -50 (the refill is not a win), +100, +50.
    EXPECT_DOUBLE_EQ(stats.netCredits(), 100);
    EXPECT_NEAR(stats.netPer100Rounds(), 100.0 * 100 / 6, 1e-9);
}

TEST(SimStatistics, return_per_unit_staked_counts_insurance_as_staked_and_has_a_shrinking_interval) {
    sim::SimStatistics few, many;
    for (int i = 0; i < 400; ++i) {
        // Alternating: a win of 100, a loss of 100, a loss of 100, a push; with insurance once in four.
        sim::RoundRecord r = Settled(1000, 100, 900, i % 4 == 0 ? 1100 : i % 4 == 3 ? 1000 : 900);
        if (i % 4 == 1) r.insuranceStake = 50;
        if (i < 40) few.add(r);
        many.add(r);
    }
    const sim::ReturnEstimate e = many.returnPerUnitStaked();
    // Per 4 rounds: net +100 -100 -100 0 = -100; staked 100+150+100+100 = 450.
    EXPECT_NEAR(e.mean, -100.0 / 450.0, 1e-12);
    EXPECT_GT(e.halfWidth, 0);
    EXPECT_LT(e.halfWidth, few.returnPerUnitStaked().halfWidth);
    // Ten times the rounds: the interval narrows by about the square root of ten.
    EXPECT_NEAR(few.returnPerUnitStaked().halfWidth / e.halfWidth, std::sqrt(10.0), 0.4);
}

TEST(SimStatistics, the_summary_names_every_figure) {
    sim::SimStatistics stats;
    stats.add(Settled(1000, 100, 900, 1100));
    stats.add(Settled(1100, 100, 1000, 1000));
    const std::string text = stats.summary();
    for (const char* figure : {"rounds: 2", "hands won: 1", "hands pushed: 0", "hands lost: 1", "blackjacks: 0",
                               "refills: 0", "net credits per 100 rounds: 0.00", "return per unit staked: +0.00000",
                               "95% CI"})
        EXPECT_NE(text.find(figure), std::string::npos) << figure << "\n" << text;
}

}  // namespace
