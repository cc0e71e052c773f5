// The player's decisions: insurance taken or refused against both dealer hands, splits played through, doubles within their chip limits.
#include "TableFixture.h"

using Decisions = TableTest;

// --- insurance ---

TEST_F(Decisions, insurance_taken_against_a_dealer_blackjack_pays_two_to_one_and_loses_the_bet) {
    // The first two cards go to the player and the next two to the dealer, hole card first; later
    // ones are drawn in order. The 900 is what is left after the 100 stake, so 17 faces a hidden
    // king under an ace.
    deal(100, {"10S", "7H", "KD", "AC"}, 900);
    // The offer appears once the cards are out, so this wait must come before yes() or no() can
    // answer it.
    table.runFor(kOfferShown);
    ASSERT_TRUE(rules().mInsuranceOffered);
    yes();
    // The cost is named for a second, with the buttons away, then taken.
    EXPECT_EQ(table.message(), HeadlessTable::TextOf("amountcondition") + " 50");
    EXPECT_TRUE(playButtonsHidden());
    EXPECT_EQ(table.credits(), 900);
    table.runFor(1.0);
    EXPECT_EQ(table.credits(), 1000);  // 900 - 50 + 50 + 100
    EXPECT_EQ(shown(dealer()), "BLACKJACK");
    EXPECT_FALSE(dealer().mHand[0]->mIsHidden);
    EXPECT_TRUE(rules().IsRoundSettled());
    // The insurance payout reaches the credits but is not counted as a win of the hand.
    EXPECT_EQ(table.win(), 0);
    // "insurancelose" comes 4 s later, for a second.
    table.runFor(4.0);
    EXPECT_EQ(table.message(), HeadlessTable::TextOf("insurancelose"));
    // The restart is timed from the settlement, and 4 s of that wait have already been spent on
    // the message.
    table.runFor(kRestart - 4.0);
    EXPECT_EQ(table.credits(), 1000);  // the lost bet brings nothing back
    EXPECT_EQ(table.buttonState(), kBtnTxtBetting);
}

TEST_F(Decisions, insurance_taken_without_a_dealer_blackjack_is_lost_and_the_hand_plays_on) {
    deal(100, {"10S", "7H", "9D", "AC"}, 900);
    table.runFor(kOfferShown);
    yes();
    table.runFor(1.0);
    // Half the stake is gone for good: 900 - 50. The insurance is not added to the bet, which
    // stays at 100.
    EXPECT_EQ(table.credits(), 850);
    EXPECT_EQ(table.bet(), 100);
    EXPECT_FALSE(rules().IsRoundSettled());
    EXPECT_EQ(table.buttonState(), kBtnTxtPlaying);
    EXPECT_TRUE(playButtonsShown());
    EXPECT_TRUE(dealer().mHand[0]->mIsHidden);
    stand();  // 17 against A + 9 = soft 20
    EXPECT_EQ(shown(dealer()), "WINNER");
    table.runFor(kRestart);
    EXPECT_EQ(table.credits(), 850);
}

TEST_F(Decisions, insurance_refused_against_a_dealer_blackjack_turns_the_hole_card_and_settles_at_once) {
    deal(100, {"10S", "9H", "QD", "AC"}, 900);
    table.runFor(kOfferShown);
    no();
    // No time runs between the answer and these checks: a refusal settles in the same call,
    // whereas an accepted insurance takes a second.
    EXPECT_FALSE(dealer().mHand[0]->mIsHidden);
    EXPECT_EQ(table.dealerTotal(), 21);
    EXPECT_EQ(shown(dealer()), "BLACKJACK");
    EXPECT_TRUE(rules().IsRoundSettled());
    EXPECT_FALSE(rules().mInsuranceOffered);
    EXPECT_TRUE(playButtonsHidden());
    table.runFor(kRestart);
    // The stake left the credits before the deal, so a lost hand changes nothing here.
    EXPECT_EQ(table.credits(), 900);
}

TEST_F(Decisions, insurance_refused_without_a_dealer_blackjack_plays_on) {
    deal(100, {"10S", "9H", "7D", "AC"}, 900);
    table.runFor(kOfferShown);
    no();
    EXPECT_FALSE(rules().IsRoundSettled());
    EXPECT_FALSE(rules().mInsuranceOffered);
    EXPECT_EQ(table.buttonState(), kBtnTxtPlaying);
    EXPECT_TRUE(dealer().mHand[0]->mIsHidden);
    EXPECT_EQ(table.credits(), 900);
    stand();  // 19 against A + 7 = soft 18
    EXPECT_EQ(shown(player()), "WINNER");
    table.runFor(kRestart);
    // A win returns the stake with as much again: 900 + 2 x 100.
    EXPECT_EQ(table.credits(), 1100);
}

// Mended: for the second between Yes and the insurance being taken, Stand or Hit would settle the
// round and the insurance would then settle it a second time; the buttons wait that second out.
TEST_F(Decisions, the_hand_cannot_be_played_before_the_insurance_is_taken) {
    deal(100, {"10S", "7H", "KD", "AC"}, 900);
    table.runFor(kOfferShown);
    yes();
    // While a hand is being played, btndeal serves as Stand and btnbet as Hit, so both must be out
    // of reach during this second.
    EXPECT_FALSE(table.canPress("btndeal"));
    EXPECT_FALSE(table.canPress("btnbet"));
    table.runFor(1.0);
    table.runFor(kRestart);
    EXPECT_EQ(table.credits(), 1000);
    table.runFor(kRestart);  // one restart only: nothing more happens
    EXPECT_EQ(table.credits(), 1000);
    EXPECT_EQ(table.buttonState(), kBtnTxtBetting);
}

// --- split ---

TEST_F(Decisions, a_split_moves_the_second_card_over_without_a_flight_and_takes_a_second_stake) {
    // The fifth and sixth cards complete the two hands: the 3 goes to the main hand and the 2 to
    // the second, giving 8 + 3 = 11 and 8 + 2 = 10.
    deal(50, {"8S", "8H", "9D", "7C", "3S", "2H"}, 200);
    table.runFor(kOfferShown);
    ASSERT_TRUE(rules().mSplit);
    yes();
    // The second stake equals the first: 200 - 50 leaves 150 and the bet becomes 50 + 50, with the
    // chip stack following it.
    EXPECT_EQ(table.credits(), 150);
    EXPECT_EQ(table.bet(), 100);
    EXPECT_EQ(table.stackAmount(), 100);
    EXPECT_EQ(table.cardsOf(player()), (std::vector<std::string>{"8S", "3S"}));
    EXPECT_EQ(table.cardsOf(second()), (std::vector<std::string>{"8H", "2H"}));
    // These checks run before any time passes, while a newly dealt card is still in flight. That
    // is what tells the moved 8, which has no action, from the 2 drawn after it.
    Card* moved = second().mHand[0];
    EXPECT_EQ(moved->numberOfRunningActions(), 0u);  // placed, not flown
    EXPECT_FLOAT_EQ(moved->getPositionX(), 0);
    // The second hand's nodes join the scene for the split and are detached again at the restart.
    EXPECT_EQ(second().mCardNode->getParent(), &scene());
    EXPECT_EQ(second().mScoreNode->getParent(), &scene());
    EXPECT_GT(second().mHand[1]->numberOfRunningActions(), 0u);
    EXPECT_TRUE(rules().mIndicator->isVisible());
    EXPECT_EQ(table.playerTotal(), 11);
    EXPECT_EQ(table.splitTotal(), 10);
    table.runFor(kFaceUpReady);
    EXPECT_FALSE(rules().mHitPending);  // the split's cards are not judged as hits
    EXPECT_FALSE(rules().IsRoundSettled());
}

TEST_F(Decisions, in_a_split_round_the_main_hand_plays_first_then_the_second_with_the_indicator_beside_it) {
    // After the pair, the dealer's 9 8 and one card for each hand, the 9 is the main hand's hit
    // and the 10 the second's. Either hand taking its turn early would swap them and change both
    // totals.
    deal(50, {"8S", "8H", "9D", "8C", "3S", "2H", "9S", "10H"}, 200);
    table.runFor(kOfferShown);
    yes();
    table.runFor(kFaceUpReady);
    // Ten points left of the hand's leftmost card edge: x = home − (half the hand's span + half the
    // indicator + 10), truncated.
    const int w = Deck::mCardWidth;
    const double indicatorHalf = rules().mIndicator->getContentSize().width / 2.0;
    // Cards overlap by half a width and the hand is centred on mCardX. With w = 100, two cards
    // span 150 and have a half span of 75; a third makes it 200 and 100, so the indicator moves 25
    // further left. The divisions are whole-number ones, and the final cast drops the fraction.
    auto besideHand = [&](const Player& hand) {
        const int halfSpan = ((w / 2) * (hand.CardCount() - 1) + w) / 2;
        return static_cast<float>(static_cast<int>(hand.mCardX - (halfSpan + indicatorHalf + 10)));
    };
    EXPECT_FLOAT_EQ(rules().mIndicator->getPositionX(), besideHand(player()));
    EXPECT_FLOAT_EQ(rules().mIndicator->getPositionY(), static_cast<float>(player().mCardY));

    hit();  // main: 8 3 9 = 20
    EXPECT_EQ(table.playerTotal(), 20);
    EXPECT_FLOAT_EQ(rules().mIndicator->getPositionX(), besideHand(player()));  // moved with the third card
    // A total of 20 leaves the hand open; it takes a stand to end its turn.
    EXPECT_FALSE(player().mIsDone);
    stand();
    EXPECT_TRUE(player().mIsDone);
    EXPECT_FALSE(rules().IsRoundSettled());
    EXPECT_FLOAT_EQ(rules().mIndicator->getPositionY(), static_cast<float>(second().mCardY));
    EXPECT_FLOAT_EQ(rules().mIndicator->getPositionX(), besideHand(second()));
    // The first stand passes the turn to the second hand. The hole card stays down because the
    // dealer waits for both hands.
    EXPECT_TRUE(dealer().mHand[0]->mIsHidden);

    hit();  // second: 8 2 10 = 20
    EXPECT_EQ(table.splitTotal(), 20);
    stand();  // the dealer turns 9 + 8 = 17 and stands
    EXPECT_TRUE(rules().IsRoundSettled());
    EXPECT_EQ(table.dealerTotal(), 17);
    EXPECT_EQ(shown(player()), "WINNER");
    EXPECT_EQ(shown(second()), "WINNER");
    // The win counts the gain without the stakes: 50 for each hand. The credits receive the stakes
    // as well, hence 200 in all.
    EXPECT_EQ(table.win(), 100);
    EXPECT_FALSE(rules().mIndicator->isVisible());
    table.runFor(kRestart);
    EXPECT_EQ(table.credits(), 350);  // 150 + 2 x 100
    // The restart takes the second hand off the scene and empties it, so the next round begins
    // with one hand.
    EXPECT_EQ(second().mCardNode->getParent(), nullptr);
    EXPECT_EQ(second().CardCount(), 0);
}

TEST_F(Decisions, a_main_hand_that_busts_in_a_split_shows_its_bust_at_once_and_the_turn_passes) {
    deal(50, {"8S", "8H", "9D", "8C", "6S", "2H", "KS", "9H"}, 200);
    table.runFor(kOfferShown);
    yes();
    table.runFor(kFaceUpReady);
    hit();  // 8 6 K = 24
    EXPECT_EQ(shown(player()), "BUST");
    EXPECT_TRUE(player().mIsDone);
    EXPECT_FALSE(rules().IsRoundSettled());
    hit();  // second: 8 2 9 = 19
    stand();  // dealer 17
    EXPECT_TRUE(rules().IsRoundSettled());
    EXPECT_EQ(shown(second()), "WINNER");
    // The bust was shown during play, and the settlement gives this hand no outcome of its own.
    EXPECT_EQ(player().mOutcome, OUTCOME_NONE);
    // The main hand's lost stake is not subtracted: the win is the second hand's 50 alone.
    EXPECT_EQ(table.win(), 50);
    table.runFor(kRestart);
    EXPECT_EQ(table.credits(), 250);  // 150 + 2 x 50 for the second hand only
}

TEST_F(Decisions, a_second_hand_that_busts_makes_the_dealer_play_at_once) {
    // The main hand draws nothing, so the king goes to the second hand and the 5 is left for the
    // dealer. The main hand's 18 is still in play, which is why the dealer has to draw after the
    // bust.
    deal(50, {"8S", "8H", "9D", "7C", "10S", "6H", "KS", "5C"}, 200);
    table.runFor(kOfferShown);
    yes();
    table.runFor(kFaceUpReady);
    stand();  // main: 18
    hit();    // second: 8 6 K = 24, bust; the dealer turns 9 7 = 16 and draws the 5
    EXPECT_TRUE(rules().IsRoundSettled());
    EXPECT_EQ(shown(second()), "BUST");
    EXPECT_EQ(table.dealerTotal(), 21);
    EXPECT_EQ(shown(dealer()), "WINNER");
    table.runFor(kRestart);
    // The dealer's 21 beats 18 and the other hand is bust, so neither 50 stake comes back.
    EXPECT_EQ(table.credits(), 150);
}

TEST_F(Decisions, split_main_wins_and_second_pushes_pays_150_on_a_bet_of_100) {
    deal(50, {"8S", "8H", "9D", "8C", "3S", "9H", "9S"}, 200);
    table.runFor(kOfferShown);
    yes();
    table.runFor(kFaceUpReady);
    hit();    // main: 8 3 9 = 20
    stand();  // second: 8 9 = 17
    stand();  // dealer 17
    EXPECT_EQ(shown(player()), "WINNER");
    EXPECT_EQ(shown(second()), "PUSH");
    // A push gives its stake back without counting as a win, so just the main hand's 50 appears
    // here.
    EXPECT_EQ(table.win(), 50);
    table.runFor(kRestart);
    EXPECT_EQ(table.credits(), 300);  // 150 + 100 + 50
}

TEST_F(Decisions, declining_a_split_or_a_double_plays_the_two_card_hand) {
    struct Case {
        std::vector<std::string> cards;
        bool split;
    };
    // A pair of eights brings the split offer; 6 + 5 = 11 brings the double. Each pass ends with
    // the restart wait, which returns the table to betting for the next case.
    for (const Case& c : {Case{{"8S", "8H", "9D", "7C"}, true}, Case{{"6S", "5H", "9D", "7C"}, false}}) {
        SCOPED_TRACE(c.split ? "split" : "double");
        table.betAmount(50);
        ASSERT_TRUE(table.stackShoe(c.cards));
        ASSERT_TRUE(table.press("btndeal"));
        table.runFor(kOfferShown);
        no();
        EXPECT_FALSE(rules().mSplit);
        EXPECT_FALSE(rules().mDouble);
        EXPECT_EQ(table.buttonState(), kBtnTxtPlaying);
        EXPECT_EQ(table.message(), "");
        EXPECT_EQ(table.cardsOf(player()).size(), 2u);
        stand();
        // The dealer's 9 7 = 16 needs a card the list does not name, so the settlement is checked
        // but not who wins.
        EXPECT_TRUE(rules().IsRoundSettled());
        table.runFor(kRestart);
    }
}

// --- double ---

TEST_F(Decisions, a_double_opens_the_chips_again_for_at_most_the_stake_and_hit_draws_its_one_card) {
    deal(100, {"6S", "5H", "9D", "8C", "9S"}, 900);
    table.runFor(kOfferShown);
    ASSERT_TRUE(rules().mDouble);
    yes();
    // The stake at the moment of Yes is kept as the base for the limit: the chips may add up to
    // 100 more, for a total of 200.
    EXPECT_EQ(scene().mDoubleBaseBet, 100);
    EXPECT_TRUE(playButtonsHidden());
    // The chips need this half second before they can be pressed.
    table.runFor(0.5);
    EXPECT_TRUE(table.canPress("btnchip100"));

    ASSERT_TRUE(table.pressChip(100));
    EXPECT_EQ(table.bet(), 200);
    EXPECT_EQ(table.credits(), 800);
    EXPECT_FALSE(scene().mBtnDeal->isVisible());  // Stand stays away, Hit comes back
    EXPECT_TRUE(scene().mBtnBet->isVisible());
    // The press itself succeeds although the chip is refused: 210 would exceed twice the stake, so
    // the bet stays at 200 and the message says why.
    ASSERT_TRUE(table.pressChip(10));
    EXPECT_TRUE(HeadlessTable::Shows(scene().mSliderText, "SliderTxtMsg_exceed"));
    EXPECT_EQ(table.bet(), 200);

    ASSERT_TRUE(table.press("btnbet"));  // Hit: the panel leaves and the one card comes
    EXPECT_EQ(table.playerTotal(), 20);
    table.runFor(kFaceUpReady);
    // The doubled hand stood by itself: the dealer drew to 17 (9 8) at once.
    EXPECT_TRUE(rules().IsRoundSettled());
    EXPECT_EQ(shown(player()), "WINNER");
    EXPECT_EQ(table.win(), 200);
    table.runFor(kRestart);
    // 800 left after both stakes, plus 2 x 200.
    EXPECT_EQ(table.credits(), 1200);
}

TEST_F(Decisions, doubling_limits_by_the_stake_the_credits_and_not_by_500) {
    struct Case {
        const char* what;
        int bet, creditsAfterBet;
        std::vector<int> chips;
        int betAfter;
        const char* lastMessage;
    };
    // The chips are those added after the deal. With a stake of 50, a 50 reaches the limit of 100
    // and the 10 is refused. With 30 credits, the first 20 leaves 10, so the second 20 fails for
    // lack of credits although the limit of 200 is far off.
    const Case cases[] = {
        {"one chip of the stake", 100, 900, {100}, 200, "SliderTxtMsg_select"},
        {"50 alone on 100", 100, 900, {50}, 150, "SliderTxtMsg_select"},
        {"50 then 50 then 10", 50, 900, {50, 10}, 100, "SliderTxtMsg_exceed"},
        {"a bet of 500 may grow past 500", 500, 500, {100, 100, 100, 100, 100}, 1000, "SliderTxtMsg_select"},
        {"credits run out", 100, 30, {20, 20}, 120, "SliderTxtMsg_insufficient"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Betting takes the stake out of the credits, so it is added beforehand: 130 with a bet of
        // 100 leaves 30.
        setCredits(c.creditsAfterBet + c.bet);
        ASSERT_TRUE(table.betAmount(c.bet));
        ASSERT_TRUE(table.stackShoe({"6S", "5H", "9D", "8C", "2S"}));
        ASSERT_TRUE(table.press("btndeal"));
        table.runFor(kOfferShown);
        yes();
        table.runFor(0.5);
        // A refused chip still counts as pressed, so the refusal shows in the bet and the message
        // below.
        for (int chip : c.chips) ASSERT_TRUE(table.pressChip(chip));
        EXPECT_EQ(table.bet(), c.betAfter);
        EXPECT_TRUE(HeadlessTable::Shows(scene().mSliderText, c.lastMessage)) << table.sliderMessage();
        hit();
        // The drawn 2 makes 13, well short of 21, so it is the double that ends the hand without a
        // stand.
        EXPECT_TRUE(rules().IsRoundSettled());
        table.runFor(kRestart);
    }
}

TEST_F(Decisions, stand_does_nothing_while_a_double_waits_for_its_card) {
    deal(50, {"6S", "4H", "9D", "8C", "KS"}, 900);
    table.runFor(kOfferShown);
    yes();
    table.runFor(0.5);
    ASSERT_TRUE(table.pressChip(50));
    // Stand is hidden; pressed anyway (as a key might) it changes nothing.
    scene().btn1Click(scene().mBtnDeal, engine::kControlEventTouchUpInside);
    EXPECT_FALSE(rules().IsRoundSettled());
    EXPECT_TRUE(dealer().mHand[0]->mIsHidden);
    EXPECT_EQ(played("blstand"), 1u);
    // The waiting double is still intact after the stray click: Hit draws the king for 6 + 4 + 10
    // = 20 and the round settles.
    hit();
    EXPECT_TRUE(rules().IsRoundSettled());
    EXPECT_EQ(table.playerTotal(), 20);
}

TEST_F(Decisions, a_doubled_card_that_makes_21_stands_once) {
    deal(50, {"6S", "5H", "9D", "8C", "KS"}, 900);
    table.runFor(kOfferShown);
    yes();
    table.runFor(0.5);
    ASSERT_TRUE(table.pressChip(50));
    // 6 5 K = 21: the hit to 21 stands by itself (dealer 17), and the double does not stand again.
    hit();
    EXPECT_TRUE(rules().IsRoundSettled());
    EXPECT_EQ(shown(player()), "WINNER");
    // The dealer keeps to 9 8 = 17 and draws no further card.
    EXPECT_EQ(dealer().CardCount(), 2);
    table.runFor(kRestart);
    EXPECT_EQ(table.credits(), 1050);  // 850 after both stakes, 2 x 100 back
}
