// The shoe: 52 cards, dealt from the top, refilled and reshuffled after every round.
#pragma once

#include <utility>
#include <vector>

class Card;

inline constexpr int kDeckSize = 52;

// The deck owns its 52 cards for its whole life: dealing only lowers mCount, and the card stays
// in mCards. The next card dealt is mCards[mCount - 1].
class Deck {
public:
    Deck() = default;
    ~Deck();
    Deck(const Deck&) = delete;
    Deck& operator=(const Deck&) = delete;

    // Builds the 52 cards (clubs, diamonds, spades, hearts, each ace to king), sets the card size
    // statics from the king of hearts, and shuffles.
    void init();
    // The next card, taken out of the shoe; null when the shoe is empty.
    Card* PopCard();
    // Puts a dealt card of this shoe back on top; ignored when the shoe is full or the card is not one
    // of its dealt cards (the shoe keeps exactly its own 52).
    void PushCard(Card* card);
    bool Empty() const { return mCount == 0; }
    int GetCount() const { return mCount; }
    // All 52 cards back in the shoe (in their present order), then a shuffle.
    void RestartDeck();
    // A permutation drawn by rejection from a generator seeded with the game clock's whole seconds,
    // applied to the present order (the card at j becomes the one at perm[j]): two shuffles in the
    // same second reorder alike.
    void Shuffle();

    // Tests: arranges the shoe so that the next cards dealt are exactly these (rank, suit) pairs,
    // in this order, by swapping them to the top. The game then deals as always. False (and the shoe
    // unchanged from the first card that cannot be placed) when a card is not in the shoe or named twice.
    bool StackNextCards(const std::vector<std::pair<int, int>>& cards);

    Card* mCards[kDeckSize] = {};
    int mCount = 0;

    // The card's content size in points, truncated; all table spacing is measured in card widths.
    static int mCardWidth;
    static int mCardHeight;
};
