// What the table survives: a shoe that runs dry under any caller, an insurance message of any length, presses out of turn and hostile layout numbers.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "TableFixture.h"
#include "game/table/InsuranceText.h"
#include "platform/headless/scratch_folder.h"

using Robustness = TableTest;

namespace {
void emptyShoe(Rules& rules) {
    while (rules.mDeck->PopCard()) {
    }
}
}  // namespace

TEST_F(Robustness, a_deal_from_a_short_shoe_refills_it_first_and_plays_normally) {
    emptyShoe(rules());
    ASSERT_TRUE(table.pressChip(50));
    ASSERT_TRUE(table.press("btndeal"));
    EXPECT_EQ(player().CardCount(), 2);
    EXPECT_EQ(dealer().CardCount(), 2);
    EXPECT_EQ(rules().mDeck->GetCount(), 48);
    table.runFor(kFaceUpReady);
    EXPECT_TRUE(rules().mConditionsChecked);
}

TEST_F(Robustness, hit_on_an_empty_shoe_deals_nothing_and_the_hand_plays_on) {
    dealAndSettleIn(50, {"10S", "2H", "9D", "7C"});
    emptyShoe(rules());
    ASSERT_TRUE(table.press("btnbet"));
    EXPECT_EQ(player().CardCount(), 2);
    EXPECT_FALSE(rules().mHitPending);
    EXPECT_TRUE(table.canPress("btndeal"));  // nothing flies, nothing waits
    // Stand: the dealer (16) cannot draw and stands where it is.
    stand();
    EXPECT_TRUE(rules().IsRoundSettled());
    EXPECT_EQ(table.dealerTotal(), 16);
    EXPECT_EQ(shown(dealer()), "WINNER");
    table.runFor(kRestart);
    EXPECT_EQ(rules().mDeck->GetCount(), 52);
    EXPECT_EQ(table.buttonState(), kBtnTxtBetting);
}

TEST_F(Robustness, a_split_from_an_empty_shoe_leaves_one_card_in_each_hand) {
    dealAndSettleIn(50, {"8S", "8H", "9D", "7C"});
    emptyShoe(rules());
    yes();
    EXPECT_EQ(player().CardCount(), 1);
    EXPECT_EQ(second().CardCount(), 1);
    EXPECT_EQ(table.bet(), 100);
    EXPECT_TRUE(table.canPress("btndeal"));
    stand();
    stand();
    EXPECT_TRUE(rules().IsRoundSettled());
}

TEST_F(Robustness, the_insurance_message_never_passes_99_bytes_and_always_names_the_cost) {
    struct Case {
        std::string text;
        int cost;
    };
    const std::string euro = "\xE2\x82\xAC";  // three bytes
    std::string euros;
    for (int i = 0; i < 40; ++i) euros += euro;
    const Case cases[] = {
        {"Insurance costs", 50},
        {"", 0},
        {std::string(98, 'x'), 5},
        {std::string(300, 'y'), 250},
        {euros, 2147483647},
        {std::string(95, 'z'), -2147483647 - 1},
    };
    for (const Case& c : cases) {
        const std::string message = FormatInsuranceCost(c.text, c.cost);
        const std::string cost = " " + std::to_string(c.cost);
        EXPECT_LE(message.size(), kInsuranceTextMax) << c.text.size();
        ASSERT_GE(message.size(), cost.size());
        EXPECT_EQ(message.substr(message.size() - cost.size()), cost);
        const std::string kept = message.substr(0, message.size() - cost.size());
        EXPECT_EQ(c.text.compare(0, kept.size(), kept), 0);  // a prefix of the text
        // Never half a character: the kept part ends on a UTF-8 boundary.
        if (kept.size() < c.text.size()) {
            EXPECT_NE(static_cast<unsigned char>(c.text[kept.size()]) & 0xC0, 0x80);
        }
    }
    EXPECT_EQ(FormatInsuranceCost("Insurance costs", 50), "Insurance costs 50");
}

// A resource folder without the table's files: the table still builds, says what is missing, and
// its controls do nothing harmful.
TEST(RobustnessWithoutAssets, a_table_without_its_layout_builds_logs_and_survives_its_controls) {
    HeadlessTable::Options options;
    options.resourceFolder = "NoSuchResourceFolder";
    HeadlessTable table(options);
    GameWorldScene& scene = table.table();
    EXPECT_TRUE(table.engine().log().contains("gameworld.xml")) << table.engine().log().dump();
    EXPECT_EQ(scene.mBtnDeal, nullptr);
    EXPECT_EQ(scene.mCreditLabel, nullptr);  // no font: the amounts cannot be kept, and say so
    EXPECT_TRUE(table.engine().log().contains("k2vfnt3.fnt"));

    scene.chipClick(nullptr, engine::kControlEventTouchUpInside);
    scene.btn1Click(nullptr, engine::kControlEventTouchUpInside);
    scene.btn2Click(nullptr, engine::kControlEventTouchUpInside);
    for (int key = 11; key <= 26; ++key) scene.keyClicked(key, true);
    scene.ToggleSlider(false);
    scene.ToggleSlider(true);
    scene.SetPlayButtonsVisibility(true);
    scene.Reset();
    table.runFor(1.0);
    EXPECT_EQ(table.buttonState(), kBtnTxtBetting);
    EXPECT_EQ(table.rules().mPlayer->CardCount(), 0);
}

TEST_F(Robustness, a_hit_to_twenty_one_before_the_opening_checks_is_no_blackjack_and_the_round_settles) {
    ASSERT_TRUE(table.pressChip(50));
    // Player 5 + 6, dealer 9 under 7; the hit brings a 10: 21 in three cards, dealer 16 then a 2.
    ASSERT_TRUE(table.stackShoe({"5S", "6H", "9D", "7C", "10S", "2D"}));
    ASSERT_TRUE(table.press("btndeal"));
    // A hit that gets through while the deal's cards still fly (the buttons were given back early).
    table.rules().hit(table.rules().mPlayer.get());
    table.runFor(2.0);
    EXPECT_TRUE(table.rules().IsRoundSettled());
    EXPECT_FALSE(table.rules().mPlayerBlackjack) << "three cards are no blackjack";
    table.runFor(5.0);
    EXPECT_EQ(table.credits(), 1050) << "21 against the dealer's 18 wins";
}

namespace {

// The shipped assets as links, but for the table layout, which is written with `edit` applied.
class AssetsWithEditedTableLayout {
public:
    explicit AssetsWithEditedTableLayout(const std::function<void(std::string&)>& edit) {
        namespace fs = std::filesystem;
        const fs::path assets = BJ_GAME_ASSETS_DIR;
        const fs::path root = folder_.root();
        for (const auto& entry : fs::directory_iterator(assets)) {
            if (entry.path().filename() != "Resource1280x720") fs::create_directory_symlink(entry.path(), root / entry.path().filename());
        }
        const fs::path resources = assets / "Resource1280x720";
        fs::create_directories(root / "Resource1280x720" / "Layouts");
        for (const auto& entry : fs::directory_iterator(resources)) {
            if (entry.path().filename() == "Layouts") continue;
            fs::create_symlink(entry.path(), root / "Resource1280x720" / entry.path().filename());
        }
        for (const auto& entry : fs::directory_iterator(resources / "Layouts")) {
            if (entry.path().filename() != "gameworld.xml")
                fs::create_symlink(entry.path(), root / "Resource1280x720" / "Layouts" / entry.path().filename());
        }
        std::ifstream in(resources / "Layouts" / "gameworld.xml", std::ios::binary);
        std::string layout((std::istreambuf_iterator<char>(in)), {});
        edit(layout);
        folder_.write("Resource1280x720/Layouts/gameworld.xml", layout);
    }
    std::string root() const { return folder_.root(); }

private:
    headless::ScratchFolder folder_{"edited-table"};
};

}  // namespace

// The card holders' places reach integer casts in the hands: a number near the float range's end there
// was undefined behaviour before the layout loader clamped it.
TEST(RobustnessWithHostileLayout, card_holders_placed_beyond_the_float_range_are_clamped_and_a_round_still_plays) {
    AssetsWithEditedTableLayout assets([](std::string& layout) {
        const std::string holder = "<string>k2vdlcard_node</string>";
        const size_t at = layout.find(holder);
        ASSERT_NE(at, std::string::npos);
        for (const char* number : {"<integer>640</integer>", "<integer>575</integer>"}) {
            const size_t value = layout.find(number, at);
            ASSERT_NE(value, std::string::npos);
            layout.replace(value, std::strlen(number), "<real>3e38</real>");
        }
    });
    HeadlessTable::Options options;
    options.assetsRoot = assets.root();
    HeadlessTable table(options);
    EXPECT_TRUE(table.engine().log().contains("\"x\" is 3e+38, beyond 100000 either way; 100000 is used"))
        << table.engine().log().dump();
    ASSERT_TRUE(table.pressChip(50));
    ASSERT_TRUE(table.stackShoe({"10S", "9H", "10D", "7C"}));
    ASSERT_TRUE(table.press("btndeal"));
    table.runFor(0.85);
    ASSERT_TRUE(table.press("btndeal"));  // Stand: 19 against 17
    table.runFor(5.0);
    EXPECT_EQ(table.credits(), 1050);
}
