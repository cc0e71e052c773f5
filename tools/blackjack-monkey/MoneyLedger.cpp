// Classifying each change of the table's credits and bet, and settling each round's payout again from the verdict shown.
#include "tools/blackjack-monkey/MoneyLedger.h"

#include "engine/director/director.h"
#include "engine/scene/scene.h"
#include "game/app/ScreenFlowHandler.h"
#include "game/table/GameWorldScene.h"
#include "game/table/Player.h"
#include "game/table/Rules.h"
#include "game/table/TableAmounts.h"

namespace monkey {
namespace {
// What a new table, and a new game from the pause popup, starts with.
constexpr int kStartCredits = 1000;
}  // namespace

GameWorldScene* MoneyLedger::tableInStack() {
    for (const auto& scene : engine::Director::shared().getSceneStack()) {
        if (auto* table = dynamic_cast<GameWorldScene*>(qim::ScreenFlowHandler::screenLayerOf(scene.get()))) return table;
    }
    return nullptr;
}

MoneyLedger::Snapshot MoneyLedger::snapshotNow() {
    Snapshot now;
    GameWorldScene* table = tableInStack();
    if (table == nullptr) return now;
    now.table = table;
    now.credits = ReadAmount(table->mCreditLabel.get());
    now.bet = ReadAmount(table->mBetLabel.get());
    const Rules* rules = Rules::mRules;
    if (rules != nullptr && rules->mScene == table) {
        now.controlled = true;
        now.settled = rules->IsRoundSettled();
        now.split = rules->mSplit;
        if (rules->mPlayer) now.outcomes[0] = rules->mPlayer->mOutcome;
        if (rules->mSplit && rules->mSplitHand) now.outcomes[1] = rules->mSplitHand->mOutcome;
    }
    return now;
}

int MoneyLedger::payoutOf(const Snapshot& settled) {
    const int stake = settled.split ? settled.bet / 2 : settled.bet;
    int payout = 0;
    for (int hand = 0; hand < (settled.split ? 2 : 1); ++hand) {
        if (settled.outcomes[hand] == OUTCOME_WIN) payout += 2 * stake;
        if (settled.outcomes[hand] == OUTCOME_PUSH) payout += stake;
    }
    return payout;
}

void MoneyLedger::newLaunch() { last_ = Snapshot{}; }

void MoneyLedger::afterStep(bool onPausePopup) {
    const Snapshot now = snapshotNow();
    const Snapshot before = last_;
    last_ = now;
    if (now.table == nullptr || now.table != before.table) return;  // no table, or a new one with its own account
    if (onPausePopup && now.credits == kStartCredits && now.bet == 0) return;  // the popup's restart: a new game
    const int credits = now.credits - before.credits;
    const int bet = now.bet - before.bet;
    if (credits == 0 && bet == 0 && now.settled == before.settled) return;
    ++stepsChecked_;
    if (now.credits < 0 || now.bet < 0) return fault("an amount below zero", before, now);

    if (before.settled && !now.settled && now.controlled) {
        // The restart of a settled round pays by the verdict shown, then refills credits below 10.
        const int payout = payoutOf(before);
        int expected = before.credits + payout;
        if (expected < kRefillBelow) expected = kRefillCredits;
        ++settledRounds_;
        paid_ += payout;
        if (now.credits != expected || now.bet != 0) fault("a settled round paid something else", before, now);
        return;
    }
    // Chips, clear, double and split move money between credits and bet; insurance costs half the bet, or
    // wins its two to one at once against a dealer blackjack; a round left unsettled forfeits its stake.
    const bool moved = credits == -bet;
    const bool insured = bet == 0 && (credits == -(before.bet / 2) || credits == before.bet);
    const bool forfeited = now.bet == 0 && (credits == 0 || (before.credits < kRefillBelow && now.credits == kRefillCredits));
    if (!moved && !insured && !forfeited) fault("credits changed with no stake, insurance or payout", before, now);
}

std::string MoneyLedger::recentSteps() const {
    std::string text = "; after";
    for (const std::string& step : recent_) text += " | " + step;
    return text;
}

void MoneyLedger::fault(const std::string& what, const Snapshot& before, const Snapshot& after) {
    if (faults_.size() >= 20) return;
    faults_.push_back(what + " (" + step_ + "): credits " + std::to_string(before.credits) + " -> " + std::to_string(after.credits) +
                      ", bet " + std::to_string(before.bet) + " -> " + std::to_string(after.bet) +
                      (before.settled ? ", settled" : "") + (before.split ? ", split" : "") + ", outcomes " +
                      std::to_string(before.outcomes[0]) + "/" + std::to_string(before.outcomes[1]) + recentSteps());
}

}  // namespace monkey
