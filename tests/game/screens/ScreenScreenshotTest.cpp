// Offscreen pictures of the loading screen and of the help popup over the main menu saved as PNG, with a check that the help's buttons are drawn where its layout puts them (the menu and the pause popup have theirs in tests/game/FrontEndScreenshotTest.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "QIMExtensions/QIMCommon/BaseScene.h"
#include "engine/director/director.h"
#include "engine/director/sdl_offscreen_renderer.h"
#include "engine/io/plist_reader.h"
#include "engine/scene/control_button.h"
#include "game/app/ScreenFlowHandler.h"
#include "game/screens/MainMenuScene.h"
#include "platform/headless/HeadlessGame.h"
#include "tests/game/PictureProbe.h"

namespace {

// Each test runs the real game headless with an offscreen renderer attached, saves what is drawn
// as a PNG and compares the drawn position of controls with their layout. The fixture hands the
// renderer to the game through a launch callback, so both exist before a test body starts. A test
// first drives the game to the wanted screen, then saves the picture, then measures nodes found by
// name in the top screen's mUIDictionary. The order matters, as the measurements apply to
// whichever screen is on top at that moment.
constexpr int W = 1280, H = 720;

using picture_probe::drawnBounds;

class ScreenScreenshots : public ::testing::Test {
protected:
    ScreenScreenshots()
        : game([this] {
              HeadlessGame::Options options;
              options.beforeLaunch = [this] { picture = std::make_unique<engine::OffscreenRenderer>(W, H); };
              return options;
          }()) {}

    // A fatal failure here keeps the test body from running, so the tests and helpers use picture
    // without checking it again.
    void SetUp() override { ASSERT_TRUE(picture && picture->isReady()); }

    void save(const std::string& name) {
        picture->renderDirector();
        EXPECT_TRUE(picture->savePng(picture_probe::screenshotPath("screens", name)));
    }

    // Every button the layout names is drawn, centred on the layout's point (within `slack` points).
    void expectButtonsWhereTheLayoutPutsThem(const std::string& layoutFile) {
        BaseScene* screen = game.topScreen();
        ASSERT_NE(screen, nullptr);
        engine::RefPtr<engine::Dictionary> layout(engine::PlistReader::dictionaryFromFile(layoutFile));
        ASSERT_TRUE(layout && layout->dictionaryForKey("CCNodes")) << layoutFile;
        int buttons = 0;
        // The layout file supplies both the names and the expected centres, so a button added to
        // it is checked with no change here. Entries that are not dictionaries or have another
        // type are skipped.
        for (const auto& entry : *layout->dictionaryForKey("CCNodes")) {
            auto* fields = dynamic_cast<engine::Dictionary*>(entry.object.get());
            if (!fields || fields->textForKey("type") != "CCControlButton") continue;
            const std::string selector = fields->textForKey("selector");
            // The selector doubles as the key in mUIDictionary; a missing entry or one of another
            // class gives null.
            auto* button = dynamic_cast<engine::ControlButton*>(screen->mUIDictionary->objectForKey(selector));
            ASSERT_NE(button, nullptr) << selector;
            ASSERT_TRUE(button->isVisibleInTree()) << selector;
            const auto box = drawnBounds(*picture, button);
            ASSERT_TRUE(box) << selector << " is not drawn";
            const float x = std::strtof(fields->textForKey("x").c_str(), nullptr);
            const float y = std::strtof(fields->textForKey("y").c_str(), nullptr);
            // With x at 640, a centre from 637 to 643 passes.
            EXPECT_NEAR(box->midX(), x, 3) << layoutFile << " " << selector;
            EXPECT_NEAR(box->midY(), y, 3) << layoutFile << " " << selector;
            ++buttons;
        }
        // Without this, a layout with no matching entries would pass with nothing compared.
        EXPECT_GT(buttons, 0) << layoutFile;
    }

    void runUntilOn(const char* what, bool (*on)()) { ASSERT_TRUE(game.runUntil(on, 3)) << what; }

    // Declared before game because members are built in this order: the callback given to game
    // assigns picture, which must already be constructed. It is also destroyed after game.
    std::unique_ptr<engine::OffscreenRenderer> picture;
    HeadlessGame game;
};

qim::ScreenFlowHandler& flow() { return *qim::ScreenFlowHandler::sharedScreenFlowHandler(); }

// The cast gives null for any other screen, so this turns true only once the menu is the running
// scene's layer.
bool menuOn() { return dynamic_cast<MainMenuScene*>(qim::ScreenFlowHandler::screenLayerOf(engine::Director::shared().getRunningScene())); }

}  // namespace

TEST_F(ScreenScreenshots, the_loading_screen_shows_its_logo_and_text_where_its_layout_puts_them) {
    game.runFor(0.5);
    save("loading");
    BaseScene* loading = game.topScreen();
    // The tolerance is 6 here, so the logo's centre may lie between 634 and 646 across.
    ASSERT_NE(loading, nullptr);
    // loading.xml: the logo centred on (640, 480), the "Loading" text in its box centred on (640, 168).
    for (const auto& [name, x, y] : {std::tuple{"k2vlogo", 640.0f, 480.0f}, std::tuple{"Loading", 640.0f, 168.0f}}) {
        auto* node = dynamic_cast<engine::Node*>(loading->mUIDictionary->objectForKey(name));
        ASSERT_NE(node, nullptr) << name;
        const auto box = drawnBounds(*picture, node);
        ASSERT_TRUE(box) << name << " is not drawn";
        EXPECT_NEAR(box->midX(), x, 6) << name;
        EXPECT_NEAR(box->midY(), y, 6) << name;
    }
}

TEST_F(ScreenScreenshots, the_help_popup_draws_its_back_and_scroll_buttons_at_their_places) {
    runUntilOn("the menu", menuOn);
    // Opened over the menu, the popup has to be the top screen by the time the buttons are looked
    // up.
    ASSERT_TRUE(flow().SetHelpPopUp());
    game.runFor(0.2);
    save("help_over_menu");
    expectButtonsWhereTheLayoutPutsThem("Layouts/help.xml");
}
