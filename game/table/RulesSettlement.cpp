// The dealer's play, the judging of hands and the settlement of a round, and the restart that pays and returns the table to betting.
#include "game/table/Rules.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/base/log.h"
#include "game/table/Card.h"
#include "game/table/GameWorldScene.h"
#include "game/table/RoundVerdict.h"
#include "game/table/TableAmounts.h"
#include "game/table/TableSound.h"

namespace {
constexpr const char* kLogTag = "game.rules";
constexpr const char* kRefilledText = "refilled";

int pointsOf(const Player& hand) {
    int sum = 0;
    for (const Card* card : hand.mHand) sum += card->mValue;
    return sum;
}
}  // namespace

void Rules::dealerPlays(DealerPlayVariant variant) {
    if (mDealer->mHand.empty()) return;
    // A split round that ends on the second hand's stand comes here twice: once from the stand,
    // once when both hands are done. Turning the hole card again would count its ace as 1 anew,
    // and the ace check (which sums once) would then raise two aces to 11 — a dealer's 20 of
    // A 4 A 4 would read 30. Once the hole card is face up the dealer has played; the cards stand.
    if (mDealer->mHand[0]->mIsHidden) {
        mDealer->mHand[0]->UnHide();
        mDealer->CheckAce();
    }
    int total = pointsOf(*mDealer);
    // Player::hit counts an ace as 11 whenever that keeps the dealer at 21 or less, so the dealer
    // stands on a soft 17.
    while (total < kDealerStandsOn) {
        Card* card = mDeck->PopCard();
        if (!card) {
            engine::logDebug(kLogTag, "the dealer's play: the shoe is empty; the dealer stands on %d", total);
            break;
        }
        card->UnHide();
        mDealer->hit(card);
        flyFromShoe(mDealer, card);
        if (variant == DealerPlayVariant::Stand) PlayTableSound("blhit");
        if (variant != DealerPlayVariant::SplitSettlement) firstcall(nullptr, mDealer.get());
        total = pointsOf(*mDealer);
    }
    mDealer->SetTotal(total);
}

bool Rules::CheckWin() {
    if (!mScene || !mPlayer || !mDealer) return false;
    Player* judged = (mSplit && mPlayer->mIsDone) ? mSplitHand.get() : mPlayer.get();

    // Decide: the verdict on the judged hand, from the totals alone.
    const JudgedHandVerdict verdict = JudgeHand(atTable(*judged), atTable(*mDealer),
                                                JudgingState{mSplit, mCompareTotals, mPlayerBlackjack});

    // Show, and move the round on.
    switch (verdict.next) {
        case JudgedHandVerdict::Next::PlayOn:
            mCompareTotals = false;
            setPlayButtonsEnabled(true);
            return false;
        case JudgedHandVerdict::Next::StandsOnTwentyOne:
            // A hit to exactly 21: the hand stands by itself. The settlement that runs inside stand()
            // decides the hand (a push when the dealer reaches 21 too) and closes the round; its result
            // stands, and the round is not closed a second time. For the main hand of a split, stand()
            // only passes the turn.
            stand();
            if (mRoundSettled) return true;
            break;
        case JudgedHandVerdict::Next::Decided:
            if (verdict.dealerResultCleared) mDealer->ClearShownResult();
            showVerdicts({{judged, &verdict.judged}, {mDealer.get(), &verdict.dealer}});
            break;
    }
    return afterVerdict(judged);
}

HandAtTable Rules::atTable(const Player& hand) { return HandAtTable{hand.GetTotal(), hand.CardCount()}; }

void Rules::showVerdicts(std::vector<std::pair<Player*, const HandVerdict*>> hands) {
    // The boxes pop up (and later sound) in the order the rules gave the results.
    std::stable_sort(hands.begin(), hands.end(),
                     [](const auto& a, const auto& b) { return a.second->showOrder < b.second->showOrder; });
    for (const auto& [hand, verdict] : hands) {
        if (verdict->shows.name) hand->showResultBox(mScene, verdict->shows.name, verdict->shows.sound);
        if (verdict->outcome) hand->mOutcome = *verdict->outcome;
    }
}

bool Rules::afterVerdict(Player* judged) {
    if (!mSplit) {
        mPlayer->mIsDone = true;
        closeRound();
        return true;
    }
    if (!judged->mIsDone) {
        judged->mIsDone = true;
        placeIndicator(mSplitHand);
    }
    if (!mSplitHand->mIsDone) {
        mCompareTotals = false;
        return false;
    }
    return settleSplitRound();
}

bool Rules::settleSplitRound() {
    dealerPlays(DealerPlayVariant::SplitSettlement);
    mCompareTotals = true;

    // Decide, from the totals after the dealer's play.
    const SplitRoundVerdict verdict = SettleSplitRound(atTable(*mPlayer), atTable(*mSplitHand), atTable(*mDealer));

    // Show, and close the round when it is decided.
    showVerdicts({{mPlayer.get(), &verdict.main}, {mSplitHand.get(), &verdict.second}, {mDealer.get(), &verdict.dealer}});
    if (!verdict.decided) {
        mCompareTotals = false;
        return false;
    }
    closeRound();
    return true;
}

void Rules::closeRound() {
    mCompareTotals = false;
    if (mRoundSettled) return;  // a round closes once, with one restart
    mRoundSettled = true;

    if (!mSplit) {
        if (mPlayer->mOutcome == OUTCOME_WIN && mScene->mWinLabel && mScene->mBetLabel) {
            mScene->mWinLabel->setString(mScene->mBetLabel->getString());
        }
    } else {
        int win = ReadAmount(mScene->mWinLabel);
        const int stake = bet() / 2;
        if (mPlayer->mOutcome == OUTCOME_WIN) win += stake;
        if (mSplitHand->mOutcome == OUTCOME_WIN) win += stake;
        WriteAmount(mScene->mWinLabel, win);
    }

    if (mIndicator) mIndicator->setVisible(false);
    setPlayButtonsEnabled(false);
    mScene->SetPlayButtonsVisibility(false);
    mScene->runAction(engine::Sequence::create({
        engine::DelayTime::create(kRestartDelay),
        engine::CallFunc::create([this] { Restart(); }),
    }));
}

void Rules::Restart() {
    if (!mScene || !mPlayer || !mDealer) return;
    mScene->SetPlayButtonsVisibility(false);
    if (mIndicator) mIndicator->setVisible(false);

    const int stake = mSplit ? bet() / 2 : bet();
    int payout = 0;
    auto payFor = [&](const Player& hand) {
        if (hand.mOutcome == OUTCOME_WIN) payout += 2 * stake;
        else if (hand.mOutcome == OUTCOME_PUSH) payout += stake;
    };
    payFor(*mPlayer);
    if (mSplit) payFor(*mSplitHand);
    setCredits(credits() + payout);

    mPlayer->Restart();
    mDealer->Restart();
    if (mSplit) {
        mSplitHand->mCardNode->removeFromParentAndCleanup(true);
        mSplitHand->mScoreNode->removeFromParentAndCleanup(true);
        mSplitHand->Restart();
    }

    checkCredits();

    mScene->ShowSliderMessage("SliderTxtMsg_select");
    WriteAmount(mScene->mStackLabel, 0);
    WriteAmount(mScene->mBetLabel, 0);
    WriteAmount(mScene->mWinLabel, 0);

    mPlayerBlackjack = mCompareTotals = mSplit = mDouble = mInsuranceOffered = mConditionsChecked = false;
    // Every card has left the table, so no hit can still be waiting to be judged (the pause
    // menu's restart can stop a card in flight).
    mHitPending = false;
    mRoundSettled = false;

    mScene->SetBtnTxt(kBtnTxtBetting);
    mDeck->RestartDeck();
    setPlayButtonsEnabled(true);
    mScene->ToggleSlider(true);
}

void Rules::checkCredits() {
    if (credits() < kRefillBelow) {
        setCredits(kRefillCredits);
        SetConditionText(kRefilledText);
        if (mMessageBox) mMessageBox->setVisible(true);
        // A player who bets and deals at once may have a question up by the time this fires: only
        // the refill's own message is taken away.
        mScene->runAction(engine::Sequence::create({
            engine::DelayTime::create(kRefillShown),
            engine::CallFunc::create([this] {
                if (mConditionTextId == kRefilledText) RemoveDisplayText();
            }),
        }));
    } else {
        if (mMessageBox) mMessageBox->setVisible(false);
        SetConditionText("emptycondition");
    }
}

void Rules::RemoveDisplayText() {
    if (mMessageBox) mMessageBox->setVisible(false);
    SetConditionText("emptycondition");
}
