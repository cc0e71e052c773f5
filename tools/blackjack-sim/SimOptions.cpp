// Reads and checks the simulator's command line with CLI11: the options are declared once, and the help and every message about a bad value come from those declarations.
#include "tools/blackjack-sim/SimOptions.h"

#include <CLI/CLI.hpp>

#include <algorithm>

namespace sim {
namespace {

// A whole decimal number and nothing else: no spaces, no sign but a leading minus, no "0x" or
// leading-zero octal (which the library's own conversion would take). Leading zeros are dropped so
// "010" means ten.
const CLI::Validator kWholeNumber(
    [](std::string& text) -> std::string {
        const size_t digitsFrom = !text.empty() && text[0] == '-' ? 1 : 0;
        const bool digits = text.size() > digitsFrom && text.size() <= 18 &&
                            std::all_of(text.begin() + static_cast<long>(digitsFrom), text.end(),
                                        [](char c) { return c >= '0' && c <= '9'; });
        if (!digits) return "Value " + text + " is not a whole decimal number";
        const size_t firstNonZero = text.find_first_not_of('0', digitsFrom);
        text.erase(digitsFrom, (firstNonZero == std::string::npos ? text.size() - 1 : firstNonZero) - digitsFrom);
        if (text == "-0") text = "0";
        return {};
    },
    "", "WHOLE NUMBER");

// The chips are 10, 20, 50 and 100, so a stake is made of tens.
const CLI::Validator kMultipleOfTen(
    [](std::string& text) -> std::string {
        return std::stol(text) % 10 == 0 ? std::string() : "Value " + text + " is not a multiple of 10";
    },
    "multiple of 10", "MULTIPLE OF 10");

const CLI::Validator kNotEmpty(
    [](std::string& text) -> std::string { return text.empty() ? "Value is empty" : std::string(); }, "",
    "NOT EMPTY");

// A folder name inside the assets folder, never a path out of it.
const CLI::Validator kFolderName(
    [](std::string& text) -> std::string {
        if (text.empty() || text.find('/') != std::string::npos || text == "." || text == "..")
            return "Value " + text + " is not a folder name inside the assets folder";
        return {};
    },
    "", "FOLDER NAME");

// Declares every option on `app`, bound to `options` (whose values are the defaults).
void declareOptions(CLI::App& app, SimOptions& options, std::string& strategy) {
    app.description(
        "Plays rounds of the real table headless, pressing its buttons as a player would, and prints the\n"
        "measured return. Exit codes: 0 done, 1 the run could not go on, 2 a mistake on the command line.");
    // A repeated option takes its last value, as a command line built up in a script expects.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_option("--rounds", options.rounds, "rounds to play")
        ->type_name("N")
        ->transform(kWholeNumber)
        ->check(CLI::Range(1L, kMaxRounds))
        ->capture_default_str();
    app.add_option("--seed", options.seed,
                   "start of the virtual clock in seconds; the same seed deals the same cards")
        ->type_name("S")
        ->transform(kWholeNumber)
        ->check(CLI::Range(int64_t{0}, kMaxSeed))
        ->capture_default_str();
    app.add_option("--strategy", strategy,
                   "basic (basic strategy within the table's offers) or random (uniformly random legal presses)")
        ->type_name("NAME")
        ->check(CLI::IsMember({"basic", "random"}))
        ->capture_default_str();
    app.add_option("--bet", options.bet, "stake per round (the chips are 10, 20, 50 and 100)")
        ->type_name("N")
        ->transform(kWholeNumber)
        ->check(CLI::Range(10, 500))
        ->check(kMultipleOfTen)
        ->capture_default_str();
    app.add_option("--transcript", options.transcriptPath, "write one JSON object per settled round to FILE")
        ->type_name("FILE")
        ->check(kNotEmpty);
    app.add_option("--assets", options.assetsRoot, "the assets folder holding the Resource folders")
        ->type_name("DIR")
        ->check(kNotEmpty)
        ->capture_default_str();
    app.add_option("--resource", options.resourceFolder, "the resource folder inside the assets folder")
        ->type_name("FOLDER")
        ->check(kFolderName)
        ->capture_default_str();
}

}  // namespace

const char* StrategyName(StrategyKind kind) { return kind == StrategyKind::Basic ? "basic" : "random"; }

std::string UsageText(const std::string& defaultAssets) {
    CLI::App app{"", "blackjack-sim"};
    SimOptions options;
    options.assetsRoot = defaultAssets;
    std::string strategy = StrategyName(options.strategy);
    declareOptions(app, options, strategy);
    return app.help();
}

ParsedOptions ParseOptions(const std::vector<std::string>& args, const std::string& defaultAssets) {
    ParsedOptions result;
    result.options.assetsRoot = defaultAssets;
    std::string strategy = StrategyName(result.options.strategy);
    CLI::App app{"", "blackjack-sim"};
    declareOptions(app, result.options, strategy);
    // The library reads the arguments from the back of the list.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        result.status = ParsedOptions::Status::Help;
        return result;
    } catch (const CLI::ParseError& error) {
        result.status = ParsedOptions::Status::Error;
        result.error = error.what();
        return result;
    }
    result.options.strategy = strategy == "random" ? StrategyKind::Random : StrategyKind::Basic;
    return result;
}

}  // namespace sim
