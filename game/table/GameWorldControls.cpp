// What the player touches at the table: the four chips on their sliding panel, the two play buttons whose meaning follows the round, and the keys.
#include "game/table/GameWorldScene.h"

#include <cstdint>

#include "QIMExtensions/QIMCommon/EKeyType.h"
#include "QIMExtensions/QIMCommon/HandSet.h"
#include "QIMExtensions/QIMCommon/TabType.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/base/log.h"
#include "game/table/Rules.h"
#include "game/table/TableAmounts.h"
#include "game/table/TableSound.h"

namespace {
constexpr const char* kLogTag = "GameWorldScene";
constexpr int kChipZ = 5;
// The panel's slide, so that a new slide replaces one still under way.
constexpr int kSliderSlideActionTag = 0x51DE;

// Null until a table has created the controller, so callers test the result before using it.
Rules* rules() { return Rules::mRules; }
bool doubling() { return rules() && rules()->mDouble; }

// A layout need not supply every node, so a missing one is skipped and callers can pass their
// pointers unchecked.
void setShown(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}
}  // namespace

void GameWorldScene::ShowSliderMessage(const char* textId) {
    if (mSliderText) mSliderText->SetTextWithString(textId);
}

// Turns a button from the layout into a chip of the sliding panel. The value is stored as the
// node's tag, which chipClick reads back as the amount to bet: a button set up with 20 adds 20 per
// press. A reload creates new buttons, so this has to run again for them.
void GameWorldScene::setChipButton(engine::ControlButton* button, int value) {
    if (!button) return;
    button->addTargetWithActionForControlEvents(this, &GameWorldScene::chipClick, engine::kControlEventTouchUpInside);
    button->addTargetWithActionForControlEvents(static_cast<BaseScene*>(this), &BaseScene::EnableHoverOnTouch, engine::kControlEventTouchDown);
    button->setTag(value);
    // The layout parent may be the button's only owner, so it is held until the panel has taken
    // it.
    button->retain();
    button->removeFromParentAndCleanup(true);
    if (mSliderNode) mSliderNode->addChild(button, kChipZ);
    button->release();
}

// The stored code is also what btn1Click and btn2Click switch on, so captions and meaning change
// together. A code without a case here keeps the old captions and leaves both buttons without
// effect.
void GameWorldScene::SetBtnTxt(int code) {
    mBtnTxtState = code;
    const char* dealText = nullptr;
    const char* betText = nullptr;
    switch (code) {
        case kBtnTxtBetting:
            dealText = "Dealbtntxt_deal";
            betText = "Betbtntxt_clear";
            // The stake being doubled belongs to one round. At 0 the double limit in chipClick is
            // off, since that test needs a base of at least 1.
            mDoubleBaseBet = 0;
            break;
        case kBtnTxtPlaying:
            dealText = "Dealbtntxt_stand";
            betText = "Betbtntxt_hit";
            break;
        case kBtnTxtQuestion:
            dealText = "Dealbtntxt_yes";
            betText = "Betbtntxt_no";
            break;
        default: return;
    }
    if (mDealText) mDealText->SetTextWithString(dealText);
    if (mBetText) mBetText->SetTextWithString(betText);
}

// The captions are shown and hidden separately from the buttons, so both have to be switched or a
// caption would stay behind without its button.
void GameWorldScene::SetPlayButtonsVisibility(bool visible) {
    setShown(mBtnDeal, visible);
    setShown(mDealText, visible);
    setShown(mBtnBet, visible);
    setShown(mBetText, visible);
}

void GameWorldScene::setChipsEnabled(bool enabled) {
    for (engine::ControlButton* chip : {mBtnChip10, mBtnChip20, mBtnChip50, mBtnChip100}) {
        if (chip) chip->setEnabled(enabled);
    }
}

// The two directions are not mirror images. Leaving locks the chips first and hides them when the
// slide ends; entering shows and unlocks them before the slide begins.
void GameWorldScene::ToggleSlider(bool show) {
    if (!mSliderNode) return;
    // Stopping the old slide also drops its pending callback. Otherwise a panel called back while
    // leaving would be hidden when the old sequence ran out.
    mSliderNode->stopActionByTag(kSliderSlideActionTag);
    engine::Action* slide = nullptr;
    if (!show) {
        // The chips stay in sight while the panel leaves, but no longer take presses: a chip
        // pressed then would change the stake of a round already dealt.
        setChipsEnabled(false);
        // The height is kept, so the panel moves sideways only. The callback gets 0, meaning hide,
        // once the move is over.
        slide = engine::Sequence::create({
            engine::MoveTo::create(kSliderSlideTime, engine::Point(kSliderOutX, mSliderNode->getPositionY())),
            engine::CallFuncND::create([this](engine::Node* node, void* data) { sliderCallBack(node, data); },
                                       reinterpret_cast<void*>(static_cast<intptr_t>(0))),
        });
        // The tag belongs on the sequence as a whole, because that is the action the node runs and
        // the one stopActionByTag looks for.
        slide->setTag(kSliderSlideActionTag);
        mSliderNode->runAction(slide);
        HandSet::SetHoverOn(mUIDictionary, "btnbet");
    } else {
        ShowSliderMessage("SliderTxtMsg_select");
        // Called directly rather than at the end of the slide, so that the chips are visible while
        // they move in.
        sliderCallBack(nullptr, reinterpret_cast<void*>(static_cast<intptr_t>(1)));
        // The move starts from wherever the panel is now, so reversing a slide half way causes no
        // jump.
        slide = engine::MoveTo::create(kSliderSlideTime, engine::Point(0, mSliderNode->getPositionY()));
        slide->setTag(kSliderSlideActionTag);
        mSliderNode->runAction(slide);
        HandSet::SetHoverOn(mUIDictionary, "btnchip10");
    }
}

// The pointer argument carries a plain number and is never dereferenced: 1 shows the panel and its
// chips, any other value hides them.
void GameWorldScene::sliderCallBack(engine::Node* node, void* data) {
    (void)node;
    const bool show = reinterpret_cast<intptr_t>(data) == 1;
    setShown(mSliderNode, show);
    for (engine::ControlButton* chip : {mBtnChip10, mBtnChip20, mBtnChip50, mBtnChip100}) setShown(chip, show);
    // Hiding leaves the chips disabled, as ToggleSlider set them, until the next show.
    if (show) setChipsEnabled(true);
}

// Between a round's settlement and its restart the table's money is spoken for: the restart pays the
// stake on the table by the verdict shown. A button the table shows again in that wait (after a popup or
// a re-created surface) must not start, bet on or play another round.
bool GameWorldScene::ignoresPressWhileSettled(const char* button) {
    Rules* controller = rules();
    // Without a controller the answer is false, so the play buttons check for the controller
    // themselves before they use it.
    if (!controller || !controller->IsRoundSettled()) return false;
    engine::logDebug(kLogTag, "%s pressed while the settled round waits for its restart; ignored", button);
    return true;
}

// Moves one chip's value from the credit to the bet. The labels themselves hold the amounts, and
// nothing is written until each limit has passed, so a refused chip changes no money.
void GameWorldScene::chipClick(engine::Ref* sender, engine::ControlEvent event) {
    (void)event;
    auto* chipButton = dynamic_cast<engine::Node*>(sender);
    if (!chipButton) return;
    if (ignoresPressWhileSettled("a chip")) return;
    PlayTableSound("blbet");
    if (Rules* controller = rules()) {
        if (controller->mMessageBox) controller->mMessageBox->setVisible(false);
        controller->SetConditionText("emptycondition");
    }

    const int chip = chipButton->getTag();
    // With a bet of 50 and a credit of 950, a chip of 20 gives 70 and 930.
    const int newBet = ReadAmount(mBetLabel) + chip;
    const int newCredit = ReadAmount(mCreditLabel) - chip;
    const bool isDoubling = doubling();
    if (newBet > kMaxBet && !isDoubling) {
        ShowSliderMessage("SliderTxtMsg_maximum");
        return;
    }
    // Spending the last credit is allowed: a credit of 20 takes a chip of 20 and ends at 0.
    if (newCredit < 0) {
        ShowSliderMessage("SliderTxtMsg_insufficient");
        return;
    }
    // A double may add at most the stake it doubles.
    if (isDoubling && mDoubleBaseBet >= 1 && newBet - mDoubleBaseBet > mDoubleBaseBet) {
        // With a base of 50 and the bet at 90, a chip of 20 would make 110, which is 60 above the
        // base, and is refused. A chip of 10 makes exactly 100 and passes.
        ShowSliderMessage("SliderTxtMsg_exceed");
        return;
    }

    ShowSliderMessage("SliderTxtMsg_select");
    WriteAmount(mCreditLabel, newCredit);
    WriteAmount(mStackLabel, newBet);
    WriteAmount(mBetLabel, newBet);
    if (!isDoubling) {
        setShown(mBtnDeal, true);
        setShown(mDealText, true);
    }
    setShown(mBtnBet, true);
    setShown(mBetText, true);
}

void GameWorldScene::btn1Click(engine::Ref* sender, engine::ControlEvent event) {
    (void)sender;
    (void)event;
    Rules* controller = rules();
    if (!controller || ignoresPressWhileSettled("the first play button")) return;
    switch (mBtnTxtState) {
        case kBtnTxtBetting:  // Deal
            PlayTableSound("blclick");
            if (ReadAmount(mStackLabel) < 1) {
                ShowSliderMessage("SliderTxtMsg_select");
            } else {
                controller->deal();
            }
            break;
        case kBtnTxtPlaying:  // Stand; a doubled hand waits for its one card instead
            PlayTableSound("blstand");
            // The flag is read again after stand(), because that call may change it; the panel
            // leaves only if a double is on by then.
            if (!controller->mDouble) {
                controller->stand();
                if (controller->mDouble) ToggleSlider(false);
            }
            break;
        case kBtnTxtQuestion:  // Yes
            PlayTableSound("blyes");
            if (controller->mMessageBox) controller->mMessageBox->setVisible(false);
            controller->SetConditionText("emptycondition");
            // Set before the branches, so that a second press is not taken for another Yes and the
            // button a double brings back already means Hit.
            SetBtnTxt(kBtnTxtPlaying);
            // The order decides when several flags are set: insurance is answered before a split,
            // and a split before a double.
            if (controller->mInsuranceOffered) {
                controller->InsuranceDisplayText(kInsuranceCostText);
            } else if (controller->mSplit) {
                controller->Split();
            } else if (controller->mDouble) {
                // The player now adds chips, at most the stake being doubled; each accepted chip
                // brings back Hit (only).
                mDoubleBaseBet = ReadAmount(mBetLabel);
                ToggleSlider(true);
                SetPlayButtonsVisibility(false);
            }
            break;
        default: break;
    }
}

void GameWorldScene::btn2Click(engine::Ref* sender, engine::ControlEvent event) {
    (void)sender;
    (void)event;
    Rules* controller = rules();
    if (!controller || ignoresPressWhileSettled("the second play button")) return;
    switch (mBtnTxtState) {
        case kBtnTxtBetting: {  // Clear
            PlayTableSound("blclick");
            const int stake = ReadAmount(mBetLabel);
            // The whole stake goes back to the credit: 930 with a bet of 70 becomes 1000. With no
            // stake the amounts stay as they are, but the buttons are still hidden.
            if (stake != 0) {
                WriteAmount(mCreditLabel, ReadAmount(mCreditLabel) + stake);
                WriteAmount(mStackLabel, 0);
                WriteAmount(mBetLabel, 0);
                ShowSliderMessage("SliderTxtMsg_select");
            }
            SetPlayButtonsVisibility(false);
            HandSet::SetHoverOn(mUIDictionary, "btnchip10");
            break;
        }
        case kBtnTxtPlaying:  // Hit
            PlayTableSound("blhit");
            if (!controller->mSplit) {
                // The panel leaves before the card is drawn, which locks the chips and fixes the
                // doubled stake.
                if (controller->mDouble) ToggleSlider(false);
                controller->hit(controller->mPlayer.get());
            } else if (controller->mPlayer->mIsDone) {
                // After a split the player's first hand is played to its end, then the split hand.
                // Once both are done the press draws nothing.
                if (!controller->mSplitHand->mIsDone) controller->hit(controller->mSplitHand.get());
            } else {
                controller->hit(controller->mPlayer.get());
            }
            break;
        case kBtnTxtQuestion:  // No
            PlayTableSound("blno");
            if (controller->mMessageBox) controller->mMessageBox->setVisible(false);
            controller->SetConditionText("emptycondition");
            SetBtnTxt(kBtnTxtPlaying);
            // The Hit branch reads these flags, so a refused offer left set would make the next
            // card count as part of a split or a double.
            controller->mSplit = false;
            controller->mDouble = false;
            if (controller->mInsuranceOffered) controller->DeclineInsurance();
            controller->mInsuranceOffered = false;
            break;
        default: break;
    }
}

void GameWorldScene::keyClicked(int key, bool released) {
    // The table adds one key to every screen's focus keys: the pad's start button pauses, as back does.
    if (released && key == kTypeJoyStartClicked) {
        keyBackClicked();
        return;
    }
    // The press of the start button also ends up here, since only its release is handled above.
    BaseScene::keyClicked(key, released);
}
