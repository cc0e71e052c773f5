// The dealer's play, every row of the settlement, the payout at the restart, the refill, and the hit to 21 that closes its round once.
#include "TableFixture.h"

using Settlement = TableTest;

// The table rows: each plays its moves ("hit" or "stand") to whichever hand has the turn.
class SettlementRowTest : public TableTest {
protected:
    void play(const std::vector<const char*>& moves) {
        for (const char* move : moves) {
            if (std::string(move) == "hit") {
                hit();
            } else {
                stand();
            }
        }
    }
};

TEST_F(Settlement, the_dealer_draws_to_17_and_stands_on_every_17_soft_17_included) {
    struct Case {
        const char* what;
        std::vector<std::string> dealer;  // hole, up, then the draws on offer
        std::vector<std::string> dealt;   // what the dealer ends with
        int total;
    };
    const Case cases[] = {
        {"ace six: soft 17 stands", {"AD", "6C", "5H"}, {"AD", "6C"}, 17},
        {"ten six draws", {"10D", "6C", "5H"}, {"10D", "6C", "5H"}, 21},
        {"ten six ace: 17 stops", {"10D", "6C", "AH", "5H"}, {"10D", "6C", "AH"}, 17},
        {"2 3 4 5 3 stops at 17", {"2D", "3C", "4H", "5S", "3H", "9C"}, {"2D", "3C", "4H", "5S", "3H"}, 17},
        {"2 3 A counts 16 and draws again", {"2D", "3C", "AH", "KS", "9C"}, {"2D", "3C", "AH", "KS", "9C"}, 25},
        {"ace five ace: soft 17", {"AD", "5C", "AH", "9C"}, {"AD", "5C", "AH"}, 17},
        {"ten ten stands", {"10D", "KC", "5H"}, {"10D", "KC"}, 20},
        {"ten two draws a ten and busts", {"10D", "2C", "QH"}, {"10D", "2C", "QH"}, 22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> cards = {"10S", "8S"};
        cards.insert(cards.end(), c.dealer.begin(), c.dealer.end());
        ASSERT_TRUE(table.betAmount(10));
        ASSERT_TRUE(table.stackShoe(cards));
        ASSERT_TRUE(table.press("btndeal"));
        table.runFor(kFaceUpReady);
        table.sound().clear();
        stand();
        EXPECT_EQ(table.cardsOf(dealer()), c.dealt);
        EXPECT_EQ(table.dealerTotal(), c.total);
        // One hit sound for each card the dealer draws.
        EXPECT_EQ(played("blhit"), c.dealt.size() - 2);
        table.runFor(kRestart);
    }
}

namespace {
struct Row {
    const char* what;
    std::vector<std::string> cards;  // player, player, hole, up, then in order of use
    std::vector<const char*> moves;  // "hit" / "stand" after the opening
    const char* playerShows;         // "" for none
    const char* dealerShows;
    int win;
    int creditsAfterRestart;  // from 1000, bet 100
};
std::ostream& operator<<(std::ostream& out, const Row& row) { return out << row.what; }

const Row kRows[] = {
    {"player busts: only the player's bust, hole card unturned", {"10S", "6S", "9D", "7C", "KH"}, {"hit"}, "BUST", "",
     0, 900},
    {"dealer busts", {"10S", "8S", "10D", "6C", "KH"}, {"stand"}, "", "BUST", 100, 1100},
    {"player blackjack, dealer blackjack", {"AS", "KS", "AD", "QC"}, {}, "PUSH", "PUSH", 0, 1000},
    {"player blackjack, the dealer still draws", {"AS", "KS", "10D", "3C", "5H"}, {}, "BLACKJACK", "", 100, 1100},
    {"totals compared, player higher", {"10S", "9S", "10D", "8C"}, {"stand"}, "WINNER", "", 100, 1100},
    {"totals compared, dealer higher", {"10S", "7S", "10D", "8C"}, {"stand"}, "", "WINNER", 0, 900},
    {"dealer blackjack with ten up", {"10S", "7S", "AD", "KC"}, {}, "", "BLACKJACK", 0, 900},
    {"totals equal", {"10S", "9S", "10D", "9C"}, {"stand"}, "PUSH", "PUSH", 0, 1000},
    {"player 20 against a dealer who reaches 20", {"10S", "QS", "10D", "5C", "5H"}, {"stand"}, "PUSH", "PUSH", 0,
     1000},
    {"a hit to 21 against a dealer who reaches 21: push", {"10S", "5S", "10D", "5C", "6H", "6D"}, {"hit"}, "PUSH",
     "PUSH", 0, 1000},
    {"a hit to 21 against a dealer who stops below: win", {"10S", "5S", "10D", "7C", "6H"}, {"hit"}, "WINNER", "",
     100, 1100},
    {"a hit to 21 against a dealer who busts: win", {"10S", "5S", "10D", "6C", "6H", "8D"}, {"hit"}, "", "BUST", 100,
     1100},
    {"four cards to 21 stand by themselves", {"5S", "4S", "10D", "8C", "2H", "10H"}, {"hit", "hit"}, "WINNER",
     "", 100, 1100},
};
}  // namespace

class SettlementRow : public SettlementRowTest, public ::testing::WithParamInterface<Row> {};

TEST_P(SettlementRow, shows_its_results_and_pays_its_amount) {
    const Row& row = GetParam();
    dealAndSettleIn(100, row.cards, 900);
    play(row.moves);
    ASSERT_TRUE(rules().IsRoundSettled());
    EXPECT_EQ(shown(player()), row.playerShows);
    EXPECT_EQ(shown(dealer()), row.dealerShows);
    EXPECT_EQ(table.win(), row.win);
    EXPECT_TRUE(playButtonsHidden());
    if (std::string(row.playerShows) == "BUST") {
        EXPECT_TRUE(dealer().mHand[0]->mIsHidden);
        EXPECT_EQ(dealer().CardCount(), 2);
    }
    table.runFor(kRestart);
    EXPECT_EQ(table.credits(), row.creditsAfterRestart);
    EXPECT_EQ(table.buttonState(), kBtnTxtBetting);
}

INSTANTIATE_TEST_SUITE_P(EveryRow, SettlementRow, ::testing::ValuesIn(kRows));

// Mended: a hand that reaches exactly 21 with a third card stands by itself; the settlement run
// inside that stand decides it. The round closes once: one restart, the win counted once, and a
// pushed 21 pays the stake back, not a win.
TEST_F(Settlement, a_hit_to_21_closes_its_round_once) {
    dealAndSettleIn(100, {"10S", "5S", "10D", "5C", "6H", "6D"}, 900);
    hit();
    ASSERT_TRUE(rules().IsRoundSettled());
    EXPECT_EQ(player().mOutcome, OUTCOME_PUSH);
    EXPECT_EQ(scene().numberOfRunningActions(), 1u);  // the one pending restart
    table.runFor(kRestart);
    EXPECT_EQ(table.credits(), 1000);
    EXPECT_EQ(scene().numberOfRunningActions(), 0u);
}

TEST_F(Settlement, a_second_split_hand_hit_to_21_counts_its_win_once) {
    dealAndSettleIn(50, {"8S", "8H", "10D", "7C", "9S", "3H", "10H"}, 200);
    yes();
    table.runFor(kFaceUpReady);
    stand();  // main: 8 9 = 17
    hit();    // second: 8 3 10 = 21, stands by itself; the dealer draws nothing more
    ASSERT_TRUE(rules().IsRoundSettled());
    EXPECT_EQ(shown(second()), "WINNER");
    EXPECT_EQ(shown(player()), "PUSH");
    EXPECT_EQ(shown(dealer()), "PUSH");  // 17 ties the main hand
    EXPECT_EQ(table.win(), 50);          // the second hand's win, counted once
    EXPECT_EQ(scene().numberOfRunningActions(), 1u);
    table.runFor(kRestart);
    EXPECT_EQ(table.credits(), 150 + 50 + 100);
}

TEST_F(Settlement, the_restart_pays_clears_the_table_reshuffles_and_returns_to_betting) {
    dealAndSettleIn(100, {"10S", "9S", "10D", "8C"}, 900);
    stand();
    table.runFor(kRestart - 1.0 / 60);
    EXPECT_EQ(table.credits(), 900);  // not yet
    table.tick();
    EXPECT_EQ(table.credits(), 1100);
    EXPECT_EQ(table.bet(), 0);
    EXPECT_EQ(table.win(), 0);
    EXPECT_EQ(table.stackAmount(), 0);
    EXPECT_EQ(player().CardCount(), 0);
    EXPECT_EQ(dealer().CardCount(), 0);
    EXPECT_EQ(player().mResultBox->getParent(), nullptr);
    EXPECT_EQ(rules().mDeck->GetCount(), 52);
    EXPECT_FALSE(rules().mConditionsChecked);
    EXPECT_EQ(table.buttonState(), kBtnTxtBetting);
    EXPECT_TRUE(HeadlessTable::Shows(scene().mSliderText, "SliderTxtMsg_select"));
    EXPECT_TRUE(scene().mSliderNode->isVisible());
    table.runFor(0.5);
    EXPECT_FLOAT_EQ(scene().mSliderNode->getPositionX(), 0);
    EXPECT_TRUE(table.canPress("btnchip10"));
    EXPECT_FALSE(table.canPress("btndeal"));
    EXPECT_EQ(table.message(), "");
}

TEST_F(Settlement, credits_below_10_after_a_round_are_refilled_to_1000_with_a_message_for_two_seconds) {
    dealAndSettleIn(100, {"10S", "7S", "10D", "8C"}, 5);
    stand();
    table.runFor(kRestart);
    EXPECT_EQ(table.credits(), 1000);
    EXPECT_EQ(table.message(), HeadlessTable::TextOf("refilled"));
    table.runFor(2.0 - 1.0 / 60);
    EXPECT_EQ(table.message(), HeadlessTable::TextOf("refilled"));
    table.tick();
    EXPECT_EQ(table.message(), "");
}

// Mended: the refill's 2 s timer took away whatever message showed when it fired, so a player who
// bet and dealt at once after a refill got Yes / No with no question.
TEST_F(Settlement, the_refill_message_timer_leaves_a_question_that_came_up_meanwhile) {
    dealAndSettleIn(100, {"10S", "7S", "10D", "8C"}, 5);
    stand();
    table.runFor(kRestart);
    ASSERT_EQ(table.message(), HeadlessTable::TextOf("refilled"));
    deal(50, {"6S", "5H", "10D", "8C"});  // 11: a double is offered
    table.runFor(kOfferShown);
    ASSERT_EQ(table.buttonState(), kBtnTxtQuestion);
    ASSERT_EQ(table.message(), HeadlessTable::TextOf("doublecondition"));
    table.runFor(2.0);
    EXPECT_EQ(table.message(), HeadlessTable::TextOf("doublecondition"));
}

TEST_F(Settlement, credits_of_10_are_not_refilled) {
    dealAndSettleIn(100, {"10S", "7S", "10D", "8C"}, 10);
    stand();
    table.runFor(kRestart);
    EXPECT_EQ(table.credits(), 10);
    EXPECT_EQ(table.message(), "");
}

// Mended: in a split round that ends on the second hand's stand the dealer's play comes twice;
// the second time must leave the dealer's cards as they are (A 4 A 4 is 20, not two aces at 11).
TEST_F(Settlement, the_dealers_two_aces_count_once_when_a_split_round_ends_on_a_stand) {
    dealAndSettleIn(100, {"8D", "8C", "AC", "4S", "5C", "QC", "AD", "4H"}, 900);
    yes();  // split: main 8 5, second 8 Q
    table.runFor(kFaceUpReady);
    stand();
    stand();  // the dealer turns A 4 (soft 15), draws A (16) and 4 (20)
    ASSERT_TRUE(rules().IsRoundSettled());
    EXPECT_EQ(table.cardsOf(dealer()), (std::vector<std::string>{"AC", "4S", "AD", "4H"}));
    EXPECT_EQ(table.dealerTotal(), 20);
    EXPECT_EQ(shown(dealer()), "WINNER");
    EXPECT_EQ(table.win(), 0);
    table.runFor(kRestart);
    EXPECT_EQ(table.credits(), 800);  // both hands lose to 20
}

namespace {
struct SplitRow {
    const char* what;
    std::vector<std::string> cards;  // player pair, hole, up, the split's two cards, then in order of use
    std::vector<const char*> moves;  // to whichever hand has the turn
    const char* mainShows;
    const char* secondShows;
    const char* dealerShows;
    int win;
    int creditsAfterRestart;  // 200 after the first stake of 50, 150 after the split
};
std::ostream& operator<<(std::ostream& out, const SplitRow& row) { return out << row.what; }

const SplitRow kSplitRows[] = {
    {"the dealer busts: both standing hands win", {"8S", "8H", "10D", "6C", "10S", "9H", "KC"}, {"stand", "stand"},
     "WINNER", "WINNER", "BUST", 100, 350},
    {"split aces: a two-card 21 is a blackjack", {"AS", "AH", "10D", "7C", "KS", "5H"}, {"stand", "stand"},
     "BLACKJACK", "", "WINNER", 50, 250},
    // Mended: the blackjack shown was paid as a push when the dealer reached 21 too.
    {"split aces: a two-card 21 against a dealer's 21 keeps its blackjack's win",
     {"AS", "AH", "8D", "4C", "QS", "5H", "9C"}, {"stand", "stand"}, "BLACKJACK", "", "WINNER", 50, 250},
    {"the second split hand's two-card 21 against a dealer's 21 keeps its win",
     {"AS", "AH", "8D", "4C", "6S", "KH", "9C"}, {"stand", "stand"}, "", "BLACKJACK", "WINNER", 50, 250},
    {"a three-card 21 against a dealer's 21 pushes", {"8S", "8H", "10D", "5C", "3S", "2H", "10C", "KH", "6D"},
     {"hit", "hit", "stand"}, "PUSH", "", "WINNER", 0, 200},
    {"the second hand busts: the dealer plays at once and the main hand that beats it is paid twice its stake",
     {"8S", "8H", "10D", "7C", "10S", "5H", "KH"}, {"stand", "hit"}, "WINNER", "BUST", "", 50, 250},
    {"both hands lose", {"8S", "8H", "10D", "9C", "9S", "10H"}, {"stand", "stand"}, "", "", "WINNER", 0, 150},
    {"the main hand pushes, the second loses", {"8S", "8H", "10D", "8C", "10S", "9H"}, {"stand", "stand"}, "PUSH",
     "", "WINNER", 0, 200},
    {"both hands bust: the dealer still plays and nothing comes back", {"8S", "8H", "10D", "6C", "6S", "7H", "KS", "KH", "2D"},
     {"hit", "hit"}, "BUST", "BUST", "", 0, 150},
};
}  // namespace

class SplitSettlementRow : public SettlementRowTest, public ::testing::WithParamInterface<SplitRow> {};

TEST_P(SplitSettlementRow, shows_its_results_and_pays_each_stake) {
    const SplitRow& row = GetParam();
    dealAndSettleIn(50, row.cards, 200);
    ASSERT_TRUE(rules().mSplit);
    yes();
    table.runFor(kFaceUpReady);
    play(row.moves);
    ASSERT_TRUE(rules().IsRoundSettled());
    EXPECT_EQ(shown(player()), row.mainShows);
    EXPECT_EQ(shown(second()), row.secondShows);
    EXPECT_EQ(shown(dealer()), row.dealerShows);
    EXPECT_EQ(table.win(), row.win);
    table.runFor(kRestart);
    EXPECT_EQ(table.credits(), row.creditsAfterRestart);
}

INSTANTIATE_TEST_SUITE_P(EveryRule, SplitSettlementRow, ::testing::ValuesIn(kSplitRows));
