// The table's controls: the table as it opens, chips and their limits, Deal and Clear, the focus along a round, keys, the pause button, the back key and the pause menu's reset.
#include "QIMExtensions/QIMCommon/EKeyType.h"
#include "QIMExtensions/QIMCommon/HandSet.h"
#include "TableFixture.h"
#include "engine-additions/running_scenes.h"
#include "engine/scene/scene.h"
#include "game/app/ScreenFlowHandler.h"
#include "game/screens/PauseMenuPopUpScene.h"

#include <cstdio>
#include <functional>

#include "game/table/IntToString.h"

using Controls = TableTest;

// Nothing is pressed here: these are the values the other tests on this fixture start from, such
// as the 1000 credits they subtract stakes from.
TEST_F(Controls, the_table_opens_for_betting_with_1000_credits_and_the_play_buttons_hidden) {
    EXPECT_EQ(scene().mStackLabel->getString(), "0");
    EXPECT_EQ(scene().mCreditLabel->getString(), "1000");
    EXPECT_EQ(scene().mWinLabel->getString(), "0");
    EXPECT_EQ(scene().mBetLabel->getString(), "0");
    EXPECT_EQ(table.buttonState(), kBtnTxtBetting);
    EXPECT_TRUE(HeadlessTable::Shows(scene().mDealText, "Dealbtntxt_deal"));
    EXPECT_TRUE(HeadlessTable::Shows(scene().mBetText, "Betbtntxt_clear"));
    EXPECT_TRUE(playButtonsHidden());
    EXPECT_TRUE(scene().mSliderNode->isVisible());
    EXPECT_TRUE(HeadlessTable::Shows(scene().mSliderText, "SliderTxtMsg_select"));
    for (int chip : {10, 20, 50, 100}) {
        EXPECT_TRUE(table.canPress("btnchip" + std::to_string(chip)));
        // The tag holds the chip's value, so btnchip20 carries 20. Being children of the panel,
        // the chips travel with it when it slides.
        EXPECT_EQ(table.button("btnchip" + std::to_string(chip))->getTag(), chip);
        EXPECT_EQ(table.button("btnchip" + std::to_string(chip))->getParent(), scene().mSliderNode.get());
    }
    // The same nodes can be reached by tag and through the members. Both ways must lead to one
    // object, or a change made through one would not show in the other.
    EXPECT_EQ(scene().getChildByTag(kTagSliderNode), scene().mSliderNode.get());
    EXPECT_EQ(scene().getChildByTag(kTagCreditLabel), scene().mCreditLabel.get());
    EXPECT_EQ(scene().getChildByTag(kMessageBoxTag), rules().mMessageBox.get());
    EXPECT_EQ(GameWorldScene::mGameWorldScene, &scene());
    EXPECT_EQ(scene().getParent()->getTag(), 1);
    EXPECT_EQ(scene().getTag(), 1);
}

TEST_F(Controls, amount_labels_start_at_the_left_edge_of_their_boxes_and_the_stack_is_centred_on_its_point) {
    // gameworld.xml: creditvalue_node (222, 598) 142 wide; stackvalue_node (640, 140).
    EXPECT_EQ(scene().mCreditLabel->getAnchorPoint(), engine::Point(0, 0.5f));
    // The layout point is the middle of the box: half of 142 is 71, so the left edge lies at 222 -
    // 71 = 151. With the anchor at x = 0 a longer amount grows to the right and its start stays in
    // place.
    EXPECT_EQ(scene().mCreditLabel->getPosition(), engine::Point(222 - 71, 598));
    EXPECT_EQ(scene().mBetLabel->getPosition(), engine::Point(222 - 71, 561));
    EXPECT_EQ(scene().mWinLabel->getPosition(), engine::Point(222 - 71, 524));
    EXPECT_EQ(scene().mStackLabel->getPosition(), engine::Point(640, 140));
    EXPECT_EQ(scene().mStackLabel->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    engine::Node* shoe = dynamic_cast<engine::Node*>(scene().mUIDictionary->objectForKey("k2vshoe"));
    ASSERT_NE(shoe, nullptr);
    EXPECT_EQ(shoe->getParent(), &scene());
    EXPECT_EQ(shoe->getZOrder(), 500);  // drawn over the cards
}

TEST_F(Controls, chips_move_their_value_from_the_credits_to_the_bet_within_the_limits) {
    struct Case {
        const char* what;
        int credits, bet, chip;
        int creditsAfter, betAfter;
        const char* message;
    };
    // Both limits include the equal case: 480 + 20 = 500 is accepted, and so is a chip of 100 that
    // uses up exactly 100 credits. A refused chip changes neither amount.
    const Case cases[] = {
        {"20 onto 480 reaches 500", 1000, 480, 20, 980, 500, "SliderTxtMsg_select"},
        {"10 onto 500 is over the limit", 500, 500, 10, 500, 500, "SliderTxtMsg_maximum"},
        {"20 with 15 credits", 15, 0, 20, 15, 0, "SliderTxtMsg_insufficient"},
        {"10 with 15 credits leaves 5", 15, 0, 10, 5, 10, "SliderTxtMsg_select"},
        {"100 with exactly 100", 100, 0, 100, 0, 100, "SliderTxtMsg_select"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setCredits(c.credits);
        // Writing the labels is enough to set up a bet: the press goes on from the amount written
        // there. The bet and the stack show the same stake, so both are set.
        WriteAmount(scene().mBetLabel, c.bet);
        WriteAmount(scene().mStackLabel, c.bet);
        // The sound log is emptied so that effects() holds only what this one press plays.
        table.sound().clear();
        // The result says that the button took the press, not that the bet changed: it is true for
        // the refused chips as well.
        ASSERT_TRUE(table.pressChip(c.chip));
        EXPECT_EQ(table.credits(), c.creditsAfter);
        EXPECT_EQ(table.bet(), c.betAfter);
        EXPECT_EQ(table.stackAmount(), c.betAfter);
        EXPECT_TRUE(HeadlessTable::Shows(scene().mSliderText, c.message)) << table.sliderMessage();
        EXPECT_EQ(effects(), std::vector<std::string>{"blbet"});  // a refusal plays only the chip
    }
}

// Amounts and totals are written as "%d" writes them and read back as they were written.
TEST_F(Controls, every_amount_is_written_as_printf_writes_it_and_reads_back_the_same) {
    // The smallest int is written as a subtraction because 2147483648 does not fit an int. Its
    // text has 11 characters and a terminator, which fits the 16 bytes below.
    const int values[] = {0, 1, -1, 9, 10, 99, 100, 1000, 12345, -500, 2147483647, -2147483647 - 1};
    for (int value : values) {
        char expected[16];
        std::snprintf(expected, sizeof expected, "%d", value);
        EXPECT_EQ(intTostring(value), expected) << value;
        // Player has a conversion function of its own, and it must agree with the free one.
        EXPECT_EQ(Player::intTostring(value), expected) << value;
        WriteAmount(scene().mWinLabel, value);
        EXPECT_EQ(scene().mWinLabel->getString(), expected) << value;
        EXPECT_EQ(ReadAmount(scene().mWinLabel), value) << value;
    }
}

TEST_F(Controls, the_first_accepted_chip_brings_deal_and_clear) {
    // 5 credits cannot pay for a chip of 10, so the bet stays 0 and there is nothing to deal or
    // clear yet.
    setCredits(5);
    table.pressChip(10);  // refused
    EXPECT_TRUE(playButtonsHidden());
    setCredits(1000);
    table.pressChip(10);
    EXPECT_TRUE(playButtonsShown());
    EXPECT_TRUE(scene().mDealText->isVisible());
    EXPECT_TRUE(scene().mBetText->isVisible());
}

TEST_F(Controls, deal_with_nothing_staked_asks_for_chips_and_deals_nothing) {
    // The select message is the one the table opens with, so another is shown first. Otherwise the
    // check below would pass even if the click changed nothing.
    scene().ShowSliderMessage("SliderTxtMsg_maximum");
    // The handler is called directly because the Deal button is hidden until a chip has been
    // accepted, so a press could not reach it.
    scene().btn1Click(scene().mBtnDeal, engine::kControlEventTouchUpInside);
    EXPECT_TRUE(HeadlessTable::Shows(scene().mSliderText, "SliderTxtMsg_select"));
    EXPECT_EQ(player().CardCount(), 0);
    EXPECT_EQ(rules().mDeck->GetCount(), 52);
    EXPECT_EQ(effects(), std::vector<std::string>{"blclick"});
}

TEST_F(Controls, clear_gives_the_bet_back_and_with_nothing_staked_only_clicks) {
    // Clear is hidden as well while nothing is staked, hence the direct call again.
    scene().btn2Click(scene().mBtnBet, engine::kControlEventTouchUpInside);
    EXPECT_EQ(table.credits(), 1000);
    EXPECT_EQ(effects(), std::vector<std::string>{"blclick"});

    table.pressChip(100);
    table.pressChip(50);
    ASSERT_TRUE(table.press("btnbet"));
    // The two chips took 150 and left 850; Clear returns the whole stake, not just the last chip.
    EXPECT_EQ(table.credits(), 1000);
    EXPECT_EQ(table.bet(), 0);
    EXPECT_EQ(table.stackAmount(), 0);
    EXPECT_TRUE(playButtonsHidden());
    EXPECT_TRUE(HeadlessTable::Shows(scene().mSliderText, "SliderTxtMsg_select"));
}

TEST_F(Controls, set_btn_txt_11_ends_a_double_under_way) {
    // A value set by hand stands in for a double. Going to the playing state must keep it, since a
    // doubled hand is still in play then; going to the betting state sets it to 0.
    scene().mDoubleBaseBet = 50;
    scene().SetBtnTxt(kBtnTxtPlaying);
    EXPECT_EQ(scene().mDoubleBaseBet, 50);
    scene().SetBtnTxt(kBtnTxtBetting);
    EXPECT_EQ(scene().mDoubleBaseBet, 0);
    scene().SetBtnTxt(99);  // stored, texts unchanged
    EXPECT_EQ(table.buttonState(), 99);
    EXPECT_TRUE(HeadlessTable::Shows(scene().mDealText, "Dealbtntxt_deal"));
    // The effects list stays empty, without even the click sound that Deal and Clear make in the
    // betting state with nothing staked.
    scene().btn1Click(nullptr, engine::kControlEventTouchUpInside);  // a state of no meaning: nothing
    scene().btn2Click(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_TRUE(effects().empty());
}

TEST_F(Controls, the_panel_slides_out_at_the_deal_and_its_chips_take_no_presses_while_it_leaves) {
    // The first two names are the player's cards: 10 and 7 make 17, which offers neither a split
    // nor a double.
    deal(50, {"10S", "7H", "9D", "8C"});
    EXPECT_TRUE(scene().mSliderNode->isVisible());
    // Being visible and taking presses are separate things: the panel is still on screen here, yet
    // its chips are already barred.
    EXPECT_FALSE(table.canPress("btnchip10"));  // mended: a chip now would change a dealt stake
    table.runFor(0.25);
    EXPECT_FALSE(table.pressChip(10));
    EXPECT_EQ(table.bet(), 50);
    // Together with the first quarter this makes half a second after Deal, by which time the panel
    // must be off screen and hidden.
    table.runFor(0.25);
    EXPECT_FALSE(scene().mSliderNode->isVisible());
    EXPECT_FLOAT_EQ(scene().mSliderNode->getPositionX(), kSliderOutX);
    for (int chip : {10, 20, 50, 100}) EXPECT_FALSE(table.button("btnchip" + std::to_string(chip))->isVisible());
}

// Every button state along a round, as the player sees it.
TEST_F(Controls, the_play_buttons_follow_the_round) {
    EXPECT_TRUE(playButtonsHidden());
    table.pressChip(50);
    EXPECT_TRUE(table.canPress("btndeal") && table.canPress("btnbet"));
    EXPECT_EQ(table.buttonState(), kBtnTxtBetting);

    // 6 and 5 make 11, which brings the double question. The 2 is the card for the later Hit and
    // makes 13, so the hand is not bust and the buttons come back after it.
    ASSERT_TRUE(table.stackShoe({"6S", "5H", "9D", "8C", "2S", "10C"}));
    ASSERT_TRUE(table.press("btndeal"));
    EXPECT_FALSE(table.canPress("btndeal"));  // disabled while cards fly
    table.runFor(kHoleCardReady);
    // The buttons stay away between the last card and the question, so the player cannot stand or
    // hit before the offer appears.
    EXPECT_TRUE(playButtonsHidden());  // a double is coming
    table.runFor(0.5);
    EXPECT_EQ(table.buttonState(), kBtnTxtQuestion);
    EXPECT_TRUE(HeadlessTable::Shows(scene().mDealText, "Dealbtntxt_yes"));
    EXPECT_TRUE(HeadlessTable::Shows(scene().mBetText, "Betbtntxt_no"));
    EXPECT_TRUE(table.canPress("btndeal") && table.canPress("btnbet"));

    // Refusing the double keeps the same two buttons, but they now mean Stand and Hit: btndeal and
    // btnbet are read according to the button state.
    no();
    EXPECT_EQ(table.buttonState(), kBtnTxtPlaying);
    EXPECT_TRUE(HeadlessTable::Shows(scene().mDealText, "Dealbtntxt_stand"));
    EXPECT_TRUE(HeadlessTable::Shows(scene().mBetText, "Betbtntxt_hit"));
    table.runFor(0.2);  // the last dealt cards are ready
    ASSERT_TRUE(table.press("btnbet"));  // Hit: 13
    // A Hit bars Stand too until the new card is ready, so the hand cannot be ended while its card
    // is still flying.
    EXPECT_FALSE(table.canPress("btndeal"));
    table.runFor(kFaceUpReady);
    EXPECT_TRUE(table.canPress("btndeal") && table.canPress("btnbet"));
    stand();
    EXPECT_TRUE(playButtonsHidden());
    table.runFor(kRestart);
    // The state is already betting again, but the new round has no stake, so Deal and Clear wait
    // for the first accepted chip.
    EXPECT_TRUE(playButtonsHidden());
    EXPECT_EQ(table.buttonState(), kBtnTxtBetting);
    EXPECT_TRUE(HeadlessTable::Shows(scene().mDealText, "Dealbtntxt_deal"));
}

namespace {
// How many pause popups the director's stack holds.
int pausePopUpsOpen() {
    int open = 0;
    for (engine::Scene* scene : engine::GetRunningScenes()) {
        if (dynamic_cast<PauseMenuPopUpScene*>(qim::ScreenFlowHandler::screenLayerOf(scene))) ++open;
    }
    return open;
}
}  // namespace

TEST_F(Controls, the_pause_button_the_back_key_and_the_start_key_open_one_pause_popup) {
    struct Trigger {
        const char* what;
        std::function<void()> act;
    };
    // The button goes through the table's press check, while the two keys call the scene's
    // handlers directly. The scene itself therefore has to refuse a second popup.
    const Trigger triggers[] = {
        {"the pause button", [&] { table.press("btnpause"); }},
        {"the back key", [&] { scene().keyBackClicked(); }},
        {"the pad's start key up", [&] { scene().keyClicked(kTypeJoyStartClicked, true); }},
    };
    for (const Trigger& trigger : triggers) {
        SCOPED_TRACE(trigger.what);
        scene().keyClicked(kTypeJoyStartClicked, false);  // keys act on the way up
        EXPECT_EQ(pausePopUpsOpen(), 0);
        EXPECT_TRUE(table.canPress("btnpause"));
        trigger.act();
        EXPECT_FALSE(table.canPress("btnpause"));  // the table is blocked under the popup
        trigger.act();  // a second ask while it is open opens nothing more
        EXPECT_EQ(pausePopUpsOpen(), 1);
        // A frame runs before and after the popup is removed, so the next trigger starts with none
        // open and the table taking presses again.
        table.tick();
        qim::ScreenFlowHandler::sharedScreenFlowHandler()->RemoveCurrentPopUp(nullptr);
        table.tick();
        EXPECT_EQ(pausePopUpsOpen(), 0);
    }
}

TEST_F(Controls, the_back_key_cancels_the_focus_change_task_so_one_popup_opens) {
    int task = 0;
    // With a delay of 0 the task is due as soon as frames run. The back key comes before any
    // frame, so it can still cancel it.
    scene().scheduleOnce([&](float) { ++task; }, kWindowsFocusChangedTaskKey, 0);
    scene().keyBackClicked();
    // A tenth of a second is several frames, enough for the task to run if it were still
    // scheduled.
    table.runFor(0.1);
    EXPECT_EQ(pausePopUpsOpen(), 1);
    EXPECT_EQ(task, 0);
}

TEST_F(Controls, the_pause_menus_reset_stops_the_round_and_starts_betting_with_1000_credits) {
    struct Case {
        const char* what;
        double after;  // seconds after Deal
        bool stand;
    };
    // Each case stops the round with something different still scheduled. The third one stands
    // first, so that the restart of a finished round is what is waiting.
    for (const Case& c : {Case{"cards in flight", 0.3, false}, Case{"an offer pending", 0.2, false},
                          Case{"the restart pending", 2.0, true}}) {
        SCOPED_TRACE(c.what);
        // Starting from 400 tells a reset from a refund: giving back the stake of 100 would end at
        // 400, not at 1000.
        setCredits(400);
        deal(100, {"8S", "8H", "9D", "7C"});
        table.runFor(c.after);
        if (c.stand) {
            // Two eights bring the split question, which must be answered before Stand means
            // anything.
            no();  // the split question
            stand();
        }
        scene().Reset();
        EXPECT_EQ(table.credits(), 1000);
        EXPECT_EQ(table.bet(), 0);
        EXPECT_EQ(player().CardCount(), 0);
        EXPECT_EQ(dealer().CardCount(), 0);
        EXPECT_EQ(table.buttonState(), kBtnTxtBetting);
        EXPECT_FALSE(rules().mSplit);
        // In the third case the player has already stood, so the reset must clear the settled mark
        // as well.
        EXPECT_FALSE(rules().IsRoundSettled());
        // Nothing of the stopped round comes back later: no question, no second restart.
        table.pressChip(10);
        // The wait is a second longer than a restart takes, so one left over from the old round
        // would fall within it and disturb the new stake of 10.
        table.runFor(kRestart + 1);
        EXPECT_EQ(table.bet(), 10);
        EXPECT_EQ(table.credits(), 990);
        EXPECT_EQ(table.message(), "");
        EXPECT_EQ(table.buttonState(), kBtnTxtBetting);
        EXPECT_TRUE(table.canPress("btnchip10"));
        table.press("btnbet");  // clear for the next case
    }
}

// Mended: a reset while a hit card flew left the hit waiting to be judged, and the first card ready
// in the next round judged it: with a double on offer the doubled hand then stood at once and the
// round was settled before the player answered.
TEST_F(Controls, the_pause_menus_reset_during_a_hits_flight_leaves_nothing_to_judge_in_the_next_round) {
    // 10 and 5 make 15, and the 2 brings the hand to 17, so this Hit cannot end the round by going
    // bust.
    dealAndSettleIn(50, {"10S", "5H", "9D", "8C", "2S"});
    ASSERT_TRUE(table.press("btnbet"));  // Hit: the 2 flies
    table.runFor(0.1);
    // The test means something only if the reset comes while the hit is still waiting, so this is
    // made sure of first.
    ASSERT_TRUE(rules().mHitPending);
    scene().Reset();
    EXPECT_FALSE(rules().mHitPending);

    // 6 and 5 make 11 again, so a question must be open when the cards have settled. A hit left
    // from the stopped round would be judged at the first card ready here.
    dealAndSettleIn(50, {"6S", "5H", "10D", "8C"});  // 11: a double is offered
    EXPECT_FALSE(rules().IsRoundSettled());
    EXPECT_EQ(dealer().CardCount(), 2);
    // The dealer's first card is the hole card. It is still face down because the player has not
    // answered yet.
    EXPECT_TRUE(dealer().mHand[0]->mIsHidden);
    EXPECT_EQ(table.buttonState(), kBtnTxtQuestion);
    EXPECT_EQ(table.message(), HeadlessTable::TextOf("doublecondition"));
}

TEST_F(Controls, a_second_table_keeps_the_card_points_read_by_the_first) {
    const engine::Point first = rules().mBigIconPos;
    Rules* controller = &rules();
    controller->mBigIconPos = engine::Point(3, 4);  // were the file read again, this would change
    table.engine().runScene(GameWorldScene::scene());
    // The rules object outlives the table: the second scene uses the same one, and only its scene
    // pointer moves on to the new table.
    EXPECT_EQ(Rules::mRules, controller);
    EXPECT_EQ(controller->mBigIconPos, engine::Point(3, 4));
    EXPECT_EQ(controller->mScene, GameWorldScene::mGameWorldScene);
    // Were the layout's own point (3, 4), the check above would pass even after a second read, so
    // the two must differ.
    EXPECT_NE(first, engine::Point(3, 4));
}

// This fixture builds its own table because the handset option must be set before the table is
// made. The lambda fills in the options and is called on the spot, inside the member's
// initialiser.
class HandsetControls : public ::testing::Test {
protected:
    HeadlessTable table{[] {
        HeadlessTable::Options options;
        options.handset = true;
        return options;
    }()};
    // The focus is looked up afresh in the table's dictionary at each call, so the answer follows
    // every key and every change of the round.
    engine::Node* focused() { return HandSet::FindHoverObject(table.table().mUIDictionary); }
};

TEST_F(HandsetControls, the_focus_follows_the_round_and_keys_move_it_once_on_the_way_up) {
    EXPECT_EQ(focused(), table.button("btnchip10"));
    // The second argument is false on the way down and true on the way up. Only the release moves
    // the focus, so one full press is one step and not two.
    table.table().keyClicked(kTypeRightDpadClicked, false);
    EXPECT_EQ(focused(), table.button("btnchip10"));
    table.table().keyClicked(kTypeRightDpadClicked, true);
    EXPECT_EQ(focused(), table.button("btnchip20"));

    // Y clicks the focused chip, as a touch would.
    table.table().keyClicked(kTypeYClicked, true);
    // Both Y keys, the plain one and the pad's, click the focused chip of 20: the bet goes to 20
    // and then to 40.
    EXPECT_EQ(table.bet(), 20);
    table.table().keyClicked(kTypeJoyYClicked, true);
    EXPECT_EQ(table.bet(), 40);

    // Only the four dealt cards are named, so the card drawn by the Hit below is whatever the
    // shuffled shoe holds next.
    ASSERT_TRUE(table.stackShoe({"10S", "7H", "9D", "8C"}));
    ASSERT_TRUE(table.press("btndeal"));
    EXPECT_EQ(focused(), table.button("btnbet"));  // the panel leaves: the focus goes to Hit
    table.runFor(kFaceUpReady);
    table.table().keyClicked(kTypeJoyYClicked, true);  // Hit by key
    EXPECT_EQ(table.rules().mPlayer->CardCount(), 3);
    table.runFor(kFaceUpReady);
    // The unnamed third card decides whether the round is over. On 17 a king makes 27 and ends it,
    // while a 2 makes 19 and leaves the hand open, so btndeal, now Stand, has to finish it.
    if (!table.rules().IsRoundSettled()) {
        ASSERT_TRUE(table.press("btndeal"));
    }
    table.runFor(kRestart);
    EXPECT_EQ(focused(), table.button("btnchip10"));
}

TEST_F(HandsetControls, clear_puts_the_focus_back_on_the_first_chip) {
    table.pressChip(50);
    // The focus is moved first, since a Clear that left the focus alone could otherwise pass as
    // well.
    table.table().keyClicked(kTypeRightDpadClicked, true);
    ASSERT_TRUE(table.press("btnbet"));
    EXPECT_EQ(focused(), table.button("btnchip10"));
}

// A reload of the layout (a change of orientation) keeps the round as it was on the new nodes.
TEST_F(Controls, a_layout_reload_keeps_the_chips_the_message_and_the_buttons_of_the_round) {
    // Betting: the new chips still bet, and Deal / Clear stay up.
    table.pressChip(50);
    // The reload makes new nodes, while the bet of 50 must carry over: the chip of 20 pressed next
    // brings it to 70.
    scene().OnOrientationChanged();
    ASSERT_TRUE(table.pressChip(20));
    EXPECT_EQ(table.bet(), 70);
    // The chip must hang on the panel the scene holds now; on the old one it would not move or
    // hide with the panel.
    EXPECT_EQ(table.button("btnchip20")->getParent(), scene().mSliderNode.get());
    EXPECT_TRUE(playButtonsShown());
    ASSERT_TRUE(table.press("btnbet"));  // Clear
    // The whole 70 comes back, so the second half of the test starts from a full 1000 credits.
    EXPECT_EQ(table.credits(), 1000);

    // A question open: Yes / No and the message survive, and the answer works.
    deal(50, {"8S", "8H", "9D", "7C", "3S", "2H"});
    table.runFor(kOfferShown);
    scene().OnOrientationChanged();
    EXPECT_EQ(table.buttonState(), kBtnTxtQuestion);
    EXPECT_TRUE(HeadlessTable::Shows(scene().mDealText, "Dealbtntxt_yes"));
    EXPECT_TRUE(playButtonsShown());
    // The round has left betting, so the rebuilt panel must not bring back chips that take
    // presses.
    EXPECT_FALSE(table.canPress("btnchip10"));
    EXPECT_EQ(table.message(), HeadlessTable::TextOf("splitcondition"));
    // The rules keep a reference of their own to the message label. It must point at the new
    // label, or later messages would be written to one that is no longer shown.
    EXPECT_EQ(rules().mConditionText.get(), scene().mAmountCondition);
    yes();
    // Accepting the split stakes another 50 for the second hand, which makes 100. It also shows
    // that the new Yes button reaches the rules.
    EXPECT_EQ(table.bet(), 100);
    EXPECT_EQ(table.message(), "");
}
