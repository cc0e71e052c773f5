// The rectangles the host lays over the game and the help page's address: the worked examples, handset mode, and a resource folder name far longer than a fixed buffer would hold.
#include <string>

#include "AppFixture.h"
#include "game/app/GameFrontDoor.h"
#include "engine/scene/label_ttf.h"
#include "game/screens/ScreenRects.h"

using namespace app_test;
using screens::ScreenRect;

namespace {
// A 480 x 800 window at scale 1, viewport at the origin.
const screens::ScreenMapping kPortrait{800, 1, 1, 0, 0};

void expectRect(const ScreenRect& rect, float left, float top, float width, float height) {
    EXPECT_EQ(rect.left, left);
    EXPECT_EQ(rect.top, top);
    EXPECT_EQ(rect.width, width);
    EXPECT_EQ(rect.height, height);
}
}  // namespace

TEST(ScreenRects, the_banner_and_the_web_view_land_where_the_worked_examples_say) {
    expectRect(screens::BannerRect({240, 25, 320, 50}, kPortrait), 80, 750, 320, 50);
    expectRect(screens::WebViewRect({240, 400, 400, 600}, kPortrait), 40, 100, 400, 600);
    // Scaled with letterbox bars: both factors 0.5, the design area 60 pixels from the left.
    const screens::ScreenMapping scaled{800, 0.5f, 0.5f, 60, 0};
    expectRect(screens::BannerRect({240, 25, 320, 50}, scaled), 100, 375, 160, 25);
    // The banner keeps the horizontal factor for its height; the web view uses each its own.
    const screens::ScreenMapping stretched{800, 2, 1, 0, 0};
    expectRect(screens::BannerRect({240, 25, 320, 50}, stretched), 160, 750, 640, 100);
    expectRect(screens::WebViewRect({240, 400, 400, 600}, stretched), 80, 100, 800, 600);
}

TEST(ScreenRects, the_page_address_names_the_folder_the_language_and_the_page_for_the_mode) {
    EXPECT_EQ(screens::HelpPageAddress("hd", "FR", false), "file:///android_asset/hd/Localization/Text/FR/help.html");
    EXPECT_EQ(screens::HelpPageAddress("hd", "FR", true),
              "file:///android_asset/hd/Localization/Text/FR/help_handset.html");
    const std::string longName = "Resource1280x720" + std::string(90, 'x');
    const std::string address = screens::HelpPageAddress(longName, "EN", true);
    EXPECT_EQ(address, "file:///android_asset/" + longName + "/Localization/Text/EN/help_handset.html");
    EXPECT_GT(address.size(), 99u);
}

TEST(ScreenRects, the_help_popup_asks_for_its_page_at_the_layouts_rectangle_even_in_a_long_named_folder) {
    struct Case {
        const char* what;
        const char* handset;
        const char* page;
        bool scrollButtons;
    };
    const Case cases[] = {{"handset off", "off", "help.html", false}, {"handset on", "on", "help_handset.html", true}};
    const std::string folder = "Resource1280x720-" + std::string(70, 'q');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LaunchAssets assets(configFile(std::string("<handset support=\"") + c.handset + "\"/>"), folder);
        HeadlessGame::Options options;
        options.assetsRoot = assets.root();
        HeadlessGame game(options);
        game.engine().log().clear();
        ASSERT_TRUE(game.runUntil([] { return runningScreen() == "main menu"; }, 3));
        ASSERT_TRUE(qim::ScreenFlowHandler::sharedScreenFlowHandler()->SetHelpPopUp());
        game.tick();
        ASSERT_EQ(runningScreen(), "help");
        // help.xml: help_view_node at (600, 372), 1000 x 520, on the 1280 x 720 window.
        EXPECT_EQ(game.host().calls.back(), "initWebViewJNI(100,88,1000,520,\"file:///android_asset/" + folder +
                                                "/Localization/Text/EN/" + c.page + "\")");
        auto* help = game.screen<HelpPopUpScene>();
        for (const char* scroll : {"btnup", "btndwn"}) {
            EXPECT_EQ(dynamic_cast<engine::Node*>(help->mUIDictionary->objectForKey(scroll))->isVisible(), c.scrollButtons);
        }
        EXPECT_EQ(game.engine().log().contains("Handset enabled!"), c.scrollButtons);
        ASSERT_NE(help->mVersionLabel, nullptr);
        EXPECT_EQ(help->mVersionLabel->getString(), game.host().versionNumber);
        EXPECT_EQ(help->mVersionLabel->getPosition(), engine::Point(600, 68));
    }
}

TEST(ScreenRects, the_scroll_buttons_scroll_the_page_up_and_down_in_handset_mode) {
    HeadlessGame game;  // the shipped configuration has handset mode on
    ASSERT_TRUE(game.runUntil([] { return runningScreen() == "main menu"; }, 3));
    ASSERT_TRUE(qim::ScreenFlowHandler::sharedScreenFlowHandler()->SetHelpPopUp());
    game.tick();
    game_app::helpPageReady();
    ASSERT_TRUE(game.press("btnup"));
    EXPECT_EQ(game.host().calls.back(), "scrollWebViewJNI(1)");
    ASSERT_TRUE(game.press("btndwn"));
    EXPECT_EQ(game.host().calls.back(), "scrollWebViewJNI(2)");
}
