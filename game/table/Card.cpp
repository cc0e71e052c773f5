// A playing card on the table: rank, suit and points, its face composed from frames of the table atlas.
#include "game/table/Card.h"

#include <set>

#include "engine/base/log.h"
#include "engine/cache/sprite_frame_cache.h"
#include "game/table/Rules.h"

namespace {
constexpr const char* kLogTag = "game.card";

bool validRank(int rank) { return rank >= 1 && rank <= 13; }
bool validSuit(int suit) { return suit >= 0 && suit <= 3; }

const char* const kBigSuit[4] = {"k2vclub_big", "k2vdiamond_big", "k2vspade_big", "k2vheart_big"};
const char* const kSmallSuit[4] = {"k2vclub", "k2vdiamond", "k2vspade", "k2vheart"};
const char* const kRankToken[14] = {"", "a", "2", "3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k"};
}  // namespace

Card* Card::create() {
    auto* card = new Card();
    if (!card->engine::Sprite::init()) {
        card->release();
        return nullptr;
    }
    card->autorelease();
    return card;
}

bool Card::init(int rank, int suit) {
    mRank = rank;
    mSuit = suit;
    mValue = 0;
    mFramesFound = false;  // the decorations' frames follow the rank and suit
    UnHide();
    return true;
}

std::string Card::BigSuitFrameName(int suit) { return validSuit(suit) ? kBigSuit[suit] : ""; }

std::string Card::SmallSuitFrameName(int suit) { return validSuit(suit) ? kSmallSuit[suit] : ""; }

std::string Card::RankIndexFrameName(int rank, int suit) {
    if (!validRank(rank) || !validSuit(suit)) return "";
    std::string name = (suit == 1 || suit == 3) ? "k2vred" : "k2vblack";
    name += kRankToken[rank];
    return name;
}

int Card::PointsForRank(int rank) {
    if (rank == 1) return 1;
    return rank > 10 ? 10 : rank;
}

std::string Card::frameName(int index) const {
    switch (index) {
        case kFrameFace: return kCardFaceFrame;
        case kFrameBack: return kCardBackFrame;
        case kFrameBigSuit: return BigSuitFrameName(mSuit);
        case kFrameSmallSuit: return SmallSuitFrameName(mSuit);
        default: return RankIndexFrameName(mRank, mSuit);
    }
}

engine::SpriteFrame* Card::frame(int index) {
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::shared();
    if (!mFramesFound || mFramesRevision != cache.revision()) {
        for (int i = 0; i < kFrameCount; ++i) {
            const std::string name = frameName(i);
            mFrames[i] = name.empty() ? nullptr : cache.findSpriteFrame(name);
        }
        mFramesRevision = cache.revision();
        mFramesFound = true;
    }
    // A frame the cache lacks is asked for by name every time, which reports it as before.
    return mFrames[index] ? mFrames[index] : cache.spriteFrameByName(frameName(index));
}

void Card::showFrame(int index) {
    if (engine::SpriteFrame* shown = frame(index)) setDisplayFrame(shown);
}

engine::Sprite* Card::addDecoration(const std::string& frameName, const engine::Point& position) {
    engine::Sprite* decoration = engine::Sprite::createWithSpriteFrameName(frameName);
    if (!decoration) {
        // Once per frame name: a missing atlas would otherwise fill the log with every card.
        static std::set<std::string> reported;
        if (reported.insert(frameName).second) {
            engine::logDebug(kLogTag, "the table atlas has no frame \"%s\"; cards are drawn without it",
                             frameName.c_str());
        }
        return nullptr;
    }
    decoration->setPosition(position);
    addChild(decoration);
    return decoration;
}

void Card::UnHide() {
    mIsHidden = false;
    showFrame(kFrameFace);
    if (!validRank(mRank) || !validSuit(mSuit)) {  // a card the shoe never builds: no face
        removeAllChildrenWithCleanup(true);
        return;
    }

    // The decoration points come from "Layouts/card_position.xml" through the controller.
    engine::Point points[3];
    if (Rules* rules = Rules::mRules) {
        points[0] = rules->mBigIconPos;
        points[1] = rules->mSmallIconPos;
        points[2] = rules->mNumberPos;
    }
    mValue = PointsForRank(mRank);

    // A card is turned face up several times a round. The face it had (the same three sprites,
    // nothing else on the card, the frames the atlas holds now) is shown again as it is, placed
    // and made visible, instead of being built anew.
    const auto& children = getChildren();
    bool keep = children.size() == 3;
    for (int i = 0; keep && i < 3; ++i) {
        // Only frames the cache has: a missing one is built (and reported) below, as before.
        engine::SpriteFrame* wanted = mFrames[kFrameBigSuit + i];
        keep = children[static_cast<size_t>(i)] == mDecorations[i].get() && wanted && mDecorations[i]->isFrameDisplayed(wanted);
    }
    if (keep) {
        for (size_t i = 0; i < 3; ++i) {
            mDecorations[i]->setVisible(true);
            mDecorations[i]->setPosition(points[i]);
        }
        return;
    }
    removeAllChildrenWithCleanup(true);
    for (int i = 0; i < 3; ++i) mDecorations[i] = addDecoration(frameName(kFrameBigSuit + i), points[i]);
}

void Card::Hide() {
    mIsHidden = true;
    removeAllChildrenWithCleanup(true);
    showFrame(kFrameBack);
}

void Card::Front() {
    showFrame(kFrameBack);
    for (engine::Node* child : getChildren()) child->setVisible(false);
}

void Card::Back() {
    showFrame(kFrameFace);
    for (engine::Node* child : getChildren()) child->setVisible(true);
}
