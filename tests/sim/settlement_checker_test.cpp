// The independent settlement on hand-made rounds: every house rule once, and the round checker catching a table that breaks one.
#include <gtest/gtest.h>

#include "tests/sim/IndependentSettlement.h"
#include "tests/sim/RoundBuilder.h"

namespace simtest {
namespace {

// Tests the settlement and the round checker on small rounds written by hand, with no simulator
// involved. Settle works out the credits, win and refill from the cards, offer and moves, and the
// tests compare these with figures worked out beforehand. CheckRound is tested from both sides: a
// correct round must give no faults, and the same round with one thing spoiled must give some. The
// last test looks only at which offer the checker expects.
struct SettleCase {
    const char* name;
    TranscriptRound round;
    int creditsEnd;
    int win;
    bool refilled;
};

// Takes the round by value and returns the changed copy, so it can wrap a Round(...) call inside a
// table. The moves of both split hands go in one list, the first hand's before the second's.
TranscriptRound With(TranscriptRound r, const std::string& offer, const std::string& answer, int doubleAdd = 0,
                     const std::vector<std::string>& second = {}, const std::vector<std::string>& moves = {}) {
    r.offer = offer;
    r.answer = answer;
    r.doubleAdd = doubleAdd;
    r.second = Cards(second);
    r.moves = moves;
    return r;
}

TEST(IndependentSettlement, pays_every_row_of_the_house_rules) {
    // The win is what the winning hands gain, without the stake and without taking off losses
    // elsewhere. With insurance lost and the hand won, 1000 + 100 - 50 gives credits of 1050 but a
    // win of 100. In the split with a two-card 21, the first hand gains 50 and the second, at 20
    // against 21, loses 50: credits stay at 1000 and the win is 50.
    const std::vector<SettleCase> cases = {
        {"higher total wins even money", Round(1000, 100, {"10S", "9H"}, {"KD", "7C"}), 1100, 100, false},
        {"lower total loses the stake", Round(1000, 100, {"10S", "7H"}, {"KD", "9C"}), 900, 0, false},
        {"equal totals push", Round(1000, 100, {"10S", "8H"}, {"KD", "8C"}), 1000, 0, false},
        {"a bust loses whatever the dealer holds", Round(1000, 100, {"10S", "6H", "KH"}, {"6D", "5C"}), 900, 0, false},
        {"a dealer bust pays", Round(1000, 100, {"10S", "2H"}, {"KD", "6C", "9S"}), 1100, 100, false},
        {"blackjack pays even money", Round(1000, 100, {"AS", "KH"}, {"10D", "7C"}), 1100, 100, false},
        {"blackjack beats a drawn 21", Round(1000, 100, {"AS", "KH"}, {"5D", "6C", "QC"}), 1100, 100, false},
        {"blackjack against blackjack pushes", Round(1000, 100, {"AS", "KH"}, {"QD", "AC"}), 1000, 0, false},
        {"a dealer blackjack beats 20", Round(1000, 100, {"10S", "QH"}, {"AD", "JC"}), 900, 0, false},
        {"a drawn 21 pushes against a drawn 21", Round(1000, 50, {"5S", "6H", "KH"}, {"2D", "9C", "QC"}), 1000, 0, false},
        {"insurance against a blackjack saves the bet",
         With(Round(1000, 100, {"10S", "9H"}, {"KD", "AC"}), "insurance", "yes"), 1000, 0, false},
        {"insurance lost, hand won",
         With(Round(1000, 100, {"10S", "9H"}, {"7D", "AC"}), "insurance", "yes", 0, {}, {"stand"}), 1050, 100, false},
        {"insurance refused against a blackjack", With(Round(1000, 100, {"10S", "9H"}, {"KD", "AC"}), "insurance", "no"),
         900, 0, false},
        {"a full double wins twice", With(Round(1000, 100, {"6S", "5H", "9H"}, {"KD", "7C"}), "double", "yes", 100, {}, {"hit"}),
         1200, 200, false},
        {"a part double loses what was put", With(Round(1000, 100, {"6S", "5H", "2H"}, {"KD", "7C"}), "double", "yes", 50, {}, {"hit"}),
         850, 0, false},
        {"a refused double is a plain hand",
         With(Round(1000, 100, {"6S", "5H", "KH"}, {"KD", "7C"}), "double", "no", 0, {}, {"hit"}), 1100, 100, false},
        {"split: one hand wins, one pushes",
         With(Round(1000, 50, {"8S", "KH"}, {"10D", "7C"}), "split", "yes", 0, {"8H", "9D"}, {"stand", "stand"}), 1050, 50,
         false},
        {"split: a two-card 21 shows a blackjack and keeps its win against a drawn 21",
         With(Round(1000, 50, {"AS", "KH"}, {"5D", "6C", "QC"}), "split", "yes", 0, {"AH", "4D", "3S", "2C"},
              {"stand", "hit", "hit", "stand"}),
         1000, 50, false},
        {"split: a busted hand loses even when the dealer busts",
         With(Round(1000, 50, {"8S", "6H", "QH"}, {"10D", "6C", "9S"}), "split", "yes", 0, {"8H", "3D"}, {"hit", "stand"}),
         1000, 50, false},
        {"credits under 10 are refilled", Round(50, 50, {"10S", "7H"}, {"KD", "9C"}), 1000, 0, true},
        {"credits of exactly 10 are kept", Round(60, 50, {"10S", "7H"}, {"KD", "9C"}), 10, 0, false},
    };
    // Only the cards and presses in the round matter here; its own creditsEnd, win and refilled
    // are left at their defaults and the expected values stand beside it.
    for (const SettleCase& c : cases) {
        const Settlement s = Settle(c.round);
        EXPECT_EQ(s.creditsEnd, c.creditsEnd) << c.name;
        EXPECT_EQ(s.win, c.win) << c.name;
        EXPECT_EQ(s.refilled, c.refilled) << c.name;
    }
}

// The dealer's second card is the one facing up. The player's 26 is a bust, so the dealer's total
// is the ace alone, 11. With the player standing on 19 the same two cards count as a soft 17.
TEST(IndependentSettlement, dealer_total_shows_only_the_up_card_when_the_player_busted) {
    const Settlement busted = Settle(Round(1000, 100, {"10S", "6H", "KH"}, {"6D", "AC"}));
    EXPECT_FALSE(busted.dealerPlayed);
    EXPECT_EQ(busted.totalDealer, 11);
    const Settlement stood = Settle(Round(1000, 100, {"10S", "9H"}, {"6D", "AC"}));
    EXPECT_TRUE(stood.dealerPlayed);
    EXPECT_EQ(stood.totalDealer, 17);
}

// A correct round as the table would write it, and the same round with one thing wrong.
TranscriptRound GoodRound() {
    // The fields must agree with one another: 10 + 6 + 4 is 20, the dealer's 10 + 2 + 5 is 17, and
    // 1000 + 100 is 1100. The one hit accounts for the player's third card. A change to one field
    // needs the others worked out again, or every spoiled case below would fail for the wrong
    // reason.
    TranscriptRound r = Round(1000, 100, {"10S", "6H", "4D"}, {"KD", "2C", "5S"});
    r.moves = {"hit", "stand"};
    r.shownPlayer = "WINNER";
    r.totalPlayer = 20;
    r.totalDealer = 17;
    r.win = 100;
    r.creditsEnd = 1100;
    return r;
}

TEST(IndependentSettlement, accepts_a_correct_round) {
    const std::vector<std::string> faults = CheckRound(GoodRound());
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(faults.empty()) << faults.front();
}

// The lambdas capture nothing, which lets them be stored as plain function pointers.
TEST(IndependentSettlement, catches_a_table_that_breaks_a_house_rule) {
    struct Fault {
        const char* name;
        void (*spoil)(TranscriptRound&);
    };
    const std::vector<Fault> spoiled = {
        {"pays a win twice", [](TranscriptRound& r) { r.creditsEnd = 1200; }},
        {"refills credits that were enough", [](TranscriptRound& r) { r.refilled = true; }},
        {"counts the win label twice", [](TranscriptRound& r) { r.win = 200; }},
        {"shows a wrong total", [](TranscriptRound& r) { r.totalPlayer = 10; }},
        {"lets the dealer stand on 12", [](TranscriptRound& r) { r.dealer = Cards({"KD", "2C"}); }},
        {"lets the dealer hit a soft 17", [](TranscriptRound& r) {
             // Ace and 6 make a soft 17, and the 3 brings it to 20, equal to the player's 20. The
             // money, win and labels are changed to fit that push, so the draw itself is the one
             // thing left to object to.
             r.dealer = Cards({"AD", "6C", "3S"});
             r.totalDealer = 20;
             r.creditsEnd = 1000;
             r.win = 0;
             r.shownPlayer = "PUSH";
             r.shownDealer = "PUSH";
         }},
        {"deals a card twice", [](TranscriptRound& r) { r.dealer = Cards({"KD", "2C", "6H"}); }},
        {"gives a card without a hit", [](TranscriptRound& r) { r.moves = {"stand"}; }},
        {"offers a double on 16", [](TranscriptRound& r) { r.offer = "double"; r.answer = "no"; }},
        {"shows the wrong result", [](TranscriptRound& r) { r.shownPlayer = "PUSH"; }},
    };
    // Each case starts from a new GoodRound, so faults don't add up. The test asks for some fault,
    // not for a particular one.
    for (const Fault& f : spoiled) {
        TranscriptRound r = GoodRound();
        f.spoil(r);
        EXPECT_FALSE(CheckRound(r).empty()) << f.name;
    }
}

TEST(IndependentSettlement, expects_the_one_offer_the_house_makes) {
    struct OfferCase {
        std::vector<std::string> player, dealer;
        int creditsStart, bet;
        const char* offer;
    };
    // The pairs of cases mark the limits. At bet 100, a split needs another 100: 200 leaves
    // exactly that, 190 leaves 90. A double is offered with 10 left from 110 but not with 9 left
    // from 109.
    const std::vector<OfferCase> cases = {
        {{"10S", "9H"}, {"KD", "AC"}, 1000, 100, "insurance"},
        {{"8S", "8H"}, {"KD", "AC"}, 1000, 100, "insurance"},   // insurance comes first
        {{"10S", "9H"}, {"KD", "AC"}, 150, 100, "none"},        // 100/2 is not below 50: a dealer blackjack
        {{"AS", "KH"}, {"KD", "AC"}, 1000, 100, "none"},        // the player's blackjack comes first
        {{"8S", "8H"}, {"KD", "7C"}, 200, 100, "split"},
        {{"8S", "8H"}, {"KD", "7C"}, 190, 100, "none"},         // credits below the bet
        {{"KS", "QH"}, {"5D", "7C"}, 1000, 100, "none"},        // equal points, different ranks
        {{"5S", "5H"}, {"KD", "7C"}, 1000, 100, "split"},       // a pair of fives splits before it doubles
        {{"6S", "5H"}, {"KD", "7C"}, 110, 100, "double"},
        {{"6S", "5H"}, {"KD", "7C"}, 109, 100, "none"},
        {{"AS", "9H"}, {"KD", "7C"}, 1000, 100, "none"},        // a soft 20 is not 10
    };
    for (const OfferCase& c : cases) {
        TranscriptRound r = Round(c.creditsStart, c.bet, c.player, c.dealer);
        r.offer = c.offer;
        // An offer needs an answer, and "no" keeps the hand as dealt, with no second hand or added
        // stake.
        r.answer = r.offer == "none" ? "" : "no";
        bool offerFault = false;
        // The totals, labels and final credits of these rounds are never filled in, so other
        // faults are expected. Only texts that begin with "offer" count; rfind with position 0
        // matches at the start alone.
        for (const std::string& f : CheckRound(r)) offerFault = offerFault || f.rfind("offer", 0) == 0;
        EXPECT_FALSE(offerFault) << c.player[0] << c.player[1] << " against " << c.dealer[1] << ": " << c.offer;
    }
}

}  // namespace
}  // namespace simtest
