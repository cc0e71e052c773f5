// The desktop game in a real X11 window (run under with-xvfb.sh): the help page drawn in its rectangle, scrolled and closed; a splash with adverts on reaching the menu; focus loss opening the pause popup; fullscreen keeping the letterbox.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/base/log.h"
#include "game/app/GameAppTesting.h"
#include "platform/desktop/DesktopRun.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/DirectRendering.h"
#include "tests/platform/desktop_window/WindowPicture.h"

namespace {

namespace fs = std::filesystem;


// Where the shipped layouts put things at 1280x720 (the settings strip, its help button, the play
// button), and where the help popup's web view lies.
const std::string kOpenSettings = "click 1192 642";
const std::string kOpenHelp = "click 861 642";
const std::string kPlay = "click 640 470";
const SDL_Rect kHelpView{100, 88, 1000, 520};

using desktop_window_test::Picture;

bool isBlack(const SDL_Color& c) {
    return c.r < 8 && c.g < 8 && c.b < 8;
}

// The help page's background (#0e3a24) and text (#f3eedf) colours.
bool isPageBackground(const SDL_Color& c) {
    return c.r == 0x0e && c.g == 0x3a && c.b == 0x24;
}
bool isPageText(const SDL_Color& c) {
    return c.r > 220 && c.g > 215 && c.b > 200;
}

class DesktopUnderX : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "needs an X server: run through with-xvfb.sh";
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // A real X11 window drawn by the software renderer straight into the window's surface: no
        // GL driver is loaded (and unloaded again), whose allocations the leak checker would report
        // without a module to blame.
        setenv("SDL_RENDER_DRIVER", "software", 0);
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
        folder_ = fs::path(::testing::TempDir()) /
                  ("desktop_x11_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                   std::to_string(getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        // The player's own override file stays out of the test.
        setenv("XDG_DATA_HOME", (folder_ / "data").c_str(), 1);
        options_.assetsFolder = BJ_SOURCE_DIR "/assets";
        options_.clockStart = 1609459200.0;
        game_app::testing::resetGame();
    }
    void TearDown() override {
        if (!folder_.empty()) fs::remove_all(folder_);
        game_app::testing::resetGame();
    }
    std::string file(const std::string& name) const { return (folder_ / name).string(); }
    desktop_host::RunResult run(std::initializer_list<std::string> lines) {
        const std::string script = file("script.txt");
        {
            std::ofstream out(script);
            for (const std::string& line : lines) out << line << "\n";
        }
        options_.scriptFile = script;
        return desktop_host::runDesktopGame(options_);
    }
    std::string at(double seconds, const std::string& step) const { return "at " + std::to_string(seconds) + " " + step; }

    fs::path folder_;
    desktop_host::DesktopOptions options_;
    engine::LogCapture log_;
};

TEST_F(DesktopUnderX, the_help_page_is_drawn_in_its_rectangle_scrolled_by_key_and_wheel_and_closed) {
    const auto result = run({at(2.2, kOpenSettings), at(3.2, kOpenHelp), at(4.0, "screenshot " + file("top.png")),
                             at(4.1, "key PageDown"), at(4.4, "screenshot " + file("paged.png")),
                             at(4.5, "wheel 2"), at(4.8, "screenshot " + file("wheeled.png")),
                             at(4.9, "key Escape"), at(5.4, "screenshot " + file("closed.png")), at(5.5, "quit")});
    ASSERT_EQ(result.exitCode, 0) << result.error;
    EXPECT_TRUE(log_.contains("Web view at 100,88 size 1000x520")) << log_.dump();
    EXPECT_TRUE(log_.contains("Help page ready"));

    Picture top(file("top.png")), paged(file("paged.png")), wheeled(file("wheeled.png")), closed(file("closed.png"));
    ASSERT_TRUE(top.surface && paged.surface && wheeled.surface && closed.surface) << IMG_GetError();
    ASSERT_EQ(top.surface->w, 1280);

    // The page fills its rectangle: its background in the corners, lines of its text inside.
    EXPECT_TRUE(isPageBackground(top.at(kHelpView.x + 2, kHelpView.y + kHelpView.h - 3)));
    EXPECT_TRUE(isPageBackground(top.at(kHelpView.x + kHelpView.w - 3, kHelpView.y + 2)));
    size_t text = 0, pageOutside = 0, movedInside = 0, movedOutside = 0, wheelMoved = 0, pageAfterClose = 0;
    for (int y = 0; y < 720; ++y) {
        for (int x = 0; x < 1280; ++x) {
            const bool inside = x >= kHelpView.x && x < kHelpView.x + kHelpView.w && y >= kHelpView.y &&
                                y < kHelpView.y + kHelpView.h;
            // A ring just outside the rectangle, clear of the popup's buttons at the right.
            const bool ring = !inside && x >= kHelpView.x - 6 && x < kHelpView.x + kHelpView.w + 6 &&
                              y >= kHelpView.y - 6 && y < kHelpView.y + kHelpView.h + 6;
            if (inside) {
                if (isPageText(top.at(x, y))) ++text;
                if (!top.same(paged, x, y)) ++movedInside;
                if (!paged.same(wheeled, x, y)) ++wheelMoved;
                if (isPageBackground(closed.at(x, y))) ++pageAfterClose;
            } else if (ring) {
                if (isPageBackground(top.at(x, y))) ++pageOutside;
                if (!top.same(paged, x, y)) ++movedOutside;
            }
        }
    }
    EXPECT_GT(text, 5000u);
    // Nothing of the page beyond its edges, and scrolling changes nothing there either.
    EXPECT_EQ(pageOutside, 0u);
    EXPECT_EQ(movedOutside, 0u);
    // PageDown moved the page a view's height; the wheel moved it back up part of the way.
    EXPECT_GT(movedInside, 20000u);
    EXPECT_GT(wheelMoved, 5000u);
    // The back key closed the popup and the view went with it.
    EXPECT_LT(pageAfterClose, 100u);
}

TEST_F(DesktopUnderX, a_splash_with_adverts_on_reaches_the_main_menu_when_the_advert_fails) {
    // The shipped assets, with a later configuration file that turns the splash and adverts on.
    const fs::path assets = folder_ / "assets";
    fs::create_directories(assets / "Resource1280x720");
    for (const auto& entry : fs::directory_iterator(BJ_SOURCE_DIR "/assets")) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("Resource", 0) != 0) fs::create_directory_symlink(entry.path(), assets / name);
    }
    for (const auto& entry : fs::directory_iterator(BJ_SOURCE_DIR "/assets/Resource1280x720")) {
        const fs::path link = assets / "Resource1280x720" / entry.path().filename();
        if (entry.is_directory()) {
            fs::create_directory_symlink(entry.path(), link);
        } else {
            fs::create_symlink(entry.path(), link);
        }
    }
    std::ofstream(assets / "Resource1280x720" / "02config.xml")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<config>\n  <ads support=\"on\"/>\n"
           "  <ads-sdk name=\"AdMob\"/>\n  <splash support=\"on\"/>\n  <splash-timeout timeout=\"1\"/>\n</config>\n";
    options_.assetsFolder = assets.string();

    const auto result = run({at(4.5, "quit")});
    ASSERT_EQ(result.exitCode, 0) << result.error;
    // The splash's second, then the interstitial the desktop cannot show, reported at the next frame…
    EXPECT_TRUE(log_.contains("start of provider 1 ignored")) << log_.dump();
    EXPECT_TRUE(log_.contains("interstitial not shown")) << log_.dump();
    EXPECT_TRUE(log_.contains("Interstitial advert failed"));
    // …the loading screen, and the main menu, which places its banner.
    EXPECT_TRUE(log_.contains("Adverts: banner")) << log_.dump();
}

TEST_F(DesktopUnderX, losing_the_focus_over_the_table_opens_the_pause_popup) {
    // The popup flies in for a moment; the pictures are taken once it stands.
    const auto result = run({at(1.8, kPlay), at(3.0, "screenshot " + file("table.png")), at(3.1, "unfocus"),
                             at(4.1, "screenshot " + file("paused.png")), at(4.2, "focus"),
                             at(5.2, "screenshot " + file("still.png")), at(5.3, "quit")});
    ASSERT_EQ(result.exitCode, 0) << result.error;
    Picture table(file("table.png")), paused(file("paused.png")), still(file("still.png"));
    ASSERT_TRUE(table.surface && paused.surface && still.surface) << IMG_GetError();
    // The popup covers the middle of the table: most of it changes. (Measured below the first row of
    // buttons: the focused Continue pulses.)
    size_t changed = 0, changedAgain = 0, total = 0;
    for (int y = 330; y < 560; y += 2) {
        for (int x = 340; x < 940; x += 2) {
            ++total;
            if (!table.same(paused, x, y)) ++changed;
            if (!paused.same(still, x, y)) ++changedAgain;
        }
    }
    EXPECT_GT(changed, total / 2) << "no pause popup over the table";
    // Getting the focus back opens nothing more over the popup.
    EXPECT_LT(changedAgain, total / 50);
}

TEST_F(DesktopUnderX, fullscreen_by_f11_keeps_the_letterbox_and_f11_brings_the_window_back) {
    // The X screen is 4:3 (1600x1200): the 16:9 table fills its width with bars above and below.
    const auto result = run({at(1.8, kPlay), at(2.5, "key F11"), at(3.2, "screenshot " + file("full.png")),
                             at(3.3, "key F11"), at(4.0, "screenshot " + file("window.png")), at(4.1, "quit")});
    ASSERT_EQ(result.exitCode, 0) << result.error;
    Picture full(file("full.png")), window(file("window.png"));
    ASSERT_TRUE(full.surface && window.surface) << IMG_GetError();
    ASSERT_EQ(full.surface->w, 1600) << log_.dump();
    ASSERT_EQ(full.surface->h, 1200);
    // 1280x720 scaled by 1.25 is 1600x900: 150 pixel bars at the top and the bottom.
    for (int x : {10, 800, 1590}) {
        EXPECT_TRUE(isBlack(full.at(x, 5)));
        EXPECT_TRUE(isBlack(full.at(x, 145)));
        EXPECT_TRUE(isBlack(full.at(x, 1055)));
        EXPECT_TRUE(isBlack(full.at(x, 1195)));
    }
    EXPECT_FALSE(isBlack(full.at(800, 600)));
    EXPECT_FALSE(isBlack(full.at(800, 160)));
    EXPECT_FALSE(isBlack(full.at(800, 1040)));
    // Back in the window: 1280x720 again, no bars.
    EXPECT_EQ(window.surface->w, 1280);
    EXPECT_EQ(window.surface->h, 720);
    EXPECT_FALSE(isBlack(window.at(640, 3)));
    EXPECT_TRUE(log_.contains("Fullscreen on")) << log_.dump();
    EXPECT_TRUE(log_.contains("Fullscreen off"));
}

// Fullscreen before the launch: the game chooses its resource folder for the screen's own 4:3 shape,
// which it then fills without bars.
TEST_F(DesktopUnderX, fullscreen_from_the_command_line_starts_on_the_whole_screen_in_its_shape) {
    options_.fullscreen = true;
    options_.screenshotAfterSeconds = 0.5;
    options_.screenshotFile = file("start.png");
    const auto result = run({});
    ASSERT_EQ(result.exitCode, 0) << result.error;
    Picture start(file("start.png"));
    ASSERT_TRUE(start.surface) << IMG_GetError();
    EXPECT_EQ(start.surface->w, 1600);
    EXPECT_EQ(start.surface->h, 1200);
    EXPECT_TRUE(log_.contains("Resource folder Resource1024x768")) << log_.dump();
    for (int y : {5, 600, 1195}) EXPECT_FALSE(isBlack(start.at(800, y))) << "row " << y;
}

// Xvfb gives GL no way to a graphics card: the window draws in software from the start, without
// loading the GL driver to find that out (the window never became a GL window). LIBGL_ALWAYS_SOFTWARE
// says the same whatever the display.
TEST_F(DesktopUnderX, a_display_without_direct_rendering_gets_the_software_renderer_without_a_gl_context) {
    const std::string chosen = std::getenv("SDL_RENDER_DRIVER") ? std::getenv("SDL_RENDER_DRIVER") : "";
    unsetenv("SDL_RENDER_DRIVER");
    {
        desktop_host::DesktopWindow window;
        ASSERT_TRUE(window.open("direct rendering", 320, 180)) << log_.dump();
        EXPECT_EQ(desktop_host::directRenderingFor(window.window()), desktop_host::DirectRendering::Unavailable);
        SDL_RendererInfo info;
        ASSERT_EQ(SDL_GetRendererInfo(window.renderer(), &info), 0);
        EXPECT_STREQ(info.name, "software");
        EXPECT_EQ(SDL_GetWindowFlags(window.window()) & SDL_WINDOW_OPENGL, 0u) << "a GL renderer was made first";
        EXPECT_TRUE(log_.contains("offers no GL on a graphics card")) << log_.dump();

        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        EXPECT_EQ(desktop_host::directRenderingFor(window.window()), desktop_host::DirectRendering::Unavailable);
        unsetenv("LIBGL_ALWAYS_SOFTWARE");
    }
    EXPECT_EQ(desktop_host::directRenderingFor(nullptr), desktop_host::DirectRendering::Unknown);
    if (!chosen.empty()) setenv("SDL_RENDER_DRIVER", chosen.c_str(), 1);
}

}  // namespace
