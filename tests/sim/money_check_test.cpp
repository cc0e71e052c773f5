// The money check: thousands of rounds of the real table, played by each strategy, every one settled again here from its cards and presses by the house rules.
#include <gtest/gtest.h>

#include "tests/sim/IndependentSettlement.h"
#include "tests/sim/SimRun.h"
#include "tests/sim/TranscriptRound.h"

namespace {

struct MoneyCase {
    const char* name;
    sim::StrategyKind strategy;
    int bet;
};

void PrintTo(const MoneyCase& c, std::ostream* os) { *os << c.name << ", bet " << c.bet; }

class MoneyCheck : public ::testing::TestWithParam<MoneyCase> {};

TEST_P(MoneyCheck, every_round_pays_what_the_house_rules_give) {
    const MoneyCase& c = GetParam();
    constexpr long kRounds = 10000;
    const simtest::TranscriptRun run =
        simtest::RunToTranscript(c.strategy, kRounds, sim::kDefaultSeed, c.bet, std::string("money_check_") + c.name + ".jsonl");
    ASSERT_EQ(run.result.exitCode, sim::kExitOk) << run.result.error;
    ASSERT_EQ(run.lines.size(), static_cast<size_t>(kRounds));

    long faultyRounds = 0;
    int shown = 0;
    int previousCreditsEnd = 1000;  // the table starts with 1000
    std::map<std::string, long> offers;
    long hitsAfterSplit = 0, refills = 0;
    for (size_t i = 0; i < run.lines.size(); ++i) {
        simtest::TranscriptRound round;
        std::string error;
        ASSERT_TRUE(simtest::ReadTranscriptLine(run.lines[i], round, error))
            << "line " << i + 1 << ": " << error << "\n" << run.lines[i];
        ASSERT_EQ(round.round, static_cast<long>(i + 1));
        // Betting starts from what the last restart left.
        EXPECT_EQ(round.creditsStart, previousCreditsEnd) << run.lines[i];
        previousCreditsEnd = round.creditsEnd;

        const std::vector<std::string> faults = simtest::CheckRound(round);
        if (!faults.empty()) {
            ++faultyRounds;
            if (shown++ < 10) {
                std::string all;
                for (const std::string& f : faults) all += "\n  - " + f;
                ADD_FAILURE() << "round " << round.round << all << "\n" << run.lines[i];
            }
        }
        offers[round.offer + "/" + round.answer]++;
        if (!round.second.empty() && round.second.size() > 2) ++hitsAfterSplit;
        refills += round.refilled;
    }
    EXPECT_EQ(faultyRounds, 0);

    // The rounds reach every path the money depends on (or the check proves little).
    EXPECT_GT(offers["insurance/no"] + offers["insurance/yes"], 100);
    EXPECT_GT(offers["split/yes"], 30);
    EXPECT_GT(offers["double/yes"], 100);
    EXPECT_GT(offers["none/"], 5000);
    EXPECT_GT(hitsAfterSplit, 5);
    if (c.bet == 500) {
        EXPECT_GT(refills, 10);
    }
    if (c.strategy == sim::StrategyKind::Random) {
        EXPECT_GT(offers["insurance/yes"], 50);
        EXPECT_GT(offers["double/no"], 50);
        EXPECT_GT(refills, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Strategies, MoneyCheck,
                         ::testing::Values(MoneyCase{"basic", sim::StrategyKind::Basic, 100},
                                           MoneyCase{"random", sim::StrategyKind::Random, 200},
                                           // At the table limit the credits often fall short of an
                                           // offer, a double or the whole stake, and refills come.
                                           MoneyCase{"basic_at_the_limit", sim::StrategyKind::Basic, 500}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
