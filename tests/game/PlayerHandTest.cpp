// A hand: its total with soft aces as the score label shows it, its card spacing, one result per round and its clearing.
#include "TableFixture.h"

using PlayerHand = TableTest;

TEST_F(PlayerHand, totals_count_one_ace_as_11_while_the_hand_stays_at_21_or_less) {
    struct Case {
        std::vector<std::string> cards;
        // Must be as long as the cards, since both are read with the same index.
        std::vector<int> labels;  // after each card
    };
    // At most one ace counts 11, and only while the total stays within 21. Four aces and a seven
    // give 11 + 1 + 1 + 1 + 7 = 21, while 9 + 7 + 8 has no ace to lower and shows 24.
    const Case cases[] = {
        {{"AS", "5H", "9D"}, {11, 16, 15}},  // the nine makes 25, the ace drops back to 1
        {{"AS", "AH"}, {11, 12}},            // the second ace stays at 1
        {{"KS", "QH", "AD"}, {10, 20, 21}},
        {{"5S", "6H", "AD", "AC"}, {5, 11, 12, 13}},
        {{"AS", "AH", "AD", "AC", "7S"}, {11, 12, 13, 14, 21}},
        {{"9S", "7H", "8D"}, {9, 16, 24}},
        {{"AS", "KH"}, {11, 21}},
    };
    for (const Case& c : cases) {
        // All cases share one table, so the cards of the case before must go first.
        player().Restart();
        for (size_t i = 0; i < c.cards.size(); ++i) {
            Card* next = card(c.cards[i]);
            // Turned up before it joins the hand, as a hidden card would not be counted.
            next->UnHide();
            player().hit(next);
            EXPECT_EQ(table.playerTotal(), c.labels[i]) << "after " << c.cards[i] << " in case " << c.cards[0];
            EXPECT_EQ(player().GetTotal(), c.labels[i]);
        }
    }
}

TEST_F(PlayerHand, a_hidden_card_neither_counts_nor_changes) {
    Card* hole = card("AS");
    hole->Hide();
    dealer().hit(hole);
    Card* up = card("6H");
    up->UnHide();
    dealer().hit(up);
    // A counted ace would make this 17.
    EXPECT_EQ(table.dealerTotal(), 6);
    // The hidden ace keeps the value 1 and is not raised to 11.
    EXPECT_EQ(hole->mValue, 1);
}

TEST_F(PlayerHand, cards_overlap_at_half_a_card_width_left_to_right_and_the_score_shows_once_a_card_is_in) {
    EXPECT_FALSE(player().mScoreNode->isVisible());
    const char* names[] = {"2S", "3S", "4S"};
    for (int i = 0; i < 3; ++i) {
        Card* next = card(names[i]);
        next->UnHide();
        player().hit(next);
        // Positions are relative to the hand's card node, so moving that node moves the whole
        // hand. With a card width of 100 the cards sit at 0, 50 and 100.
        EXPECT_FLOAT_EQ(next->getPositionX(), static_cast<float>(i * Deck::mCardWidth / 2));
        EXPECT_EQ(next->getParent(), player().mCardNode.get());
    }
    EXPECT_TRUE(player().mScoreNode->isVisible());
}

TEST_F(PlayerHand, only_the_first_result_of_a_round_is_shown_and_it_keeps_its_sound) {
    player().showResultBox(&scene(), "WINNER", RESULT_WIN);
    player().showResultBox(&scene(), "BUST", RESULT_BUST);
    EXPECT_EQ(shown(player()), "WINNER");
    EXPECT_EQ(player().mResultState, RESULT_WIN);
    // The box starts at scale 0 and has grown to full size by kResultWord.
    EXPECT_EQ(player().mResultBox->getScale(), 0);
    table.runFor(kResultWord);
    EXPECT_EQ(played("blwin"), 1u);
    // "bldraw" is the sound of a bust, so its absence shows that the second call was dropped
    // entirely and not merely hidden.
    EXPECT_EQ(played("bldraw"), 0u);
    EXPECT_FLOAT_EQ(player().mResultBox->getScale(), 1.0f);
    // Stops the test here if the word has no letters, because front() on an empty list is
    // undefined.
    ASSERT_FALSE(player().mResultText->getChildren().empty());
    EXPECT_FLOAT_EQ(player().mResultText->getChildren().front()->getScale(), 1.0f);
    // The state is back to none once the sound has played.
    EXPECT_EQ(player().mResultState, RESULT_NONE);
}

TEST_F(PlayerHand, each_result_has_its_box_word_and_sound) {
    struct Case {
        const char* name;
        EResultStates state;
        const char* textId;
        const char* sound;  // null: silent
    };
    // The word follows the name and the sound follows the state, independently: "WINNER" plays
    // "bllose" or "blwin", and "PUSH" without a state is silent.
    const Case cases[] = {
        {"BLACKJACK", RESULT_BLACKJACK, "Blackjack", "blwinbj"},
        {"PUSH", RESULT_PUSH, "Push", "blpush"},
        {"BUST", RESULT_BUST, "Bust", "bldraw"},
        {"WINNER", RESULT_LOSE, "Winner", "bllose"},
        {"WINNER", RESULT_WIN, "Winner", "blwin"},
        {"PUSH", RESULT_NONE, "Push", nullptr},
    };
    for (const Case& c : cases) {
        // Without a restart the first result would block all the later ones. Clearing the sounds
        // next leaves only this case's effects to compare.
        player().Restart();
        table.sound().clear();
        player().showResultBox(&scene(), c.name, c.state);
        EXPECT_EQ(player().mResultBox->getParent(), &scene());
        EXPECT_EQ(player().mResultBox->getZOrder(), 4);
        table.runFor(kResultWord);
        EXPECT_EQ(HeadlessTable::ShownText(player().mResultText.get()), HeadlessTable::TextOf(c.textId)) << c.name;
        // Two empty strings would pass the comparison above, so the text itself must exist.
        EXPECT_FALSE(HeadlessTable::TextOf(c.textId).empty());
        EXPECT_EQ(effects(), c.sound ? std::vector<std::string>{c.sound} : std::vector<std::string>{}) << c.name;
    }
}

TEST_F(PlayerHand, restart_clears_the_hand_and_brings_its_nodes_home_even_after_recentring) {
    player().Restart();  // on an empty hand: only fields and positions
    EXPECT_EQ(player().CardCount(), 0);
    const engine::Point home(static_cast<float>(player().mCardX), static_cast<float>(player().mCardY));
    EXPECT_EQ(player().mCardNode->getPosition(), home);

    for (const char* name : {"2S", "3S", "4S"}) {
        Card* next = card(name);
        next->UnHide();
        player().hit(next);
    }
    // Recentres the three cards, which shifts the card node left by half a card width, for
    // instance 50 for a width of 100.
    rules().firstcall(nullptr, &player());
    // Makes sure the node really left home; otherwise the position checks after the restart would
    // prove nothing.
    EXPECT_NE(player().mCardNode->getPosition(), home);
    player().showResultBox(&scene(), "BUST", RESULT_BUST);
    // Set by hand, so that the restart has something to clear in these fields.
    player().mIsDone = true;
    player().mOutcome = OUTCOME_WIN;

    player().Restart();
    EXPECT_EQ(player().CardCount(), 0);
    EXPECT_TRUE(player().mCardNode->getChildren().empty());
    EXPECT_EQ(player().mScoreLabel->getString(), "");
    EXPECT_FALSE(player().mScoreNode->isVisible());
    // The result box is taken out of the scene, not just made invisible.
    EXPECT_EQ(player().mResultBox->getParent(), nullptr);
    EXPECT_FALSE(player().mIsResultShown);
    EXPECT_FALSE(player().mIsDone);
    EXPECT_EQ(player().mOutcome, OUTCOME_NONE);
    EXPECT_EQ(player().mCardNode->getPosition(), home);
    EXPECT_EQ(player().mScoreNode->getPosition(),
              engine::Point(static_cast<float>(player().mScoreX), static_cast<float>(player().mScoreY)));
}

TEST_F(PlayerHand, recentring_puts_the_middle_of_the_hand_on_its_home_and_moves_the_score_along) {
    const int w = Deck::mCardWidth;
    const char* names[] = {"2S", "3S", "4S", "5S"};
    for (int n = 1; n <= 4; ++n) {
        Card* next = card(names[n - 1]);
        next->UnHide();
        player().hit(next);
        // Recentred after every card. The expected place is always worked out from the home
        // position, so repeated calls must not add up their shifts.
        rules().firstcall(nullptr, &player());
        // The hand is as wide as one full card plus half a card for each further one, and the
        // node's position is the middle of the first card. With w = 100, two cards span 150 and
        // give a shift of -75 + 50 = -25. The halves are integer divisions, so an odd width rounds
        // down.
        const int x = player().mCardX - ((w / 2) * (n - 1) + w) / 2 + w / 2;
        EXPECT_FLOAT_EQ(player().mCardNode->getPositionX(), static_cast<float>(x)) << n << " cards";
        // The score moves by the same distance as the cards, keeping its offset from them.
        EXPECT_FLOAT_EQ(player().mScoreNode->getPositionX(), static_cast<float>(player().mScoreX + x - player().mCardX));
    }
    // Checks the formula against a plain number: four cards of width 100 span 250, so the shift is
    // -125 + 50 = -75. Other widths rely on the formula alone.
    if (w == 100) {
        EXPECT_FLOAT_EQ(player().mCardNode->getPositionX(), static_cast<float>(player().mCardX - 75));
    }
}
