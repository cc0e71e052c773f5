// The settlement's verdicts on their own, from totals alone: which rule fires, what each hand shows and in what order, and what it is paid.
#include <gtest/gtest.h>

#include <string>

#include "game/table/RoundVerdict.h"

namespace {

std::string shown(const HandVerdict& hand) { return hand.shows.name ? hand.shows.name : ""; }

using Next = JudgedHandVerdict::Next;

TEST(RoundVerdict, a_judged_hand_shows_its_result_before_or_after_the_dealers_as_its_row_says) {
    // Blackjack against blackjack: the dealer's own "BLACKJACK" is cleared and its "PUSH" comes first.
    const JudgedHandVerdict both = JudgeHand({21, 2}, {21, 2}, JudgingState{false, false, true});
    EXPECT_EQ(both.next, Next::Decided);
    EXPECT_TRUE(both.dealerResultCleared);
    EXPECT_EQ(shown(both.dealer), "PUSH");
    EXPECT_EQ(both.dealer.shows.sound, RESULT_NONE);
    EXPECT_EQ(shown(both.judged), "PUSH");
    EXPECT_LT(both.dealer.showOrder, both.judged.showOrder);
    EXPECT_EQ(both.judged.outcome, OUTCOME_PUSH);

    // Totals equal after the dealer's play: the hand's "PUSH" first, the dealer's silent one after.
    const JudgedHandVerdict equal = JudgeHand({19, 3}, {19, 2}, JudgingState{false, true, false});
    EXPECT_LT(equal.judged.showOrder, equal.dealer.showOrder);
    EXPECT_EQ(equal.judged.outcome, OUTCOME_PUSH);
}

TEST(RoundVerdict, a_hit_to_21_stands_by_itself_and_a_total_below_plays_on_showing_nothing) {
    for (const JudgedHandVerdict& verdict :
         {JudgeHand({21, 3}, {10, 1}, JudgingState{}), JudgeHand({15, 3}, {10, 1}, JudgingState{})}) {
        EXPECT_EQ(shown(verdict.judged), "");
        EXPECT_EQ(shown(verdict.dealer), "");
        EXPECT_FALSE(verdict.judged.outcome);
    }
    EXPECT_EQ(JudgeHand({21, 3}, {10, 1}, JudgingState{}).next, Next::StandsOnTwentyOne);
    EXPECT_EQ(JudgeHand({15, 3}, {10, 1}, JudgingState{}).next, Next::PlayOn);
}

TEST(RoundVerdict, in_a_split_round_a_hand_shows_only_its_bust_and_the_rest_waits_for_the_end) {
    const JudgedHandVerdict bust = JudgeHand({24, 3}, {10, 1}, JudgingState{true, false, false});
    EXPECT_EQ(bust.next, Next::Decided);
    EXPECT_EQ(shown(bust.judged), "BUST");
    EXPECT_FALSE(bust.judged.outcome);  // a bust is paid nothing

    const JudgedHandVerdict equal = JudgeHand({18, 2}, {18, 2}, JudgingState{true, true, false});
    EXPECT_EQ(shown(equal.judged), "");
    EXPECT_EQ(shown(equal.dealer), "");
    EXPECT_EQ(equal.judged.outcome, OUTCOME_PUSH);
}

struct SplitCase {
    const char* what;
    HandAtTable main, second, dealer;
    const char* mainShows;
    std::optional<int> mainOutcome;
    const char* secondShows;
    std::optional<int> secondOutcome;
    const char* dealerShows;
    bool decided;
};

TEST(RoundVerdict, the_split_settlement_keeps_each_hands_first_result_and_its_last_outcome) {
    const SplitCase cases[] = {
        {"a two-card 21 against a dealer's 21 keeps its blackjack's win", {21, 2}, {16, 2}, {21, 3}, "BLACKJACK",
         OUTCOME_WIN, "", std::nullopt, "WINNER", true},
        {"a three-card 21 against a dealer's 21 pushes", {21, 3}, {17, 2}, {21, 3}, "PUSH", OUTCOME_PUSH, "",
         std::nullopt, "WINNER", true},
        {"the second hand busts, the main hand beats the dealer", {18, 2}, {23, 3}, {17, 2}, "WINNER", OUTCOME_WIN,
         "BUST", std::nullopt, "", true},
        {"the dealer busts: the main hand's 21 wins by the comparison", {21, 3}, {12, 2}, {25, 3}, "WINNER",
         OUTCOME_WIN, "WINNER", OUTCOME_WIN, "BUST", true},
        {"one hand pushes, one loses: the dealer's win shows", {18, 2}, {16, 2}, {18, 2}, "PUSH", OUTCOME_PUSH, "",
         std::nullopt, "WINNER", true},
        {"both bust and the dealer stands", {24, 3}, {22, 3}, {19, 2}, "BUST", std::nullopt, "BUST", std::nullopt, "",
         true},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.what);
        const SplitRoundVerdict verdict = SettleSplitRound(c.main, c.second, c.dealer);
        EXPECT_EQ(verdict.decided, c.decided);
        EXPECT_EQ(shown(verdict.main), c.mainShows);
        EXPECT_EQ(verdict.main.outcome, c.mainOutcome);
        EXPECT_EQ(shown(verdict.second), c.secondShows);
        EXPECT_EQ(verdict.second.outcome, c.secondOutcome);
        EXPECT_EQ(shown(verdict.dealer), c.dealerShows);
    }
}

TEST(RoundVerdict, the_split_results_come_in_the_order_the_rules_give_them) {
    // The main hand's 21 against a busted dealer has no result of its own at first: the dealer's
    // bust comes first, then the second hand's, then the main hand's win from the comparison.
    const SplitRoundVerdict verdict = SettleSplitRound({21, 3}, {25, 3}, {23, 3});
    EXPECT_EQ(verdict.dealer.showOrder, 1);
    EXPECT_EQ(verdict.second.showOrder, 2);
    EXPECT_EQ(verdict.main.showOrder, 3);
    EXPECT_EQ(shown(verdict.main), "WINNER");
}

}  // namespace
