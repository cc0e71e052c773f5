// Every resource folder holds what the table names: atlas frames, bitmap fonts, sounds and text ids, and builds a playable table.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/cache/sprite_frame_cache.h"
#include "engine/io/file_utils.h"
#include "engine/scene/label_bmfont.h"
#include "game/table/Card.h"
#include "game/table/GameWorldScene.h"
#include "game/table/Rules.h"
#include "platform/headless/HeadlessTable.h"

namespace {

// Suit and rank names come from Card's own functions, so a change to that naming is followed here.
// The fixed names and the button names are typed by hand and have to be kept in step with the
// table. The list comes to 67 names: 12 fixed, 8 suits, 26 ranks and 21 button states.
std::vector<std::string> framesTheTableNames() {
    std::vector<std::string> frames = {"k2vcard",     "k2vdeck",      "k2vscorebg", "k2vblackjack", "k2vpush",
                                       "k2vbust",     "k2vwinner",    "k2vmsg_box", "k2vindicator", "k2vshoe",
                                       "k2vslider",   "k2vavt00"};
    for (int suit = 0; suit < 4; ++suit) {
        frames.push_back(Card::BigSuitFrameName(suit));
        frames.push_back(Card::SmallSuitFrameName(suit));
    }
    for (int rank = 1; rank <= 13; ++rank) {  // the 26 rank indices: black (clubs) and red (diamonds)
        frames.push_back(Card::RankIndexFrameName(rank, 0));
        frames.push_back(Card::RankIndexFrameName(rank, 1));
    }
    // Seven buttons times three suffixes: "k2vbtndeal" becomes "k2vbtndeal_n", "k2vbtndeal_h" and
    // "k2vbtndeal_d".
    for (const char* button : {"k2vchip10", "k2vchip20", "k2vchip50", "k2vchip100", "k2vbtndeal", "k2vbtnbet",
                               "k2vbtnpause"}) {
        for (const char* state : {"_n", "_h", "_d"}) frames.push_back(std::string(button) + state);
    }
    return frames;
}

// Looked up one by one through HeadlessTable::TextOf. The check asks only for a text that is not
// empty, not for its wording.
const char* const kTextIds[] = {
    "Blackjack",       "Push",           "Bust",          "Winner",
    "Dealbtntxt_deal", "Dealbtntxt_stand", "Dealbtntxt_yes", "Betbtntxt_clear",
    "Betbtntxt_hit",   "Betbtntxt_no",   "SliderTxtMsg_select", "SliderTxtMsg_maximum",
    "SliderTxtMsg_insufficient", "SliderTxtMsg_exceed", "amountcondition", "insurancecondition",
    "splitcondition",  "doublecondition", "insurancelose", "refilled",
};

// Every Resource… folder shipped under assets/, so a folder added later is checked without a change here.
std::vector<std::string> shippedResourceFolders() {
    std::vector<std::string> folders;
    // BJ_SOURCE_DIR has to be a string literal, because it is joined to "/assets" by literal
    // concatenation. The iterator throws if that folder does not exist.
    for (const auto& entry : std::filesystem::directory_iterator(BJ_SOURCE_DIR "/assets")) {
        const std::string name = entry.path().filename().string();
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test: "Resource1280x720" passes, "OldResource" does not.
        if (entry.is_directory() && name.rfind("Resource", 0) == 0) folders.push_back(name);
    }
    // Directory order is unspecified, so sorting keeps the order of the test cases the same on
    // every machine.
    std::sort(folders.begin(), folders.end());
    return folders;
}

class TableAssets : public ::testing::TestWithParam<std::string> {};

}  // namespace

// The folder is handed only to the table's options. The lookups below go through shared caches and
// take no folder, so the table has to be built first and stay alive while they run.
TEST_P(TableAssets, the_folder_holds_every_frame_font_sound_and_text_the_table_names) {
    HeadlessTable::Options options;
    options.resourceFolder = GetParam();
    HeadlessTable table(options);

    // EXPECT rather than ASSERT, with the name streamed in, so that one run lists each missing
    // asset instead of stopping at the first.
    for (const std::string& frame : framesTheTableNames()) {
        EXPECT_NE(engine::SpriteFrameCache::shared().spriteFrameByName(frame), nullptr) << frame;
    }
    for (const char* font : {"Localization/EN/k2vfnt1.fnt", "Localization/EN/k2vfnt3.fnt", "Localization/EN/k2vfnt4.fnt"}) {
        EXPECT_NE(engine::LabelBMFont::create("0123456789", font), nullptr) << font;
    }
    for (const char* sound : {"blbet", "bldraw", "blclick", "blhit", "bllose", "blno", "blstand", "blwin", "blwinbj",
                              "blyes", "bllosebj", "blpush", "blpopup"}) {
        EXPECT_TRUE(engine::FileUtils::shared().isFileExist(std::string("Audio/SFX/") + sound + ".mp3")) << sound;
    }
    for (const char* id : kTextIds) EXPECT_FALSE(HeadlessTable::TextOf(id).empty()) << id;

    // The layout gave the table every node it plays with.
    GameWorldScene& scene = table.table();
    EXPECT_NE(scene.mBtnDeal, nullptr);
    EXPECT_NE(scene.mBtnBet, nullptr);
    EXPECT_NE(scene.mDealText, nullptr);
    EXPECT_NE(scene.mBetText, nullptr);
    EXPECT_NE(scene.mSliderText, nullptr);
    EXPECT_NE(scene.mAmountCondition, nullptr);
    for (int chip : {10, 20, 50, 100}) EXPECT_NE(table.button("btnchip" + std::to_string(chip)), nullptr);
    EXPECT_NE(table.button("btnpause"), nullptr);
    // A default-constructed Point stands for "not set" in these checks. A layout that put one of
    // these places exactly there would fail too.
    EXPECT_GT(scene.mAnimDistance.width, 0);
    EXPECT_NE(scene.mMsgBoxPosition, engine::Point());
    EXPECT_NE(scene.mSplitCardPosition, engine::Point());
    EXPECT_NE(table.rules().mNumberPos, engine::Point());
    EXPECT_GT(Deck::mCardWidth, 0);

    // And it plays: a bet, a deal, a stand, the next betting.
    ASSERT_TRUE(table.pressChip(50));
    // The player's 19 beats the dealer's 17, which draws nothing, so four cards are enough. The 50
    // bet leaves 950 of 1000 credits, and the win brings back stake and winnings: 950 + 100 =
    // 1050.
    ASSERT_TRUE(table.stackShoe({"10S", "9H", "10D", "7C"}));
    ASSERT_TRUE(table.press("btndeal"));
    table.runFor(0.85);
    // The same button now means Stand. It can be pressed only after the 0.85 s in which the dealt
    // cards land, and the payout comes 5 s after the stand.
    ASSERT_TRUE(table.press("btndeal"));
    table.runFor(5.0);
    EXPECT_EQ(table.credits(), 1050);
}

// The suite below takes its folders from disk, so a folder that vanished would merely drop its
// cases without a failure. This test names the ones that must exist.
TEST(TableAssetFolders, the_game_ships_a_4_3_an_hd_and_a_full_hd_folder) {
    const std::vector<std::string> folders = shippedResourceFolders();
    for (const char* expected : {"Resource1024x768", "Resource1280x720", "Resource1920x1080"}) {
        EXPECT_NE(std::find(folders.begin(), folders.end(), expected), folders.end()) << expected;
    }
}

// The folder name becomes the test's name. GoogleTest accepts only letters, digits and underscores
// there and wants each name to be unique, so a folder called "Resource-4x3" would be refused.
INSTANTIATE_TEST_SUITE_P(EveryFolder, TableAssets, ::testing::ValuesIn(shippedResourceFolders()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });
