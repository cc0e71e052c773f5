// The dealer's play, the judging of hands and the settlement of a round, and the restart that pays and returns the table to betting.
#include "game/table/Rules.h"

#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/base/log.h"
#include "game/table/Card.h"
#include "game/table/GameWorldScene.h"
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
    const bool S = mSplit;
    const bool T = mCompareTotals;
    const bool B = mPlayerBlackjack;
    Player* judged = (S && mPlayer->mIsDone) ? mSplitHand.get() : mPlayer.get();
    Player* dealer = mDealer.get();
    const int p = judged->GetTotal();
    const int d = dealer->GetTotal();

    // Stage 1: the verdict on the judged hand. In a split round every result but a bust waits for
    // the end of the round.
    if (p > 21 && d > 21) {
        if (!S) {
            judged->showResultBox(mScene, "BUST", RESULT_BUST);
            judged->mOutcome = OUTCOME_PUSH;
            dealer->showResultBox(mScene, "BUST", RESULT_NONE);
        }
    } else if (p > 21) {
        judged->showResultBox(mScene, "BUST", RESULT_BUST);
    } else if (d > 21) {
        if (!S) {
            dealer->showResultBox(mScene, "BUST", RESULT_BUST);
            judged->mOutcome = OUTCOME_WIN;
        }
    } else if ((p == 21 && !T) || B) {
        if (judged->CardCount() == 2 && d == 21 && dealer->CardCount() == 2) {
            dealer->ClearShownResult();
            dealer->showResultBox(mScene, "PUSH", RESULT_NONE);
            if (!S) {
                judged->showResultBox(mScene, "PUSH", RESULT_PUSH);
                judged->mOutcome = OUTCOME_PUSH;
            }
        } else if (judged->CardCount() == 2) {
            if (!S) {
                judged->showResultBox(mScene, "BLACKJACK", RESULT_BLACKJACK);
                judged->mOutcome = OUTCOME_WIN;
            }
        } else if (d == 21 && dealer->CardCount() > 2) {
            dealer->showResultBox(mScene, "PUSH", RESULT_NONE);
            if (!S) {
                judged->showResultBox(mScene, "PUSH", RESULT_PUSH);
                judged->mOutcome = OUTCOME_PUSH;
            }
        } else {
            // A hit to exactly 21: the hand stands by itself. The settlement that runs inside
            // stand() decides the hand (a push when the dealer reaches 21 too) and closes the
            // round; its result stands, and the round is not closed a second time.
            stand();
            if (mRoundSettled) return true;
        }
    } else if (T && p > d) {
        if (!S) {
            judged->showResultBox(mScene, "WINNER", RESULT_WIN);
            judged->mOutcome = OUTCOME_WIN;
        }
    } else if (T && d > p) {
        if (!S) {
            if (d == 21 && dealer->CardCount() == 2) {
                dealer->showResultBox(mScene, "BLACKJACK", RESULT_BLACKJACK);
            } else {
                dealer->showResultBox(mScene, "WINNER", RESULT_LOSE);
            }
        }
    } else if (T && p == d) {
        if (!S) {
            judged->showResultBox(mScene, "PUSH", RESULT_PUSH);
            dealer->showResultBox(mScene, "PUSH", RESULT_NONE);
        }
        judged->mOutcome = OUTCOME_PUSH;
    } else {
        mCompareTotals = false;
        setPlayButtonsEnabled(true);
        return false;
    }
    return afterVerdict(judged);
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
    Player* main = mPlayer.get();
    Player* second = mSplitHand.get();
    Player* dealer = mDealer.get();
    const int m = main->GetTotal();
    const int d = dealer->GetTotal();
    const int s = second->GetTotal();
    bool decided = false;

    // Each rule that fires decides the round; a later rule overrides an earlier outcome of the
    // same hand, while only the first result shown on a hand is seen.
    if (m > 21) {
        main->showResultBox(mScene, "BUST", RESULT_BUST);
        decided = true;
    }
    if (d > 21) {
        dealer->showResultBox(mScene, "BUST", RESULT_BUST);
        decided = true;
    }
    if (s > 21) {
        second->showResultBox(mScene, "BUST", RESULT_BUST);
        decided = true;
    }
    // A hand that rules 4 and 5 showed as "BLACKJACK" keeps that win: comparing it with a dealer's
    // 21 afterwards would pay a push while the hand shows a blackjack.
    bool mainBlackjack = false, secondBlackjack = false;
    if (m == 21) {
        decided = true;
        if (main->CardCount() == 2) {
            mainBlackjack = true;
            main->showResultBox(mScene, "BLACKJACK", RESULT_BLACKJACK);
            main->mOutcome = OUTCOME_WIN;
        } else if (d == 21) {
            main->showResultBox(mScene, "PUSH", RESULT_PUSH);
            main->mOutcome = OUTCOME_PUSH;
        } else if (d <= 21) {
            main->showResultBox(mScene, "WINNER", RESULT_WIN);
            main->mOutcome = OUTCOME_WIN;
        } else {
            main->mOutcome = OUTCOME_WIN;
        }
    }
    if (s == 21) {
        decided = true;
        if (second->CardCount() == 2) {
            secondBlackjack = true;
            second->showResultBox(mScene, "BLACKJACK", RESULT_BLACKJACK);
            second->mOutcome = OUTCOME_WIN;
        } else if (d == 21) {
            second->showResultBox(mScene, "PUSH", RESULT_PUSH);
            second->mOutcome = OUTCOME_PUSH;
        } else {
            second->showResultBox(mScene, "WINNER", RESULT_WIN);
            second->mOutcome = OUTCOME_WIN;
        }
    }
    if (d <= 21) {
        if (d > m || d > s) {
            dealer->showResultBox(mScene, "WINNER", RESULT_LOSE);
            decided = true;
        } else if (d == m || d == s) {
            dealer->showResultBox(mScene, "PUSH", RESULT_PUSH);
            decided = true;
        }
    }
    auto judgeAgainstDealer = [&](Player* hand, int total, bool showsBlackjack) {
        if (total > 21 || showsBlackjack) return;
        if (mCompareTotals && total > d) {
            hand->showResultBox(mScene, "WINNER", RESULT_WIN);
            hand->mOutcome = OUTCOME_WIN;
            decided = true;
        } else if (total == d) {
            hand->showResultBox(mScene, "PUSH", RESULT_PUSH);
            hand->mOutcome = OUTCOME_PUSH;
            decided = true;
        } else if (d > 21) {
            hand->showResultBox(mScene, "WINNER", RESULT_WIN);
            hand->mOutcome = OUTCOME_WIN;
            decided = true;
        }
    };
    judgeAgainstDealer(main, m, mainBlackjack);
    judgeAgainstDealer(second, s, secondBlackjack);

    if (!decided) {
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
