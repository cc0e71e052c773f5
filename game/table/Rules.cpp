// The round controller's set-up, the deal and the opening checks (blackjacks and the round's one offer).
#include "game/table/Rules.h"

#include <cstdint>

#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/base/log.h"
#include "engine/cache/sprite_frame_cache.h"
#include "game/table/Card.h"
#include "game/table/GameWorldScene.h"
#include "game/table/TableAmounts.h"

namespace {
// Builds the state a table plays with, deals four cards and runs the opening checks. init() clears
// whatever an earlier table left, then makes the shoe, the hands, the message box and the
// indicator. deal() puts cards into the hands first and flies them in afterwards; when the first
// flight ends, its callback runs CheckConditions(), and mConditionsChecked keeps that to once a
// round. The checks settle a blackjack through stand(), queue one offer for DisplayCondition(), or
// open normal play. Credits and bet have no copy here: they are read from and written to the
// scene's labels.
constexpr const char* kLogTag = "game.rules";
constexpr const char* kTableAtlas = "Sprites/k2velements.plist";
constexpr int kPlayerHandId = 107;
constexpr int kDealerHandId = 105;
constexpr int kSplitHandId = -1;
}  // namespace

Rules* Rules::mRules = nullptr;

Rules::~Rules() { tearDown(); }

// Giving up this reference runs tearDown() through the destructor if it was the last one.
void Rules::ResetForTesting() {
    if (mRules) mRules->release();
    mRules = nullptr;
}

void Rules::tearDown() {
    // Cards of the old shoe may still fly on the old table; their callbacks name the old hands.
    if (mDeck) {
        for (Card* card : mDeck->mCards) {
            if (!card) continue;
            card->stopAllActions();
            card->removeFromParentAndCleanup(true);
        }
    }
    if (mMessageBox) mMessageBox->removeFromParentAndCleanup(true);
    if (mIndicator) mIndicator->removeFromParentAndCleanup(true);
    if (mSplitCardNode) mSplitCardNode->removeFromParentAndCleanup(true);
    if (mSplitScoreNode) mSplitScoreNode->removeFromParentAndCleanup(true);
    // The shoe goes only after the loop above has walked its card list. Clearing the pointers as
    // well lets tearDown() run again, from init() and later from the destructor, without touching
    // old nodes.
    mDeck.reset();
    mPlayer = nullptr;
    mDealer = nullptr;
    mSplitHand = nullptr;
    mMessageBox = nullptr;
    mConditionText = nullptr;
    mIndicator = nullptr;
    mSplitCardNode = nullptr;
    mSplitScoreNode = nullptr;
}

// Only the current table can detach itself: if a new table has already passed through init(), a
// late call from the old one changes nothing.
void Rules::DetachScene(GameWorldScene* scene) {
    if (mScene == scene) mScene = nullptr;
}

int Rules::credits() const { return mScene ? ReadAmount(mScene->mCreditLabel) : 0; }
int Rules::bet() const { return mScene ? ReadAmount(mScene->mBetLabel) : 0; }
void Rules::setCredits(int amount) {
    if (mScene) WriteAmount(mScene->mCreditLabel, amount);
}

void Rules::setPlayButtonsEnabled(bool enabled) {
    if (!mScene) return;
    if (mScene->mBtnDeal) mScene->mBtnDeal->setEnabled(enabled);
    if (mScene->mBtnBet) mScene->mBtnBet->setEnabled(enabled);
}

// The id is remembered even while there is no text node, so that AdoptConditionText() can show it
// on a node that arrives later. A null id is stored as empty.
void Rules::SetConditionText(const char* textId) {
    mConditionTextId = textId ? textId : "";
    if (mConditionText) mConditionText->SetTextWithString(textId);
}

void Rules::AdoptConditionText(qim::CCText* text) {
    if (!text || !mMessageBox || text == mConditionText.get()) return;
    if (mConditionText && mConditionText->getParent() == mMessageBox.get()) {
        mConditionText->removeFromParentAndCleanup(true);
    }
    // The reference is taken before the node leaves its old parent, which may hold the only other
    // one.
    mConditionText = text;
    text->removeFromParentAndCleanup(true);
    mMessageBox->addChild(text);
    if (!mConditionTextId.empty()) {
        // SetConditionText() assigns to mConditionTextId, so a pointer into that same string could
        // go stale during the call; the copy keeps it valid.
        const std::string id = mConditionTextId;
        SetConditionText(id.c_str());
    }
}

void Rules::init(GameWorldScene* scene) {
    tearDown();
    mCompareTotals = mDouble = mSplit = mConditionsChecked = false;
    mHitPending = mInsuranceOffered = mPlayerBlackjack = false;
    mRoundSettled = false;

    // The card faces are made of the atlas's frames, and the card size is the face's: load it
    // before the shoe is built (loading it again later is harmless).
    engine::SpriteFrameCache::shared().addSpriteFramesWithFile(kTableAtlas);
    mDeck = std::make_unique<Deck>();
    mDeck->init();

    mScene = scene;
    // Without a table the controller keeps a full shoe but no hands, and deal() and
    // CheckConditions() return at once because mScene is null.
    if (!scene) {
        engine::logDebug(kLogTag, "Rules::init: no table");
        return;
    }
    // getAnimPosition() reads mScene and gives (0, 0) without one, so this has to follow the
    // assignment above.
    mAnimStart = getAnimPosition();

    mPlayer = engine::adoptRef(new Player());
    if (scene->mPlayerCardNode && scene->mPlayerScoreNode) {
        mPlayer->init(scene->mPlayerCardNode, scene->mPlayerScoreNode, kPlayerHandId);
    } else {
        engine::logDebug(kLogTag, "Rules::init: the table has no player nodes; it cannot be played");
    }
    mDealer = engine::adoptRef(new Player());
    mDealer->init(scene->mDealerCardNode, scene->mDealerScoreNode, kDealerHandId);

    // These two nodes stay off the table for now; Split() adds them to the scene when a second
    // hand is really played.
    mSplitCardNode = engine::Node::create();
    mSplitCardNode->setPosition(scene->mSplitCardPosition);
    mSplitScoreNode = engine::Node::create();
    mSplitScoreNode->setPosition(scene->mSplitScorePosition);
    mSplitHand = engine::adoptRef(new Player());
    mSplitHand->init(mSplitCardNode, mSplitScoreNode, kSplitHandId);

    mMessageBox = engine::Node::create();
    mMessageBox->setAnchorPoint(engine::Point(0, 0));
    mMessageBox->setPosition(scene->mMsgBoxPosition);
    if (engine::Sprite* background = engine::Sprite::createWithSpriteFrameName("k2vmsg_box")) {
        mMessageBox->addChild(background);
    }
    // The text moves from the scene into the message box, so that showing or hiding the box does
    // the same for its text.
    mConditionText = scene->mAmountCondition;
    if (mConditionText) {
        mConditionText->removeFromParentAndCleanup(true);
        mMessageBox->addChild(mConditionText);
    } else {
        engine::logDebug(kLogTag, "Rules::init: the table has no \"amountcondition\" text; messages stay blank");
    }
    scene->addChild(mMessageBox, kMessageBoxZ, kMessageBoxTag);
    mMessageBox->setVisible(false);

    mIndicator = engine::Sprite::createWithSpriteFrameName("k2vindicator");
    // An empty sprite stands in for a missing frame, because the code below and Split() use
    // mIndicator without a null check.
    if (!mIndicator) mIndicator = engine::Sprite::create();
    mIndicator->setVisible(false);
    scene->addChild(mIndicator, kIndicatorZ);
}

engine::Point Rules::getAnimPosition() {
    if (!mScene) return {};
    const float cardY = mScene->mPlayerCardNode ? mScene->mPlayerCardNode->getPositionY() : 0;
    return {mScene->mAnimDistance.width, cardY + mScene->mAnimDistance.height};
}

// The card must already be in the hand, since n counts it. Each card lands half a width right of
// the one before: with w = 80 the third card ends at x = 80. Its start is shifted by 40, which
// cancels the 40 that firstcall() moves a three-card hand to the left when centring it.
// Subtracting mCardY turns the table height into the hand node's own space.
void Rules::flyFromShoe(Player* hand, Card* card) {
    const int n = hand->CardCount();
    const int w = Deck::mCardWidth;
    const engine::Point from(mAnimStart.x + static_cast<float>(w * (n - 1) / 4),
                             mAnimStart.y - static_cast<float>(hand->mCardY));
    const engine::Point to(static_cast<float>(w * (n - 1) / 2), 0);
    CardAnimation(hand, card, from, to);
}

Card* Rules::drawFaceUp(Player* hand) {
    Card* card = mDeck ? mDeck->PopCard() : nullptr;
    if (!card) {
        // A round never uses 52 cards; if the shoe ever runs dry the hand simply gets nothing.
        engine::logDebug(kLogTag, "the shoe is empty: no card for the hand");
        return nullptr;
    }
    card->UnHide();
    hand->hit(card);
    flyFromShoe(hand, card);
    return card;
}

void Rules::deal() {
    if (!mScene || !mPlayer || !mDealer) return;
    setPlayButtonsEnabled(false);
    mScene->ToggleSlider(false);
    mSplit = false;
    mRoundSettled = false;

    // Every round starts from a full shoe, so this never happens in play. Should the shoe ever be
    // short, the table is empty now and the shoe can be refilled safely; a deal without its four
    // cards would leave no card to land and the round could never go on.
    if (mDeck->GetCount() < 4) {
        engine::logDebug(kLogTag, "deal: only %d cards in the shoe; all 52 go back in and are reshuffled",
                         mDeck->GetCount());
        mDeck->RestartDeck();
    }

    struct Deal {
        Player* hand;
        bool faceDown;
    };
    // The order fixes the indexes used elsewhere: the dealer's card 0 is the hole card and card 1
    // the up card, as DealerHasBlackjack() and the insurance check expect.
    const Deal order[4] = {{mPlayer, false}, {mPlayer, false}, {mDealer, true}, {mDealer, false}};
    for (const Deal& next : order) {
        Card* card = mDeck->PopCard();
        if (!card) {
            engine::logDebug(kLogTag, "deal: the shoe is empty");
            continue;
        }
        if (next.faceDown) {
            card->Hide();
            // CardAnimation() leaves out the flip for this card, so it is ready after 0.15 s
            // instead of 0.85 s and is the one that triggers the opening checks. By then all four
            // cards are in their hands, because hit() ran for each of them in this loop.
            card->mTurnsFaceUpOnLanding = false;
        } else {
            card->UnHide();
            card->mTurnsFaceUpOnLanding = true;
        }
        next.hand->hit(card);
        flyFromShoe(next.hand, card);
    }
    firstcall(nullptr, mPlayer.get());
    firstcall(nullptr, mDealer.get());
    mPlayer->CheckAce();
    mDealer->CheckAce();
}

bool Rules::DealerHasBlackjack() const {
    if (!mDealer || mDealer->mHand.size() < 2) return false;
    const Card* hole = mDealer->mHand[0];
    const Card* up = mDealer->mHand[1];
    // An ace is recognised by rank because its value can change between 1 and 11; the value 10
    // covers every ten-valued card.
    return (hole->mValue == 10 && up->mRank == 1) || (hole->mRank == 1 && up->mValue == 10);
}

bool Rules::CheckConditions() {
    if (!mScene || !mPlayer || !mDealer) return false;
    const int p = mPlayer->GetTotal();
    const int available = credits();
    const int stake = bet();

    // Set before anything else, so that the other cards still landing, or those the dealer draws
    // inside stand(), do not start the checks again.
    mConditionsChecked = true;
    mScene->SetPlayButtonsVisibility(false);

    // A blackjack is a two-card 21. A hand can hold more cards here only when a hit got through before
    // the first dealt card was ready; treated as a blackjack it would stand on 21 again and again.
    if (p == 21 && mPlayer->CardCount() == 2) {
        // With a dealer blackjack as well, the player's box is left out here and the result comes
        // from the settlement. mPlayerBlackjack must be set before stand(), because CheckWin()
        // hands it to the judging.
        if (!DealerHasBlackjack()) mPlayer->showResultBox(mScene, "BLACKJACK", RESULT_BLACKJACK);
        setPlayButtonsEnabled(false);
        mPlayerBlackjack = true;
        stand();
        return true;
    }

    // The offer type travels inside the data pointer as a plain integer, and DisplayCondition()
    // casts it back; it is never dereferenced.
    auto offerLater = [this](int type) {
        mMessageBox->runAction(engine::Sequence::create({
            engine::DelayTime::create(kOfferDelay),
            engine::CallFuncND::create([this](engine::Node* node, void* data) { DisplayCondition(node, data); },
                                       reinterpret_cast<void*>(static_cast<intptr_t>(type))),
        }));
    };

    const bool upCardIsAce = mDealer->mHand.size() >= 2 && mDealer->mHand[1]->mRank == 1;
    // This comes before the dealer's blackjack check, so the question appears whatever the hole
    // card is. A stake of 25 makes the insurance 12, and at least 13 credits are needed.
    if (upCardIsAce && stake / 2 < available) {
        mInsuranceOffered = true;
        offerLater(kOfferInsurance);
        return true;
    }

    // Reached with a ten-valued up card, or with an ace when the credits did not allow the
    // insurance offer.
    if (DealerHasBlackjack()) {
        mDealer->showResultBox(mScene, "BLACKJACK", RESULT_BLACKJACK);
        setPlayButtonsEnabled(false);
        stand();
        return true;
    }

    // Ranks are compared, not values, so two ten-valued cards of different rank are no pair.
    // Split() takes a second stake, hence the credit test.
    const bool pair = mPlayer->mHand.size() >= 2 && mPlayer->mHand[0]->mRank == mPlayer->mHand[1]->mRank;
    if (pair && available >= stake) {
        mSplit = true;
        offerLater(kOfferSplit);
        return true;
    }

    // Two fives total 10 but are offered as a split first. With a stake of 20 and credits of 15
    // the split is out of reach, and the double is offered instead.
    if ((p == 10 || p == 11) && available >= 10) {
        mDouble = true;
        offerLater(kOfferDouble);
        return true;
    }

    mScene->SetBtnTxt(kBtnTxtPlaying);
    mScene->SetPlayButtonsVisibility(true);
    return false;
}

void Rules::DisplayCondition(engine::Node* node, void* data) {
    (void)node;
    // The table may have gone during the half second before the question.
    if (!mScene) return;
    switch (static_cast<int>(reinterpret_cast<intptr_t>(data))) {
        case kOfferInsurance: SetConditionText("insurancecondition"); break;
        case kOfferSplit: SetConditionText("splitcondition"); break;
        case kOfferDouble: SetConditionText("doublecondition"); break;
        default: break;
    }
    mMessageBox->setVisible(true);
    mScene->SetBtnTxt(kBtnTxtQuestion);
    mScene->SetPlayButtonsVisibility(true);
}
