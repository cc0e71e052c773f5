// The settlement's rules, from the totals to the verdicts: which rule fires, what each hand shows and what it is paid.
#include "game/table/RoundVerdict.h"

namespace {

constexpr int kTwentyOne = 21;

// Builds a verdict's results in the order the rules give them; a hand keeps the first one it gets.
class ResultsInOrder {
public:
    void show(HandVerdict& hand, const char* name, EResultStates sound) {
        if (hand.shows.name) return;
        hand.shows = ShownResult{name, sound};
        hand.showOrder = ++given_;
    }

private:
    int given_ = 0;
};

}  // namespace

JudgedHandVerdict JudgeHand(HandAtTable judged, HandAtTable dealer, JudgingState state) {
    using Next = JudgedHandVerdict::Next;
    JudgedHandVerdict verdict;
    ResultsInOrder results;
    const int handTotal = judged.total;
    const int dealerTotal = dealer.total;
    // In a split round every result but a bust waits for the end of the round.
    const bool showNow = !state.split;
    verdict.next = Next::Decided;

    if (handTotal > kTwentyOne && dealerTotal > kTwentyOne) {
        if (showNow) {
            results.show(verdict.judged, "BUST", RESULT_BUST);
            verdict.judged.outcome = OUTCOME_PUSH;
            results.show(verdict.dealer, "BUST", RESULT_NONE);
        }
    } else if (handTotal > kTwentyOne) {
        results.show(verdict.judged, "BUST", RESULT_BUST);
    } else if (dealerTotal > kTwentyOne) {
        if (showNow) {
            results.show(verdict.dealer, "BUST", RESULT_BUST);
            verdict.judged.outcome = OUTCOME_WIN;
        }
    } else if ((handTotal == kTwentyOne && !state.compareTotals) || state.playerBlackjack) {
        const bool twoCards = judged.cards == 2;
        const bool dealerBlackjack = dealerTotal == kTwentyOne && dealer.cards == 2;
        if (twoCards && dealerBlackjack) {
            verdict.dealerResultCleared = true;
            results.show(verdict.dealer, "PUSH", RESULT_NONE);
            if (showNow) {
                results.show(verdict.judged, "PUSH", RESULT_PUSH);
                verdict.judged.outcome = OUTCOME_PUSH;
            }
        } else if (twoCards) {
            if (showNow) {
                results.show(verdict.judged, "BLACKJACK", RESULT_BLACKJACK);
                verdict.judged.outcome = OUTCOME_WIN;
            }
        } else if (dealerTotal == kTwentyOne && dealer.cards > 2) {
            results.show(verdict.dealer, "PUSH", RESULT_NONE);
            if (showNow) {
                results.show(verdict.judged, "PUSH", RESULT_PUSH);
                verdict.judged.outcome = OUTCOME_PUSH;
            }
        } else {
            verdict.next = Next::StandsOnTwentyOne;
        }
    } else if (state.compareTotals && handTotal > dealerTotal) {
        if (showNow) {
            results.show(verdict.judged, "WINNER", RESULT_WIN);
            verdict.judged.outcome = OUTCOME_WIN;
        }
    } else if (state.compareTotals && dealerTotal > handTotal) {
        if (showNow) {
            if (dealerTotal == kTwentyOne && dealer.cards == 2) {
                results.show(verdict.dealer, "BLACKJACK", RESULT_BLACKJACK);
            } else {
                results.show(verdict.dealer, "WINNER", RESULT_LOSE);
            }
        }
    } else if (state.compareTotals && handTotal == dealerTotal) {
        if (showNow) {
            results.show(verdict.judged, "PUSH", RESULT_PUSH);
            results.show(verdict.dealer, "PUSH", RESULT_NONE);
        }
        verdict.judged.outcome = OUTCOME_PUSH;  // in a split round too
    } else {
        verdict.next = Next::PlayOn;
    }
    return verdict;
}

SplitRoundVerdict SettleSplitRound(HandAtTable main, HandAtTable second, HandAtTable dealer) {
    SplitRoundVerdict verdict;
    ResultsInOrder results;
    const int mainTotal = main.total;
    const int secondTotal = second.total;
    const int dealerTotal = dealer.total;

    // Each rule that fires decides the round; a later rule overrides an earlier outcome of the same
    // hand, while only the first result given to a hand is shown.
    if (mainTotal > kTwentyOne) {
        results.show(verdict.main, "BUST", RESULT_BUST);
        verdict.decided = true;
    }
    if (dealerTotal > kTwentyOne) {
        results.show(verdict.dealer, "BUST", RESULT_BUST);
        verdict.decided = true;
    }
    if (secondTotal > kTwentyOne) {
        results.show(verdict.second, "BUST", RESULT_BUST);
        verdict.decided = true;
    }

    // A hand of exactly 21. Two cards show "BLACKJACK" and keep that win: comparing the hand with a
    // dealer's 21 afterwards would pay a push while it shows a blackjack.
    const bool mainBlackjack = mainTotal == kTwentyOne && main.cards == 2;
    const bool secondBlackjack = secondTotal == kTwentyOne && second.cards == 2;
    if (mainTotal == kTwentyOne) {
        verdict.decided = true;
        if (mainBlackjack) {
            results.show(verdict.main, "BLACKJACK", RESULT_BLACKJACK);
            verdict.main.outcome = OUTCOME_WIN;
        } else if (dealerTotal == kTwentyOne) {
            results.show(verdict.main, "PUSH", RESULT_PUSH);
            verdict.main.outcome = OUTCOME_PUSH;
        } else if (dealerTotal <= kTwentyOne) {
            results.show(verdict.main, "WINNER", RESULT_WIN);
            verdict.main.outcome = OUTCOME_WIN;
        } else {
            verdict.main.outcome = OUTCOME_WIN;  // its "WINNER" comes with the comparison below
        }
    }
    if (secondTotal == kTwentyOne) {
        verdict.decided = true;
        if (secondBlackjack) {
            results.show(verdict.second, "BLACKJACK", RESULT_BLACKJACK);
            verdict.second.outcome = OUTCOME_WIN;
        } else if (dealerTotal == kTwentyOne) {
            results.show(verdict.second, "PUSH", RESULT_PUSH);
            verdict.second.outcome = OUTCOME_PUSH;
        } else {
            results.show(verdict.second, "WINNER", RESULT_WIN);
            verdict.second.outcome = OUTCOME_WIN;
        }
    }

    if (dealerTotal <= kTwentyOne) {
        if (dealerTotal > mainTotal || dealerTotal > secondTotal) {
            results.show(verdict.dealer, "WINNER", RESULT_LOSE);
            verdict.decided = true;
        } else if (dealerTotal == mainTotal || dealerTotal == secondTotal) {
            results.show(verdict.dealer, "PUSH", RESULT_PUSH);
            verdict.decided = true;
        }
    }

    // Each hand of 21 or less against the dealer (the dealer has played, so totals compare).
    auto judgeAgainstDealer = [&](HandVerdict& hand, int total, bool showsBlackjack) {
        if (total > kTwentyOne || showsBlackjack) return;
        if (total > dealerTotal) {
            results.show(hand, "WINNER", RESULT_WIN);
            hand.outcome = OUTCOME_WIN;
            verdict.decided = true;
        } else if (total == dealerTotal) {
            results.show(hand, "PUSH", RESULT_PUSH);
            hand.outcome = OUTCOME_PUSH;
            verdict.decided = true;
        } else if (dealerTotal > kTwentyOne) {
            results.show(hand, "WINNER", RESULT_WIN);
            hand.outcome = OUTCOME_WIN;
            verdict.decided = true;
        }
    };
    judgeAgainstDealer(verdict.main, mainTotal, mainBlackjack);
    judgeAgainstDealer(verdict.second, secondTotal, secondBlackjack);
    return verdict;
}
