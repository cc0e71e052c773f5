// Whole runs of the desktop host in an offscreen window: the game opens on the loading screen, a click on the main menu's play reaches the table, and a key and a click through the window both place a bet.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <set>
#include <string>

#include <SDL.h>
#include <unistd.h>
#include <SDL_image.h>

#include "QIMExtensions/QIMCommon/QIMTargetResolve.h"
#include "QIMExtensions/QIMCommon/TargetResourceUtil.h"
#include "engine/base/log.h"
#include "game/app/GameAppTesting.h"
#include "platform/desktop/DesktopLaunch.h"
#include "platform/desktop/DesktopRun.h"
#include "tests/platform/desktop_window/WindowPicture.h"

namespace {

// The loading screen shows for 100 frames (1.67 s), then the main menu: a click on its play button
// (design (640, 250), window (640, 470)) opens the table, which is on from here on.
constexpr double kOnTable = 2.0;
const std::string kPlayClick = "at 1.8 click 640 470";
// A time on the table, as a script writes it.
std::string onTable(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", kOnTable + seconds);
    return text;
}

using desktop_window_test::Picture;

class DesktopRun : public ::testing::Test {
protected:
    void SetUp() override {
        // ctest sets both; a hand-run test binary gets the same headless window and silent sound.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // The software renderer drawing straight into the window's surface, as the engine's own
        // picture tests draw: otherwise SDL presents an offscreen window through a GL texture and
        // loads (and unloads again) the system's GL driver, whose allocations the leak checker then
        // reports without a module to blame. Under X11 the game keeps its accelerated renderer.
        setenv("SDL_RENDER_DRIVER", "software", 0);
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
        // The process id in the name: other builds of this tree may run the same test at the same time.
        folder_ = std::filesystem::path(::testing::TempDir()) /
                  ("desktop_run_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                   "_" + std::to_string(getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        options_.assetsFolder = BJ_SOURCE_DIR "/assets";
        options_.clockStart = 1609459200.0;  // the shuffle and every timer replay exactly
        // Each run launches the game as a fresh process would.
        game_app::testing::resetGame();
    }
    void TearDown() override {
        if (!folder_.empty()) std::filesystem::remove_all(folder_);
        game_app::testing::resetGame();
    }
    std::string file(const std::string& name) const { return (folder_ / name).string(); }
    // Writes a script of timed window events, one line each, to `name` in the test's folder and
    // runs the game on it.
    desktop_host::RunResult runScript(const std::string& name, std::initializer_list<std::string> lines) {
        const std::string script = file(name);
        {
            std::ofstream out(script);
            for (const std::string& line : lines) out << line << "\n";
        }
        options_.scriptFile = script;
        return desktop_host::runDesktopGame(options_);
    }

    std::filesystem::path folder_;
    desktop_host::DesktopOptions options_;
};

TEST_F(DesktopRun, a_run_of_some_frames_draws_the_table_in_the_window) {
    options_.screenshotAfterSeconds = kOnTable + 0.5;
    options_.screenshotFile = file("table.png");
    const auto result = runScript("play.txt", {kPlayClick});
    ASSERT_EQ(result.exitCode, 0) << result.error;
    EXPECT_TRUE(result.screenshotSaved);
    EXPECT_EQ(result.frames, 150);  // 2.5 s of 1/60 s frames on the virtual clock

    Picture picture(file("table.png"));
    ASSERT_NE(picture.surface, nullptr) << IMG_GetError();
    ASSERT_EQ(picture.surface->w, 1280);
    ASSERT_EQ(picture.surface->h, 720);
    // Not an empty or one-colour window: the felt, the chips, the labels give many colours…
    std::set<Uint32> colours;
    for (int y = 0; y < 720; y += 4) {
        for (int x = 0; x < 1280; x += 4) {
            const SDL_Color c = picture.at(x, y);
            colours.insert(Uint32(c.r) << 16 | Uint32(c.g) << 8 | c.b);
        }
    }
    EXPECT_GT(colours.size(), 200u);
    // …the middle of the table is green cloth…
    const SDL_Color felt = picture.at(640, 450);
    EXPECT_GT(felt.g, felt.r + 30);
    EXPECT_GT(felt.g, felt.b + 30);
    // …and the design area fills the 16:9 window, so there are no black bars at the edges.
    const SDL_Color corner = picture.at(640, 2);
    EXPECT_GT(int(corner.r) + corner.g + corner.b, 30);
}

TEST_F(DesktopRun, the_frame_limit_ends_the_run) {
    options_.frameLimit = 5;
    const auto result = desktop_host::runDesktopGame(options_);
    EXPECT_EQ(result.exitCode, 0) << result.error;
    EXPECT_EQ(result.frames, 5);
    EXPECT_FALSE(result.screenshotSaved);
}

TEST_F(DesktopRun, enter_on_the_focused_chip_and_a_click_on_another_both_raise_the_bet) {
    // The table opens with the focus on the first chip (10). Enter presses it; then a click on the
    // 20 chip. The bet amount in the info panel reads 0, then 10, then 30.
    const auto result = runScript("bet.txt", {
        kPlayClick,
        "at " + onTable(0.5) + " screenshot " + file("bet0.png"),
        "at " + onTable(0.6) + " key Return",
        "at " + onTable(1.2) + " screenshot " + file("bet10.png"),
        "at " + onTable(1.3) + " click 951 630",
        "at " + onTable(2.0) + " screenshot " + file("bet30.png"),
        "at " + onTable(2.1) + " quit",
    });
    ASSERT_EQ(result.exitCode, 0) << result.error;

    Picture bet0(file("bet0.png")), bet10(file("bet10.png")), bet30(file("bet30.png"));
    ASSERT_NE(bet0.surface, nullptr);
    ASSERT_NE(bet10.surface, nullptr);
    ASSERT_NE(bet30.surface, nullptr);
    // The bet amount beside "BET" in the info panel.
    const int x = 140, y = 143, w = 120, h = 34;
    EXPECT_GT(bet0.differingPixels(bet10, x, y, w, h), 20u) << "Enter did not press the focused chip";
    EXPECT_GT(bet10.differingPixels(bet30, x, y, w, h), 20u) << "the click on the 20 chip did not bet";
    // The credits beside "CREDITS" went down as well.
    EXPECT_GT(bet0.differingPixels(bet30, 140, 106, 120, 34), 20u);
}

TEST_F(DesktopRun, after_a_resize_the_table_is_letterboxed_and_clicks_still_land_on_the_chips) {
    // 800x720 on the 1280x720 table: scale 0.625, the table 450 pixels high between bars of 135. The
    // 20 chip (design 951, 90) is then at window (594, 529); the bet amount at about (99, 234).
    const auto result = runScript("resize.txt", {
        kPlayClick,
        "at " + onTable(0.3) + " resize 800 720",
        "at " + onTable(0.6) + " screenshot " + file("before.png"),
        "at " + onTable(0.7) + " click 594 529",
        "at " + onTable(1.2) + " screenshot " + file("after.png"),
        "at " + onTable(1.3) + " quit",
    });
    ASSERT_EQ(result.exitCode, 0) << result.error;

    Picture before(file("before.png")), after(file("after.png"));
    ASSERT_NE(before.surface, nullptr);
    ASSERT_NE(after.surface, nullptr);
    ASSERT_EQ(before.surface->w, 800);
    ASSERT_EQ(before.surface->h, 720);
    const SDL_Color bar = before.at(400, 60), lowerBar = before.at(400, 660), cloth = before.at(400, 400);
    EXPECT_EQ(int(bar.r) + bar.g + bar.b, 0) << "no bar above the table";
    EXPECT_EQ(int(lowerBar.r) + lowerBar.g + lowerBar.b, 0) << "no bar below the table";
    EXPECT_GT(cloth.g, cloth.r + 30) << "no cloth in the middle";
    EXPECT_GT(before.differingPixels(after, 85, 222, 75, 24), 10u) << "the click did not reach the 20 chip";
}

TEST_F(DesktopRun, a_minimised_window_stands_still_and_the_table_takes_clicks_when_it_comes_back) {
    // While minimised no frame is drawn and game time stands still; back again, the pause popup is
    // over the table, and once it is continued (design (540, 452), window (540, 268)) the chips answer.
    const auto result = runScript("minimise.txt", {
        kPlayClick,
        "at " + onTable(0.5) + " screenshot " + file("before.png"),
        "at " + onTable(0.6) + " minimise",
        "at " + onTable(1.6) + " restore",
        "at " + onTable(2.8) + " click 540 268",
        "at " + onTable(3.2) + " click 951 630",
        "at " + onTable(3.8) + " screenshot " + file("after.png"),
        "at " + onTable(3.9) + " quit",
    });
    ASSERT_EQ(result.exitCode, 0) << result.error;
    Picture before(file("before.png")), after(file("after.png"));
    ASSERT_NE(before.surface, nullptr);
    ASSERT_NE(after.surface, nullptr);
    EXPECT_GT(before.differingPixels(after, 140, 143, 120, 34), 20u) << "the chip did not answer after the restore";
}

TEST_F(DesktopRun, an_unchanged_frame_is_neither_drawn_nor_presented_while_time_and_clicks_go_on) {
    // The shipped assets with the handset focus off, so no focused button pulses: once the menu
    // and then the table have come in, nothing on screen moves.
    const std::filesystem::path assets = folder_ / "assets";
    std::filesystem::copy(BJ_SOURCE_DIR "/assets", assets, std::filesystem::copy_options::recursive);
    for (const auto& entry : std::filesystem::directory_iterator(assets)) {
        const std::filesystem::path config = entry.path() / "01config.xml";
        if (!std::filesystem::exists(config)) continue;
        std::ifstream in(config);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        const std::string on = "<handset support=\"on\"/>";
        const size_t at = text.find(on);
        ASSERT_NE(at, std::string::npos) << config;
        text.replace(at, on.size(), "<handset support=\"off\"/>");
        std::ofstream(config) << text;
    }
    options_.assetsFolder = assets.string();
    const auto result = runScript("idle.txt", {
        kPlayClick,
        "at " + onTable(3.0) + " screenshot " + file("idle.png"),
        "at " + onTable(3.1) + " click 951 630",
        "at " + onTable(3.8) + " screenshot " + file("bet.png"),
        "at " + onTable(4.0) + " quit",
    });
    ASSERT_EQ(result.exitCode, 0) << result.error;
    // Every frame still steps time: 6 s of 1/60 s frames on the virtual clock, and the frame at 6 s
    // that takes the quit.
    EXPECT_EQ(result.frames, 361);
    // The loading screen and the two screens' entrances move; the idle stretches do not.
    EXPECT_LT(result.presentedFrames, result.frames / 2) << "idle frames were drawn again: " << result.presentedFrames;
    EXPECT_GT(result.presentedFrames, 10);
    // The click during the idle time still reached the 20 chip, and the screenshot after it shows it.
    Picture idle(file("idle.png")), bet(file("bet.png"));
    ASSERT_NE(idle.surface, nullptr);
    ASSERT_NE(bet.surface, nullptr);
    EXPECT_GT(idle.differingPixels(bet, 140, 143, 120, 34), 20u) << "the click while idle did not bet";
    const SDL_Color felt = idle.at(640, 450);
    EXPECT_GT(felt.g, felt.r + 30) << "the idle screenshot is not the table";
}

TEST_F(DesktopRun, an_assets_folder_without_resource_folders_is_logged_and_the_window_still_runs) {
    // The choice is made once per process; forget any made by an earlier run in this process.
    QIMTargetResolve::discardShared();
    TargetResourceUtil::discardShared();
    engine::LogCapture log;
    options_.assetsFolder = folder_.string();  // an empty folder
    options_.frameLimit = 3;
    const auto result = desktop_host::runDesktopGame(options_);
    EXPECT_EQ(result.exitCode, 0) << result.error;
    EXPECT_EQ(result.frames, 3);
    EXPECT_TRUE(log.contains("No Resource folder under " + folder_.string())) << log.dump();
    QIMTargetResolve::discardShared();
    TargetResourceUtil::discardShared();
}

TEST_F(DesktopRun, an_assets_option_that_is_no_folder_stops_the_run_with_the_reason) {
    options_.assetsFolder = (folder_ / "missing").string();
    const auto result = desktop_host::runDesktopGame(options_);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.frames, 0);
    EXPECT_NE(result.error.find("not a folder"), std::string::npos) << result.error;
}

TEST_F(DesktopRun, a_script_that_cannot_be_opened_stops_the_run_before_the_window_with_exit_code_2) {
    options_.scriptFile = file("missing.txt");
    const auto result = desktop_host::runDesktopGame(options_);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.frames, 0);
    EXPECT_NE(result.error.find("--script " + file("missing.txt") + ": cannot be opened"), std::string::npos)
        << result.error;
}

}  // namespace
