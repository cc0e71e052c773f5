// The shoe: 52 cards, dealt from the top, refilled and reshuffled after every round.
#include "game/table/Deck.h"

#include <algorithm>
#include <iterator>

#include "engine/base/log.h"
#include "engine/director/director.h"
#include "game/table/Card.h"
#include "game/table/Random48.h"

namespace {
constexpr const char* kLogTag = "game.deck";
}

int Deck::mCardWidth = 0;
int Deck::mCardHeight = 0;

Deck::~Deck() {
    for (Card*& card : mCards) {
        if (card) card->release();
        card = nullptr;
    }
}

void Deck::init() {
    mCount = kDeckSize;
    for (int suit = 0; suit < 4; ++suit) {
        for (int rank = 1; rank <= 13; ++rank) {
            Card* card = Card::create();
            card->retain();
            card->init(rank, suit);
            const int index = suit * 13 + (rank - 1);
            if (mCards[index]) mCards[index]->release();
            mCards[index] = card;
        }
    }
    const engine::Size size = mCards[mCount - 1]->getContentSize();
    mCardWidth = static_cast<int>(size.width);
    mCardHeight = static_cast<int>(size.height);
    Shuffle();
}

Card* Deck::PopCard() {
    if (mCount < 1) return nullptr;
    --mCount;
    return mCards[mCount];
}

void Deck::PushCard(Card* card) {
    if (!card || mCount >= kDeckSize) {
        engine::logDebug(kLogTag, "PushCard: %s", card ? "the shoe is full" : "no card");
        return;
    }
    // The shoe only ever holds its own 52 cards: a dealt card is swapped back into slot mCount,
    // so no card is lost or held twice.
    for (int j = mCount; j < kDeckSize; ++j) {
        if (mCards[j] == card) {
            mCards[j] = mCards[mCount];
            mCards[mCount] = card;
            ++mCount;
            return;
        }
    }
    engine::logDebug(kLogTag, "PushCard: the card %d/%d is not a dealt card of this shoe", card->mRank, card->mSuit);
}

void Deck::RestartDeck() {
    mCount = kDeckSize;
    Shuffle();
}

void Deck::Shuffle() {
    do_srand48(static_cast<int>(engine::Director::shared().clockWholeSeconds()));
    int perm[kDeckSize];
    bool used[kDeckSize] = {};
    // Draws until every position came up once, keeping each position the first time. Written
    // without a branch on "seen before" (which comes out either way at random): a position seen
    // before is written at i and overwritten by the next new one.
    for (int i = 0; i < kDeckSize;) {
        const int k = static_cast<int>(do_lrand48() % kDeckSize);
        perm[i] = k;
        i += used[k] ? 0 : 1;
        used[k] = true;
    }
    // The permutation is applied as one: the card now at j is the one that was at perm[j]. (Swapping
    // the cards at perm[i] and j in turn would leave the top of the shoe mostly holding what lay near
    // it before, and a fresh shoe holds the hearts there.) Every order of the 52 cards is then
    // equally likely, whatever order the shoe had.
    Card* before[kDeckSize];
    std::copy(std::begin(mCards), std::end(mCards), std::begin(before));
    for (int j = 0; j < kDeckSize; ++j) mCards[j] = before[perm[j]];
}

bool Deck::StackNextCards(const std::vector<std::pair<int, int>>& cards) {
    int top = mCount - 1;
    for (const auto& [rank, suit] : cards) {
        if (top < 0) {
            engine::logDebug(kLogTag, "StackNextCards: more cards asked for than the shoe holds");
            return false;
        }
        int found = -1;
        for (int j = 0; j <= top; ++j) {
            if (mCards[j] && mCards[j]->mRank == rank && mCards[j]->mSuit == suit) {
                found = j;
                break;
            }
        }
        if (found < 0) {
            engine::logDebug(kLogTag, "StackNextCards: card %d/%d is not in the shoe (or named twice)", rank, suit);
            return false;
        }
        Card* swapped = mCards[found];
        mCards[found] = mCards[top];
        mCards[top] = swapped;
        --top;
    }
    return true;
}
