// The monkey's run: launches, random events one at a time with a frame after each, the money ledger, the counts, and the final round.
#include "tools/blackjack-monkey/Monkey.h"

#include <android/log.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>

#include "QIMExtensions/QIMCommon/BaseScene.h"
#include "engine/actions/action_manager.h"
#include "engine/cache/texture_cache.h"
#include "engine/director/director.h"
#include "engine/scene/scene.h"
#include "engine/scheduler/scheduler.h"
#include "game/app/GameFrontDoor.h"
#include "game/app/ScreenFlowHandler.h"
#include "game/screens/GameLoadingScene.h"
#include "game/screens/HelpPopUpScene.h"
#include "game/screens/MainMenuScene.h"
#include "game/screens/PauseMenuPopUpScene.h"
#include "game/screens/SplashAdsScene.h"
#include "game/screens/SplashScene.h"
#include "game/table/GameWorldScene.h"
#include "game/table/Rules.h"
#include "game/table/TableAmounts.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/headless/scratch_folder.h"
#include "tools/blackjack-monkey/MoneyLedger.h"

namespace monkey {
namespace {

// Android key codes: the arrows, the centre and enter keys (select), back and menu. Back and menu come
// seldom: back on the main menu ends the game, and a monkey that mostly relaunches sees little else.
constexpr int kKeys[] = {19, 20, 21, 22, 19, 20, 21, 22, 23, 66, 23, 66, 19, 20, 21, 22, 23, 66, 4, 82};
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

std::string screenName(BaseScene* screen) {
    if (screen == nullptr) return "";
    if (dynamic_cast<SplashScene*>(screen)) return "splash";
    if (dynamic_cast<SplashAdsScene*>(screen)) return "advert splash";
    if (dynamic_cast<GameLoadingScene*>(screen)) return "loading";
    if (dynamic_cast<MainMenuScene*>(screen)) return "main menu";
    if (dynamic_cast<GameWorldScene*>(screen)) return "table";
    if (dynamic_cast<PauseMenuPopUpScene*>(screen)) return "pause popup";
    if (dynamic_cast<HelpPopUpScene*>(screen)) return "help popup";
    return "other";
}

std::size_t nodesUnder(const engine::Node* node) {
    std::size_t count = 1;
    for (const engine::Node* child : node->getChildren()) count += nodesUnder(child);
    return count;
}

Counts countsNow() {
    engine::Director& director = engine::Director::shared();
    Counts counts;
    for (const auto& scene : director.getSceneStack()) counts.nodes += nodesUnder(scene.get());
    counts.actions = director.getActionManager().totalRunningActions();
    counts.textures = engine::TextureCache::shared().count();
    counts.timers = director.getScheduler().timerCount() + director.getScheduler().updateCount();
    return counts;
}

void raisePeak(Counts& peak, const Counts& now) {
    peak.nodes = std::max(peak.nodes, now.nodes);
    peak.actions = std::max(peak.actions, now.actions);
    peak.textures = std::max(peak.textures, now.textures);
    peak.timers = std::max(peak.timers, now.timers);
}

// The override file of the launches that show the splash screen, the advert splash and adverts.
constexpr const char* kSplashAndAdverts =
    R"(<config><ads support="on"/><ads-sdk name="AdMob"/><splash support="on"/><splash-timeout timeout="1"/></config>)";

class Run {
public:
    explicit Run(const Options& options) : options_(options), random_(options.seed) {
        splashFolder_.write("BlackjackConfig.xml", kSplashAndAdverts);
    }

    Report go() {
        const long perLaunch = std::max(2000L, options_.events / 8);
        long sinceLaunch = 0;
        launch();
        for (long event = 0; event < options_.events; ++event) {
            if (game_app::hasEnded() || sinceLaunch >= perLaunch) {
                launch();
                sinceLaunch = 0;
            }
            const bool onPausePopup = screenName(game_->topScreen()) == "pause popup";
            oneEvent();
            ledger_.afterStep(onPausePopup);
            ledger_.setStep("a frame");
            game_->tick();
            ledger_.afterStep();
            noteScreen();
            ++sinceLaunch;
            if (event % 500 == 0) {
                raisePeak(event < options_.events / 2 ? report_.firstHalfPeak : report_.secondHalfPeak, countsNow());
                game_->engine().log().clear();  // the capture would otherwise hold every line of the run
            }
        }
        report_.events = options_.events;
        playOneRound();
        report_.moneyStepsChecked = ledger_.stepsChecked();
        report_.settledRounds = ledger_.settledRounds();
        report_.paidBySettledRounds = ledger_.paidBySettledRounds();
        report_.moneyFaults = ledger_.faults();
        game_.reset();
        return report_;
    }

private:
    void launch() {
        game_.reset();
        HeadlessGame::Options launchOptions;
        if (!options_.assetsRoot.empty()) launchOptions.assetsRoot = options_.assetsRoot;
        launchOptions.width = kWidth;
        launchOptions.height = kHeight;
        launchOptions.clockStart += static_cast<double>(report_.launches) * 3600;  // a new shuffle each launch
        const bool splashAndAdverts = options_.alternateConfigurations && report_.launches % 2 == 1;
        const std::string storage = splashFolder_.root().substr(0, splashFolder_.root().size() - 1);
        launchOptions.beforeLaunch = [splashAndAdverts, storage] {
            if (splashAndAdverts) recording_host::host().sdCardPath = storage;
        };
        game_ = std::make_unique<HeadlessGame>(launchOptions);
        // Millions of events write millions of debug lines: none reach stderr (the capture is cleared).
        __android_log_set_minimum_priority(ANDROID_LOG_SILENT);
        ++report_.launches;
        ledger_.newLaunch();
        noteScreen();
    }

    void noteScreen() {
        BaseScene* top = game_->topScreen();
        const std::string name = screenName(top);
        if (!name.empty()) report_.screensReached.insert(name);
        // What a host does once a page or an advert is up: the help page reports it has loaded.
        if (name == "help popup" && chance(0.5)) game_app::helpPageReady();
    }

    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random_) < p; }
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    float coordinate(float limit) { return std::uniform_real_distribution<float>(-20, limit + 20)(random_); }

    void count(const std::string& kind) {
        ++report_.eventsByKind[kind];
        ledger_.setStep(kind + " on the " + screenName(game_->topScreen()));
    }

    void oneEvent() {
        // Host events come seldom: each focus change over the table opens the pause popup, and a round
        // needs some quiet seconds to be played and paid.
        const int roll = below(1000);
        if (roll < 40) {
            // The player looks on for one to six seconds: card flights, the dealer's play and the
            // restart five seconds after a settlement need frames without a hand on the screen.
            for (int frame = 60 + below(300); frame > 0; --frame) {
                game_->tick();
                ledger_.afterStep();
            }
            count("idle seconds");
        } else if (roll < 450) {
            aimedTouch();
        } else if (roll < 700) {
            randomTouch();
        } else if (roll < 970) {
            const int code = kKeys[below(static_cast<int>(std::size(kKeys)))];
            if (chance(0.8)) {
                game_app::keyDown(code);
                game_app::keyUp(code);
            } else {
                (chance(0.5) ? game_app::keyDown : game_app::keyUp)(code);
            }
            count("key");
            ledger_.setStep("key " + std::to_string(code));
        } else if (roll < 976) {
            game_app::windowFocusChanged();
            count("focus change");
        } else if (roll < 982) {
            game_app::pause();
            for (int frame = below(4); frame > 0; --frame) game_->tick();
            game_app::resume();
            count("background and foreground");
        } else if (roll < 988) {
            game_app::surfaceCreated(kWidth, kHeight);
            count("surface re-created");
        } else if (roll < 994) {
            game_app::screenOnAndUnlocked(chance(0.7));
            count("screen on or off");
        } else {
            game_app::interstitialAdFailed();
            count("advert closed");
        }
    }

    // A touch down and up on one of the top screen's buttons that can be pressed now, as a player's finger
    // lands on what it sees; anywhere when there is none.
    void aimedTouch() {
        BaseScene* top = game_->topScreen();
        std::vector<std::string> pressable;
        if (top != nullptr && top->mUIDictionary) {
            for (const auto& entry : *top->mUIDictionary) {
                // The exit button ends the game; pressed as often as the rest, every run would be launches.
                if (entry.key == "btnexit" && !chance(0.05)) continue;
                if (game_->canPress(entry.key)) pressable.push_back(entry.key);
            }
        }
        if (pressable.empty()) return randomTouch();
        float x = 0, y = 0;
        const std::string& chosen = pressable[static_cast<std::size_t>(below(static_cast<int>(pressable.size())))];
        game_->buttonCentrePixels(chosen, &x, &y);
        game_->touchDownPixels(x, y);
        game_->touchUpPixels(x, y);
        count("touch on a button");
        ledger_.setStep("touch on " + chosen);
    }

    // Down anywhere (a little off the surface too), some moves, then up or cancelled; now and then two fingers.
    void randomTouch() {
        int id = below(3);
        float x = coordinate(kWidth), y = coordinate(kHeight);
        game_app::touchesBegin(1, &id, &x, &y);
        for (int move = below(3); move > 0; --move) {
            x = coordinate(kWidth);
            y = coordinate(kHeight);
            game_app::touchesMove(1, &id, &x, &y);
        }
        if (chance(0.1)) {
            game_app::touchesCancel(1, &id, &x, &y);
        } else if (chance(0.9)) {
            game_app::touchesEnd(1, &id, &x, &y);
        }  // else the finger stays down until a later touch of the same id
        count("touch anywhere");
    }

    // After the monkey: back to the table and one round from a bet of ours to the next betting.
    void playOneRound() {
        if (game_app::hasEnded()) launch();
        bool betPlaced = false;
        for (int frame = 0; frame < 60 * 240; ++frame) {
            const std::string top = screenName(game_->topScreen());
            if (top == "table") {
                if (betPlaced && ledger_.roundEndedSinceMark()) {
                    report_.roundPlayedToItsEnd = true;
                    return;
                }
                const GameWorldScene* table = MoneyLedger::tableInStack();
                const bool betting = table != nullptr && table->mBtnTxtState == kBtnTxtBetting;
                if (betting && !betPlaced && game_->press("btnchip10")) {
                    betPlaced = true;
                    ledger_.markBetPlaced();
                } else if (betting && !betPlaced) {
                    // Nothing to do until the table takes a bet.
                } else if (!game_->press("btndeal") && !game_->press("btnbet")) {
                    game_->press("btnchip10");  // deal, stand or yes; else hit or no; else a chip to double
                }
            } else if (top == "main menu") {
                game_->press("btnplay");
            } else if (top == "pause popup" || top == "help popup") {
                const bool onPausePopup = top == "pause popup";
                if (!onPausePopup) game_app::helpPageReady();  // the popup takes keys once its page is up
                game_->key(4);
                ledger_.afterStep(onPausePopup);
            } else if (top == "splash" || top == "advert splash") {
                game_app::interstitialAdFailed();  // the host closes the advert the splash asked for
            }
            ledger_.afterStep();
            game_->tick();
            ledger_.afterStep();
            if (game_app::hasEnded()) {
                launch();
                betPlaced = false;
            }
        }
        const GameWorldScene* table = MoneyLedger::tableInStack();
        report_.afterwards = "no round ended within four minutes of game time; top screen: " +
                             screenName(game_->topScreen()) + (table != nullptr ? ", buttons mean " +
                             std::to_string(table->mBtnTxtState) : std::string()) + (betPlaced ? ", bet placed" : "");
    }

    Options options_;
    std::mt19937_64 random_;
    headless::ScratchFolder splashFolder_{"monkey-config"};
    std::unique_ptr<HeadlessGame> game_;
    MoneyLedger ledger_;
    Report report_;
};

}  // namespace

const std::vector<std::string>& everyScreen() {
    // The advert splash is not among them: the flow asks for it only with the splash switch off, and then
    // goes on to the loading screen.
    static const std::vector<std::string> screens = {"splash", "loading", "main menu", "table", "pause popup",
                                                     "help popup"};
    return screens;
}

bool grewWithoutBound(const Counts& earlier, const Counts& later) {
    auto grew = [](std::size_t a, std::size_t b) { return b > a + a / 2 + 16; };
    return grew(earlier.nodes, later.nodes) || grew(earlier.actions, later.actions) ||
           grew(earlier.textures, later.textures) || grew(earlier.timers, later.timers);
}

Report run(const Options& options) { return Run(options).go(); }

}  // namespace monkey
