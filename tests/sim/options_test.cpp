// The command line: every option read, every mistake refused with a message naming the option, and the program's exit codes.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tools/blackjack-sim/SimOptions.h"

namespace {

using sim::ParsedOptions;

// Gives every option a value other than its default where the default is checked below, so an
// option that was read but not stored would show. The second argument of ParseOptions is the
// assets folder used when --assets is absent.
TEST(SimOptions, reads_every_option) {
    const ParsedOptions p = sim::ParseOptions({"--rounds", "25", "--seed", "1234", "--strategy", "random", "--bet", "120",
                                               "--transcript", "t.jsonl", "--assets", "/a", "--resource", "Resource1024x768"},
                                              "/default");
    ASSERT_EQ(p.status, ParsedOptions::Status::Run) << p.error;
    EXPECT_EQ(p.options.rounds, 25);
    EXPECT_EQ(p.options.seed, 1234);
    EXPECT_EQ(p.options.strategy, sim::StrategyKind::Random);
    EXPECT_EQ(p.options.bet, 120);
    EXPECT_EQ(p.options.transcriptPath, "t.jsonl");
    EXPECT_EQ(p.options.assetsRoot, "/a");
    EXPECT_EQ(p.options.resourceFolder, "Resource1024x768");

    // With no arguments the passed folder must come through as the assets root.
    const ParsedOptions defaults = sim::ParseOptions({}, "/default");
    EXPECT_EQ(defaults.options.assetsRoot, "/default");
    EXPECT_EQ(defaults.options.strategy, sim::StrategyKind::Basic);
    EXPECT_EQ(defaults.options.seed, sim::kDefaultSeed);
    EXPECT_EQ(sim::ParseOptions({"--help"}, "").status, ParsedOptions::Status::Help);
}

// "010" must give 10; read as octal it would give 8. The test also covers the --bet=20 form, with
// the value joined by an equals sign.
TEST(SimOptions, a_repeated_option_takes_its_last_value_and_leading_zeros_are_decimal) {
    const ParsedOptions p = sim::ParseOptions({"--rounds", "5", "--rounds", "010", "--bet=20"}, "");
    ASSERT_EQ(p.status, ParsedOptions::Status::Run) << p.error;
    EXPECT_EQ(p.options.rounds, 10);
    EXPECT_EQ(p.options.bet, 20);
}

// Every message is the command-line library's, naming the option and the value (or the argument
// it did not expect).
TEST(SimOptions, refuses_each_mistake_with_a_message_naming_the_option_and_the_value) {
    struct Case {
        std::vector<std::string> args;
        std::vector<const char*> named;  // each must be in the message
    };
    // Several values sit just past a limit, such as 100000001 rounds, while 99999999999999999999
    // does not even fit 64 bits. The bet 510 is a multiple of 10, so the multiple rule that
    // refuses 25 can't be what refuses it.
    const std::vector<Case> cases = {
        {{"--rounds"}, {"--rounds", "missing"}},
        {{"--rounds", "0"}, {"--rounds", "0 not in range 1 to 100000000"}},
        {{"--rounds", "-5"}, {"--rounds", "-5"}},
        {{"--rounds", "12x"}, {"--rounds", "12x"}},
        {{"--rounds", " 12"}, {"--rounds", " 12"}},
        {{"--rounds", "0x10"}, {"--rounds", "0x10"}},
        {{"--rounds", "100000001"}, {"--rounds", "100000001"}},
        {{"--rounds", "99999999999999999999"}, {"--rounds", "99999999999999999999"}},
        {{"--seed", "-1"}, {"--seed", "-1"}},
        {{"--seed", "2000000001"}, {"--seed", "2000000001"}},
        {{"--seed", "1.5"}, {"--seed", "1.5"}},
        {{"--strategy", "optimal"}, {"--strategy", "optimal", "basic", "random"}},
        {{"--bet", "25"}, {"--bet", "25 is not a multiple of 10"}},
        {{"--bet", "0"}, {"--bet", "0"}},
        {{"--bet", "510"}, {"--bet", "510"}},
        {{"--transcript", ""}, {"--transcript", "empty"}},
        {{"--assets", ""}, {"--assets", "empty"}},
        {{"--resource", "../etc"}, {"--resource", "../etc"}},
        {{"--resource", ".."}, {"--resource", ".."}},
        {{"--fast"}, {"--fast", "not expected"}},
        {{"10"}, {"10", "not expected"}},
        {{"--rounds", "5", "--bet"}, {"--bet", "missing"}},
    };
    // The checks are EXPECT, so one failing case doesn't hide the others, and each failure prints
    // the arguments that led to it.
    for (const Case& c : cases) {
        const ParsedOptions p = sim::ParseOptions(c.args, "");
        EXPECT_EQ(p.status, ParsedOptions::Status::Error) << ::testing::PrintToString(c.args);
        for (const char* part : c.named) {
            EXPECT_NE(p.error.find(part), std::string::npos)
                << ::testing::PrintToString(c.args) << " gave \"" << p.error << "\", which lacks \"" << part << "\"";
        }
    }
}

// The defaults are written out as text here, not taken from the program's constants, so a changed
// default fails until this list is changed too. The made-up folder shows that the help prints the
// path it is given.
TEST(SimOptions, the_help_names_every_option_with_its_default) {
    const std::string help = sim::UsageText("/the/assets");
    for (const char* part : {"--rounds", "--seed", "--strategy", "--bet", "--transcript", "--assets", "--resource",
                             "1000", "1609459200", "/the/assets", "Resource1280x720"}) {
        EXPECT_NE(help.find(part), std::string::npos) << part << " missing from:\n" << help;
    }
}

// Runs the program itself; returns its exit code and fills what it printed.
int RunProgram(const std::string& args, std::string& out, std::string& err) {
    // The program is looked for under the build folder, so it has to be built before these tests
    // run.
    const std::string dir = BJ_BINARY_DIR;
    // CTest runs each test as its own process, side by side: the files carry the process id.
    const std::string tag = std::to_string(getpid());
    const std::string outPath = dir + "/sim_options_test." + tag + ".out", errPath = dir + "/sim_options_test." + tag + ".err";
    // The whole string goes through the shell, which splits args at spaces and carries out the
    // redirections. Standard output and standard error go to separate files so that tests can
    // check each alone.
    const std::string command = dir + "/tools/blackjack-sim/blackjack-sim " + args + " >" + outPath + " 2>" + errPath;
    const int status = std::system(command.c_str());
    // A file that can't be opened reads as an empty string.
    auto slurp = [](const std::string& path) {
        std::ifstream f(path);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    };
    out = slurp(outPath);
    err = slurp(errPath);
    std::remove(outPath.c_str());
    std::remove(errPath.c_str());
    // std::system returns a wait status, not the exit code, so the code has to be taken out of it.
    // A command that did not exit normally gives -1, which matches none of the codes the tests
    // expect.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// RunProgram overwrites out and err on each call, so the last check on out speaks for the --bett
// run alone: the message belongs on standard error and nothing on standard output.
TEST(BlackjackSimProgram, a_mistake_exits_with_code_2_and_says_what_was_wrong) {
    std::string out, err;
    EXPECT_EQ(RunProgram("--bet 25", out, err), 2);
    EXPECT_NE(err.find("blackjack-sim: --bet: Value 25 is not a multiple of 10"), std::string::npos) << err;
    EXPECT_NE(err.find("Usage:"), std::string::npos) << err;
    EXPECT_EQ(RunProgram("--bett 20", out, err), 2);
    EXPECT_NE(err.find("--bett"), std::string::npos) << err;
    EXPECT_EQ(out, "");
}

TEST(BlackjackSimProgram, help_exits_with_0) {
    std::string out, err;
    EXPECT_EQ(RunProgram("--help", out, err), 0);
    EXPECT_NE(out.find("--strategy"), std::string::npos);
}

// The command line itself is valid here, so the code is 1, not the 2 of a mistaken option.
TEST(BlackjackSimProgram, a_transcript_that_cannot_be_created_exits_with_code_1_naming_the_file) {
    std::string out, err;
    EXPECT_EQ(RunProgram("--rounds 3 --transcript /nonexistent-folder/t.jsonl", out, err), 1);
    EXPECT_NE(err.find("/nonexistent-folder/t.jsonl"), std::string::npos) << err;
}

// As with the transcript, a well-formed option whose folder doesn't exist gives 1.
TEST(BlackjackSimProgram, missing_assets_exit_with_code_1) {
    std::string out, err;
    EXPECT_EQ(RunProgram("--rounds 3 --assets /nonexistent-folder", out, err), 1);
    EXPECT_NE(err.find("could not be built"), std::string::npos) << err;
}

TEST(BlackjackSimProgram, plays_the_rounds_and_prints_the_summary) {
    // The process id keeps this file apart from those of tests running at the same time.
    const std::string transcript = std::string(BJ_BINARY_DIR) + "/sim_options_test." + std::to_string(getpid()) + ".jsonl";
    std::string out, err;
    // Stops the test on failure, since the summary and transcript checks below would have nothing
    // to work on.
    ASSERT_EQ(RunProgram("--rounds 5 --bet 20 --transcript " + transcript, out, err), 0) << err;
    EXPECT_NE(out.find("rounds: 5\n"), std::string::npos) << out;
    EXPECT_NE(out.find("return per unit staked:"), std::string::npos) << out;
    std::ifstream f(transcript);
    int lines = 0;
    for (std::string line; std::getline(f, line);) {
        ++lines;
        // The comma after 20 matters: without it a bet of 200 would match as well.
        EXPECT_NE(line.find("\"bet\":20,"), std::string::npos) << line;
    }
    // One line is expected for each of the five rounds.
    EXPECT_EQ(lines, 5);
    std::remove(transcript.c_str());
}

}  // namespace
