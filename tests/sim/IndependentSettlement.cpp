// Settles a transcript round by the house rules, written from the felt's rules and not from the game's code.
#include "tests/sim/IndependentSettlement.h"

#include <set>

namespace simtest {
namespace {

// Works out what a round should have paid and shown, using only its cards, bet and answers, and
// lists where the transcript differs. CheckRound drives it: Settle gives the expected credits,
// refill and labels, ExpectedOffer gives the offer, and the remaining checks look at the dealer's
// drawing, the presses, the deck and the shown results. Hand values come from ranks, where 1 is an
// ace counted as 1 at first and ranks from 10 up count 10; BestTotal then raises one ace to 11 if
// it fits. Nothing is kept between rounds.
int Points(const CardRead& c) { return c.rank >= 10 ? 10 : c.rank; }

// The player's bust is tested first, so 22 against a dealer's 23 still loses, while 20 against 23
// wins. Blackjacks look like any other 21 here, so callers must settle them beforehand.
HandOutcome Compare(int player, int dealer) {
    if (player > 21) return HandOutcome::Lose;
    if (dealer > 21 || player > dealer) return HandOutcome::Win;
    return player == dealer ? HandOutcome::Push : HandOutcome::Lose;
}

// Gives the amount put back into the credits, not the profit, because Settle has already taken the
// stake. For a stake of 50, a win returns 100, a push 50 and a loss 0.
int Payout(HandOutcome outcome, int stake) {
    return outcome == HandOutcome::Win ? 2 * stake : outcome == HandOutcome::Push ? stake : 0;
}

std::string Str(int v) { return std::to_string(v); }

// The one offer the house makes after the deal, from the cards and the credits left after betting.
std::string ExpectedOffer(const TranscriptRound& r) {
    // Keeps the indexing below within bounds.
    if (r.player.size() < 2 || r.dealer.size() < 2) return "?";
    // A split moves the second card to the second hand, so the opening pair is then the first card
    // of each hand. With 8, 3 in the main hand and 8, 10 in the second, the opening was 8, 8.
    const std::vector<CardRead> opening = {r.player[0], r.second.empty() ? r.player[1] : r.second[0]};
    const int credits = r.creditsStart - r.bet;
    if (IsBlackjack(opening)) return "none";
    const std::vector<CardRead> dealerOpening = {r.dealer[0], r.dealer[1]};
    // The dealer's second card is the one face up. Insurance comes before the dealer's blackjack
    // is looked at, so it is offered over an ace whatever lies beneath. The comparison is strict:
    // a bet of 100 with 50 credits left gets no insurance offer.
    if (r.dealer[1].rank == 1 && r.bet / 2 < credits) return "insurance";
    if (IsBlackjack(dealerOpening)) return "none";
    // Ranks are compared, not points, so ranks 12 and 13 are no pair although both count 10.
    if (opening[0].rank == opening[1].rank && credits >= r.bet) return "split";
    const int total = BestTotal(opening);
    // Two cards with an ace total at least 12, so only hands without an ace reach 10 or 11.
    if ((total == 10 || total == 11) && credits >= 10) return "double";
    return "none";
}

}  // namespace

// At most one ace can count 11, since two would make 22. Ace, ace, 9 is 11 raised to 21; ace, 6, 9
// stays at 16 because 26 would bust. An empty hand gives 0.
int BestTotal(const std::vector<CardRead>& cards) {
    int hard = 0;
    bool ace = false;
    for (const CardRead& c : cards) {
        hard += Points(c);
        ace = ace || c.rank == 1;
    }
    return ace && hard + 10 <= 21 ? hard + 10 : hard;
}

bool IsBlackjack(const std::vector<CardRead>& cards) { return cards.size() == 2 && BestTotal(cards) == 21; }

// Takes every stake from the starting credits first, then adds what comes back, and applies the
// refill last. The result depends on the recorded offer and answer, which CheckRound verifies
// separately.
Settlement Settle(const TranscriptRound& r) {
    Settlement s;
    const bool split = r.offer == "split" && r.answer == "yes";
    const bool doubled = r.offer == "double" && r.answer == "yes";
    const bool insured = r.offer == "insurance" && r.answer == "yes";
    const bool dealerBlackjack = IsBlackjack(r.dealer);
    const int dealer = BestTotal(r.dealer);
    const int stake = r.bet + (doubled ? r.doubleAdd : 0);

    // The starting credits are those before the bet. From 1000 with a bet of 100, a double adding
    // 100 leaves 800, and so does a split.
    int credits = r.creditsStart - stake - (split ? r.bet : 0);
    if (insured) {
        const int insurance = r.bet / 2;
        credits -= insurance;
        // Returns the insurance stake plus twice its amount. With a bet of 100 the insurance costs
        // 50 and brings back 150, which exactly covers a lost main bet.
        if (dealerBlackjack) credits += insurance + 2 * insurance;
    }

    int payout = 0;
    s.totalPlayer = BestTotal(r.player);
    s.totalSecond = r.second.empty() ? 0 : BestTotal(r.second);
    if (split) {
        // A split hand of two cards making 21 is shown as a blackjack and wins, even against a
        // dealer's 21; otherwise split hands are plain hands compared with the dealer.
        s.main = IsBlackjack(r.player) ? HandOutcome::Win : Compare(s.totalPlayer, dealer);
        s.second = IsBlackjack(r.second) ? HandOutcome::Win : Compare(s.totalSecond, dealer);
        // Holds for every split round, even when both hands bust, so CheckRound then expects the
        // dealer to have drawn to 17.
        s.dealerPlayed = true;
        payout = Payout(s.main, r.bet) + Payout(s.second, r.bet);
        // Each comparison adds 1 when true, so this is the bet times the number of hands won. With
        // a bet of 50, one win and one push show 50 here while the payout is 150.
        s.win = r.bet * ((s.main == HandOutcome::Win) + (s.second == HandOutcome::Win));
    } else {
        const bool playerBlackjack = IsBlackjack(r.player);
        if (s.totalPlayer > 21) {
            s.main = HandOutcome::Lose;  // settled before the hole card is turned
        } else if (playerBlackjack || dealerBlackjack) {
            // Compare cannot decide this case: a two-card 21 beats a dealer's 21 made of three
            // cards, which Compare would call a push.
            s.main = playerBlackjack && dealerBlackjack ? HandOutcome::Push
                     : playerBlackjack                   ? HandOutcome::Win
                                                         : HandOutcome::Lose;
        } else {
            s.main = Compare(s.totalPlayer, dealer);
        }
        s.dealerPlayed = s.totalPlayer <= 21;
        payout = Payout(s.main, stake);
        s.win = s.main == HandOutcome::Win ? stake : 0;
    }
    // After a bust the hole card stays hidden, so the label counts only the face-up card, with an
    // ace as 11.
    s.totalDealer = s.dealerPlayed || r.dealer.size() < 2 ? dealer : BestTotal({r.dealer[1]});

    s.creditsEnd = credits + payout;
    // Tested after the payout, so 10 credits are kept and 9 become 1000.
    s.refilled = s.creditsEnd < 10;
    if (s.refilled) s.creditsEnd = 1000;
    return s;
}

std::vector<std::string> CheckRound(const TranscriptRound& r) {
    std::vector<std::string> faults;
    // Records a fault and carries on, so one round can report several. The message is built even
    // when the check passes, so its expression must be valid for good rounds too.
    auto expect = [&](bool ok, const std::string& what) {
        if (!ok) faults.push_back(what);
    };
    const Settlement s = Settle(r);
    const bool split = r.offer == "split" && r.answer == "yes";
    const bool doubled = r.offer == "double" && r.answer == "yes";

    expect(r.creditsEnd == s.creditsEnd, "credits_end " + Str(r.creditsEnd) + ", the house rules give " + Str(s.creditsEnd));
    expect(r.refilled == s.refilled, std::string("refilled is ") + (r.refilled ? "true" : "false"));
    expect(r.win == s.win, "win label " + Str(r.win) + ", the house rules give " + Str(s.win));
    expect(r.totalPlayer == s.totalPlayer, "player total label " + Str(r.totalPlayer) + ", cards give " + Str(s.totalPlayer));
    expect(r.totalSecond == s.totalSecond, "second total label " + Str(r.totalSecond) + ", cards give " + Str(s.totalSecond));
    expect(r.totalDealer == s.totalDealer, "dealer total label " + Str(r.totalDealer) + ", cards give " + Str(s.totalDealer));
    expect(r.offer == ExpectedOffer(r), "offer " + r.offer + ", the house offers " + ExpectedOffer(r));

    // The dealer draws below 17 and stands on every 17, soft ones included.
    if (s.dealerPlayed) {
        // Looks at the hand as it stood before each drawn card. For 10, 6, 5 the first two make
        // 16, so the draw is right; for 10, 7, 2 they make 17 and the draw is a fault.
        for (size_t k = 2; k < r.dealer.size(); ++k) {
            std::vector<CardRead> before(r.dealer.begin(), r.dealer.begin() + static_cast<long>(k));
            expect(BestTotal(before) < 17, "the dealer drew on " + Str(BestTotal(before)));
        }
        expect(BestTotal(r.dealer) >= 17, "the dealer stood on " + Str(BestTotal(r.dealer)));
    } else {
        expect(r.dealer.size() == 2, "the dealer drew although the player had busted");
    }

    // The presses against the cards: every hit gave one card.
    int hits = 0;
    for (const std::string& m : r.moves) hits += m == "hit";
    expect(split == !r.second.empty(), "a second hand without an accepted split, or the reverse");
    if (split) {
        expect(r.player.size() >= 2 && r.second.size() >= 2, "a split hand with fewer than two cards");
        // Each split hand starts from one card of the pair and gets one more, which makes four
        // cards before any hit.
        expect(r.player.size() + r.second.size() == 4 + static_cast<size_t>(hits), "split hands' cards do not match the hits");
    } else {
        expect(r.player.size() == 2 + static_cast<size_t>(hits), "player's cards do not match the hits");
    }
    if (doubled) {
        // A double buys exactly one card, recorded as a single hit, so the general card count
        // above still holds for it.
        expect(r.moves.size() == 1 && hits == 1, "a double took other presses than one hit");
        expect(r.doubleAdd >= 10 && r.doubleAdd <= r.bet && r.doubleAdd % 10 == 0, "double_add " + Str(r.doubleAdd));
    } else {
        expect(r.doubleAdd == 0, "double_add without a double");
    }

    // One deck: no card twice.
    std::set<std::pair<int, int>> seen;
    // One set serves all three hands, so a card repeated across hands is caught as well; insert
    // reports false for a pair already present.
    for (const auto* hand : {&r.player, &r.second, &r.dealer}) {
        for (const CardRead& c : *hand) expect(seen.insert({c.rank, c.suit}).second, "a card dealt twice");
    }

    // What the table showed, without a split (a split round shows its results by its own rules).
    if (!split) {
        const bool playerBj = IsBlackjack(r.player), dealerBj = IsBlackjack(r.dealer);
        const int p = s.totalPlayer, d = BestTotal(r.dealer);
        std::string player, dealer;
        // The order of these cases matters: blackjacks come before the totals, because a blackjack
        // against a three-card 21 would otherwise count as a push. A side that no case sets is
        // expected to show an empty label.
        if (p > 21) {
            player = "BUST";
        } else if (playerBj && dealerBj) {
            player = dealer = "PUSH";
        } else if (playerBj) {
            player = "BLACKJACK";
            // The dealer plays on even against a blackjack, so both labels can appear in the same
            // round.
            if (d > 21) dealer = "BUST";
        } else if (dealerBj) {
            dealer = "BLACKJACK";
        } else if (d > 21) {
            dealer = "BUST";
        } else if (p > d) {
            player = "WINNER";
        } else if (p < d) {
            dealer = "WINNER";
        } else {
            player = dealer = "PUSH";
        }
        expect(r.shownPlayer == player, "player showed '" + r.shownPlayer + "', expected '" + player + "'");
        expect(r.shownDealer == dealer, "dealer showed '" + r.shownDealer + "', expected '" + dealer + "'");
    } else {
        if (s.totalPlayer > 21) expect(r.shownPlayer == "BUST", "a busted main hand showed '" + r.shownPlayer + "'");
        if (s.totalSecond > 21) expect(r.shownSecond == "BUST", "a busted second hand showed '" + r.shownSecond + "'");
    }
    return faults;
}

}  // namespace simtest
