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

void Card::showFrame(const char* frameName) {
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::shared().spriteFrameByName(frameName)) {
        setDisplayFrame(frame);
    }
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
    showFrame(kCardFaceFrame);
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
    const std::string names[3] = {BigSuitFrameName(mSuit), SmallSuitFrameName(mSuit), RankIndexFrameName(mRank, mSuit)};
    mValue = PointsForRank(mRank);

    // A card is turned face up several times a round. The face it had (the same three sprites,
    // nothing else on the card, the frames the atlas holds now) is shown again as it is, placed
    // and made visible, instead of being built anew.
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::shared();
    const auto& children = getChildren();
    bool keep = children.size() == 3;
    for (size_t i = 0; keep && i < 3; ++i) {
        keep = children[i] == mDecorations[i].get() && mDecorations[i]->isFrameDisplayed(frames.spriteFrameByName(names[i]));
    }
    if (keep) {
        for (size_t i = 0; i < 3; ++i) {
            mDecorations[i]->setVisible(true);
            mDecorations[i]->setPosition(points[i]);
        }
        return;
    }
    removeAllChildrenWithCleanup(true);
    for (size_t i = 0; i < 3; ++i) mDecorations[i] = addDecoration(names[i], points[i]);
}

void Card::Hide() {
    mIsHidden = true;
    removeAllChildrenWithCleanup(true);
    showFrame(kCardBackFrame);
}

void Card::Front() {
    showFrame(kCardBackFrame);
    for (engine::Node* child : getChildren()) child->setVisible(false);
}

void Card::Back() {
    showFrame(kCardFaceFrame);
    for (engine::Node* child : getChildren()) child->setVisible(true);
}
