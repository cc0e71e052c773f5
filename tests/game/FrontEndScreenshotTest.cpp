// Offscreen pictures of the main menu (closed and with its settings strip out), the help popup and the pause popup over the table, at 1280x720 and 1920x1080, with checks that their buttons, logo, panels, titles and the help page's web view sit where each folder's layout puts them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "QIMExtensions/QIMCommon/BaseScene.h"
#include "QIMExtensions/QIMCommon/ResourceData.h"
#include "QIMExtensions/QIMCommon/TargetResourceUtil.h"
#include "engine/director/sdl_offscreen_renderer.h"
#include "engine/scene/control_button.h"
#include "game/screens/HelpPopUpScene.h"
#include "game/screens/MainMenuScene.h"
#include "game/screens/PauseMenuPopUpScene.h"
#include "game/table/GameWorldScene.h"
#include "platform/headless/HeadlessGame.h"
#include "tests/game/PictureProbe.h"

namespace {

using picture_probe::Box;
using picture_probe::sizeOf;

// The whole game launched on a window of the folder's size, the folders listed as the desktop lists them
// for that window (the largest that fits first), so the launch itself chooses the folder.
class FrontEndScreenshots : public ::testing::TestWithParam<std::string> {
protected:
    FrontEndScreenshots()
        : W(sizeOf(GetParam()).width),
          H(sizeOf(GetParam()).height),
          game([this] {
              HeadlessGame::Options options;
              options.width = W;
              options.height = H;
              options.beforeLaunch = [this] {
                  picture = std::make_unique<engine::OffscreenRenderer>(W, H);
                  game_host().assetFolders = W >= 1920
                                                 ? std::vector<std::string>{"Resource1920x1080", "Resource1280x720",
                                                                            "Resource1024x768"}
                                                 : std::vector<std::string>{"Resource1280x720", "Resource1024x768",
                                                                            "Resource1920x1080"};
              };
              return options;
          }()) {}

    static recording_host::Host& game_host() { return recording_host::host(); }

    void SetUp() override {
        ASSERT_TRUE(picture && picture->isReady());
        const ResourceData* chosen = TargetResourceUtil::sharedTargetResUtil()->getSelectedResourceData();
        ASSERT_NE(chosen, nullptr);
        ASSERT_EQ(std::string(chosen->getFolderName()), GetParam());
        ASSERT_TRUE(game.runUntil([this] { return game.screen<MainMenuScene>() != nullptr; }))
            << "no main menu after the loading screen";
    }

    void save(const std::string& name) {
        picture->renderDirector();
        const std::string suffix = W == 1280 ? "" : "_" + std::to_string(W) + "x" + std::to_string(H);
        EXPECT_TRUE(picture->savePng(picture_probe::screenshotPath("screens", name + suffix)));
    }

    engine::Node* uiNode(const std::string& key) {
        BaseScene* screen = game.topScreen();
        if (screen == nullptr || !screen->mUIDictionary) return nullptr;
        return dynamic_cast<engine::Node*>(screen->mUIDictionary->objectForKey(key));
    }

    // Each button drawn centred on its layout point, no larger than its frame (grown while it has the focus).
    void expectButtonsAtTheirPlaces(const picture_probe::LayoutBoxes& layout, const std::vector<std::string>& selectors) {
        for (const std::string& selector : selectors) {
            engine::ControlButton* button = game.button(selector);
            ASSERT_NE(button, nullptr) << selector;
            const Box placed = layout.bySelector(selector);
            const engine::Size size(button->getContentSize().width * button->getScaleX(),
                                    button->getContentSize().height * button->getScaleY());
            picture_probe::expectCentredOn(*picture, button, placed.midX(), placed.midY(), 0, 0, selector);
            const auto drawn = picture_probe::drawnBounds(*picture, button);
            ASSERT_TRUE(drawn) << selector;
            EXPECT_LE(drawn->width(), size.width + 1) << selector << " " << *drawn;
            EXPECT_GT(drawn->width(), size.width * 0.6f) << selector << " " << *drawn;
        }
    }

    const int W, H;
    std::unique_ptr<engine::OffscreenRenderer> picture;
    HeadlessGame game;
};

}  // namespace

TEST_P(FrontEndScreenshots, the_main_menu_shows_its_logo_play_and_settings_where_the_layout_puts_them) {
    game.runFor(1.0);
    save("mainmenu");
    const picture_probe::LayoutBoxes layout("Layouts/mainmenu.xml");
    ASSERT_TRUE(layout.isRead());
    expectButtonsAtTheirPlaces(layout, {"btnplay", "btnsetting"});
    engine::Node* logo = uiNode("k2vlogo");
    ASSERT_NE(logo, nullptr);
    const Box logoPlace = layout.byName("k2vlogo");
    picture_probe::expectCentredOn(*picture, logo, logoPlace.midX(), logoPlace.midY(), 0, 0, "logo", 40);
    // The strip's buttons wait folded away until the settings button is pressed.
    EXPECT_FALSE(game.canPress("btnhelp"));

    ASSERT_TRUE(game.press("btnsetting"));
    game.runFor(1.5);
    save("mainmenu_settings");
    expectButtonsAtTheirPlaces(layout, {"btnhelp", "btnsound", "btndiffculty", "btnsetting"});
    // The strip runs left from under the settings button and holds the three buttons.
    const auto strip = picture_probe::drawnBounds(*picture, uiNode("k2vbstrip"));
    ASSERT_TRUE(strip);
    for (const char* selector : {"btnhelp", "btnsound", "btndiffculty"}) {
        const Box placed = layout.bySelector(selector);
        EXPECT_GT(placed.midX(), strip->minX) << selector << " " << *strip;
        EXPECT_LT(placed.midX(), strip->maxX) << selector << " " << *strip;
    }
}

TEST_P(FrontEndScreenshots, the_pause_popup_shows_its_panel_title_and_six_buttons_over_the_table) {
    ASSERT_TRUE(game.press("btnplay"));
    ASSERT_TRUE(game.runUntil([this] { return game.screen<GameWorldScene>() != nullptr; }));
    game.runFor(1.0);
    ASSERT_TRUE(game.press("btnpause"));
    ASSERT_TRUE(game.runUntil([this] { return game.screen<PauseMenuPopUpScene>() != nullptr; }));
    game.runFor(1.5);  // both columns have flown in
    save("pause");

    const picture_probe::LayoutBoxes layout("Layouts/pausemenu.xml");
    ASSERT_TRUE(layout.isRead());
    expectButtonsAtTheirPlaces(layout, {"btncontinue", "btnrestart", "btnmainmenu", "btnhelp", "btnsound", "btnexit"});
    // The panel is stretched to its layout box, corners kept.
    const Box panel = layout.byName("k2vpanel");
    ASSERT_NE(uiNode("k2vpanel"), nullptr);
    picture_probe::expectCentredOn(*picture, uiNode("k2vpanel"), panel.midX(), panel.midY(), panel.width(),
                                   panel.height(), "panel");
    // The title is centred in its box and fits it.
    const Box title = layout.byName("pausetitle");
    const auto words = picture_probe::drawnBounds(*picture, uiNode("pausetitle"));
    ASSERT_TRUE(words);
    EXPECT_NEAR(words->midX(), title.midX(), 4 * W / 1280.0f) << *words;
    EXPECT_NEAR(words->midY(), title.midY(), 6 * W / 1280.0f) << *words;
    EXPECT_LT(words->width(), title.width()) << *words;
}

TEST_P(FrontEndScreenshots, the_help_popup_lays_the_page_over_its_panel_where_the_layout_marks_it) {
    ASSERT_TRUE(game.press("btnsetting"));
    game.runFor(1.5);
    ASSERT_TRUE(game.press("btnhelp"));
    ASSERT_TRUE(game.runUntil([this] { return game.screen<HelpPopUpScene>() != nullptr; }));
    game.runFor(0.5);
    save("help");

    const picture_probe::LayoutBoxes layout("Layouts/help.xml");
    ASSERT_TRUE(layout.isRead());
    expectButtonsAtTheirPlaces(layout, {"btnback", "btnup", "btndwn"});
    const Box panel = layout.byName("k2vpanel");
    picture_probe::expectCentredOn(*picture, uiNode("k2vpanel"), panel.midX(), panel.midY(), panel.width(),
                                   panel.height(), "panel");
    // The page's rectangle in window pixels (top left origin); the window has the design size.
    const Box view = layout.byName("help_view_node");
    const std::string rect = std::to_string(int(view.minX)) + "," + std::to_string(int(H - view.maxY)) + "," +
                             std::to_string(int(view.width())) + "," + std::to_string(int(view.height())) + ",";
    bool asked = false;
    for (const std::string& call : game_host().calls) {
        if (call.rfind("initWebViewJNI(", 0) != 0) continue;
        asked = true;
        EXPECT_EQ(call.substr(15, rect.size()), rect) << call;
        EXPECT_NE(call.find("/" + GetParam() + "/"), std::string::npos) << call;
    }
    EXPECT_TRUE(asked) << "the host was not asked for the web view";
}

INSTANTIATE_TEST_SUITE_P(SixteenByNine, FrontEndScreenshots, ::testing::Values("Resource1280x720", "Resource1920x1080"),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });
