// Read this first: one whole round at the real table, step by step, as a player plays it.
#include <gtest/gtest.h>

#include "game/table/GameWorldScene.h"
#include "game/table/Rules.h"
#include "platform/headless/HeadlessTable.h"

// The table is built from assets/Resource1280x720 with a null canvas, a recording sound engine and
// a virtual clock; every frame is 1/60 s. We press the same buttons a player touches.
TEST(TutorialRound, a_bet_a_deal_a_hit_a_stand_and_the_payout) {
    HeadlessTable table;

    // Betting: 1000 credits, nothing staked, the play buttons hidden until a chip is placed.
    EXPECT_EQ(table.credits(), 1000);
    EXPECT_EQ(table.bet(), 0);
    EXPECT_FALSE(table.canPress("btndeal"));

    // A 50 chip moves 50 from the credits to the bet, and Deal / Clear appear.
    ASSERT_TRUE(table.pressChip(50));
    EXPECT_EQ(table.credits(), 950);
    EXPECT_EQ(table.bet(), 50);
    EXPECT_EQ(table.buttonState(), kBtnTxtBetting);
    ASSERT_TRUE(table.canPress("btndeal"));

    // We choose the cards: the player gets 10 and 3, the dealer a hidden 9 under an up 7, then
    // the player's hit is a 5 and the dealer draws nothing more than the 2 it needs.
    ASSERT_TRUE(table.stackShoe({"10S", "3H", "9D", "7C", "5S", "2D"}));
    ASSERT_TRUE(table.press("btndeal"));

    // The totals are final at once; the dealer shows only its up card.
    EXPECT_EQ(table.playerTotal(), 13);
    EXPECT_EQ(table.dealerTotal(), 7);

    // The hole card lands face down first (0.15 s): the opening checks find nothing to offer, so
    // the buttons become Stand / Hit.
    table.runFor(0.15);
    EXPECT_EQ(table.buttonState(), kBtnTxtPlaying);
    table.runFor(0.70);  // the face-up cards are ready at 0.85 s

    // Hit (the second button): the 5 flies in; once it has landed the hand (18) plays on.
    ASSERT_TRUE(table.press("btnbet"));
    EXPECT_EQ(table.playerTotal(), 18);
    EXPECT_FALSE(table.canPress("btndeal"));  // no presses while a card flies
    table.runFor(0.85);
    ASSERT_TRUE(table.canPress("btndeal"));

    // Stand: the dealer turns the 9 (16), draws the 2 (18) and the totals tie: a push.
    ASSERT_TRUE(table.press("btndeal"));
    EXPECT_EQ(table.dealerTotal(), 18);
    EXPECT_STREQ(table.rules().mPlayer->ShownResultName(), "PUSH");
    EXPECT_EQ(table.win(), 0);
    EXPECT_FALSE(table.canPress("btndeal"));  // the settled round hides both buttons

    // Five seconds later the stake comes back and the next betting begins.
    table.runFor(5.0);
    EXPECT_EQ(table.credits(), 1000);
    EXPECT_EQ(table.bet(), 0);
    EXPECT_EQ(table.buttonState(), kBtnTxtBetting);
    EXPECT_TRUE(table.canPress("btnchip10"));
}
