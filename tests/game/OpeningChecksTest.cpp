// The opening checks once the hole card is ready: blackjacks settled at once, or the round's one offer (insurance, split, double), or plain play.
#include "TableFixture.h"

using OpeningChecks = TableTest;

namespace {
// The ways a deal can open. The test reduces the rules' separate flags to one of these, so each
// case in the table needs only a single expected value.
enum class Opening { Plays, Insurance, Split, Double, Settled };

const char* nameOf(Opening o) {
    switch (o) {
        case Opening::Plays: return "plays";
        case Opening::Insurance: return "insurance";
        case Opening::Split: return "split";
        case Opening::Double: return "double";
        case Opening::Settled: return "settled";
    }
    // Reached only by a value outside the enumerators, since every one of them returns above.
    return "?";
}

// One deal and the opening it must lead to. The credits are those left once the bet is down,
// because whether an offer is made depends on them.
struct OpeningCase {
    const char* what;
    int bet;
    int creditsAfterBet;
    std::vector<std::string> cards;  // player, player, hole, up
    Opening expected;
};

// Lets a failing case be reported by its description instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const OpeningCase& c) { return out << c.what; }

// Rows come in pairs around each money limit. With a bet of 100, insurance is offered at 51
// credits but not at 50; with a bet of 50, a split is offered at exactly 50 but not at 40, and a
// double at 10 but not at 9. Other rows fix the order: an up ace goes before a pair, and a pair of
// fives is a split although it also totals ten.
const OpeningCase kOpeningCases[] = {
    {"plain hand", 50, 950, {"10S", "7H", "9D", "8C"}, Opening::Plays},
    {"ace up, bet 100, credits 51: insurance", 100, 51, {"10S", "7H", "9D", "AC"}, Opening::Insurance},
    {"ace up comes before a pair", 100, 900, {"5S", "5H", "9D", "AC"}, Opening::Insurance},
    {"ace up, bet 100, credits 50: no insurance", 100, 50, {"10S", "7H", "9D", "AC"}, Opening::Plays},
    {"ace up over a ten without insurance money: dealer blackjack", 100, 50, {"10S", "7H", "KD", "AC"},
     Opening::Settled},
    {"ten up over an ace: dealer blackjack", 50, 950, {"10S", "7H", "AD", "QC"}, Opening::Settled},
    {"eights, bet 50, credits 50: split", 50, 50, {"8S", "8H", "9D", "7C"}, Opening::Split},
    {"eights, bet 50, credits 40: plays", 50, 40, {"8S", "8H", "9D", "7C"}, Opening::Plays},
    {"king and queen are no pair", 50, 950, {"KS", "QH", "9D", "7C"}, Opening::Plays},
    {"fives: split, not double", 50, 950, {"5S", "5H", "9D", "7C"}, Opening::Split},
    {"six and five, credits 10: double", 50, 10, {"6S", "5H", "9D", "7C"}, Opening::Double},
    {"six and five, credits 9: plays", 50, 9, {"6S", "5H", "9D", "7C"}, Opening::Plays},
    {"ten: double", 50, 950, {"6S", "4H", "9D", "7C"}, Opening::Double},
    {"twelve: plays", 50, 950, {"7S", "5H", "9D", "7C"}, Opening::Plays},
    {"ace and ten: blackjack", 50, 950, {"AS", "10H", "9D", "7C"}, Opening::Settled},
    {"ten and ace: blackjack", 50, 950, {"QS", "AH", "9D", "7C"}, Opening::Settled},
};

}  // namespace

class OpeningPath : public TableTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(OpeningPath, leads_to_its_offer_or_play_or_settlement) {
    const OpeningCase& c = GetParam();
    deal(c.bet, c.cards, c.creditsAfterBet);

    table.runFor(kHoleCardReady);
    EXPECT_TRUE(rules().mConditionsChecked);
    // Runs only the remaining time, so the clock stands at kOfferShown counted from the deal.
    table.runFor(kOfferShown - kHoleCardReady);
    Opening seen = Opening::Plays;
    // The first match wins, so a settled round reads as Settled whatever offer flags are set.
    if (rules().IsRoundSettled()) seen = Opening::Settled;
    else if (rules().mInsuranceOffered) seen = Opening::Insurance;
    else if (rules().mSplit) seen = Opening::Split;
    else if (rules().mDouble) seen = Opening::Double;
    // Compared as words, so a failure prints "split" against "double" and not two numbers.
    EXPECT_STREQ(nameOf(seen), nameOf(c.expected));

    switch (c.expected) {
        case Opening::Plays:
            EXPECT_EQ(table.buttonState(), kBtnTxtPlaying);
            EXPECT_TRUE(playButtonsShown());
            EXPECT_EQ(table.message(), "");
            break;
        // The three offers share one button state and differ only in the text of their question.
        case Opening::Insurance:
        case Opening::Split:
        case Opening::Double: {
            const char* id = c.expected == Opening::Insurance ? "insurancecondition"
                             : c.expected == Opening::Split   ? "splitcondition"
                                                              : "doublecondition";
            EXPECT_EQ(table.message(), HeadlessTable::TextOf(id));
            EXPECT_EQ(table.buttonState(), kBtnTxtQuestion);
            EXPECT_TRUE(playButtonsShown());
            break;
        }
        case Opening::Settled: EXPECT_TRUE(playButtonsHidden()); break;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPath, OpeningPath, ::testing::ValuesIn(kOpeningCases));

TEST_F(OpeningChecks, an_offer_is_asked_half_a_second_after_the_hole_card_is_ready) {
    deal(50, {"8S", "8H", "9D", "7C"});
    table.runFor(kHoleCardReady);
    EXPECT_TRUE(rules().mSplit);
    EXPECT_TRUE(playButtonsHidden());  // the question is not up yet
    EXPECT_EQ(table.message(), "");
    // Stops one sixtieth of a second short of the half second, so the single tick below is the
    // frame that must bring up the question.
    table.runFor(0.5 - 1.0 / 60);
    EXPECT_TRUE(playButtonsHidden());
    table.tick();
    EXPECT_EQ(table.message(), HeadlessTable::TextOf("splitcondition"));
    EXPECT_EQ(table.buttonState(), kBtnTxtQuestion);
    EXPECT_TRUE(playButtonsShown());
}

TEST_F(OpeningChecks, a_player_blackjack_shows_at_once_and_is_paid_even_money) {
    deal(50, {"AS", "KH", "9D", "7C"});
    table.runFor(kHoleCardReady);
    EXPECT_TRUE(rules().mPlayerBlackjack);
    EXPECT_EQ(shown(player()), "BLACKJACK");
    // Exactly three cards: any draw takes 16 to at least 17, even an ace counted as 1.
    EXPECT_EQ(dealer().mHand.size(), 3u);  // the dealer still draws: 16 takes a card
    EXPECT_EQ(table.win(), 50);
    EXPECT_TRUE(playButtonsHidden());
    table.runFor(kRestart);
    // The bet took 1000 down to 950; the stake and a win of 50 come back, giving 1050.
    EXPECT_EQ(table.credits(), 1050);
}

TEST_F(OpeningChecks, a_player_blackjack_against_a_dealer_blackjack_is_a_push_without_the_players_box) {
    // The up ace and 950 credits would be enough for an insurance offer, but two blackjacks settle
    // the round instead.
    deal(50, {"AS", "KH", "10D", "AC"});
    table.runFor(kHoleCardReady);
    EXPECT_TRUE(rules().mPlayerBlackjack);
    // The player's "BLACKJACK" box is not shown; the settlement shows "PUSH" on both hands.
    EXPECT_EQ(shown(player()), "PUSH");
    EXPECT_EQ(shown(dealer()), "PUSH");
    EXPECT_EQ(table.win(), 0);
    table.runFor(kRestart);
    EXPECT_EQ(table.credits(), 1000);
}

TEST_F(OpeningChecks, the_totals_are_final_while_the_cards_still_fly_and_the_dealer_shows_only_the_up_card) {
    deal(50, {"AS", "6H", "KD", "9C"});
    // No time has run since the deal. The ace counts 11, so the player has 17, while the dealer's
    // label leaves out the hidden king and shows 9 instead of 19.
    EXPECT_EQ(table.playerTotal(), 17);
    EXPECT_EQ(table.dealerTotal(), 9);
    // The hole card is dealt before the up card, so it is the first in the dealer's hand.
    EXPECT_TRUE(dealer().mHand[0]->mIsHidden);
    EXPECT_FALSE(rules().mConditionsChecked);
}
