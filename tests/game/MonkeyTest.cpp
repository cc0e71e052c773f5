// The whole game under a seeded monkey: random touches, keys and host events, then the checks that must hold after it.
#include <gtest/gtest.h>

#include <string>

#include "tools/blackjack-monkey/Monkey.h"

namespace {

void expectEveryCheckHeld(const monkey::Report& report) {
    for (const std::string& screen : monkey::everyScreen()) {
        EXPECT_EQ(report.screensReached.count(screen), 1u) << "never reached the " << screen;
    }
    EXPECT_TRUE(report.moneyFaults.empty()) << report.moneyFaults.size() << " faults, the first: " << report.moneyFaults.front();
    EXPECT_GT(report.moneyStepsChecked, 0);
    EXPECT_TRUE(report.roundPlayedToItsEnd) << report.afterwards;
    EXPECT_FALSE(monkey::grewWithoutBound(report.firstHalfPeak, report.secondHalfPeak))
        << "nodes " << report.firstHalfPeak.nodes << " -> " << report.secondHalfPeak.nodes << ", actions "
        << report.firstHalfPeak.actions << " -> " << report.secondHalfPeak.actions << ", textures "
        << report.firstHalfPeak.textures << " -> " << report.secondHalfPeak.textures << ", timers "
        << report.firstHalfPeak.timers << " -> " << report.secondHalfPeak.timers;
}

// Seed 2 once found the table's buttons back during a settled round's wait for its restart, so that a
// deal there started a new round and the settled one was never paid.
TEST(Monkey, after_fifty_thousand_random_events_every_screen_was_reached_the_money_adds_up_and_a_round_still_plays) {
    monkey::Options options;
    options.events = 50000;
    options.seed = 2;
    expectEveryCheckHeld(monkey::run(options));
}

TEST(Monkey, another_seed_with_only_the_shipped_configuration_keeps_every_check_but_the_splash) {
    monkey::Options options;
    options.events = 20000;
    options.seed = 11;
    options.alternateConfigurations = false;
    const monkey::Report report = monkey::run(options);
    EXPECT_EQ(report.screensReached.count("splash"), 0u) << "the shipped configuration has no splash";
    EXPECT_TRUE(report.moneyFaults.empty()) << report.moneyFaults.front();
    EXPECT_TRUE(report.roundPlayedToItsEnd) << report.afterwards;
    EXPECT_FALSE(monkey::grewWithoutBound(report.firstHalfPeak, report.secondHalfPeak));
}

}  // namespace
