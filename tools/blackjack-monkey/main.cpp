// blackjack-monkey: the seeded monkey over the whole game headless; prints what it reached and exits 1 when a check fails.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/blackjack-monkey/Monkey.h"

namespace {

// Parses the flags into options, runs the monkey once, prints its report and turns the result into
// the exit code: 0 when the checks held, 1 when one failed, 2 for a bad command line. Parsing has
// to finish first, since the run takes its settings from the options; what is printed and judged
// afterwards comes from that single report.
int usage() {
    std::fprintf(stderr, "usage: blackjack-monkey [--events N] [--seed S] [--assets DIR]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    monkey::Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Each flag takes a value, so a last argument standing alone is turned away before its
        // name is looked at.
        if (i + 1 >= argc) return usage();
        if (arg == "--events") {
            options.events = std::strtol(argv[++i], nullptr, 10);
        } else if (arg == "--seed") {
            options.seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (arg == "--assets") {
            options.assetsRoot = argv[++i];
        } else {
            return usage();
        }
    }
    // Text that is not a number parses as 0 and is refused here; a count too large for a long is
    // clamped to its maximum, which the upper bound refuses.
    if (options.events < 1 || options.events > 100'000'000) return usage();

    const monkey::Report report = monkey::run(options);
    std::printf("events: %ld in %d launches (seed %llu)\n", report.events, report.launches,
                static_cast<unsigned long long>(options.seed));
    for (const auto& [kind, count] : report.eventsByKind) std::printf("  %s: %ld\n", kind.c_str(), count);
    std::printf("screens reached:");
    for (const std::string& screen : report.screensReached) std::printf(" [%s]", screen.c_str());
    std::printf("\nmoney: %ld changes checked, %ld settled rounds paid %lld in all, %zu faults\n",
                report.moneyStepsChecked, report.settledRounds, report.paidBySettledRounds, report.moneyFaults.size());
    for (const std::string& fault : report.moneyFaults) std::printf("  %s\n", fault.c_str());
    const auto& a = report.firstHalfPeak;
    const auto& b = report.secondHalfPeak;
    std::printf("peaks, first half / second half: nodes %zu / %zu, actions %zu / %zu, textures %zu / %zu, timers %zu / %zu\n",
                a.nodes, b.nodes, a.actions, b.actions, a.textures, b.textures, a.timers, b.timers);
    std::printf("a round played to its end afterwards: %s %s\n", report.roundPlayedToItsEnd ? "yes" : "no",
                report.afterwards.c_str());

    bool ok = report.roundPlayedToItsEnd && report.moneyFaults.empty() && !monkey::grewWithoutBound(a, b);
    // A single screen left unreached fails the run, even with the money and the peaks in order.
    for (const std::string& screen : monkey::everyScreen()) ok = ok && report.screensReached.count(screen) > 0;
    std::printf("%s\n", ok ? "monkey: every check held" : "monkey: A CHECK FAILED");
    return ok ? 0 : 1;
}
