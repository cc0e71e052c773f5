// One hand on the table: its cards, its total with soft aces, its score display and its result box with sound.
#pragma once

#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/base/ref_ptr.h"
#include "engine/scene/label_bmfont.h"
#include "engine/scene/sprite.h"
#include "QIMExtensions/QIMCommon/Textbox/CCText.h"

class Card;

// The result passed with a result box; it picks the sound played when the box has popped up.
enum EResultStates {
    RESULT_NONE = -1,
    RESULT_PUSH = 0,       // "Audio/SFX/blpush.mp3"
    RESULT_WIN = 1,        // "Audio/SFX/blwin.mp3"
    RESULT_LOSE = 2,       // "Audio/SFX/bllose.mp3"
    RESULT_BUST = 3,       // "Audio/SFX/bldraw.mp3"
    RESULT_BLACKJACK = 4,  // "Audio/SFX/blwinbj.mp3"
};

// What the restart pays back for a hand.
inline constexpr int OUTCOME_NONE = 0;
inline constexpr int OUTCOME_WIN = 75;
inline constexpr int OUTCOME_PUSH = 76;

// Timing of the result box: it waits, pops up to 1.2, settles at 1.0, then the word and the sound.
inline constexpr float kResultBoxWait = 0.8f;
inline constexpr float kResultBoxPopTime = 0.1f;

// A hand knows how to take a card, count its total and show one result per round; the round
// controller decides when. The total is what the score label shows; the number is kept beside the
// label (always the same value) so that reading it back never parses text.
class Player : public engine::Ref {
public:
    Player() = default;
    ~Player() override;

    // Binds the hand to its card node and score node and builds its score display and result
    // objects. The id (107 player, 105 dealer, -1 split hand) changes nothing else.
    void init(engine::Node* cardNode, engine::Node* scoreNode, int id);
    // Takes a card: placed half a card width after the previous one, total updated, soft aces counted.
    void hit(Card* card);
    // Counts an ace as 11 where that keeps the hand at 21 or less, and back to 1 where 11 would bust.
    void CheckAce();
    // Shows the hand's result on the layer, once per round: the box pops up over the hand and, a
    // second later, the word appears and the state's sound plays. Later calls in the round do nothing.
    void showResultBox(engine::Node* layer, const char* resultName, EResultStates state);
    // The end of the box's pop-up: plays the sound and shows the word.
    void SetResultBoxText(engine::Node* node, void* data);
    // Clears the hand for the next round; the cards go back to the shoe only through the deck.
    void Restart();
    // The number as decimal text (as by "%d").
    static std::string intTostring(int value);
    // A new home position for the card node or the score node, and the node moved there.
    void setPos(int x, int y);
    void setScorePos(int x, int y);

    // The total the score label shows, and a new total for it.
    int GetTotal() const { return mTotal; }
    void SetTotal(int total);
    // The sum of the points of the cards that are not hidden.
    int VisiblePoints() const;
    int CardCount() const { return static_cast<int>(mHand.size()); }
    // The result name shown this round ("BLACKJACK", "PUSH", "BUST", "WINNER"), or null.
    const char* ShownResultName() const { return mIsResultShown ? mShownResult : nullptr; }
    // Drops the first result, so that another may be shown (the dealer's push over a shown result).
    void ClearShownResult();

    std::vector<Card*> mHand;  // in the order received; the shoe owns the cards
    engine::LabelBMFont* mScoreLabel = nullptr;  // a child of the score node
    int mCardX = 0, mCardY = 0;
    int mScoreX = 0, mScoreY = 0;
    engine::RefPtr<engine::Node> mCardNode;
    engine::RefPtr<engine::Node> mScoreNode;
    bool mIsDone = false;
    engine::RefPtr<engine::Sprite> mResultBox;
    engine::RefPtr<qim::CCText> mResultText;
    bool mIsResultShown = false;
    int mOutcome = OUTCOME_NONE;
    EResultStates mResultState = RESULT_NONE;

private:
    int mTotal = 0;
    const char* mShownResult = nullptr;
};
