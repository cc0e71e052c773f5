// Offscreen pictures of the real table (betting, a split mid-round, a settled round) saved as PNG at 1280x720 and 1920x1080, and checks that cards, chips, labels and result boxes are drawn where each folder's layout puts them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/director/sdl_offscreen_renderer.h"
#include "engine/scene/control_button.h"
#include "game/table/Card.h"
#include "game/table/GameWorldScene.h"
#include "game/table/Player.h"
#include "game/table/Rules.h"
#include "platform/headless/HeadlessTable.h"
#include "tests/game/PictureProbe.h"

namespace {

using picture_probe::Box;
using picture_probe::sizeOf;

// The two 16:9 folders; the picture names of the HD one carry no size.
class TableScreenshots : public ::testing::TestWithParam<std::string> {
protected:
    // The size is read from the folder's name first, because the hook that creates the renderer
    // needs it. The lambda captures this while the object is still being built, which works since
    // it touches only members declared before the table.
    TableScreenshots()
        : W(sizeOf(GetParam()).width),
          H(sizeOf(GetParam()).height),
          table([this] {
              HeadlessTable::Options options;
              options.resourceFolder = GetParam();
              // The renderer is created through the table's hook and not in this initializer list,
              // so that it comes at the point in the table's setup meant for it. SetUp then checks
              // that the hook really ran.
              options.beforeTable = [this] { picture = std::make_unique<engine::OffscreenRenderer>(W, H); };
              return options;
          }()) {}

    // The checks sit here because an ASSERT cannot be used in a constructor. A failure here also
    // keeps the test body from running with a null renderer or an unread layout. The layout's path
    // names no folder, so it is read after the table has been built with one.
    void SetUp() override {
        ASSERT_TRUE(picture && picture->isReady());
        layout.emplace("Layouts/gameworld.xml");
        ASSERT_TRUE(layout->isRead());
    }

    Box layoutBox(const std::string& name) { return layout->byName(name); }

    void save(const std::string& name) {
        picture->renderDirector();
        // "table_split" is saved under that name at 1280 wide and as "table_split_1920x1080" in
        // full HD, so the two runs do not overwrite each other's pictures.
        const std::string suffix = W == 1280 ? "" : "_" + std::to_string(W) + "x" + std::to_string(H);
        EXPECT_TRUE(picture->savePng(picture_probe::screenshotPath("table", name + suffix)));
    }

    // The result can be empty, so callers assert on it before reading a coordinate.
    std::optional<Box> drawnBounds(engine::Node* node) { return picture_probe::drawnBounds(*picture, node); }

    void expectCentredOn(engine::Node* node, float x, float y, float w, float h, const char* what, float slack = 3) {
        picture_probe::expectCentredOn(*picture, node, x, y, w, h, what, slack);
    }

    GameWorldScene& scene() { return table.table(); }
    Rules& rules() { return table.rules(); }

    // The order of these members matters. Members are initialised as declared: the size before the
    // hook that uses it, and picture before table, or its own default initialisation would come
    // after the hook had filled it. Destruction runs backwards, so the renderer outlives the
    // table.
    const int W, H;
    std::unique_ptr<engine::OffscreenRenderer> picture;
    HeadlessTable table;
    std::optional<picture_probe::LayoutBoxes> layout;
};

}  // namespace

// Two chips are pressed, so the bet, the stack and the reduced credits all have an amount to draw:
// 50 + 20 = 70.
TEST_P(TableScreenshots, betting_shows_the_chips_on_their_panel_and_the_amounts_in_their_boxes) {
    ASSERT_TRUE(table.pressChip(50));
    ASSERT_TRUE(table.pressChip(20));
    table.runFor(0.5);
    save("table_betting");

    for (int chip : {10, 20, 50, 100}) {
        engine::ControlButton* button = table.button("btnchip" + std::to_string(chip));
        // The button's centre is taken in its own coordinates and converted to world space, so
        // neither its anchor nor its parent's position matters. The picture is compared with the
        // node and the node with the layout, which tells a drawing error from a placing error.
        const engine::Point at = button->convertToWorldSpace(
            engine::Point(button->getContentSize().width / 2, button->getContentSize().height / 2));
        const engine::Size size = button->getContentSize();
        expectCentredOn(button, at.x, at.y, size.width, size.height, ("chip " + std::to_string(chip)).c_str());
        // …and that is where the layout placed it.
        const Box placed = layoutBox("k2vchip" + std::to_string(chip) + "_n");
        EXPECT_NEAR(at.x, placed.midX(), 0.5f);
        EXPECT_NEAR(at.y, placed.midY(), 0.5f);
    }
    // The amounts start at the left edge of their boxes and sit in their middle.
    for (const auto& [label, box] : {std::pair{scene().mCreditLabel.get(), "creditvalue_node"},
                                     std::pair{scene().mBetLabel.get(), "betvalue_node"}}) {
        // Only the left edge and the middle height are held to 4. The width depends on the digits
        // shown, so the right edge just has to stay inside the box.
        const auto drawn = drawnBounds(label);
        ASSERT_TRUE(drawn) << box;
        const Box placed = layoutBox(box);
        EXPECT_NEAR(drawn->minX, placed.minX, 4) << box << " " << *drawn;
        EXPECT_LT(drawn->maxX, placed.maxX) << box << " " << *drawn;
        EXPECT_NEAR(drawn->midY(), placed.midY(), 4) << box << " " << *drawn;
    }
    // Unlike the two amounts above, this label is centred on its place.
    const auto stack = drawnBounds(scene().mStackLabel);
    ASSERT_TRUE(stack);
    EXPECT_NEAR(stack->midX(), layoutBox("stackvalue_node").midX(), 3) << *stack;
    // The play buttons are up, at their places.
    const Box deal = layoutBox("Deal");
    expectCentredOn(scene().mBtnDeal, deal.midX(), deal.midY(), 0, 0, "Deal");
}

TEST_P(TableScreenshots, a_split_mid_round_shows_both_hands_the_indicator_and_the_dealers_hole_card) {
    table.pressChip(50);
    // The order is player, player, hole, up, the two split cards, then the hit. The main hand
    // becomes 8 3 9 = 20 and the second 8 2 = 10. The main hand has to stay below 21: at 21 it
    // would stand by itself and the turn would leave it before the picture is taken.
    ASSERT_TRUE(table.stackShoe({"8S", "8H", "9D", "7C", "3S", "2H", "9C"}));
    ASSERT_TRUE(table.press("btndeal"));
    table.runFor(0.85);
    ASSERT_TRUE(table.press("btndeal"));  // Yes to the split
    table.runFor(0.85);
    ASSERT_TRUE(table.press("btnbet"));  // Hit the main hand
    table.runFor(0.85);
    save("table_split");

    // Both are whole numbers, so w / 2 drops a remainder. A hand of n cards is w + (n - 1) * (w /
    // 2) wide: with w = 101, three cards span 201, not 202.
    const int w = Deck::mCardWidth, h = Deck::mCardHeight;
    const Box player = layoutBox("k2vplcard_node");
    const Box split = layoutBox("k2vsplitcard_node");
    const Box dealer = layoutBox("k2vdlcard_node");
    // Each hand is centred on its place, its cards half a card width apart.
    expectCentredOn(rules().mPlayer->mCardNode, player.midX(), player.midY(), w + 2 * (w / 2), h, "main hand");
    // Two cards, so one half step less than the main hand.
    expectCentredOn(rules().mSplitHand->mCardNode, split.midX(), split.midY(), w + w / 2, h, "second hand");
    expectCentredOn(rules().mDealer->mCardNode, dealer.midX(), dealer.midY(), w + w / 2, h, "dealer's hand");
    // The indicator stands left of the hand in play.
    const auto indicator = drawnBounds(rules().mIndicator);
    ASSERT_TRUE(indicator);
    // Measured from the left edge of the three-card hand, the widest it has been, so the indicator
    // may not overlap a card after the hit.
    EXPECT_LT(indicator->maxX, player.midX() - (w + 2 * (w / 2)) / 2.0f);
    EXPECT_NEAR(indicator->midY(), player.midY(), 3);
    // Scores beside their hands.
    EXPECT_TRUE(drawnBounds(rules().mSplitHand->mScoreNode));
    EXPECT_TRUE(drawnBounds(rules().mPlayer->mScoreNode));
}

TEST_P(TableScreenshots, a_settled_round_shows_the_result_box_over_the_winning_hand) {
    table.pressChip(100);
    // 19 against 17. The dealer stands on 17, so no fifth card has to be stacked.
    ASSERT_TRUE(table.stackShoe({"10S", "9H", "10D", "7C"}));
    ASSERT_TRUE(table.press("btndeal"));
    table.runFor(0.85);
    ASSERT_TRUE(table.press("btndeal"));  // Stand: 19 against 17
    // Late enough for the result word to be up and well before the restart, 5 s after the stand,
    // which takes the result box away and clears both hands.
    table.runFor(1.0);
    save("table_settled");

    Player& player = *rules().mPlayer;
    ASSERT_STREQ(player.ShownResultName(), "WINNER");
    const Box home = layoutBox("k2vplcard_node");
    const engine::Size box = player.mResultBox->getContentSize();
    expectCentredOn(player.mResultBox, home.midX(), home.midY(), box.width, box.height, "result box");
    // The word is allowed 12 off its place, where the box is held to the default 3.
    expectCentredOn(player.mResultText, home.midX(), home.midY(), 0, 0, "result word", 12);
    const auto word = drawnBounds(player.mResultText);
    ASSERT_TRUE(word);
    EXPECT_LT(word->width(), box.width);  // the word fits its box
    // The win amount is up.
    EXPECT_TRUE(drawnBounds(scene().mWinLabel));
}

TEST_P(TableScreenshots, an_offer_and_the_insurance_cost_show_in_the_message_box_between_the_hands) {
    table.pressChip(100);
    // The dealer's ace is the up card, which brings the insurance offer. The player's 10 7 is
    // neither a pair nor a blackjack, so no split question or early result takes its place.
    ASSERT_TRUE(table.stackShoe({"10S", "7H", "9D", "AC"}));
    ASSERT_TRUE(table.press("btndeal"));
    table.runFor(0.85);
    save("table_insurance_offer");
    const Box place = layoutBox("k2vmsgbox_node");
    // The size is read from the message box's first child, so that child has to remain the one
    // that draws the box.
    const engine::Size box = rules().mMessageBox->getChildren().front()->getContentSize();
    expectCentredOn(rules().mMessageBox, place.midX(), place.midY(), box.width, box.height, "message box");
    const auto words = drawnBounds(rules().mConditionText);
    ASSERT_TRUE(words);
    EXPECT_NEAR(words->midX(), place.midX(), 6) << *words;
    EXPECT_NEAR(words->midY(), place.midY(), 6) << *words;
    EXPECT_LT(words->width(), box.width);

    ASSERT_TRUE(table.press("btndeal"));  // Yes: the cost is named
    table.tick();
    save("table_insurance_cost");
    // The answer puts a new text into the same label, so its bounds are measured afresh. This one
    // is checked against the edges of its place, not its centre.
    const auto cost = drawnBounds(rules().mConditionText);
    ASSERT_TRUE(cost);
    EXPECT_GT(cost->minX, place.minX) << *cost;  // the longer message still fits its box
    EXPECT_LT(cost->maxX, place.maxX) << *cost;
}

TEST_P(TableScreenshots, cards_in_flight_leave_from_the_shoe) {
    table.pressChip(10);
    ASSERT_TRUE(table.stackShoe({"QH", "5S", "9D", "KC"}));
    ASSERT_TRUE(table.press("btndeal"));
    // One tick only, a sixtieth of a second: with more time the cards would have moved away from
    // the shoe and the positions below would no longer hold.
    table.tick();
    save("table_deal_first_frame");
    // The first frame: every card is still by the shoe.
    const engine::Node* shoe = dynamic_cast<engine::Node*>(scene().mUIDictionary->objectForKey("k2vshoe"));
    ASSERT_NE(shoe, nullptr);
    const engine::Rect shoeBox = shoe->boundingBox();
    for (Player* hand : {rules().mPlayer.get(), rules().mDealer.get()}) {
        for (Card* card : hand->mHand) {
            const engine::Point at = card->convertToWorldSpace(
                engine::Point(card->getContentSize().width / 2, card->getContentSize().height / 2));
            // The tolerance is a whole shoe width or height around its middle, which leaves room
            // for the little way a card travels in that first tick.
            EXPECT_NEAR(at.x, shoeBox.getMidX(), shoeBox.size.width) << CardName(*card);
            EXPECT_NEAR(at.y, shoeBox.getMidY(), shoeBox.size.height) << CardName(*card);
        }
    }
    // These two pictures are for looking at and assert nothing but that they were saved. They fall
    // about 0.12 s and 0.42 s after the press, both before the 0.85 s at which the cards are
    // ready.
    table.runFor(0.1);
    save("table_deal_mid_flight");
    table.runFor(0.3);
    save("table_deal_flipping");
}

INSTANTIATE_TEST_SUITE_P(SixteenByNine, TableScreenshots, ::testing::Values("Resource1280x720", "Resource1920x1080"),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// The 4:3 folder, to be looked at beside the 16:9 one.
TEST(TableScreenshotsSmallFolder, the_smaller_resource_folder_builds_the_same_table) {
    // Declared before the table and filled by its hook through a reference, so the renderer exists
    // while the table is built and is destroyed after it.
    std::unique_ptr<engine::OffscreenRenderer> picture;
    HeadlessTable::Options options;
    options.resourceFolder = "Resource1024x768";
    options.beforeTable = [&] { picture = std::make_unique<engine::OffscreenRenderer>(1024, 768); };
    HeadlessTable table(options);
    ASSERT_TRUE(picture && picture->isReady());
    table.pressChip(50);
    picture->renderDirector();
    EXPECT_TRUE(picture->savePng(picture_probe::screenshotPath("table", "table_betting_1024x768")));
    // The split gives the main hand 8 3 = 11 and the second 8 K = 18. The dealer holds 17 and
    // draws nothing, so these six cards last the whole round.
    ASSERT_TRUE(table.stackShoe({"8S", "8H", "10D", "7C", "3S", "KH"}));
    ASSERT_TRUE(table.press("btndeal"));
    table.runFor(0.85);
    ASSERT_TRUE(table.press("btndeal"));  // Yes to the split
    table.runFor(0.85);
    ASSERT_TRUE(table.press("btndeal"));  // the main hand stands on 11
    ASSERT_TRUE(table.press("btndeal"));  // the second on 18: the dealer stands on 17
    table.runFor(1.0);
    picture->renderDirector();
    EXPECT_TRUE(picture->savePng(picture_probe::screenshotPath("table", "table_split_settled_1024x768")));
    // 18 beats 17, so the second hand wins. The main hand's 11 loses and shows no word of its own.
    EXPECT_STREQ(table.rules().mSplitHand->ShownResultName(), "WINNER");
}
