// The real table, headless: a fresh engine (null canvas, recording sound, virtual clock), a resource folder, the texts, and GameWorldScene::scene() running — for tests and the simulator.
//
// How to use it:
//
//     HeadlessTable table;                    // assets/Resource1280x720, clock at 2021-01-01
//     table.pressChip(50);                    // a touch on the 50 chip, as a player would
//     table.stackShoe({"10S", "7H", "9D", "KC"});   // after Deal: player 10S 7H, hole 9D, up KC
//     table.press("btndeal");                 // Deal
//     table.runFor(0.85);                     // every dealt card is ready
//     table.press("btndeal");                 // Stand (the button now means Stand)
//     table.runFor(5.0);                      // the restart: betting again
//     int credits = table.credits();
//
// One HeadlessTable at a time per process: it owns the engine's shared state while it lives. It
// makes a new round controller (Rules::mRules) so every table starts from the same state, and
// drops it again when it goes. Link the library `headless_game`.
//
// Stacking the shoe: stackShoe names the next cards to be dealt, in dealing order (the deal gives
// player, player, hole card, up card; then the hits and the dealer's draws in the order they are
// taken). The game deals exactly as always; only the order of the shoe is arranged. Every round
// reshuffles at its restart, so stack during the betting of the round it is meant for.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/recording_sound_engine.h"
#include "platform/headless/headless_engine.h"

class GameWorldScene;
class Rules;
class Player;
class Card;

namespace engine {
class ControlButton;
class Scene;
}
namespace qim {
class CCText;
}

// "AS", "10H", "QD", "7C": rank ("A", "2" … "10", "J", "Q", "K") then suit ("C", "D", "S", "H").
// Null when the name is not a card.
std::optional<std::pair<int, int>> ParseCardName(const std::string& name);
// The card's name in the same form.
std::string CardName(int rank, int suit);
std::string CardName(const Card& card);

class HeadlessTable {
public:
    struct Options {
        // The folder that holds the Resource… folders and the shared Localization files.
        std::string assetsRoot = BJ_GAME_ASSETS_DIR;
        // The resource folder inside it; its design size is read from its name ("Resource1024x768").
        std::string resourceFolder = "Resource1280x720";
        // The virtual clock's start in seconds since the epoch: the shuffle's seed.
        double clockStart = engine::testing::kFixedClockStart;
        // Handset mode (focus moves with keys); off, as on a touch screen.
        bool handset = false;
        // Whether frames are drawn on the null canvas (the simulator may skip it).
        bool draw = true;
        // Runs once the engine, the resource folder and the texts are set and before the table is
        // built (a screenshot test makes its offscreen renderer here, so labels lay out with its
        // fonts).
        std::function<void()> beforeTable;
    };

    HeadlessTable();
    explicit HeadlessTable(const Options& options);
    ~HeadlessTable();
    HeadlessTable(const HeadlessTable&) = delete;
    HeadlessTable& operator=(const HeadlessTable&) = delete;

    GameWorldScene& table() const { return *mTable; }
    Rules& rules() const;
    engine::testing::HeadlessEngine& engine() { return *mEngine; }
    engine::RecordingSoundEngine& sound() { return mEngine->sound(); }

    // --- time ---
    void tick() { mEngine->tick(); }
    // Frames of 1/60 s until `seconds` have passed (rounded to the nearest frame).
    void runFor(double seconds) { mEngine->runFor(seconds); }
    // Steps frames until the predicate holds, at most `maxSeconds`; true when it held.
    template <class Predicate>
    bool runUntil(Predicate done, double maxSeconds = 30) {
        for (long frame = 0; frame <= static_cast<long>(maxSeconds * 60); ++frame) {
            if (done()) return true;
            tick();
        }
        return done();
    }

    // --- the player's hands on the table ---
    // The button under that selector ("btndeal", "btnbet", "btnchip50", "btnpause"), or null.
    engine::ControlButton* button(const std::string& selector) const;
    // Whether a touch on it now would press it: shown (with every parent) and enabled.
    bool canPress(const std::string& selector) const;
    bool canPress(const engine::ControlButton* target) const;
    // A touch down and up on the button's centre, through the touch dispatcher. False (and no touch)
    // when the button could not be pressed now.
    bool press(const std::string& selector);
    // The same for a button looked up once (a driver that presses the same buttons every round).
    bool press(engine::ControlButton* target);
    bool pressChip(int value) { return press("btnchip" + std::to_string(value)); }
    // Presses chips (largest first) until the bet has grown by `amount`; false when it cannot.
    bool betAmount(int amount);
    // The next cards the shoe deals, in order (see above). False when a name is not a card, a card
    // is named twice or the shoe does not hold it.
    bool stackShoe(const std::vector<std::string>& cards);

    // --- what the table shows ---
    int credits() const;
    int bet() const;
    int win() const;
    int stackAmount() const;
    // The hands' totals as their score labels show them (0 for an empty label).
    int playerTotal() const;
    int dealerTotal() const;
    int splitTotal() const;
    // The cards of a hand by name, in the order received.
    std::vector<std::string> cardsOf(const Player& hand) const;
    // The text a formatted text node shows now ("" when empty), and the text of an id in the string
    // file, so a test can say which message is up.
    static std::string ShownText(const qim::CCText* text);
    static std::string TextOf(const std::string& textId);
    // Whether the node shows the text of that id.
    static bool Shows(const qim::CCText* text, const std::string& textId);
    std::string sliderMessage() const;
    std::string message() const;  // the controller's message line ("" when its box is hidden)
    // The meaning of the play buttons: 11 Deal/Clear, 12 Stand/Hit, 13 Yes/No.
    int buttonState() const;

private:
    std::optional<engine::testing::HeadlessEngine> mEngine;
    GameWorldScene* mTable = nullptr;  // held by the running scene
};
