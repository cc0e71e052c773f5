// The cards and the shoe: the 52 cards, dealing order, the shuffle's seed, the card faces and the shoe stacking tests rely on.
#include <cstdlib>
#include <functional>
#include <set>

#include "TableFixture.h"
#include "engine/cache/sprite_frame_cache.h"
#include "engine/director/director.h"
#include "game/table/Random48.h"

namespace {
std::vector<Card*> order(const Deck& deck) { return std::vector<Card*>(deck.mCards, deck.mCards + kDeckSize); }
}  // namespace

using CardsAndShoe = TableTest;

TEST_F(CardsAndShoe, a_new_shoe_holds_the_52_cards_once_each_and_deals_from_the_top_of_the_array) {
    Deck deck;
    deck.init();
    EXPECT_EQ(deck.GetCount(), 52);
    std::set<std::pair<int, int>> seen;
    for (Card* card : deck.mCards) seen.insert({card->mRank, card->mSuit});
    EXPECT_EQ(seen.size(), 52u);

    const std::vector<Card*> before = order(deck);
    for (int i = 51; i >= 0; --i) EXPECT_EQ(deck.PopCard(), before[i]);
    EXPECT_EQ(deck.PopCard(), nullptr);
    EXPECT_EQ(deck.GetCount(), 0);
    EXPECT_TRUE(deck.Empty());

    deck.RestartDeck();
    EXPECT_EQ(deck.GetCount(), 52);
    std::set<Card*> again;
    while (Card* card = deck.PopCard()) again.insert(card);
    EXPECT_EQ(again.size(), 52u);
}

TEST_F(CardsAndShoe, the_card_size_is_the_face_frames_and_every_spacing_follows_it) {
    engine::SpriteFrame* face = engine::SpriteFrameCache::shared().spriteFrameByName("k2vcard");
    ASSERT_NE(face, nullptr);
    Deck deck;
    deck.init();
    EXPECT_EQ(Deck::mCardWidth, static_cast<int>(deck.mCards[51]->getContentSize().width));
    EXPECT_GT(Deck::mCardWidth, 0);
    EXPECT_GT(Deck::mCardHeight, Deck::mCardWidth);
}

namespace {
std::vector<std::pair<int, int>> cardsOf(const Deck& deck) {
    std::vector<std::pair<int, int>> v;
    for (const Card* c : deck.mCards) v.push_back({c->mRank, c->mSuit});
    return v;
}
}  // namespace

TEST_F(CardsAndShoe, shuffles_in_the_same_second_apply_the_same_permutation_and_the_next_second_another) {
    Deck a, b;
    a.init();
    b.init();  // the same fresh order and the same second: the same shuffled order
    const auto freshInFirstSecond = cardsOf(a);
    EXPECT_EQ(freshInFirstSecond, cardsOf(b));
    a.Shuffle();
    b.Shuffle();  // the same permutation again, applied to equal orders
    EXPECT_EQ(cardsOf(a), cardsOf(b));
    EXPECT_NE(cardsOf(a), freshInFirstSecond);  // it acts on the order the array has now

    // A little over a second: sixty frames of 1/60 s add up to just under one on a clock this far
    // from its epoch.
    table.runFor(1.05);
    Deck c;
    c.init();
    EXPECT_NE(cardsOf(c), freshInFirstSecond);
}

// The shuffle's generator is the C library's 48-bit one, computed in the game: for any seed the
// same numbers come out, so a clock start deals the same cards as it always did.
TEST(CardsAndShoeRandom, the_shuffles_generator_gives_the_c_librarys_lrand48_numbers_for_every_seed) {
    const int seeds[] = {0, 1, -1, 1609459200, 1700000000, 2147483647, -2147483647 - 1, 12345};
    for (int seed : seeds) {
        do_srand48(seed);
        srand48(seed);
        for (int i = 0; i < 500; ++i) {
            const long expected = lrand48();
            ASSERT_EQ(do_lrand48(), expected) << "seed " << seed << ", number " << i;
        }
    }
}

// Not on the fixture: one table at a time, and each of these builds its own.
TEST(CardsAndShoeClock, the_same_clock_start_deals_the_same_cards) {
    auto dealtAt = [](double clockStart) {
        HeadlessTable::Options options;
        options.clockStart = clockStart;
        HeadlessTable t(options);
        std::vector<std::string> names;
        for (int i = 0; i < 52; ++i) names.push_back(CardName(*t.rules().mDeck->mCards[i]));
        return names;
    };
    const auto first = dealtAt(1700000000);
    EXPECT_EQ(first, dealtAt(1700000000));
    EXPECT_NE(first, dealtAt(1700000001));
}

TEST_F(CardsAndShoe, rank_index_frames_are_red_for_diamonds_and_hearts_and_black_for_clubs_and_spades) {
    struct Case {
        int rank, suit;
        const char* frame;
    };
    const Case cases[] = {
        {1, 3, "k2vreda"},    {10, 2, "k2vblack10"}, {12, 1, "k2vredq"}, {13, 0, "k2vblackk"},
        {11, 3, "k2vredj"},   {2, 0, "k2vblack2"},   {0, 0, ""},         {14, 1, ""},
        {5, 4, ""},           {5, -1, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Card::RankIndexFrameName(c.rank, c.suit), c.frame) << c.rank << "/" << c.suit;
        if (*c.frame) {
            EXPECT_NE(engine::SpriteFrameCache::shared().spriteFrameByName(c.frame), nullptr) << c.frame;
        }
    }
    EXPECT_EQ(Card::BigSuitFrameName(1), "k2vdiamond_big");
    EXPECT_EQ(Card::SmallSuitFrameName(2), "k2vspade");
    EXPECT_EQ(Card::BigSuitFrameName(7), "");
}

TEST_F(CardsAndShoe, a_face_has_its_three_decorations_at_the_card_position_points_and_hiding_takes_them_off) {
    Card* card = rules().mDeck->mCards[0];
    card->UnHide();
    ASSERT_EQ(card->getChildren().size(), 3u);
    EXPECT_FALSE(card->mIsHidden);
    // The points of Layouts/card_position.xml, read once by the table.
    EXPECT_EQ(card->getChildren()[0]->getPosition(), rules().mBigIconPos);
    EXPECT_EQ(card->getChildren()[1]->getPosition(), rules().mSmallIconPos);
    EXPECT_EQ(card->getChildren()[2]->getPosition(), rules().mNumberPos);
    EXPECT_NE(rules().mBigIconPos, engine::Point());

    card->Front();  // in flight: the back, decorations kept but unseen
    EXPECT_EQ(card->getChildren().size(), 3u);
    for (engine::Node* child : card->getChildren()) EXPECT_FALSE(child->isVisible());
    card->Back();
    for (engine::Node* child : card->getChildren()) EXPECT_TRUE(child->isVisible());

    card->Hide();
    EXPECT_TRUE(card->mIsHidden);
    EXPECT_TRUE(card->getChildren().empty());
}

// Turned face up again, a card shows the face a new card would have, whatever happened to it since:
// the three decorations, seen, at the layout's points, in the frames the atlas holds now.
TEST_F(CardsAndShoe, a_face_turned_up_again_is_the_face_a_new_card_would_show) {
    Card* card = this->card("QH");
    ASSERT_NE(card, nullptr);
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::shared();
    const struct {
        const char* what;
        std::function<void()> change;
    } steps[] = {
        {"up twice", [] {}},
        {"in flight", [&] { card->Front(); }},
        {"landed", [&] { card->Front(); card->Back(); }},
        {"the hole card", [&] { card->Hide(); }},
        {"other layout points", [&] { rules().mBigIconPos = engine::Point(3, 4); rules().mNumberPos = engine::Point(5, 6); }},
        {"the atlas loaded again",
         [&] {
             frames.removeAll();
             frames.addSpriteFramesWithFile("Sprites/k2velements.plist");
         }},
        {"a stray child", [&] { card->addChild(engine::Node::create()); }},
    };
    card->UnHide();
    for (const auto& step : steps) {
        step.change();
        card->UnHide();
        const engine::Point points[] = {rules().mBigIconPos, rules().mSmallIconPos, rules().mNumberPos};
        const char* names[] = {"k2vheart_big", "k2vheart", "k2vredq"};
        ASSERT_EQ(card->getChildren().size(), 3u) << step.what;
        EXPECT_FALSE(card->mIsHidden) << step.what;
        EXPECT_TRUE(card->isFrameDisplayed(frames.spriteFrameByName(kCardFaceFrame))) << step.what;
        for (size_t i = 0; i < 3; ++i) {
            auto* decoration = dynamic_cast<engine::Sprite*>(card->getChildren()[i]);
            ASSERT_NE(decoration, nullptr) << step.what;
            EXPECT_TRUE(decoration->isVisible()) << step.what << " " << names[i];
            EXPECT_EQ(decoration->getPosition(), points[i]) << step.what << " " << names[i];
            ASSERT_NE(frames.spriteFrameByName(names[i]), nullptr) << names[i];
            EXPECT_TRUE(decoration->isFrameDisplayed(frames.spriteFrameByName(names[i]))) << step.what << " " << names[i];
        }
        card->Front();
        EXPECT_TRUE(card->isFrameDisplayed(frames.spriteFrameByName(kCardBackFrame))) << step.what << ": the back";
        card->Back();
        EXPECT_TRUE(card->isFrameDisplayed(frames.spriteFrameByName(kCardFaceFrame))) << step.what << ": the face";
    }
}

TEST_F(CardsAndShoe, turning_an_ace_face_up_counts_it_1_again_while_hiding_keeps_its_value) {
    Card* ace = nullptr;
    for (Card* card : rules().mDeck->mCards) {
        if (card->mRank == 1) ace = card;
    }
    ASSERT_NE(ace, nullptr);
    ace->mValue = 11;
    ace->Hide();
    EXPECT_EQ(ace->mValue, 11);
    ace->UnHide();
    EXPECT_EQ(ace->mValue, 1);
}

TEST_F(CardsAndShoe, stacking_puts_the_named_cards_next_and_refuses_unknown_or_repeated_cards) {
    Deck& deck = *rules().mDeck;
    ASSERT_TRUE(table.stackShoe({"AS", "10H", "QD"}));
    EXPECT_EQ(CardName(*deck.PopCard()), "AS");
    EXPECT_EQ(CardName(*deck.PopCard()), "10H");
    EXPECT_EQ(CardName(*deck.PopCard()), "QD");
    EXPECT_EQ(deck.GetCount(), 49);

    EXPECT_FALSE(table.stackShoe({"AS"}));        // already dealt
    EXPECT_FALSE(table.stackShoe({"7C", "7C"}));  // named twice
    EXPECT_FALSE(table.stackShoe({"1S"}));        // not a card
    EXPECT_FALSE(table.stackShoe({"7X"}));
    EXPECT_EQ(deck.GetCount(), 49);
}

TEST_F(CardsAndShoe, card_names_read_back_as_they_are_written) {
    for (int suit = 0; suit < 4; ++suit) {
        for (int rank = 1; rank <= 13; ++rank) {
            auto parsed = ParseCardName(CardName(rank, suit));
            ASSERT_TRUE(parsed);
            EXPECT_EQ(parsed->first, rank);
            EXPECT_EQ(parsed->second, suit);
        }
    }
}

TEST_F(CardsAndShoe, a_card_pushed_back_returns_to_the_top_and_only_the_shoes_own_dealt_cards_are_taken) {
    Deck& deck = *rules().mDeck;
    Card* top = deck.PopCard();
    deck.PushCard(top);
    EXPECT_EQ(deck.GetCount(), 52);
    deck.PushCard(top);  // full: ignored
    EXPECT_EQ(deck.GetCount(), 52);
    EXPECT_EQ(deck.PopCard(), top);
    deck.PushCard(nullptr);
    EXPECT_EQ(deck.GetCount(), 51);
}

namespace {
// Pearson's statistic of observed counts against equal expected shares.
double chiSquare(const std::vector<long>& counts) {
    long total = 0;
    for (long c : counts) total += c;
    const double expected = static_cast<double>(total) / static_cast<double>(counts.size());
    double sum = 0;
    for (long c : counts) sum += (static_cast<double>(c) - expected) * (static_cast<double>(c) - expected) / expected;
    return sum;
}
// The statistic's value that a fair shuffle exceeds once in a thousand runs.
constexpr double kChiSquare3Degrees = 16.27;
constexpr double kChiSquare12Degrees = 32.91;
}  // namespace

// A launch seeds its first shuffle with the clock's whole second, and every restart reshuffles the
// order the shoe has then. Over thousands of launches a second apart, the first four cards of the
// first, second and third rounds are as likely to be of any suit and any rank.
TEST_F(CardsAndShoe, over_thousands_of_launches_the_first_cards_of_each_round_are_of_every_suit_and_rank_alike) {
    constexpr int kLaunches = 3000;
    constexpr int kRounds = 3;
    constexpr int kSecondsPerRound = 7;  // a quick round: the deal, a stand and the 5 s to the restart
    std::vector<std::vector<long>> suits(kRounds, std::vector<long>(4)), ranks(kRounds, std::vector<long>(13));
    engine::GameClock& clock = engine::Director::shared().clock();
    const double firstLaunch = engine::testing::kFixedClockStart;
    for (int launch = 0; launch < kLaunches; ++launch) {
        clock.useVirtualClock(firstLaunch + launch);
        Deck deck;
        deck.init();
        for (int round = 0; round < kRounds; ++round) {
            if (round > 0) {
                clock.useVirtualClock(firstLaunch + launch + round * kSecondsPerRound);
                deck.RestartDeck();
            }
            for (int dealt = 0; dealt < 4; ++dealt) {
                const Card* card = deck.PopCard();
                ++suits[round][card->mSuit];
                ++ranks[round][card->mRank - 1];
            }
        }
    }
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round + 1));
        EXPECT_LT(chiSquare(suits[round]), kChiSquare3Degrees) << "clubs, diamonds, spades, hearts: "
                                                               << ::testing::PrintToString(suits[round]);
        EXPECT_LT(chiSquare(ranks[round]), kChiSquare12Degrees) << ::testing::PrintToString(ranks[round]);
    }
}
