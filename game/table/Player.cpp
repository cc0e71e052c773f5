// One hand on the table: its cards, its total with soft aces, its score display and its result box with sound.
#include "game/table/Player.h"

#include <cstring>

#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/base/log.h"
#include "engine/cache/sprite_frame_cache.h"
#include "game/table/Card.h"
#include "game/table/Deck.h"
#include "game/table/IntToString.h"
#include "game/table/TableSound.h"

namespace {
constexpr const char* kLogTag = "game.player";
constexpr const char* kScoreFont = "Localization/EN/k2vfnt1.fnt";
constexpr const char* kScoreBackgroundFrame = "k2vscorebg";

// One row per result that has a picture and a word. showResultBox finds the row by comparing
// `name` with the result name it is given, and takes the box's frame and the word's text id from
// it.
struct ResultLook {
    const char* name;
    const char* boxFrame;
    const char* textId;
};
// showResultBox keeps the row's own `name` pointer in mShownResult. These literals live as long as
// the program, so the pointer stays valid whatever buffer the caller passed in.
constexpr ResultLook kResultLooks[] = {
    {"BLACKJACK", "k2vblackjack", "Blackjack"},
    {"PUSH", "k2vpush", "Push"},
    {"BUST", "k2vbust", "Bust"},
    {"WINNER", "k2vwinner", "Winner"},
};

// Null means silence: a hand shown with RESULT_NONE still gets its box and word, but
// SetResultBoxText plays nothing for it.
const char* soundForState(int state) {
    switch (state) {
        case RESULT_PUSH: return "blpush";
        case RESULT_WIN: return "blwin";
        case RESULT_LOSE: return "bllose";
        case RESULT_BUST: return "bldraw";
        case RESULT_BLACKJACK: return "blwinbj";
        default: return nullptr;
    }
}
}  // namespace

Player::~Player() {
    // The box's pop-up calls back into this hand: it must not outlive it on a layer.
    if (mResultBox) mResultBox->removeFromParentAndCleanup(true);
    if (mResultText) mResultText->removeFromParentAndCleanup(true);
}

// The leading :: is needed: without it the member would find itself and recurse without end.
std::string Player::intTostring(int value) { return ::intTostring(value); }

void Player::init(engine::Node* cardNode, engine::Node* scoreNode, int id) {
    (void)id;
    // All state is reset before the nodes are checked, so a hand with a missing node ends up empty
    // with no label, box or text, and hit and showResultBox then return early.
    mScoreLabel = nullptr;
    mResultBox = nullptr;
    mResultText = nullptr;
    mResultState = RESULT_NONE;
    mIsDone = false;
    mIsResultShown = false;
    mShownResult = nullptr;
    mOutcome = OUTCOME_NONE;
    mTotal = 0;
    mHand.clear();
    mCardNode = cardNode;
    mScoreNode = scoreNode;
    if (!cardNode || !scoreNode) {
        engine::logDebug(kLogTag, "Player::init: %s node missing; the hand is not playable",
                         cardNode ? "score" : "card");
        return;
    }

    mScoreLabel = engine::LabelBMFont::create("", kScoreFont);
    if (!mScoreLabel) engine::logDebug(kLogTag, "Player::init: no score font \"%s\"", kScoreFont);
    if (engine::Sprite* background = engine::Sprite::createWithSpriteFrameName(kScoreBackgroundFrame)) {
        scoreNode->addChild(background);
    }
    if (mScoreLabel) scoreNode->addChild(mScoreLabel);

    // The nodes' positions at this moment become the hand's home, cut to whole units; Restart
    // moves both nodes back there.
    mCardX = static_cast<int>(cardNode->getPositionX());
    mCardY = static_cast<int>(cardNode->getPositionY());
    mScoreX = static_cast<int>(scoreNode->getPositionX());
    mScoreY = static_cast<int>(scoreNode->getPositionY());
    scoreNode->setVisible(false);

    mResultBox = engine::Sprite::create();
    mResultBox->setPosition(static_cast<float>(mCardX), static_cast<float>(mCardY));
    mResultText = qim::CCText::create();
}

void Player::SetTotal(int total) {
    mTotal = total;
    if (mScoreLabel) mScoreLabel->setString(::intTostring(total));
}

// Reads each card's current mValue, so an ace already raised to 11 counts as 11. A king beside a
// hidden 7 gives 10.
int Player::VisiblePoints() const {
    int sum = 0;
    for (const Card* card : mHand) {
        if (!card->mIsHidden) sum += card->mValue;
    }
    return sum;
}

void Player::hit(Card* card) {
    if (!card) return;
    if (!mCardNode || !mScoreNode) {
        engine::logDebug(kLogTag, "Player::hit: the hand has no card or score node; the card is not taken");
        return;
    }
    mScoreNode->setVisible(true);
    mHand.push_back(card);
    // Counted after the push, so n includes the new card: with a card width of 80, the first three
    // cards land at x 0, 40 and 80.
    const int n = CardCount();
    card->setPosition(static_cast<float>((n - 1) * Deck::mCardWidth / 2), 0);
    // The plain sum goes in first, because CheckAce sets the total only when an ace changes value.
    SetTotal(VisiblePoints());
    CheckAce();
    mCardNode->addChild(card, 2);
}

// With one ace: ace and 6 sum to 7, and 17 fits, so the ace becomes 11 and the total 17. A 9 then
// makes the sum 26, so the ace drops back to 1 and the total is 16. Hidden aces are skipped, as
// their points are not in the sum.
void Player::CheckAce() {
    const int s = VisiblePoints();
    for (Card* card : mHand) {
        if (card->mRank != 1 || card->mIsHidden) continue;
        if (card->mValue == 1 && s + 10 <= 21) {
            card->mValue = 11;
            SetTotal(s + 10);
        } else if (card->mValue == 11 && s > 21) {
            card->mValue = 1;
            SetTotal(s - 10);
        }
    }
}

void Player::showResultBox(engine::Node* layer, const char* resultName, EResultStates state) {
    if (mIsResultShown || !layer || !mResultBox || !mResultText) return;
    mResultState = state;
    mIsResultShown = true;
    // Stays null when no row matches the name; the box still pops up, but ShownResultName returns
    // null.
    mShownResult = nullptr;

    // The box and word may still hang on the layer from a result that was cleared this round.
    if (mResultBox->getParent()) mResultBox->removeFromParentAndCleanup(true);
    if (mResultText->getParent()) mResultText->removeFromParentAndCleanup(true);
    layer->addChild(mResultBox, 4);
    layer->addChild(mResultText, 4);
    mResultBox->setScale(0);

    for (const ResultLook& look : kResultLooks) {
        if (resultName && std::strcmp(resultName, look.name) == 0) {
            mShownResult = look.name;
            if (engine::SpriteFrame* frame = engine::SpriteFrameCache::shared().spriteFrameByName(look.boxFrame)) {
                mResultBox->setDisplayFrame(frame);
            }
            mResultText->SetTextWithString(look.textId);
            break;
        }
    }

    // The word is the text's first child. It is held at scale 0 over the hand's home until
    // SetResultBoxText brings it to full size.
    if (!mResultText->getChildren().empty()) {
        engine::Node* word = mResultText->getChildren().front();
        word->setPosition(static_cast<float>(mCardX), static_cast<float>(mCardY));
        word->setScale(0);
    }

    // 0.8 s of waiting and two steps of 0.1 s put the callback one second after the call.
    // mResultState must keep its value until then, since the sound is chosen only in the callback.
    mResultBox->runAction(engine::Sequence::create({
        engine::DelayTime::create(kResultBoxWait),
        engine::ScaleTo::create(kResultBoxPopTime, 1.2f),
        engine::ScaleTo::create(kResultBoxPopTime, 1.0f),
        engine::CallFuncN::create([this](engine::Node* node) { SetResultBoxText(node, nullptr); }),
    }));
}

void Player::SetResultBoxText(engine::Node* node, void* data) {
    (void)node;
    (void)data;
    if (const char* sound = soundForState(mResultState)) PlayTableSound(sound);
    if (mResultBox) mResultBox->setScale(1.0f);
    if (mResultText && !mResultText->getChildren().empty()) mResultText->getChildren().front()->setScale(1.0f);
    // Cleared once used, so another call without a new result plays no sound.
    mResultState = RESULT_NONE;
}

// Only the record of the result goes; the box and word stay where they are until the next
// showResultBox takes them off and adds them again.
void Player::ClearShownResult() {
    mIsResultShown = false;
    mShownResult = nullptr;
}

void Player::Restart() {
    // The cards are detached while mHand still lists them; clearing the list afterwards drops only
    // pointers and deletes no card.
    for (Card* card : mHand) {
        if (card->getParent()) card->removeFromParentAndCleanup(true);
    }
    if (mCardNode) mCardNode->removeAllChildrenWithCleanup(true);
    mHand.clear();

    // Set directly, not through SetTotal, which would write "0" on the label instead of leaving it
    // blank.
    mTotal = 0;
    if (mScoreLabel) mScoreLabel->setString("");
    if (mScoreNode) mScoreNode->setVisible(false);

    // This has to be tested before the flag is reset just below.
    if (mIsResultShown) {
        if (mResultText && mResultText->getParent()) mResultText->removeFromParentAndCleanup(true);
        if (mResultBox && mResultBox->getParent()) mResultBox->removeFromParentAndCleanup(true);
    }
    mIsResultShown = false;
    mShownResult = nullptr;
    mIsDone = false;
    mOutcome = OUTCOME_NONE;

    if (mCardNode) mCardNode->setPosition(static_cast<float>(mCardX), static_cast<float>(mCardY));
    if (mScoreNode) mScoreNode->setPosition(static_cast<float>(mScoreX), static_cast<float>(mScoreY));
}

// Storing the position as well as moving the node makes it last: the next Restart returns the
// cards here, not to where init found them.
void Player::setPos(int x, int y) {
    mCardX = x;
    mCardY = y;
    if (mCardNode) mCardNode->setPosition(static_cast<float>(x), static_cast<float>(y));
}

void Player::setScorePos(int x, int y) {
    mScoreX = x;
    mScoreY = y;
    if (mScoreNode) mScoreNode->setPosition(static_cast<float>(x), static_cast<float>(y));
}
