// How fast a transcript line is made: the simulator's writer by hand against the same line built and dumped with the JSON library, to decide which one the simulator uses.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <cstdio>
#include <vector>

#include "tools/blackjack-sim/CardNotation.h"
#include "tools/blackjack-sim/TranscriptWriter.h"

namespace {

// A spread of rounds as the simulator records them: plain, split, doubled, insured.
std::vector<sim::RoundRecord> SampleRounds() {
    // The rounds are computed from n alone, so every run measures the same 64 lines.
    std::vector<sim::RoundRecord> rounds;
    for (int n = 0; n < 64; ++n) {
        sim::RoundRecord r;
        r.round = 1000 + n;
        r.creditsStart = 900 + 10 * n;
        r.bet = 100;
        r.offer = static_cast<sim::Offer>(n % 4);
        // For example, n = 5 gives offer value 1 and, being odd, the answer Yes. A round without
        // an offer has no answer.
        r.answer = r.offer == sim::Offer::None ? sim::Answer::None : (n % 2 ? sim::Answer::Yes : sim::Answer::No);
        // The first number stays within 1 to 13 and the second within 0 to 3: n = 12 gives {13, 0}
        // and {5, 1}.
        r.player = {{1 + n % 13, n % 4}, {1 + (n + 5) % 13, (n + 1) % 4}};
        if (r.offer == sim::Offer::Split) r.second = {{1 + n % 13, (n + 2) % 4}, {10, 3}};
        r.dealer = {{13, 1}, {7, 0}, {2 + n % 5, 2}};
        r.moves = {sim::Move::Hit, sim::Move::Stand};
        // Every third round leaves the player's text empty and the others leave the dealer's
        // empty, so both the null and the text form get written.
        r.shownPlayer = n % 3 ? "WINNER" : "";
        r.shownDealer = n % 3 ? "" : "BUST";
        r.totalPlayer = 18;
        r.totalSecond = r.second.empty() ? 0 : 20;
        r.totalDealer = 19;
        r.win = n % 3 ? 100 : 0;
        r.creditsEnd = r.creditsStart + r.win;
        // True for n = 0, 17, 34 and 51.
        r.refilled = n % 17 == 0;
        rounds.push_back(r);
    }
    return rounds;
}

nlohmann::ordered_json CardsJson(const std::vector<sim::SeenCard>& cards) {
    // Made an array explicitly: a default value is null, and an empty hand would be dumped as null
    // instead of [].
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const sim::SeenCard& card : cards) list.push_back(sim::CardName(card));
    return list;
}

nlohmann::ordered_json ShownJson(const std::string& name) {
    return name.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(name);
}

// The same line through the library: keys in the transcript's order, compact.
std::string LibraryLine(const sim::RoundRecord& r) {
    // Indexed by the enum's numeric value, so the names must stay in the order of sim::Offer.
    static const char* const kOffers[] = {"none", "insurance", "split", "double"};
    // The ordered type keeps keys as inserted, where the library's default one sorts them. Moving
    // an assignment below therefore changes the bytes.
    nlohmann::ordered_json line;
    line["round"] = r.round;
    line["credits_start"] = r.creditsStart;
    line["bet"] = r.bet;
    line["offer"] = kOffers[static_cast<int>(r.offer)];
    line["answer"] = r.answer == sim::Answer::Yes  ? nlohmann::ordered_json("yes")
                     : r.answer == sim::Answer::No ? nlohmann::ordered_json("no")
                                                   : nlohmann::ordered_json(nullptr);
    line["double_add"] = r.doubleAdd;
    line["player"] = CardsJson(r.player);
    line["second"] = CardsJson(r.second);
    line["dealer"] = CardsJson(r.dealer);
    nlohmann::ordered_json moves = nlohmann::ordered_json::array();
    for (sim::Move m : r.moves) moves.push_back(m == sim::Move::Hit ? "hit" : "stand");
    line["moves"] = moves;
    // A braced list of pairs that each start with a string becomes an object, not an array.
    line["shown"] = {{"player", ShownJson(r.shownPlayer)}, {"second", ShownJson(r.shownSecond)},
                     {"dealer", ShownJson(r.shownDealer)}};
    line["totals"] = {{"player", r.totalPlayer}, {"second", r.totalSecond}, {"dealer", r.totalDealer}};
    line["win"] = r.win;
    line["credits_end"] = r.creditsEnd;
    line["refilled"] = r.refilled;
    return line.dump();
}

// Both ways must give the same bytes, or the comparison means nothing.
const std::vector<sim::RoundRecord>& CheckedRounds() {
    // Built and compared once, on the first call; later calls return the same vector, so the
    // reference stays valid for the whole run.
    static const std::vector<sim::RoundRecord> rounds = [] {
        std::vector<sim::RoundRecord> sample = SampleRounds();
        for (const sim::RoundRecord& r : sample) {
            if (sim::TranscriptLine(r) != LibraryLine(r)) {
                std::fprintf(stderr, "the two lines differ:\n%s\n%s\n", sim::TranscriptLine(r).c_str(), LibraryLine(r).c_str());
                // Ends the whole program, so no timings are reported for lines that differ.
                std::abort();
            }
        }
        return sample;
    }();
    return rounds;
}

void BM_TranscriptLineByHand(benchmark::State& state) {
    // Fetched before the timed loop, which keeps the building and comparing of the samples out of
    // the measurement.
    const auto& rounds = CheckedRounds();
    size_t i = 0;
    // The index wraps after 64 lines, so the time is an average over the mix of rounds.
    for (auto _ : state) benchmark::DoNotOptimize(sim::TranscriptLine(rounds[i++ % rounds.size()]));
    // One iteration makes one line, so the reported items per second are lines per second.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TranscriptLineByHand);

void BM_TranscriptLineWithLibrary(benchmark::State& state) {
    const auto& rounds = CheckedRounds();
    size_t i = 0;
    // Covers building the JSON tree, dumping it and freeing it again, over the same rounds in the
    // same order as the writer by hand.
    for (auto _ : state) benchmark::DoNotOptimize(LibraryLine(rounds[i++ % rounds.size()]));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TranscriptLineWithLibrary);

}  // namespace
