// A seeded monkey for the whole game headless: random touches, keys and host events across every screen, with the checks that must hold after it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace monkey {

struct Options {
    long events = 20000;
    std::uint64_t seed = 1;
    // The assets the game is launched on.
    std::string assetsRoot;
    // Every other launch reads an override file that turns the splash screen and adverts on, so the
    // splash screen and the interstitial advert are reached too.
    bool alternateConfigurations = true;
};

// The counts that must not grow without bound, sampled after a frame.
struct Counts {
    std::size_t nodes = 0;
    std::size_t actions = 0;
    std::size_t textures = 0;
    std::size_t timers = 0;
};

struct Report {
    long events = 0;
    std::map<std::string, long> eventsByKind;
    int launches = 0;
    std::set<std::string> screensReached;
    // Money: every change of the table's credits, step by step, and each settled round's payout.
    long moneyStepsChecked = 0;
    long settledRounds = 0;
    long long paidBySettledRounds = 0;
    std::vector<std::string> moneyFaults;
    // Peaks of the counts in the first and in the second half of the run.
    Counts firstHalfPeak;
    Counts secondHalfPeak;
    // After the monkey: one round played from betting to the next betting.
    bool roundPlayedToItsEnd = false;
    std::string afterwards;  // what the final round saw, for a failure message
};

Report run(const Options& options);

// The screens the launch flow can reach (with splash and adverts on in every other launch).
const std::vector<std::string>& everyScreen();

// Whether `later` grew beyond what `earlier` allows: half again as much, plus a small slack.
bool grewWithoutBound(const Counts& earlier, const Counts& later);

}  // namespace monkey
