// The settlement's verdicts as small values: what each hand shows and is paid, and whether the round is decided — computed from the totals alone, before anything is shown.
#pragma once

#include <optional>

#include "game/table/Player.h"

// A result a hand shows: its name ("BUST", "WINNER", "PUSH", "BLACKJACK") and its sound.
struct ShownResult {
    const char* name = nullptr;  // null: nothing to show
    EResultStates sound = RESULT_NONE;
};

// One hand's part of a verdict. A hand shows only the first result of its round (Player keeps it),
// so `shows` is the first result the verdict gives the hand, and `showOrder` says when it came among
// the verdict's results (the boxes pop up, and their sounds play, in that order). A later rule may
// still change what the hand is paid: `outcome` is the last one given, if any.
struct HandVerdict {
    ShownResult shows;
    int showOrder = 0;           // 1 for the verdict's first result, 2 for its second, …; 0 none
    std::optional<int> outcome;  // OUTCOME_WIN, OUTCOME_PUSH or OUTCOME_NONE; empty: left as it is
};

// A hand as the judge reads it: the total its score label shows and how many cards it holds.
struct HandAtTable {
    int total = 0;
    int cards = 0;
};

// The verdict on the hand being judged (the main hand, or the second hand once the main hand is done):
// after a hit, after the dealer has played, or at a blackjack.
struct JudgedHandVerdict {
    enum class Next {
        PlayOn,             // nothing is decided: the player goes on
        Decided,            // the hand is decided; the round moves on (closing, or the next split hand)
        StandsOnTwentyOne,  // a hit made exactly 21 with three or more cards: the hand stands by itself
    };
    Next next = Next::PlayOn;
    HandVerdict judged;
    HandVerdict dealer;
    // A blackjack against the dealer's: the dealer's own "BLACKJACK" gives way to "PUSH".
    bool dealerResultCleared = false;
};

// The round as the controller knows it when it judges a hand.
struct JudgingState {
    bool split = false;            // mSplit: all results but a bust wait for the end of the round
    bool compareTotals = false;    // mCompareTotals: the dealer has played
    bool playerBlackjack = false;  // mPlayerBlackjack
};

JudgedHandVerdict JudgeHand(HandAtTable judged, HandAtTable dealer, JudgingState state);

// The verdict at the end of a split round, both hands done and the dealer played.
struct SplitRoundVerdict {
    bool decided = false;  // some rule fired; otherwise play goes on
    HandVerdict main;
    HandVerdict second;
    HandVerdict dealer;
};

SplitRoundVerdict SettleSplitRound(HandAtTable main, HandAtTable second, HandAtTable dealer);
