// The player's decisions: hit, stand (the player's side), an accepted split, and insurance taken or declined.
#include "game/table/Rules.h"

#include <algorithm>
#include <cstdint>

#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/base/log.h"
#include "game/table/Card.h"
#include "game/table/GameWorldScene.h"
#include "game/table/InsuranceText.h"
#include "game/table/TableAmounts.h"

namespace {
// Carries out what the player chooses once the cards are dealt. A hit only adds a card and sets
// mHitPending; the judging waits for the landing. stand() lets the dealer play and then calls
// CheckWin(), except for the main hand of a split, where it passes the turn. The insurance steps
// run as timed actions on the message box and end in stand() if the dealer has blackjack. mSplit
// and each hand's mIsDone tell whose turn it is, and stakes are moved between the scene's labels.
constexpr const char* kLogTag = "game.rules";
constexpr float kIndicatorGap = 10;
}  // namespace

void Rules::placeIndicator(Player* hand) {
    if (!mIndicator || !hand) return;
    const int w = Deck::mCardWidth;
    const int n = hand->CardCount();
    // Half the width of the fanned hand, the same span firstcall() centres on mCardX. With w = 80
    // and three cards it is (40 * 2 + 80) / 2 = 80, so an indicator 20 wide is centred 80 + 10 +
    // 10 = 100 left of mCardX.
    const double handHalfSpan = static_cast<double>(((w / 2) * (n - 1) + w) / 2);
    const double x = hand->mCardX - (handHalfSpan + mIndicator->getContentSize().width / 2.0 + kIndicatorGap);
    mIndicator->setPosition(static_cast<float>(static_cast<int>(x)), static_cast<float>(hand->mCardY));
}

void Rules::hit(Player* hand) {
    if (!mScene || !hand) return;
    Card* card = mDeck ? mDeck->PopCard() : nullptr;
    if (!card) {
        // A round never uses up the shoe; should it ever, the press changes nothing.
        engine::logDebug(kLogTag, "hit: the shoe is empty; no card dealt");
        return;
    }
    // cardAnimationmFinish() sees this flag, clears it and calls CheckWin(); for a doubled hand it
    // then stands if the round is still open.
    mHitPending = true;
    card->UnHide();
    hand->hit(card);
    flyFromShoe(hand, card);
    firstcall(nullptr, hand);
    placeIndicator(hand);
}

void Rules::stand() {
    if (!mScene || !mPlayer) return;
    if (mSplit) {
        // The first stand of a split round ends only the main hand. The dealer waits until the
        // second hand stands too.
        if (!mPlayer->mIsDone) {
            mPlayer->CheckAce();
            mPlayer->mIsDone = true;
            placeIndicator(mSplitHand);
            return;
        }
        // A further stand after both hands are done must not start another settlement.
        if (mSplitHand->mIsDone) return;
        dealerPlays(DealerPlayVariant::StandSecondHand);
        mCompareTotals = true;
        mSplitHand->CheckAce();
        mSplitHand->mIsDone = true;
        mDealer->CheckAce();
        CheckWin();
        return;
    }
    // The dealer plays first because CheckWin() compares against the dealer's final total;
    // mCompareTotals tells the judging that the totals are now to be compared.
    dealerPlays(DealerPlayVariant::Stand);
    mCompareTotals = true;
    mPlayer->CheckAce();
    mDealer->CheckAce();
    CheckWin();
}

void Rules::Split() {
    if (!mScene || !mPlayer || mPlayer->mHand.size() < 2) return;

    // firstcall() shifts these nodes when it centres a hand, so each split starts again from the
    // home position.
    mSplitHand->mCardNode->setPosition(static_cast<float>(mSplitHand->mCardX), static_cast<float>(mSplitHand->mCardY));
    mSplitHand->mScoreNode->setPosition(static_cast<float>(mSplitHand->mScoreX), static_cast<float>(mSplitHand->mScoreY));
    if (!mSplitHand->mCardNode->getParent()) mScene->addChild(mSplitHand->mCardNode, kSplitHandZ);
    if (!mSplitHand->mScoreNode->getParent()) mScene->addChild(mSplitHand->mScoreNode, kSplitHandZ);

    // The second card moves over at once. It may still be turning in its flight: it is stood
    // upright at full size, so it lies in the second hand like a dealt card.
    Card* moved = mPlayer->mHand[1];
    // The extra reference keeps the card alive between leaving the first hand and entering the
    // second.
    moved->retain();
    moved->removeFromParentAndCleanup(true);
    mPlayer->mHand.erase(mPlayer->mHand.begin() + 1);
    moved->setRotation(0);
    moved->setScale(1.0f);
    moved->UnHide();
    mSplitHand->hit(moved);
    moved->release();

    // Brings the main hand back to two cards. mHitPending is not set for either new card, so their
    // landing does not judge a hand.
    drawFaceUp(mPlayer);

    if (Card* card = mDeck->PopCard()) {
        card->UnHide();
        mSplitHand->hit(card);
        const int n = mSplitHand->CardCount();
        const engine::Point from(mAnimStart.x, mAnimStart.y - static_cast<float>(mSplitHand->mCardY));
        const engine::Point to(static_cast<float>(Deck::mCardWidth * (n - 1) / 2), 0);
        CardAnimation(mSplitHand, card, from, to);
    } else {
        engine::logDebug(kLogTag, "Split: the shoe is empty; the second hand gets no new card");
    }

    mIndicator->setVisible(true);
    placeIndicator(mPlayer);

    // The stake is read before the bet label is overwritten. With a stake of 50 and credits of
    // 200, credits become 150 and the bet 100; closeRound() and Restart() halve the bet again to
    // get the stake of each hand.
    const int stake = bet();
    setCredits(credits() - stake);
    WriteAmount(mScene->mBetLabel, 2 * stake);
    WriteAmount(mScene->mStackLabel, 2 * stake);

    firstcall(nullptr, mSplitHand.get());
}

void Rules::InsuranceDisplayText(int type) {
    if (!mScene || !mMessageBox) return;
    if (type == kInsuranceCostText) {
        const int cost = bet() / 2;
        // The text is set first because the cost is then worked into the label's current string.
        SetConditionText("amountcondition");
        if (engine::LabelBMFont* label = mConditionText ? mConditionText->getBMFontLabel() : nullptr) {
            label->setString(FormatInsuranceCost(label->getString(), cost));
        } else {
            engine::logDebug(kLogTag, "InsuranceDisplayText: \"amountcondition\" is not a bitmap-font text; the cost is not shown");
        }
        if (mConditionText) mConditionText->setVisible(true);
        mMessageBox->setVisible(true);
        // Until the insurance is taken the hand cannot be played: Stand or Hit in this second would
        // settle the round before the insurance and let the insurance settle it again.
        mScene->SetPlayButtonsVisibility(false);
        mMessageBox->runAction(engine::Sequence::create({
            engine::DelayTime::create(kInsuranceTakeDelay),
            engine::CallFunc::create([this] { Insurance(); }),
        }));
    } else if (type == kInsuranceLoseText) {
        SetConditionText("insurancelose");
        mMessageBox->setVisible(true);
    }
}

void Rules::InsuranceDisplay(engine::Node* node, void* data) {
    (void)node;
    InsuranceDisplayText(static_cast<int>(reinterpret_cast<intptr_t>(data)));
}

void Rules::ResetDisplayNode() {
    if (mMessageBox) mMessageBox->setVisible(false);
    SetConditionText("emptycondition");
}

void Rules::Insurance() {
    // The call comes from a timer, so the table may have gone or the round may have been settled
    // meanwhile.
    if (!mScene || mRoundSettled) return;
    ResetDisplayNode();
    const int stake = bet();
    const int insurance = stake / 2;
    setCredits(credits() - insurance);
    if (DealerHasBlackjack()) {
        // The insurance comes back with two to one on it; the main bet is lost in the settlement.
        setCredits(credits() + insurance + stake);
        mDealer->showResultBox(mScene, "BLACKJACK", RESULT_BLACKJACK);
        // The wait and the message together last 5 s, as long as the pause closeRound() leaves
        // before Restart().
        mMessageBox->runAction(engine::Sequence::create({
            engine::DelayTime::create(kInsuranceLoseDelay),
            engine::CallFuncND::create([this](engine::Node* node, void* data) { InsuranceDisplay(node, data); },
                                       reinterpret_cast<void*>(static_cast<intptr_t>(kInsuranceLoseText))),
            engine::DelayTime::create(kInsuranceLoseShown),
            engine::CallFunc::create([this] { ResetDisplayNode(); }),
        }));
        stand();
        return;
    }
    WriteAmount(mScene->mBetLabel, stake);
    // The buttons were hidden while the cost was shown; without a dealer blackjack the insurance
    // is lost and play goes on.
    mScene->SetPlayButtonsVisibility(true);
}

void Rules::DeclineInsurance() {
    // Without a dealer blackjack nothing is settled here and the round stays open.
    if (!mScene || !DealerHasBlackjack()) return;
    Card* hole = mDealer->mHand[0];
    hole->UnHide();
    mDealer->CheckAce();
    int sum = 0;
    // Summed after CheckAce(), so that an ace beside a ten-valued card counts 11 and the total is
    // 21. dealerPlays() is not used on this path, so the total has to be set here before
    // CheckWin() reads it.
    for (const Card* card : mDealer->mHand) sum += card->mValue;
    mDealer->SetTotal(sum);
    mCompareTotals = true;
    CheckWin();
    mCompareTotals = false;
}
