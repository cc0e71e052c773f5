// The table tests' fixture: a fresh real table from assets/Resource1280x720 per test, with helpers to set the credits, bet, stack the shoe and deal.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/cache/sprite_frame_cache.h"
#include "game/table/Card.h"
#include "game/table/GameWorldScene.h"
#include "game/table/Player.h"
#include "game/table/Rules.h"
#include "game/table/TableAmounts.h"
#include "platform/headless/HeadlessTable.h"

// Timings of a round as a player sees them, in seconds after the press that starts them.
inline constexpr double kHoleCardReady = 0.15;
inline constexpr double kFaceUpReady = 0.85;
inline constexpr double kOfferShown = kHoleCardReady + 0.5;
inline constexpr double kResultWord = 1.0;
inline constexpr double kRestart = 5.0;

class TableTest : public ::testing::Test {
protected:
    HeadlessTable table;

    GameWorldScene& scene() { return table.table(); }
    Rules& rules() { return table.rules(); }
    Player& player() { return *rules().mPlayer; }
    Player& dealer() { return *rules().mDealer; }
    Player& second() { return *rules().mSplitHand; }

    // A card of the table's shoe by name ("AS", "10H").
    Card* card(const std::string& name) {
        auto parsed = ParseCardName(name);
        if (!parsed) return nullptr;
        for (Card* c : rules().mDeck->mCards) {
            if (c->mRank == parsed->first && c->mSuit == parsed->second) return c;
        }
        return nullptr;
    }

    // The amounts live in the labels: a test sets the credits by writing the label.
    void setCredits(int credits) { WriteAmount(scene().mCreditLabel, credits); }

    // Bets with chips so that `creditsAfterBet` are left, stacks the shoe and presses Deal.
    void deal(int bet, const std::vector<std::string>& cards, int creditsAfterBet = -1) {
        if (creditsAfterBet >= 0) setCredits(creditsAfterBet + bet);
        ASSERT_TRUE(table.betAmount(bet)) << "could not bet " << bet;
        ASSERT_TRUE(table.stackShoe(cards));
        ASSERT_TRUE(table.press("btndeal"));
    }
    // Deals and waits until every dealt card is ready (and any offer is up).
    void dealAndSettleIn(int bet, const std::vector<std::string>& cards, int creditsAfterBet = -1) {
        deal(bet, cards, creditsAfterBet);
        table.runFor(kFaceUpReady);
    }

    // Presses, then lets the card it draws (if any) land and be judged.
    void hit() {
        ASSERT_TRUE(table.press("btnbet")) << "Hit is not pressable";
        table.runFor(kFaceUpReady);
    }
    void stand() { ASSERT_TRUE(table.press("btndeal")) << "Stand is not pressable"; }
    void yes() { ASSERT_TRUE(table.press("btndeal")) << "Yes is not pressable"; }
    void no() { ASSERT_TRUE(table.press("btnbet")) << "No is not pressable"; }

    static std::string shown(const Player& hand) {
        const char* name = hand.ShownResultName();
        return name ? name : "";
    }

    // The effects played since the last clear, by bare name ("blhit").
    std::vector<std::string> effects() {
        std::vector<std::string> names;
        for (const std::string& path : table.sound().effectsPlayed()) {
            std::string name = path.substr(path.find_last_of('/') + 1);
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".mp3") == 0) name.resize(name.size() - 4);
            names.push_back(name);
        }
        return names;
    }
    size_t played(const std::string& name) { return table.sound().playCount(name + ".mp3"); }

    static bool showsFrame(const engine::Sprite* sprite, const char* frameName) {
        return sprite->isFrameDisplayed(engine::SpriteFrameCache::shared().spriteFrameByName(frameName));
    }

    bool playButtonsShown() { return scene().mBtnDeal->isVisible() && scene().mBtnBet->isVisible(); }
    bool playButtonsHidden() {
        return !scene().mBtnDeal->isVisible() && !scene().mBtnBet->isVisible() && !scene().mDealText->isVisible() &&
               !scene().mBetText->isVisible();
    }
};
