// The player at the table: waits for a press to be offered, decides with its strategy, presses, and writes down what the table showed.
#include "tools/blackjack-sim/PlayerDriver.h"

#include <cstdlib>
#include <iterator>

#include "engine/scene/label_bmfont.h"
#include "game/table/Card.h"
#include "game/table/GameWorldScene.h"
#include "game/table/Player.h"
#include "game/table/Rules.h"
#include "platform/headless/HeadlessTable.h"

namespace sim {
namespace {

constexpr int kChips[] = {10, 20, 50, 100};  // ascending
// No round needs this long; past it the table has stopped offering presses.
constexpr long kStuckFrames = 120 * 60;


// Copies a hand's cards (out of line: it runs only on the few frames a hand changed).
[[gnu::noinline]] void Copy(const std::vector<Card*>& cards, std::vector<Card*>& seen, std::vector<SeenCard>& out) {
    seen = cards;
    out.clear();
    for (const Card* card : cards) out.push_back(SeenCard{card->mRank, card->mSuit});
}

// Copies a hand's cards when they changed since the last frame (no allocation otherwise). A hand
// only ever takes cards at its end, gives up its last one (a split) or is cleared, so the same
// count with the same last card is the same hand: the three hands of every frame are compared by
// that alone, inline.
inline void Follow(const Player* hand, std::vector<Card*>& seen, std::vector<SeenCard>& out) {
    if (!hand) {
        if (!seen.empty()) Copy({}, seen, out);
        return;
    }
    const std::vector<Card*>& cards = hand->mHand;
    if (cards.size() == seen.size() && (cards.empty() || cards.back() == seen.back())) return;
    Copy(cards, seen, out);
}

// The face-up cards of the dealer: the hole card only once it is turned.
int UpCardRank(const Player& dealer) {
    return dealer.mHand.size() >= 2 ? dealer.mHand[1]->mRank : 0;
}

}  // namespace

PlayerDriver::PlayerDriver(HeadlessTable& table, Strategy& strategy, int targetBet)
    : table_(table), rules_(&table.rules()), scene_(&table.table()), strategy_(strategy), targetBet_(targetBet) {
    insuranceText_ = HeadlessTable::TextOf("insurancecondition");
    splitText_ = HeadlessTable::TextOf("splitcondition");
    doubleText_ = HeadlessTable::TextOf("doublecondition");
    refilledText_ = HeadlessTable::TextOf("refilled");
    dealButton_ = table.button("btndeal");
    betButton_ = table.button("btnbet");
    for (size_t i = 0; i < std::size(kChips); ++i) chipButtons_[i] = table.button("btnchip" + std::to_string(kChips[i]));
}

engine::ControlButton* PlayerDriver::chipButton(int value) const {
    for (size_t i = 0; i < std::size(kChips); ++i) {
        if (kChips[i] == value) return chipButtons_[i];
    }
    return nullptr;
}

int PlayerDriver::credits() { return credits_.read(scene_->mCreditLabel.get()); }
int PlayerDriver::bet() { return bet_.read(scene_->mBetLabel.get()); }

int PlayerDriver::AmountWatch::parse(const engine::LabelBMFont* label) {
    label_ = label;
    revision_ = label->getTextRevision();
    value_ = std::atoi(label->getString().c_str());
    return value_;
}

void PlayerDriver::tick() {
    table_.tick();
    observe();
}

// Every frame: the hands are compared by their cards, and the labels (when any label changed at
// all) by their change counts, so a frame where nothing changed copies and parses nothing.
void PlayerDriver::observe() {
    const Player* player = rules_->mPlayer.get();
    const Player* second = rules_->mSplitHand.get();
    const Player* dealer = rules_->mDealer.get();
    Follow(player, seenPlayer_, last_.player);
    Follow(second, seenSecond_, last_.second);
    Follow(dealer, seenDealer_, last_.dealer);
    last_.shownPlayer = player ? player->ShownResultName() : nullptr;
    last_.shownSecond = second ? second->ShownResultName() : nullptr;
    last_.shownDealer = dealer ? dealer->ShownResultName() : nullptr;
    const uint64_t labelChanges = engine::LabelBMFont::textChangesOfAllLabels();
    if (labelsRead_ && labelChanges == labelChanges_) return;
    labelsRead_ = true;
    labelChanges_ = labelChanges;
    last_.totalPlayer = playerTotal_.read(player ? player->mScoreLabel : nullptr);
    last_.totalSecond = secondTotal_.read(second ? second->mScoreLabel : nullptr);
    last_.totalDealer = dealerTotal_.read(dealer ? dealer->mScoreLabel : nullptr);
    last_.win = win_.read(scene_->mWinLabel.get());
    last_.credits = credits_.read(scene_->mCreditLabel.get());
    last_.bet = bet_.read(scene_->mBetLabel.get());
}

bool PlayerDriver::roundCleared() const { return rules_->mPlayer->mHand.empty(); }

Offer PlayerDriver::offerShown() const {
    const std::string message = table_.message();
    if (message == insuranceText_) return Offer::Insurance;
    if (message == splitText_) return Offer::Split;
    if (message == doubleText_) return Offer::Double;
    return Offer::None;
}

Situation PlayerDriver::situation(const std::vector<SeenCard>& hand, bool splitHand) {
    Situation s;
    s.hand = &hand;
    s.dealerUpRank = UpCardRank(*rules_->mDealer);
    s.credits = credits();
    s.bet = bet();
    s.splitHand = splitHand;
    return s;
}

bool PlayerDriver::pressChip(int value) {
    const int before = bet();
    if (!table_.press(chipButton(value))) return false;
    return bet() == before + value;
}

bool PlayerDriver::waitUntilBettingOpens(std::string& error) {
    for (long frame = 0; frame < kStuckFrames; ++frame) {
        if (table_.buttonState() == kBtnTxtBetting && roundCleared() && table_.canPress(chipButtons_[0])) return true;
        tick();
    }
    error = "the chips were not offered for betting";
    return false;
}

bool PlayerDriver::placeBet(std::string& error) {
    // Bet the stake, or what the credits allow when they are short, one chip per frame.
    int remaining = std::min(targetBet_, credits() / 10 * 10);
    while (remaining > 0) {
        int chip = 0;
        for (int value : kChips) {
            if (value <= remaining) chip = value;
        }
        if (!pressChip(chip)) {
            error = "the " + std::to_string(chip) + " chip was not accepted while betting";
            return false;
        }
        remaining -= chip;
        tick();
    }
    for (long frame = 0; frame < kStuckFrames; ++frame) {
        if (table_.buttonState() == kBtnTxtBetting && table_.canPress(dealButton_)) return true;
        tick();
    }
    error = "Deal was not offered after the bet was placed";
    return false;
}

bool PlayerDriver::playRound(long number, RoundRecord& round, std::string& error) {
    round = RoundRecord();
    round.round = number;
    if (!waitUntilBettingOpens(error)) return false;
    round.creditsStart = credits();
    if (!placeBet(error)) return false;
    round.bet = bet();
    table_.press(dealButton_);
    observe();

    bool answered = false;     // the round's one offer has been answered
    bool doubling = false;     // Yes to a double: chips are being added
    bool doubleTaken = false;  // the doubled card was asked for; the table finishes the hand
    int doubleBase = 0;
    bool mainDone = false;     // after a split: the main hand has stood, busted or reached 21
    int mainHits = 0;
    bool handsDone = false;    // the player has nothing left to decide

    for (long frame = 0; frame < kStuckFrames; ++frame) {
        table_.tick();
        if (roundCleared()) {
            finish(round);  // from the frame before the restart
            return true;
        }
        observe();
        if (handsDone || doubleTaken) continue;
        const int state = table_.buttonState();

        if (doubling) {
            DoubleSituation d;
            d.baseBet = doubleBase;
            d.added = bet() - doubleBase;
            d.credits = credits();
            for (int value : kChips) {
                if (value <= d.credits && d.added + value <= doubleBase && table_.canPress(chipButton(value)))
                    d.legalChips.push_back(value);
            }
            const bool hitShown = d.added > 0 && table_.canPress(betButton_);
            if (d.legalChips.empty() && !hitShown) continue;  // the panel is still coming in
            const int chip = strategy_.doubleChip(d);
            if (chip > 0) {
                if (!pressChip(chip)) {
                    error = "the " + std::to_string(chip) + " chip was not accepted for the double";
                    return false;
                }
            } else if (hitShown) {
                round.doubleAdd = bet() - doubleBase;
                table_.press(betButton_);
                round.moves.push_back(Move::Hit);
                doubling = false;
                doubleTaken = true;
            }
            continue;
        }

        if (!table_.canPress(dealButton_) || !table_.canPress(betButton_)) continue;

        if (state == kBtnTxtQuestion && !answered) {
            const Offer offer = offerShown();
            if (offer == Offer::None) continue;  // the question's text is not up yet
            round.offer = offer;
            const bool yes = strategy_.acceptOffer(offer, situation(last_.player, false));
            round.answer = yes ? Answer::Yes : Answer::No;
            answered = true;
            if (offer == Offer::Insurance && yes) round.insuranceStake = bet() / 2;
            if (offer == Offer::Double && yes) {
                doubling = true;
                doubleBase = bet();
            }
            table_.press(yes ? dealButton_ : betButton_);
            continue;
        }

        if (state == kBtnTxtPlaying) {
            const bool split = !last_.second.empty();
            if (split && !mainDone && mainHits > 0 && CountHand(last_.player).best() >= 21) mainDone = true;
            const bool onSecond = split && mainDone;
            const std::vector<SeenCard>& hand = onSecond ? last_.second : last_.player;
            const bool hit = strategy_.hit(situation(hand, split));
            table_.press(hit ? betButton_ : dealButton_);
            round.moves.push_back(hit ? Move::Hit : Move::Stand);
            if (hit) {
                if (split && !onSecond) ++mainHits;
            } else if (split && !onSecond) {
                mainDone = true;
            } else {
                handsDone = true;
            }
        }
    }
    error = "the round did not come to its restart";
    return false;
}

void PlayerDriver::finish(RoundRecord& round) {
    // last_ still holds the frame before the restart, that is the settled table.
    round.player = last_.player;
    round.second = last_.second;
    round.dealer = last_.dealer;
    round.shownPlayer = last_.shownPlayer ? last_.shownPlayer : "";
    round.shownSecond = last_.shownSecond ? last_.shownSecond : "";
    round.shownDealer = last_.shownDealer ? last_.shownDealer : "";
    round.totalPlayer = last_.totalPlayer;
    round.totalSecond = last_.totalSecond;
    round.totalDealer = last_.totalDealer;
    round.win = last_.win;
    round.creditsAtSettlement = last_.credits;
    round.betAtSettlement = last_.bet;
    round.creditsEnd = credits();
    round.refilled = !refilledText_.empty() && table_.message() == refilledText_;
    observe();
}

}  // namespace sim
