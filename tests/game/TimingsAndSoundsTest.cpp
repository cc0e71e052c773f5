// The pace of a round to the frame (hole card ready 0.15 s, face-up cards 0.85 s, result word 1.0 s, restart 5.0 s) and the sounds a round plays.
#include "TableFixture.h"
#include "engine/io/file_utils.h"
#include "game/table/TableSound.h"
#include "platform/headless/scratch_folder.h"

using TimingsAndSounds = TableTest;

namespace {
// Frames of 1/60 s in `seconds`.
int frames(double seconds) { return static_cast<int>(seconds * 60 + 0.5); }
}  // namespace

TEST_F(TimingsAndSounds, each_step_of_a_round_happens_on_its_frame_and_not_one_frame_earlier) {
    // The hole card flies face down: the opening checks run when it is ready.
    deal(50, {"10S", "7H", "9D", "8C", "2S"});
    table.runFor((frames(kHoleCardReady) - 1) / 60.0);
    EXPECT_FALSE(rules().mConditionsChecked) << "hole card ready too early";
    table.tick();
    EXPECT_TRUE(rules().mConditionsChecked) << "hole card not ready at 0.15 s";

    // A face-up card (a hit) flips and rests: the buttons come back when it is ready.
    table.runFor(kFaceUpReady);
    ASSERT_TRUE(table.press("btnbet"));
    table.runFor((frames(kFaceUpReady) - 1) / 60.0);
    EXPECT_FALSE(table.canPress("btndeal")) << "face-up card ready too early";
    table.tick();
    EXPECT_TRUE(table.canPress("btndeal")) << "face-up card not ready at 0.85 s";

    // The result box pops up over the hand; the word and its sound come a second after it.
    table.sound().clear();
    stand();  // 19 against 17
    qim::CCText* word = player().mResultText.get();
    ASSERT_FALSE(word->getChildren().empty());
    table.runFor((frames(kResultWord) - 1) / 60.0);
    EXPECT_FLOAT_EQ(word->getChildren().front()->getScale(), 0) << "result word too early";
    EXPECT_EQ(played("blwin"), 0u);
    EXPECT_GT(player().mResultBox->getScale(), 1.0f);  // popping up: past 1 on its way to 1.2
    table.tick();
    EXPECT_FLOAT_EQ(word->getChildren().front()->getScale(), 1.0f) << "result word not shown at 1.0 s";
    EXPECT_EQ(played("blwin"), 1u);

    // Five seconds after the settlement the table is back to betting.
    table.runFor((frames(kRestart - kResultWord) - 1) / 60.0);
    EXPECT_EQ(table.buttonState(), kBtnTxtPlaying);
    table.tick();
    EXPECT_EQ(table.buttonState(), kBtnTxtBetting);
}

TEST_F(TimingsAndSounds, a_card_flies_from_the_shoe_tilted_and_small_and_lands_upright_in_its_place) {
    deal(50, {"10S", "7H", "9D", "8C"});
    Card* first = player().mHand[0];
    Card* hole = dealer().mHand[0];
    // Just after the start: near the shoe point, tilted back, at 0.85 and growing.
    const engine::Point shoe = rules().mAnimStart;
    EXPECT_NEAR(first->getPositionX(), shoe.x, 20);
    EXPECT_NEAR(first->getRotation(), -60.5f, 0.1f);
    EXPECT_NEAR(first->getScale(), 0.85f, 0.02f);
    EXPECT_EQ(showsFrame(first, "k2vdeck"), true);  // its back is shown in flight
    table.runFor(kHoleCardReady);
    EXPECT_FLOAT_EQ(first->getRotation(), 0);
    EXPECT_FLOAT_EQ(first->getPositionX(), 0);
    EXPECT_FLOAT_EQ(player().mHand[1]->getPositionX(), static_cast<float>(Deck::mCardWidth / 2));
    EXPECT_EQ(showsFrame(hole, "k2vdeck"), true);
    table.runFor(kFaceUpReady - kHoleCardReady);
    EXPECT_EQ(showsFrame(first, "k2vcard"), true);
    EXPECT_FLOAT_EQ(first->getScaleX(), 1.0f);
    EXPECT_EQ(showsFrame(hole, "k2vdeck"), true);  // the hole card stays face down
    EXPECT_TRUE(hole->mIsHidden);
}

TEST_F(TimingsAndSounds, a_round_plays_its_sounds_in_order) {
    struct Case {
        const char* what;
        std::vector<std::string> cards;
        std::vector<const char*> presses;  // after the deal, each with its card landed
        std::vector<std::string> sounds;
    };
    const Case cases[] = {
        {"hit, stand, the dealer draws, the player wins",
         {"10S", "4H", "9D", "6C", "5S", "2H"},
         {"btnbet", "btndeal"},
         {"blbet", "blclick", "blhit", "blstand", "blhit", "blwin"}},
        {"the player busts", {"10S", "6H", "9D", "8C", "KS"}, {"btnbet"}, {"blbet", "blclick", "blhit", "bldraw"}},
        {"the dealer wins", {"10S", "6H", "10D", "8C"}, {"btndeal"}, {"blbet", "blclick", "blstand", "bllose"}},
        {"a push", {"10S", "8H", "10D", "8C"}, {"btndeal"}, {"blbet", "blclick", "blstand", "blpush"}},
        {"the dealer busts", {"10S", "8H", "10D", "6C", "KH"}, {"btndeal"},
         {"blbet", "blclick", "blstand", "blhit", "bldraw"}},
        {"a blackjack", {"AS", "KH", "10D", "8C"}, {}, {"blbet", "blclick", "blwinbj"}},
        {"no to a double", {"6S", "5H", "10D", "8C"}, {"btnbet", "btndeal"}, {"blbet", "blclick", "blno", "blstand", "bllose"}},
        {"yes to a split", {"8S", "8H", "10D", "7C", "KS", "KH"}, {"btndeal", "btndeal", "btndeal"},
         {"blbet", "blclick", "blyes", "blstand", "blstand", "blwin", "blwin"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        table.sound().clear();
        ASSERT_TRUE(table.pressChip(50));
        ASSERT_TRUE(table.stackShoe(c.cards));
        ASSERT_TRUE(table.press("btndeal"));
        table.runFor(kFaceUpReady);
        for (const char* press : c.presses) {
            ASSERT_TRUE(table.press(press)) << press;
            table.runFor(kFaceUpReady);
        }
        table.runFor(kResultWord);
        EXPECT_EQ(effects(), c.sounds);
        table.runFor(kRestart);
    }
}

TEST_F(TimingsAndSounds, the_table_preloads_its_effects_when_it_opens) {
    std::vector<std::string> preloaded;
    for (const auto& event : table.sound().events()) {
        if (event.call == "preloadEffect") preloaded.push_back(event.name.substr(event.name.find_last_of('/') + 1));
    }
    const std::vector<std::string> expected = {"blbet.mp3",   "bldraw.mp3", "blclick.mp3",  "blhit.mp3",   "bllose.mp3",
                                               "blno.mp3",    "blstand.mp3", "blwin.mp3",   "blwinbj.mp3", "blyes.mp3",
                                               "bllosebj.mp3", "blpush.mp3", "blpopup.mp3"};
    EXPECT_EQ(preloaded, expected);
    for (const auto& event : table.sound().events()) {
        if (event.call == "preloadEffect") {
            EXPECT_TRUE(engine::FileUtils::shared().isFileExist(event.resolvedPath)) << event.resolvedPath;
        }
    }
}

// A card keeps its flight from deal to deal: dealt again in a later round, to another hand or
// another place in it, it lands there upright and face up, and its hand is recentred as always.
TEST_F(TimingsAndSounds, a_card_dealt_again_in_a_later_round_lands_in_its_new_place_face_up) {
    const struct {
        std::vector<std::string> shoe;
        bool toDealer;
        size_t index;  // its place in the hand
        int total;     // the hand's total once the card is in
    } rounds[] = {
        {{"10S", "7H", "9D", "8C"}, false, 0, 17},
        {{"7H", "10S", "9D", "8C"}, false, 1, 17},
        {{"7H", "2C", "9D", "10S"}, true, 1, 10},
        {{"10S", "7H", "9D", "8C"}, false, 0, 17},
    };
    Card* ten = card("10S");
    for (size_t r = 0; r < std::size(rounds); ++r) {
        dealAndSettleIn(50, rounds[r].shoe);
        Player& hand = rounds[r].toDealer ? dealer() : player();
        ASSERT_LT(rounds[r].index, hand.mHand.size()) << "round " << r;
        EXPECT_EQ(hand.mHand[rounds[r].index], ten) << "round " << r;
        EXPECT_EQ(ten->getParent(), hand.mCardNode.get()) << "round " << r;
        EXPECT_EQ(ten->getPosition(), engine::Point(static_cast<float>(rounds[r].index * Deck::mCardWidth / 2), 0))
            << "round " << r;
        EXPECT_FLOAT_EQ(ten->getRotation(), 0) << "round " << r;
        EXPECT_FLOAT_EQ(ten->getScaleX(), 1.0f) << "round " << r;
        EXPECT_FLOAT_EQ(ten->getScaleY(), 1.0f) << "round " << r;
        EXPECT_TRUE(showsFrame(ten, "k2vcard")) << "round " << r;
        EXPECT_EQ(ten->numberOfRunningActions(), 0u) << "round " << r;
        EXPECT_EQ(rounds[r].toDealer ? table.dealerTotal() : table.playerTotal(), rounds[r].total) << "round " << r;
        const int w = Deck::mCardWidth;
        const int n = hand.CardCount();
        EXPECT_FLOAT_EQ(hand.mCardNode->getPositionX(), static_cast<float>(hand.mCardX - ((w / 2) * (n - 1) + w) / 2 + w / 2))
            << "round " << r << ": the hand is recentred";
        stand();
        table.runFor(kRestart);
    }
}

TEST_F(TimingsAndSounds, a_card_that_was_a_hole_card_flies_face_up_later_and_is_ready_at_once) {
    // Round one: the 9 of diamonds is the hole card, which does not turn when it lands.
    dealAndSettleIn(50, {"10S", "7H", "9D", "8C"});
    stand();
    table.runFor(kRestart);
    EXPECT_FALSE(card("9D")->mTurnsFaceUpOnLanding);

    // Round two: it comes as a hit. It keeps its flag, shows its face all the way and is ready as
    // soon as it lands.
    deal(50, {"2S", "3H", "KD", "8C", "9D"});
    table.runFor(kFaceUpReady);
    ASSERT_TRUE(table.press("btnbet"));
    EXPECT_TRUE(showsFrame(card("9D"), "k2vcard"));
    table.runFor((frames(kHoleCardReady) - 1) / 60.0);
    EXPECT_FALSE(table.canPress("btndeal"));
    table.tick();
    EXPECT_TRUE(table.canPress("btndeal"));
    EXPECT_EQ(table.playerTotal(), 14);
}

// The table remembers where its effects are, and finds them anew whenever the lookup changes: another
// resource folder, a file that appeared since.
TEST(TableSoundPaths, an_effect_is_found_in_the_resource_folder_of_the_moment_and_once_it_exists) {
    headless::ScratchFolder assets("sounds");
    assets.write("a/Audio/SFX/blhit.mp3", "a");
    assets.write("b/Audio/SFX/blhit.mp3", "b");
    engine::testing::HeadlessEngine engine(assets.root());
    engine::FileUtils& files = engine::FileUtils::shared();
    const std::string root = files.getAssetsRoot();
    const struct {
        const char* what;
        std::function<void()> change;
        const char* name;
        std::string expected;
    } steps[] = {
        {"folder a", [&] { files.setResourceDirectory("a"); }, "blhit", root + "a/Audio/SFX/blhit.mp3"},
        {"folder b", [&] { files.setResourceDirectory("b"); }, "blhit", root + "b/Audio/SFX/blhit.mp3"},
        {"a missing effect", [] {}, "blwin", root + "b/Audio/SFX/blwin.mp3"},
        {"the missing effect added beside the folders", [&] { assets.write("Audio/SFX/blwin.mp3", "w"); }, "blwin",
         root + "Audio/SFX/blwin.mp3"},
        {"back to folder a", [&] { files.setResourceDirectory("a"); }, "blhit", root + "a/Audio/SFX/blhit.mp3"},
        {"the lookup cleared (a new language)", [&] { files.clearLookupCache(); }, "blhit", root + "a/Audio/SFX/blhit.mp3"},
    };
    for (const auto& step : steps) {
        step.change();
        EXPECT_EQ(TableSoundPath(step.name), step.expected) << step.what;
        EXPECT_EQ(TableSoundPath(step.name), step.expected) << step.what << " (again)";
        EXPECT_EQ(TableSoundPath(step.name), files.fullPathForFilename(std::string("Audio/SFX/") + step.name + ".mp3"))
            << step.what << ": as the file lookup resolves it";
    }
}
