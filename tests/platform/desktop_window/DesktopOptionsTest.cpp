// The desktop host's command line: every option read, and bad command lines refused with a reason.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/desktop/DesktopOptions.h"

namespace {

desktop_host::ParsedOptions parse(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "blackjack");
    return desktop_host::parseDesktopOptions(arguments);
}

TEST(DesktopOptions, noArgumentsGiveTheDefaults) {
    const auto parsed = parse({});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.windowWidth, 1280);
    EXPECT_EQ(parsed.options.windowHeight, 720);
    EXPECT_TRUE(parsed.options.assetsFolder.empty());
    EXPECT_FALSE(parsed.options.clockStart);
    EXPECT_FALSE(parsed.options.screenshotAfterSeconds);
    EXPECT_FALSE(parsed.options.frameLimit);
    EXPECT_TRUE(parsed.options.scriptFile.empty());
    EXPECT_FALSE(parsed.options.showHelp);
    EXPECT_EQ(parsed.options.language, "");
    EXPECT_FALSE(parsed.options.fullscreen);
    EXPECT_EQ(parsed.options.configFile, "");
}

TEST(DesktopOptions, everyOptionIsRead) {
    const auto parsed = parse({"--assets", "/opt/game/assets", "--size", "1024x768", "--seed", "1609459200",
                               "--screenshot-after", "2.5", "shot.png", "--frames", "300", "--script", "round.txt", "--lang", "fr",
                               "--fullscreen", "--config", "/tmp/BlackjackConfig.xml"});
    ASSERT_EQ(parsed.error, "");
    const auto& o = parsed.options;
    EXPECT_EQ(o.assetsFolder, "/opt/game/assets");
    EXPECT_EQ(o.windowWidth, 1024);
    EXPECT_EQ(o.windowHeight, 768);
    ASSERT_TRUE(o.clockStart);
    EXPECT_DOUBLE_EQ(*o.clockStart, 1609459200.0);
    ASSERT_TRUE(o.screenshotAfterSeconds);
    EXPECT_DOUBLE_EQ(*o.screenshotAfterSeconds, 2.5);
    EXPECT_EQ(o.screenshotFile, "shot.png");
    ASSERT_TRUE(o.frameLimit);
    EXPECT_EQ(*o.frameLimit, 300);
    EXPECT_EQ(o.scriptFile, "round.txt");
    EXPECT_EQ(o.language, "FR");
    EXPECT_TRUE(o.fullscreen);
    EXPECT_EQ(o.configFile, "/tmp/BlackjackConfig.xml");
    EXPECT_TRUE(parse({"--help"}).options.showHelp);
    EXPECT_EQ(parse({"--size", "800X600"}).options.windowWidth, 800);
}

TEST(DesktopOptions, badCommandLinesAreRefusedWithTheOptionNamed) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--windowed"}, "unknown option --windowed"},
        {{"--lang"}, "--lang"},
        {{"--lang", "PT"}, "--lang PT"},
        {{"--lang", "english"}, "--lang english"},
        {{"--config"}, "--config"},
        {{"--config", ""}, "--config"},
        {{"--size"}, "--size"},
        {{"--size", "1280"}, "--size 1280"},
        {{"--size", "1280x"}, "--size 1280x"},
        {{"--size", "0x720"}, "--size 0x720"},
        {{"--size", "99999x720"}, "--size 99999x720"},
        {{"--size", "-1280x720"}, "--size -1280x720"},
        {{"--size", "12a0x720"}, "--size 12a0x720"},
        {{"--seed"}, "--seed"},
        {{"--seed", "soon"}, "--seed soon"},
        {{"--seed", "-5"}, "--seed -5"},
        {{"--seed", "nan"}, "--seed nan"},
        {{"--screenshot-after", "2"}, "--screenshot-after needs SECONDS and FILE"},
        {{"--screenshot-after", "x", "a.png"}, "--screenshot-after x"},
        {{"--screenshot-after", "inf", "a.png"}, "--screenshot-after inf"},
        {{"--frames", "0"}, "--frames 0"},
        {{"--frames", "3.5"}, "--frames 3.5"},
        {{"--frames", "99999999999999999999"}, "--frames 99999999999999999999"},
        {{"--assets"}, "--assets"},
        {{"--assets", ""}, "--assets"},
        {{"--script"}, "--script"},
    };
    for (const auto& [arguments, expected] : cases) {
        const auto parsed = parse(arguments);
        EXPECT_NE(parsed.error.find(expected), std::string::npos)
            << "arguments " << ::testing::PrintToString(arguments) << " gave \"" << parsed.error << "\"";
    }
}

TEST(DesktopOptions, theUsageNamesEveryOption) {
    const std::string usage = desktop_host::desktopUsage("blackjack");
    for (const char* option : {"--assets", "--size", "--seed", "--screenshot-after", "--frames", "--script", "--lang",
                               "--fullscreen", "--config"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
}

}  // namespace
