// The desktop host's command line: every option read, and bad command lines refused with a reason.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/desktop/DesktopOptions.h"

namespace {

// Checks the command line at two levels. Most tests give an argument list to parse(), which puts a
// program name in front, as in a real argument vector, and calls the parser in the test's own
// process. A refused line is reported as text in the result's error, so tests of good lines check
// that it is empty before they read the options. The last tests use runProgram() to start the
// built game through the shell, which also covers the exit code and which output stream a message
// goes to.
desktop_host::ParsedOptions parse(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "blackjack");
    return desktop_host::parseDesktopOptions(arguments);
}

TEST(DesktopOptions, no_arguments_give_the_defaults) {
    const auto parsed = parse({});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.windowWidth, 1280);
    EXPECT_EQ(parsed.options.windowHeight, 720);
    EXPECT_TRUE(parsed.options.assetsFolder.empty());
    // The clock start, screenshot time and frame limit are tested for being set at all and are
    // dereferenced for their value in the next test, so "not given" stays distinct from a given
    // number.
    EXPECT_FALSE(parsed.options.clockStart);
    EXPECT_FALSE(parsed.options.screenshotAfterSeconds);
    EXPECT_FALSE(parsed.options.frameLimit);
    EXPECT_TRUE(parsed.options.scriptFile.empty());
    EXPECT_FALSE(parsed.options.showHelp);
    EXPECT_EQ(parsed.options.language, "");
    EXPECT_FALSE(parsed.options.fullscreen);
    EXPECT_EQ(parsed.options.configFile, "");
}

TEST(DesktopOptions, every_option_is_read) {
    // --screenshot-after takes two values in a row: 2.5 becomes the time and shot.png the file.
    const auto parsed = parse({"--assets", "/opt/game/assets", "--size", "1024x768", "--seed", "1609459200",
                               "--screenshot-after", "2.5", "shot.png", "--frames", "300", "--script", "round.txt", "--lang", "fr",
                               "--fullscreen", "--config", "/tmp/BlackjackConfig.xml"});
    ASSERT_EQ(parsed.error, "");
    const auto& o = parsed.options;
    EXPECT_EQ(o.assetsFolder, "/opt/game/assets");
    EXPECT_EQ(o.windowWidth, 1024);
    EXPECT_EQ(o.windowHeight, 768);
    // A fatal check, because the next line dereferences the value and must not run when it is
    // unset.
    ASSERT_TRUE(o.clockStart);
    EXPECT_DOUBLE_EQ(*o.clockStart, 1609459200.0);
    ASSERT_TRUE(o.screenshotAfterSeconds);
    EXPECT_DOUBLE_EQ(*o.screenshotAfterSeconds, 2.5);
    EXPECT_EQ(o.screenshotFile, "shot.png");
    ASSERT_TRUE(o.frameLimit);
    EXPECT_EQ(*o.frameLimit, 300);
    EXPECT_EQ(o.scriptFile, "round.txt");
    // Given as "fr", stored in upper case: the language is matched without regard to case and
    // normalised.
    EXPECT_EQ(o.language, "FR");
    EXPECT_TRUE(o.fullscreen);
    EXPECT_EQ(o.configFile, "/tmp/BlackjackConfig.xml");
    EXPECT_TRUE(parse({"--help"}).options.showHelp);
    // A capital X separates width and height as well as a small one.
    EXPECT_EQ(parse({"--size", "800X600"}).options.windowWidth, 800);
}

TEST(DesktopOptions, a_repeated_option_takes_its_last_value_and_an_equals_sign_joins_a_value) {
    // Both spellings of --size are mixed on purpose: the later 1024x768 must replace width and
    // height together. Read as octal, "010" would be 8.
    const auto parsed = parse({"--size", "800x600", "--size=1024x768", "--frames", "010"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.windowWidth, 1024);
    EXPECT_EQ(parsed.options.windowHeight, 768);
    ASSERT_TRUE(parsed.options.frameLimit);
    EXPECT_EQ(*parsed.options.frameLimit, 10);  // decimal, not octal
}

// Every message is the command-line library's, naming the option and the value (or the argument it
// did not expect).
TEST(DesktopOptions, bad_command_lines_are_refused_with_the_option_and_the_value_named) {
    // Each row holds the arguments and then the fragments that must all occur in the error, so the
    // rest of the wording is free to change. The number rows cover more than bad digits: "nan" and
    // "inf" are valid text for a floating-point number and still have to be refused, 99999 is over
    // the accepted width, and the twenty-digit frame count does not fit in 64 bits.
    const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> cases = {
        {{"--windowed"}, {"--windowed", "not expected"}},
        {{"--lang"}, {"--lang", "missing"}},
        {{"--lang", "PT"}, {"--lang", "PT is not one of the game's languages"}},
        {{"--lang", "english"}, {"--lang", "english"}},
        {{"--config"}, {"--config", "missing"}},
        {{"--config", ""}, {"--config", "empty"}},
        {{"window"}, {"window", "not expected"}},
        {{"--size"}, {"--size", "missing"}},
        {{"--size", "1280"}, {"--size", "1280 is not WIDTHxHEIGHT"}},
        {{"--size", "1280x"}, {"--size", "1280x"}},
        {{"--size", "0x720"}, {"--size", "0x720"}},
        {{"--size", "99999x720"}, {"--size", "99999x720"}},
        {{"--size", "-1280x720"}, {"--size", "-1280x720"}},
        {{"--size", "12a0x720"}, {"--size", "12a0x720"}},
        {{"--seed"}, {"--seed", "missing"}},
        {{"--seed", "soon"}, {"--seed", "soon"}},
        {{"--seed", "-5"}, {"--seed", "-5"}},
        {{"--seed", "nan"}, {"--seed", "nan"}},
        {{"--screenshot-after", "2"}, {"--screenshot-after", "SECONDS FILE"}},
        {{"--screenshot-after", "x", "a.png"}, {"--screenshot-after", "x is not a number of seconds"}},
        {{"--screenshot-after", "inf", "a.png"}, {"--screenshot-after", "inf"}},
        {{"--screenshot-after", "2", ""}, {"--screenshot-after", "empty"}},
        {{"--frames", "0"}, {"--frames", "0"}},
        {{"--frames", "3.5"}, {"--frames", "3.5"}},
        {{"--frames", "99999999999999999999"}, {"--frames", "99999999999999999999"}},
        {{"--assets"}, {"--assets", "missing"}},
        {{"--assets", ""}, {"--assets", "empty"}},
        {{"--script"}, {"--script", "missing"}},
    };
    for (const auto& [arguments, expected] : cases) {
        const auto parsed = parse(arguments);
        // Not fatal, so one accepted line does not hide the results of the rows after it.
        EXPECT_FALSE(parsed.error.empty()) << "arguments " << ::testing::PrintToString(arguments) << " were taken";
        for (const std::string& part : expected) {
            EXPECT_NE(parsed.error.find(part), std::string::npos)
                << "arguments " << ::testing::PrintToString(arguments) << " gave \"" << parsed.error << "\", without \""
                << part << "\"";
        }
    }
}

TEST(DesktopOptions, the_help_names_every_option_and_gives_the_script_format) {
    const std::string usage = desktop_host::desktopUsage("blackjack");
    // Besides the options, the list has the default window size and pieces of the script examples,
    // so rewording those examples in the help breaks this test.
    for (const char* part : {"--assets", "--size", "--seed", "--screenshot-after", "--frames", "--script", "--lang", "--fullscreen",
                             "--config", "1280x720",
                             "at 1.5 click", "key Return", "pad a", "screenshot", "resize", "minimise", "restore",
                             "quit"}) {
        EXPECT_NE(usage.find(part), std::string::npos) << part << " missing from:\n" << usage;
    }
}

// Runs the game program itself; returns its exit code and fills what it printed.
int runProgram(const std::string& arguments, std::string& out, std::string& err) {
    // The process id keeps test programs running at the same time in one build folder from
    // overwriting each other's output. Calls within one process reuse the names, which works
    // because each call removes its files before it returns.
    const std::string tag = std::to_string(getpid());
    const std::string outPath = std::string(BJ_BINARY_DIR) + "/desktop_options_test." + tag + ".out";
    const std::string errPath = std::string(BJ_BINARY_DIR) + "/desktop_options_test." + tag + ".err";
    // The shell splits this string at spaces, so "--size 12" reaches the program as two arguments.
    const std::string command = std::string(BJ_BINARY_DIR) + "/platform/desktop/blackjack " + arguments + " >" +
                                outPath + " 2>" + errPath;
    // Waits for the program to end, so both files are complete when they are read.
    const int status = std::system(command.c_str());
    // A file that cannot be opened gives an empty string.
    auto slurp = [](const std::string& path) {
        std::ifstream file(path);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    };
    out = slurp(outPath);
    err = slurp(errPath);
    std::remove(outPath.c_str());
    std::remove(errPath.c_str());
    // The status is an encoded wait status, not the exit code: on Linux, exit code 2 arrives as
    // 512. Real exit codes are 0 to 255, so -1 can only mean that there was no normal exit.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(DesktopProgram, a_bad_option_or_a_script_that_cannot_be_opened_stops_with_exit_code_2_and_the_reason) {
    std::string out, err;
    // 12 has no "x" and no height. The reason and the usage text are both expected on the error
    // stream.
    EXPECT_EQ(runProgram("--size 12", out, err), 2);
    EXPECT_NE(err.find("--size: Value 12 is not WIDTHxHEIGHT"), std::string::npos) << err;
    EXPECT_NE(err.find("Usage:"), std::string::npos) << err;

    // Mended: an unreadable script used to be logged once, and the game then ran for ever.
    EXPECT_EQ(runProgram("--script /nonexistent-folder/round.txt --frames 1000000", out, err), 2);
    EXPECT_NE(err.find("--script /nonexistent-folder/round.txt: cannot be opened"), std::string::npos) << err;
    // A named configuration file that cannot be opened also stops the program; it does not fall
    // back to defaults. The frame limit gives the run an end should it start after all, since
    // runProgram() has no timeout.
    EXPECT_EQ(runProgram("--config /nonexistent-folder/BlackjackConfig.xml --frames 1000000", out, err), 2);
    EXPECT_NE(err.find("--config /nonexistent-folder/BlackjackConfig.xml: cannot be opened"), std::string::npos) << err;
}

TEST(DesktopProgram, help_exits_with_0_and_prints_the_options) {
    std::string out, err;
    // Help that was asked for is a success and goes to standard output, unlike the usage text
    // after a bad option.
    EXPECT_EQ(runProgram("--help", out, err), 0);
    EXPECT_NE(out.find("--screenshot-after"), std::string::npos) << out;
    EXPECT_NE(out.find("at 9 quit"), std::string::npos) << out;
}

}  // namespace
