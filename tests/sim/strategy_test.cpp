// The strategies: basic strategy's well-known decisions within this table's offers, and random presses that stay legal and reproducible.
#include <gtest/gtest.h>

#include <set>

#include "tools/blackjack-sim/BasicStrategy.h"
#include "tools/blackjack-sim/RandomStrategy.h"

namespace {

using sim::SeenCard;

// Suits run 0, 1, 2, 3 and start again, so the two cards of a pair always differ in suit. Ranks go
// in unchanged: 1 is the ace and 11 to 13 are the pictures.
std::vector<SeenCard> Hand(const std::vector<int>& ranks) {
    std::vector<SeenCard> cards;
    int suit = 0;
    for (int r : ranks) cards.push_back(SeenCard{r, suit++ % 4});
    return cards;
}

// The situation keeps only the address of the hand, so the vector passed in must outlive every use
// of the result. Credits and bet stay at 1000 and 100 for all cases, leaving the cards and the
// dealer's card as the only things that vary.
sim::Situation At(const std::vector<SeenCard>& hand, int up) {
    sim::Situation s;
    s.hand = &hand;
    s.dealerUpRank = up;
    s.credits = 1000;
    s.bet = 100;
    return s;
}

TEST(BasicStrategy, hits_and_stands_by_the_chart) {
    struct Case {
        std::vector<int> hand;
        int up;
        bool hit;
    };
    // Neighbouring rows pin the points where the answer flips: twelve hits against 2 and 7 but
    // stands against 4, and ace-seven stands against 8 yet hits against 9. In {1, 5, 10} an ace
    // counted as 11 would make 26, so it counts 1 and the hand is a 16 that hits against a ten.
    const std::vector<Case> cases = {
        {{10, 2}, 2, true},   {{10, 2}, 4, false},  {{10, 2}, 7, true},   {{10, 3}, 2, false},
        {{10, 6}, 6, false},  {{10, 6}, 7, true},   {{10, 6}, 1, true},   {{13, 7}, 1, false},
        {{5, 4, 3}, 10, true}, {{1, 6}, 6, true},   {{1, 7}, 8, false},   {{1, 7}, 9, true},
        {{1, 7}, 12, true},   {{1, 7}, 1, false},   {{1, 8}, 10, false},  {{1, 5, 10}, 10, true},   // hard 16 with an ace
        {{5, 5}, 10, true},   {{1, 1}, 5, true},    {{9, 2}, 10, true},   {{10, 1}, 1, false},
    };
    sim::BasicStrategy basic;
    for (const Case& c : cases) {
        const auto hand = Hand(c.hand);
        EXPECT_EQ(basic.hit(At(hand, c.up)), c.hit) << "hand of " << hand.size() << " cards, first " << hand[0].rank
                                                    << ", against " << c.up;
    }
}

TEST(BasicStrategy, answers_the_offers) {
    struct Case {
        sim::Offer offer;
        std::vector<int> hand;
        int up;
        bool yes;
    };
    // Insurance is refused even when the hand is itself a blackjack. Nines show that a split rule
    // need not be one unbroken range: refused against 7, taken against 8, refused again against
    // 10. Eleven doubles even against an ace, while ten stops after the dealer's 9.
    const std::vector<Case> cases = {
        {sim::Offer::Insurance, {10, 10}, 1, false}, {sim::Offer::Insurance, {1, 13}, 1, false},
        {sim::Offer::Split, {1, 1}, 10, true},       {sim::Offer::Split, {8, 8}, 1, true},
        {sim::Offer::Split, {13, 13}, 6, false},     {sim::Offer::Split, {5, 5}, 6, false},
        {sim::Offer::Split, {4, 4}, 5, false},       {sim::Offer::Split, {9, 9}, 7, false},
        {sim::Offer::Split, {9, 9}, 8, true},        {sim::Offer::Split, {9, 9}, 10, false},
        {sim::Offer::Split, {2, 2}, 2, false},       {sim::Offer::Split, {2, 2}, 7, true},
        {sim::Offer::Split, {6, 6}, 6, true},        {sim::Offer::Split, {6, 6}, 7, false},
        {sim::Offer::Split, {7, 7}, 7, true},        {sim::Offer::Split, {7, 7}, 8, false},
        {sim::Offer::Double, {6, 5}, 1, true},       {sim::Offer::Double, {6, 5}, 10, true},
        {sim::Offer::Double, {6, 4}, 9, true},       {sim::Offer::Double, {6, 4}, 10, false},
        {sim::Offer::Double, {6, 4}, 1, false},
    };
    sim::BasicStrategy basic;
    for (const Case& c : cases) {
        const auto hand = Hand(c.hand);
        EXPECT_EQ(basic.acceptOffer(c.offer, At(hand, c.up)), c.yes)
            << "offer " << static_cast<int>(c.offer) << ", cards " << hand[0].rank << "," << hand[1].rank << " against " << c.up;
    }
}

// The test plays the table's part and shrinks the legal chips itself. A base bet of 150 is matched
// by 100 and then 50; with nothing left to add, the answer 0 stands for pressing Hit.
TEST(BasicStrategy, doubles_with_the_largest_legal_chip_until_none_is_left) {
    sim::BasicStrategy basic;
    sim::DoubleSituation d;
    d.baseBet = 150;
    d.legalChips = {10, 20, 50, 100};
    EXPECT_EQ(basic.doubleChip(d), 100);
    d.added = 100;
    d.legalChips = {10, 20, 50};
    EXPECT_EQ(basic.doubleChip(d), 50);
    d.added = 150;
    d.legalChips = {};
    EXPECT_EQ(basic.doubleChip(d), 0);  // Hit
}

// Before any chip is added 0 must not come up, and 200 draws must show each of the three chips at
// least once.
TEST(RandomStrategy, presses_only_legal_chips_and_hit_only_after_a_chip) {
    sim::RandomStrategy random(42);
    sim::DoubleSituation first;
    first.baseBet = 50;
    first.legalChips = {10, 20, 50};
    std::set<int> picks;
    for (int i = 0; i < 200; ++i) {
        const int chip = random.doubleChip(first);
        EXPECT_NE(chip, 0) << "Hit before any chip was added";
        picks.insert(chip);
    }
    EXPECT_EQ(picks, (std::set<int>{10, 20, 50}));

    // With 40 of the 50 already added only the 10 still fits, and now 0 becomes a permitted answer
    // beside it.
    sim::DoubleSituation later = first;
    later.added = 40;
    later.legalChips = {10};
    std::set<int> laterPicks;
    for (int i = 0; i < 200; ++i) laterPicks.insert(random.doubleChip(later));
    EXPECT_EQ(laterPicks, (std::set<int>{0, 10}));
}

// The generators are asked in lockstep, once each per pass, because one extra call would shift a
// stream and break the comparison of a with b.
TEST(RandomStrategy, the_same_seed_makes_the_same_presses) {
    sim::RandomStrategy a(7), b(7), c(8);
    const auto hand = Hand({10, 6});
    int differ = 0;
    int hits = 0;
    for (int i = 0; i < 400; ++i) {
        // The answer is kept because asking again would be a new draw, not the same press.
        const bool x = a.hit(At(hand, 10));
        EXPECT_EQ(x, b.hit(At(hand, 10)));
        differ += x != c.hit(At(hand, 10));
        hits += x;
    }
    // Two independent even streams would differ in about 200 of the 400 passes, so 100 leaves a
    // wide margin.
    EXPECT_GT(differ, 100);  // another seed, other presses
    EXPECT_GT(hits, 150);    // about half are hits
    EXPECT_LT(hits, 250);
}

TEST(SimRandom, draws_every_value_below_the_bound_and_nothing_else) {
    sim::SimRandom random(1);
    std::vector<int> counts(5, 0);
    for (int i = 0; i < 5000; ++i) {
        const uint32_t v = random.below(5);
        // This has to stop the test, since v is the index into five counters on the next line.
        ASSERT_LT(v, 5u);
        ++counts[v];
    }
    // An even spread gives about 1000 per value; 850 allows for ordinary scatter.
    for (int c : counts) EXPECT_GT(c, 850);
    EXPECT_EQ(random.below(1), 0u);
}

}  // namespace
