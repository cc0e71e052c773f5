// The simulator's command line: rounds, clock start, strategy, bet, transcript file and assets folder, each mistake refused with the command-line library's message naming the option and the value.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sim {

enum class StrategyKind { Basic, Random };

// The virtual clock's default start (2021-01-01 00:00:00 UTC): the same cards on every run.
inline constexpr int64_t kDefaultSeed = 1609459200;
// The shuffle seeds from the clock's whole seconds as an int, so the clock must stay inside that
// range for the whole run; this leaves decades of room.
inline constexpr int64_t kMaxSeed = 2000000000;
inline constexpr long kMaxRounds = 100000000;

struct SimOptions {
    long rounds = 1000;
    int64_t seed = kDefaultSeed;
    StrategyKind strategy = StrategyKind::Basic;
    // The stake placed each round with the chips (a multiple of 10, at most the table limit of
    // 500). When the credits are short, the player bets what the credits allow.
    int bet = 50;
    std::string transcriptPath;  // empty: no transcript
    std::string assetsRoot;      // the assets folder holding the Resource folders
    std::string resourceFolder = "Resource1280x720";
};

struct ParsedOptions {
    enum class Status { Run, Help, Error };
    Status status = Status::Run;
    SimOptions options;
    std::string error;  // one line naming the option and the value, or the unexpected argument
};

// args excludes the program name. defaultAssets is used when --assets is not given. A repeated
// option takes its last value; "--bet=20" is read like "--bet 20".
ParsedOptions ParseOptions(const std::vector<std::string>& args, const std::string& defaultAssets);

// The help, generated from the same declarations (--help prints it).
std::string UsageText(const std::string& defaultAssets);
const char* StrategyName(StrategyKind kind);

}  // namespace sim
