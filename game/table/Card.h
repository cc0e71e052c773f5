// A playing card on the table: rank, suit and points, its face composed from frames of the table atlas.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/actions/composite_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/scene/sprite.h"

class Player;
class Rules;

// Frames of a card in "Sprites/k2velements.plist".
inline constexpr const char* kCardFaceFrame = "k2vcard";
inline constexpr const char* kCardBackFrame = "k2vdeck";

// Ranks 1 (ace) to 13 (king); suits 0 club, 1 diamond, 2 spade, 3 heart. The shoe owns every card;
// while a card lies on the table it is also a child of a hand's card node.
class Card : public engine::Sprite {
public:
    // An empty card, handed to the autorelease pool; Deck::init gives it its rank and suit.
    static Card* create();

    // Stores rank and suit and composes the face (the card starts face up).
    bool init(int rank, int suit);
    using engine::Sprite::init;

    // Face up: the face is rebuilt and mValue set from the rank (an ace counts 1 again).
    void UnHide();
    // Face down for good (the dealer's hole card): no decorations, the back frame; mValue is kept.
    void Hide();
    // The back for a flight: the back frame, decorations kept but invisible.
    void Front();
    // The face again after a flight: the face frame, decorations visible.
    void Back();

    // Frame names of the decorations; "" for a rank or suit outside the ranges above.
    static std::string BigSuitFrameName(int suit);
    static std::string SmallSuitFrameName(int suit);
    // "k2vred" for diamonds and hearts, "k2vblack" for clubs and spades, then "a", "2" … "10", "j", "q", "k".
    static std::string RankIndexFrameName(int rank, int suit);
    // Points of a rank: ace 1, 2 to 10 as marked, court cards 10.
    static int PointsForRank(int rank);

    int mRank = 0;
    int mSuit = 0;
    // Face down as the hole card; hidden cards do not count in a hand's total.
    bool mIsHidden = false;
    // Points; a hand may raise an ace to 11. 0 until the face is first composed.
    int mValue = 0;
    // Whether its flight ends with the flip that shows its face. The deal sets it (off only for the
    // hole card); no other draw does, so it stays from round to round: a card never dealt flips, and
    // a card that was the hole card in an earlier round later flies face up without flipping.
    bool mTurnsFaceUpOnLanding = true;
    // The face decorations are this sprite's own children (getChildren()).

    // Its flights off the shoe (Rules::CardAnimation), built on its first deal and run again on
    // every later one: [0] lands face down, [1] flips face up. The slide's end and the hand are
    // those of the deal that runs it.
    struct Flight {
        engine::RefPtr<engine::Sequence> steps;
        engine::RefPtr<engine::MoveTo> slide;
        const Rules* rules = nullptr;          // whose callbacks it runs
        std::shared_ptr<Player*> hand;         // shared with the callbacks of these steps
    };
    Flight mFlights[2];

protected:
    Card() = default;

private:
    // Its frames: the face, the back, then the three decorations.
    enum FrameIndex { kFrameFace, kFrameBack, kFrameBigSuit, kFrameSmallSuit, kFrameRankIndex, kFrameCount };
    std::string frameName(int index) const;
    // The frame by index as the frame cache holds it now (null, reported, when it has none).
    engine::SpriteFrame* frame(int index);
    void showFrame(int index);
    engine::Sprite* addDecoration(const std::string& frameName, const engine::Point& position);
    // The big suit, small suit and rank index sprites of the last face composed; UnHide keeps
    // them while they are still this card's children and show the frames it would build them with.
    engine::RefPtr<engine::Sprite> mDecorations[3];
    // Its frames as found by name, kept while the frame cache is unchanged: a card changes its
    // frame several times a round, and each lookup by name costs a string and a hash.
    engine::SpriteFrame* mFrames[kFrameCount] = {};
    uint64_t mFramesRevision = 0;
    bool mFramesFound = false;
};
