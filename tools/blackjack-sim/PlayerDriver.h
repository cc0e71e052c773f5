// Plays one round on the real table as a player would: chips, Deal, Yes/No, Hit/Stand, pressed only when shown and enabled, with frames of 1/60 s in between.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/label_bmfont.h"

#include "tools/blackjack-sim/RoundRecord.h"
#include "tools/blackjack-sim/Strategy.h"

class Card;
class GameWorldScene;
class HeadlessTable;
class Rules;
class Player;

namespace engine {
class ControlButton;
class LabelBMFont;
}

namespace sim {

// The driver looks at the table the way the player does: the amount and score labels, the
// messages, which buttons are shown and what they say, the face-up cards, and the result boxes.
// It never calls the round controller; every press is a touch on a real button, and the round's
// own timings decide when the next press is possible.
class PlayerDriver {
public:
    PlayerDriver(HeadlessTable& table, Strategy& strategy, int targetBet);

    // From the betting of one round to the betting of the next. False, with a message saying what
    // the table was waiting for, when the table stops offering a press for too long.
    bool playRound(long number, RoundRecord& round, std::string& error);

private:
    // What the table showed in the last frame; the restart clears the table, so the settled
    // round is read from the frame before it.
    struct Snapshot {
        std::vector<SeenCard> player, second, dealer;
        const char* shownPlayer = nullptr;
        const char* shownSecond = nullptr;
        const char* shownDealer = nullptr;
        int totalPlayer = 0, totalSecond = 0, totalDealer = 0;
        int win = 0, credits = 0, bet = 0;
    };

    // An amount label read as the table's code reads it ("%d" text), parsed again only when its
    // text changed (the label counts its changes): the driver looks at six labels every frame.
    class AmountWatch {
    public:
        // Inline: six labels a frame, nearly always unchanged.
        int read(const engine::LabelBMFont* label) {
            if (!label) return 0;
            if (label != label_ || label->getTextRevision() != revision_) return parse(label);
            return value_;
        }

    private:
        int parse(const engine::LabelBMFont* label);
        const engine::LabelBMFont* label_ = nullptr;
        uint64_t revision_ = 0;
        int value_ = 0;
    };

    void tick();
    void observe();
    bool roundCleared() const;
    Offer offerShown() const;
    Situation situation(const std::vector<SeenCard>& hand, bool splitHand);
    bool pressChip(int value);
    engine::ControlButton* chipButton(int value) const;
    int credits();
    int bet();
    bool placeBet(std::string& error);
    bool waitUntilBettingOpens(std::string& error);
    void finish(RoundRecord& round);

    HeadlessTable& table_;
    // The table's round controller and scene, looked up once: they live as long as the table.
    const Rules* rules_;
    const GameWorldScene* scene_;
    Strategy& strategy_;
    int targetBet_;
    Snapshot last_;
    AmountWatch playerTotal_, secondTotal_, dealerTotal_, win_, credits_, bet_;
    // Every label's changes as of the last frame: on most frames no label changed at all, and the
    // six amounts are not looked at.
    uint64_t labelChanges_ = 0;
    bool labelsRead_ = false;
    std::vector<Card*> seenPlayer_, seenSecond_, seenDealer_;
    std::string insuranceText_, splitText_, doubleText_, refilledText_;
    // The buttons the driver presses, looked up once: the table keeps them for its whole life.
    engine::ControlButton* dealButton_ = nullptr;  // Deal, Stand, Yes
    engine::ControlButton* betButton_ = nullptr;   // Clear, Hit, No
    engine::ControlButton* chipButtons_[4] = {};    // 10, 20, 50, 100
};

}  // namespace sim
