// Input scripts: steps read in time order, clicks and keys held for a moment, bad lines skipped with the line named.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "engine/base/log.h"
#include "platform/desktop/DesktopScript.h"

namespace {

using Kind = desktop_host::ScriptStep::Kind;

TEST(DesktopScript, steps_come_out_in_time_order_as_game_time_passes) {
    const auto script = desktop_host::InputScript::parse(
        "# a short round\n"
        "at 2 key Keypad Enter  \n"
        "at 1 click 831 630\r\n"
        "\n"
        "   at 1 screenshot chip.png\n"
        "at 3 pad a\n"
        "at 4 press 10 20\n"
        "at 4.05 move 30 20\n"
        "at 4.1 release 50 20\n"
        "at 9 quit\n",
        "round.txt");
    EXPECT_EQ(script.badLines(), 0);
    desktop_host::InputScript s = script;
    EXPECT_TRUE(s.takeDue(0.5).empty());

    auto due = s.takeDue(1.0);
    ASSERT_EQ(due.size(), 2u);  // the click's press, then the screenshot of the same moment (file order)
    EXPECT_EQ(due[0].kind, Kind::MouseDown);
    EXPECT_EQ(due[0].x, 831);
    EXPECT_EQ(due[0].y, 630);
    EXPECT_EQ(due[1].kind, Kind::Screenshot);
    EXPECT_EQ(due[1].file, "chip.png");

    due = s.takeDue(1.1);  // the click lets go 0.1 s later
    ASSERT_EQ(due.size(), 1u);
    EXPECT_EQ(due[0].kind, Kind::MouseUp);
    EXPECT_EQ(due[0].x, 831);

    due = s.takeDue(2.2);
    ASSERT_EQ(due.size(), 2u);
    EXPECT_EQ(due[0].kind, Kind::KeyDown);
    EXPECT_EQ(due[0].key, SDLK_KP_ENTER);
    EXPECT_EQ(due[1].kind, Kind::KeyUp);

    due = s.takeDue(3.1);
    ASSERT_EQ(due.size(), 2u);
    EXPECT_EQ(due[0].kind, Kind::PadDown);
    EXPECT_EQ(due[0].button, SDL_CONTROLLER_BUTTON_A);

    due = s.takeDue(4.1);
    ASSERT_EQ(due.size(), 3u);
    EXPECT_EQ(due[0].kind, Kind::MouseDown);
    EXPECT_EQ(due[1].kind, Kind::MouseMove);
    EXPECT_EQ(due[2].kind, Kind::MouseUp);
    EXPECT_EQ(due[2].x, 50);

    EXPECT_FALSE(s.finished());
    due = s.takeDue(100);
    ASSERT_EQ(due.size(), 1u);
    EXPECT_EQ(due[0].kind, Kind::Quit);
    EXPECT_TRUE(s.finished());
    EXPECT_TRUE(s.takeDue(200).empty());
}

TEST(DesktopScript, bad_lines_are_skipped_with_file_and_line_named) {
    engine::LogCapture log;
    const auto script = desktop_host::InputScript::parse(
        "at 1 click 10 20\n"       // 1 good
        "click 10 20\n"            // 2 no time
        "at soon click 10 20\n"    // 3 time not a number
        "at -1 click 10 20\n"      // 4 negative time
        "at 1 click 10\n"          // 5 one coordinate
        "at 1 click -5 20\n"       // 6 off the window
        "at 1 key NoSuchKey\n"     // 7
        "at 1 pad jump\n"          // 8
        "at 1 screenshot\n"        // 9 no file
        "at 1 dance\n"             // 10
        "at 1 quit now\n"          // 11 extra text
        "at 2 key Escape\n"        // 12 good
        "at 1 resize 10 10\n"      // 13 too small a window
        "at 3 resize 800 600\n"    // 14 good
        "at 4 minimise\n"          // 15 good
        "at 5 restore\n"           // 16 good
        "at 6 unfocus\n"           // 17 good
        "at 7 focus\n"             // 18 good
        "at 8 wheel -2\n"          // 19 good
        "at 8 wheel 0\n"           // 20 no turn
        "at 8 wheel\n"             // 21 no number
        "at 8 wheel 3 notches\n",  // 22 extra text
        "round.txt");
    EXPECT_EQ(script.badLines(), 14);
    // one click's and one key's down and up, a resize, minimise, restore, unfocus, focus, wheel
    ASSERT_EQ(script.steps().size(), 10u);
    EXPECT_EQ(script.steps()[4].kind, Kind::Resize);
    EXPECT_EQ(script.steps()[4].x, 800);
    EXPECT_EQ(script.steps()[4].y, 600);
    EXPECT_EQ(script.steps()[5].kind, Kind::Minimise);
    EXPECT_EQ(script.steps()[6].kind, Kind::Restore);
    EXPECT_EQ(script.steps()[7].kind, Kind::FocusLost);
    EXPECT_EQ(script.steps()[8].kind, Kind::FocusGained);
    EXPECT_EQ(script.steps()[9].kind, Kind::Wheel);
    EXPECT_EQ(script.steps()[9].y, -2);
    for (int line : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 20, 21, 22}) {
        EXPECT_TRUE(log.contains("round.txt:" + std::to_string(line) + ":")) << "line " << line << "\n" << log.dump();
    }
    EXPECT_FALSE(log.contains("round.txt:1:"));
    EXPECT_FALSE(log.contains("round.txt:12:"));
    EXPECT_FALSE(log.contains("round.txt:14:"));
}

TEST(DesktopScript, a_missing_file_is_logged_and_plays_nothing) {
    engine::LogCapture log;
    EXPECT_FALSE(desktop_host::InputScript::load("/nonexistent/folder/round.txt"));
    EXPECT_TRUE(log.contains("/nonexistent/folder/round.txt")) << log.dump();

    const std::string path = ::testing::TempDir() + "desktop_script_test_" + std::to_string(getpid()) + ".txt";
    {
        std::ofstream file(path);
        file << "at 0.5 key Space\n";
    }
    const auto loaded = desktop_host::InputScript::load(path);
    std::remove(path.c_str());
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->steps().size(), 2u);
    EXPECT_EQ(loaded->steps()[0].key, SDLK_SPACE);
}

}  // namespace
