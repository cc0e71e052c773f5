// Reads and checks the simulator's command line.
#include "tools/blackjack-sim/SimOptions.h"

#include <cerrno>
#include <cstdlib>

namespace sim {
namespace {

// A whole decimal number, nothing else (no sign unless allowed, no spaces, no suffix).
bool ParseInteger(const std::string& text, int64_t& value) {
    if (text.empty() || text.size() > 18) return false;
    size_t start = (text[0] == '-') ? 1 : 0;
    if (start == text.size()) return false;
    for (size_t i = start; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
    }
    errno = 0;
    char* end = nullptr;
    long long parsed = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || end == nullptr || *end != '\0') return false;
    value = parsed;
    return true;
}

ParsedOptions Fail(std::string message) {
    ParsedOptions result;
    result.status = ParsedOptions::Status::Error;
    result.error = std::move(message);
    return result;
}

}  // namespace

const char* StrategyName(StrategyKind kind) { return kind == StrategyKind::Basic ? "basic" : "random"; }

std::string UsageText() {
    return "usage: blackjack-sim [--rounds N] [--seed S] [--strategy basic|random] [--bet N]\n"
           "                     [--transcript FILE] [--assets DIR] [--resource FOLDER]\n"
           "  --rounds N         rounds to play (1 to 100000000, default 1000)\n"
           "  --seed S           start of the virtual clock in seconds (0 to 2000000000,\n"
           "                     default 1609459200); the same seed deals the same cards\n"
           "  --strategy NAME    basic (basic strategy within the table's offers, default)\n"
           "                     or random (uniformly random legal presses)\n"
           "  --bet N            stake per round: a multiple of 10 from 10 to 500 (default 50)\n"
           "  --transcript FILE  write one JSON object per settled round to FILE\n"
           "  --assets DIR       the assets folder (default: the source tree's assets/)\n"
           "  --resource FOLDER  the resource folder inside it (default Resource1280x720)\n";
}

ParsedOptions ParseOptions(const std::vector<std::string>& args, const std::string& defaultAssets) {
    ParsedOptions result;
    result.options.assetsRoot = defaultAssets;
    SimOptions& o = result.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (name == "--help" || name == "-h") {
            result.status = ParsedOptions::Status::Help;
            return result;
        }
        const bool known = name == "--rounds" || name == "--seed" || name == "--strategy" || name == "--bet" ||
                           name == "--transcript" || name == "--assets" || name == "--resource";
        if (!known) return Fail("unknown option '" + name + "'");
        if (i + 1 >= args.size()) return Fail(name + ": a value is missing");
        const std::string& value = args[++i];
        int64_t number = 0;
        if (name == "--rounds") {
            if (!ParseInteger(value, number) || number < 1 || number > kMaxRounds)
                return Fail("--rounds: '" + value + "' is not a whole number from 1 to 100000000");
            o.rounds = static_cast<long>(number);
        } else if (name == "--seed") {
            if (!ParseInteger(value, number) || number < 0 || number > kMaxSeed)
                return Fail("--seed: '" + value + "' is not a whole number of seconds from 0 to 2000000000");
            o.seed = number;
        } else if (name == "--strategy") {
            if (value == "basic") {
                o.strategy = StrategyKind::Basic;
            } else if (value == "random") {
                o.strategy = StrategyKind::Random;
            } else {
                return Fail("--strategy: '" + value + "' is not one of basic, random");
            }
        } else if (name == "--bet") {
            if (!ParseInteger(value, number) || number < 10 || number > 500 || number % 10 != 0)
                return Fail("--bet: '" + value + "' is not a multiple of 10 from 10 to 500 (the chips are 10, 20, 50 and 100)");
            o.bet = static_cast<int>(number);
        } else if (name == "--transcript") {
            if (value.empty()) return Fail("--transcript: the file name is empty");
            o.transcriptPath = value;
        } else if (name == "--assets") {
            if (value.empty()) return Fail("--assets: the folder name is empty");
            o.assetsRoot = value;
        } else if (name == "--resource") {
            // A folder name inside the assets folder, never a path out of it.
            if (value.empty() || value.find('/') != std::string::npos || value == "." || value == "..")
                return Fail("--resource: '" + value + "' is not a folder name inside the assets folder");
            o.resourceFolder = value;
        }
    }
    return result;
}

}  // namespace sim
