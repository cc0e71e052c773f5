// The screen flow as a player walks it from the front door: menu, table, pause, help and back; restart and main menu from the pause popup; the shared sound switch; the back key on every screen; the settings strip.
#include <map>
#include <string>

#include "AppFixture.h"
#include "QIMExtensions/QIMCommon/AdsInterface.h"
#include "engine/actions/action_manager.h"
#include "engine/audio/recording_sound_engine.h"
#include "engine/base/message_box.h"
#include "engine/cache/sprite_frame_cache.h"
#include "engine/scene/sprite.h"
#include "game/app/GameFrontDoor.h"
#include "game/screens/SoundSwitch.h"
#include "game/table/TableAmounts.h"

using namespace app_test;

namespace {

constexpr int kBack = 4;

// Whether the button's icon shows that frame.
bool iconShows(engine::ControlButton* button, const char* frame) {
    // A null button, or one without a tagged sprite child, leaves icon null, so the answer is
    // false and not a crash.
    auto* icon = button ? dynamic_cast<engine::Sprite*>(button->getChildByTag(screens::kButtonIconTag)) : nullptr;
    return icon && icon->isFrameDisplayed(engine::SpriteFrameCache::shared().spriteFrameByName(frame));
}

// The last pause or resume of the effects the sound engine was asked for.
std::string lastEffectsCall(const engine::RecordingSoundEngine& sound) {
    // Searching from the newest event back makes the first match the latest call; unrelated events
    // are passed over. After a pause and then a resume the result is resumeAllEffects, and with
    // none of the three calls it is an empty string.
    for (auto it = sound.events().rbegin(); it != sound.events().rend(); ++it) {
        if (it->call == "pauseAllEffects" || it->call == "resumeAllEffects" || it->call == "stopAllEffects") return it->call;
    }
    return "";
}

// Every button of a screen: enabled or not.
std::map<std::string, bool> enabledButtons(BaseScene* screen) {
    // Entries that are not buttons fail the cast and are left out. The map is sorted by the
    // dictionary key, so two snapshots can be compared with == whatever order the buttons were
    // walked in.
    std::map<std::string, bool> states;
    for (const auto& entry : *screen->mUIDictionary) {
        if (auto* button = dynamic_cast<engine::ControlButton*>(entry.object.get())) states[entry.key] = button->isEnabled();
    }
    return states;
}

}  // namespace

using Flow = OnMainMenu;

TEST_F(Flow, menu_play_pause_help_back_continue_and_the_table_plays_again) {
    EXPECT_TRUE(game.engine().sound().currentMusic().ends_with("/Audio/Music/blopen.mp3"));
    EXPECT_TRUE(game.engine().sound().isMusicLooping());
    EXPECT_TRUE(game.engine().sound().isBackgroundMusicPlaying());
    play();
    EXPECT_FALSE(game.engine().sound().isBackgroundMusicPlaying()) << "the menu music stops for the table";
    game.runFor(0.6);

    press("btnpause");
    EXPECT_EQ(runningScreen(), "pause");
    EXPECT_EQ(lastEffectsCall(game.engine().sound()), "pauseAllEffects");
    game.runFor(1.0);  // the buttons have flown in

    press("btnhelp");
    EXPECT_EQ(runningScreen(), "help");
    // The stack holds the table, the pause popup and the help, so the popup is opened on top of
    // the table, not in its place.
    EXPECT_EQ(game.scenes().size(), 3u);
    ASSERT_FALSE(game.host().calls.empty());
    // rfind with start 0 can match nowhere but at the beginning, so this tests the prefix and
    // leaves the call's arguments open.
    EXPECT_EQ(game.host().calls.back().rfind("initWebViewJNI(", 0), 0u) << game.host().calls.back();

    press("btnback");  // touch works before the page is ready
    EXPECT_EQ(runningScreen(), "pause");
    EXPECT_EQ(game.host().calls.back(), "removeWebViewJNI()");
    EXPECT_TRUE(game.canPress("btncontinue")) << "the pause popup takes presses again";

    press("btncontinue");
    EXPECT_EQ(runningScreen(), "table");
    EXPECT_EQ(lastEffectsCall(game.engine().sound()), "resumeAllEffects");
    EXPECT_EQ(game.scenes().size(), 1u);
    const int credits = ReadAmount(GameWorldScene::mGameWorldScene->mCreditLabel);
    ASSERT_TRUE(game.press("btnchip50"));
    EXPECT_EQ(ReadAmount(GameWorldScene::mGameWorldScene->mCreditLabel), credits - 50) << "the chips answer again";
}

TEST_F(Flow, restart_closes_the_popup_first_then_resets_the_round_on_a_table_that_takes_presses) {
    play();
    game.runFor(0.6);
    // The snapshot is taken one frame and 0.6 s after the table opens, the same age at which the
    // restarted table is compared further down.
    const auto fresh = enabledButtons(game.topScreen());
    ASSERT_TRUE(game.press("btnchip100"));
    ASSERT_TRUE(game.press("btndeal"));
    game.runFor(0.3);
    press("btnpause");
    game.runFor(1.0);
    engine::ControlButton* restart = game.button("btnrestart");
    // game.press is called directly, not through press(), which would also run a frame: the
    // disabled button and the shortened scene stack must be seen before the next tick. The restart
    // pointer was fetched beforehand, while the popup was still on top.
    ASSERT_TRUE(game.press("btnrestart"));
    EXPECT_FALSE(restart->isEnabled()) << "a second press before the switch does nothing";
    EXPECT_EQ(game.scenes().size(), 1u) << "the popup is gone at once";
    game.tick();
    EXPECT_EQ(runningScreen(), "table");
    EXPECT_EQ(lastEffectsCall(game.engine().sound()), "stopAllEffects");
    GameWorldScene* table = GameWorldScene::mGameWorldScene;
    // The chip and the deal above put a bet into play, so a bet of 0 and the betting state show
    // that the round was dropped, not just uncovered.
    EXPECT_EQ(ReadAmount(table->mCreditLabel), 1000);
    EXPECT_EQ(ReadAmount(table->mBetLabel), 0);
    EXPECT_EQ(table->mBtnTxtState, kBtnTxtBetting);
    game.runFor(0.6);
    EXPECT_EQ(enabledButtons(table), fresh) << "the buttons stand as on a table that has just opened";
    EXPECT_TRUE(game.press("btnchip10"));
}

TEST_F(Flow, main_menu_from_the_pause_popup_replaces_the_table_by_a_new_menu) {
    play();
    press("btnpause");
    engine::ControlButton* menu = game.button("btnmainmenu");
    ASSERT_TRUE(game.press("btnmainmenu"));
    EXPECT_FALSE(menu->isEnabled());
    game.tick();
    EXPECT_EQ(runningScreen(), "main menu");
    EXPECT_EQ(game.scenes().size(), 1u);
    EXPECT_EQ(GameWorldScene::mGameWorldScene, nullptr) << "the table is gone";
    EXPECT_EQ(lastEffectsCall(game.engine().sound()), "stopAllEffects");
    EXPECT_TRUE(game.engine().sound().isBackgroundMusicPlaying()) << "a new menu starts its music";
    // The popup background comes from the shared flow handler, so it can be asked for after the
    // popup has gone; a null parent shows that it is no longer attached to a screen.
    EXPECT_EQ(qim::ScreenFlowHandler::sharedScreenFlowHandler()->popUpBackground()->getParent(), nullptr);
    play();  // and a new table opens
}

TEST_F(Flow, help_from_the_menu_blocks_the_menu_and_back_gives_it_back) {
    press("btnsetting");
    game.runFor(0.8);
    // The menu is kept by pointer because the help becomes the top screen, and the checks below
    // look at the menu underneath through its own dictionary.
    MainMenuScene* menu = game.screen<MainMenuScene>();
    press("btnhelp");
    EXPECT_EQ(runningScreen(), "help");
    EXPECT_FALSE(dynamic_cast<engine::ControlButton*>(menu->mUIDictionary->objectForKey("btnplay"))->isEnabled());
    EXPECT_FALSE(menu->isKeypadEnabled());
    EXPECT_TRUE(game.engine().sound().isBackgroundMusicPlaying()) << "the menu music plays on under the help";
    // The back key is ignored on the help until this signal has come, so it must precede the key
    // press.
    game_app::helpPageReady();
    game.key(kBack);
    game.tick();
    EXPECT_EQ(runningScreen(), "main menu");
    EXPECT_TRUE(menu->isKeypadEnabled());
    EXPECT_TRUE(game.canPress("btnplay"));
}

TEST_F(Flow, the_sound_switch_is_one_setting_for_the_menu_and_the_pause_popup) {
    press("btnsetting");
    game.runFor(0.8);
    EXPECT_TRUE(iconShows(game.button("btnsound"), "k2vicaud"));
    press("btnsound");
    // m_mute is a static of BaseScene, so the menu and the pause popup read the same flag; the
    // volumes below show that the switch reaches the sound engine too.
    EXPECT_TRUE(BaseScene::m_mute);
    EXPECT_TRUE(iconShows(game.button("btnsound"), "k2vicmute"));
    EXPECT_EQ(game.engine().sound().getBackgroundMusicVolume(), 0.0f);
    EXPECT_EQ(game.engine().sound().getEffectsVolume(), 0.0f);

    play();
    press("btnpause");
    EXPECT_TRUE(iconShows(game.button("btnsound"), "k2vicmute")) << "the pause popup shows the menu's setting";
    EXPECT_EQ(game.engine().sound().getEffectsVolume(), 0.0f);
    game.runFor(1.0);
    press("btnsound");
    EXPECT_FALSE(BaseScene::m_mute);
    EXPECT_TRUE(iconShows(game.button("btnsound"), "k2vicaud"));
    EXPECT_EQ(game.engine().sound().getBackgroundMusicVolume(), 1.0f);
    EXPECT_EQ(game.engine().sound().getEffectsVolume(), 1.0f);
}

// The screen on top goes table, pause, table, pause, help, help, pause, table: the second help is
// the back key pressed before helpPageReady(), which must change nothing.
TEST_F(Flow, the_back_key_closes_the_pause_popup_and_the_help_only_once_its_page_is_ready) {
    play();
    game.key(kBack);
    game.tick();
    EXPECT_EQ(runningScreen(), "pause");
    game.runFor(1.0);
    game.key(kBack);
    game.tick();
    EXPECT_EQ(runningScreen(), "table");
    EXPECT_EQ(lastEffectsCall(game.engine().sound()), "resumeAllEffects");

    game.key(kBack);
    game.tick();
    press("btnhelp");
    ASSERT_EQ(runningScreen(), "help");
    game.key(kBack);
    game.tick();
    EXPECT_EQ(runningScreen(), "help") << "the back key waits for the page";
    game_app::helpPageReady();
    game.key(kBack);
    game.tick();
    EXPECT_EQ(runningScreen(), "pause");
    game.key(kBack);
    game.tick();
    EXPECT_EQ(runningScreen(), "table");
}

TEST_F(Flow, the_back_key_on_the_menu_ends_the_game_without_a_popup) {
    AdsInterface::sharedAdsInterface()->registerAds("AdMob");
    game.key(kBack);
    EXPECT_EQ(game.scenes().size(), 1u) << "no popup opened";
    EXPECT_EQ(game.host().calls.back(), "disableAdsJNI()");
    game.tick();
    EXPECT_TRUE(game_app::hasEnded());
}

TEST_F(Flow, the_difficulty_button_only_shows_its_message) {
    press("btnsetting");
    game.runFor(0.8);
    const bool mute = BaseScene::m_mute;
    press("btndiffculty");
    ASSERT_FALSE(game.engine().messageBoxes().empty());
    EXPECT_EQ(game.engine().messageBoxes().back().message, "OnDifficultyClicked Clicked");
    EXPECT_EQ(game.engine().messageBoxes().back().title, "OnDifficultyClicked Clicked");
    EXPECT_EQ(BaseScene::m_mute, mute);
    EXPECT_EQ(runningScreen(), "main menu");
}

TEST_F(Flow, the_settings_strip_folds_out_and_back_to_its_places) {
    MainMenuScene* menu = game.screen<MainMenuScene>();
    ASSERT_NE(menu->mBaseStrip, nullptr);
    ASSERT_EQ(menu->mSettingButtons.size(), 3u);
    engine::Node* setting = game.button("btnsetting");
    const float halfSetting = setting->getContentSize().width / 2;
    // mainmenu.xml: the strip's centre (1019, 78); help, sound and difficulty at 862, 962, 1062.
    const engine::Size strip = menu->mBaseStrip->getContentSize();
    // The expected position is the strip's centre plus half its size: a strip of 300 by 80 would
    // be at (1169, 118). The real size is read at run time, so the check follows the picture.
    const engine::Point home(1019 + strip.width / 2, 78 + strip.height / 2);
    const float homes[] = {862, 962, 1062};
    EXPECT_FALSE(menu->mBaseStrip->isVisible());
    for (engine::Node* button : menu->mSettingButtons) EXPECT_FALSE(button->isVisible());

    press("btnsetting");
    // press() has run a frame already, so the strip is under way and its x is compared within 40
    // instead of exactly.
    EXPECT_TRUE(menu->mSettingsOpen);
    // Out: the strip starts half a settings button to the right, the buttons at the settings button.
    EXPECT_NEAR(menu->mBaseStrip->getPositionX(), home.x + halfSetting, 40);
    // After both times have passed the moves are over, so positions can be compared exactly.
    game.runFor(MainMenuScene::kStripOutTime + MainMenuScene::kRestTime);
    EXPECT_EQ(menu->mBaseStrip->getPosition(), home);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(menu->mSettingButtons[i]->isVisible());
        EXPECT_EQ(menu->mSettingButtons[i]->getPosition(), engine::Point(homes[i], 78));
    }

    press("btnsetting");
    EXPECT_FALSE(menu->mSettingsOpen);
    game.runFor(MainMenuScene::kStripInTime);
    EXPECT_FALSE(menu->mBaseStrip->isVisible()) << "the strip is folded in after 0.55 s";
    // The strip vanishes first and the buttons travel longer. Having run kStripInTime, the test
    // runs the remainder of kButtonMoveTime plus 0.05 s, three frames at 60 a second, so that the
    // moves are finished when the places are compared.
    game.runFor(MainMenuScene::kButtonMoveTime - MainMenuScene::kStripInTime + 0.05);
    EXPECT_EQ(menu->mBaseStrip->getPosition(), home);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(menu->mSettingButtons[i]->isVisible());
        EXPECT_EQ(menu->mSettingButtons[i]->getPosition(), engine::Point(homes[i], 78)) << "back home, hidden";
    }
}

// The game is built by hand here, since the Flow fixture runs on to the main menu before a test
// starts.
TEST(FlowBeforeTheMenu, the_back_key_does_nothing_on_the_splash_the_advert_splash_and_the_loading_screen) {
    LaunchAssets assets(configFile(R"(<splash support="on"/><splash-timeout timeout="1"/>)"));
    HeadlessGame::Options options;
    options.assetsRoot = assets.root();
    HeadlessGame game(options);
    game.tick();
    ASSERT_EQ(runningScreen(), "splash");
    game.key(kBack);
    game.key(kBack);
    // This is half of the 1 s timeout, so the splash must still be up if the keys did not cut it
    // short.
    game.runFor(0.5);
    EXPECT_EQ(runningScreen(), "splash");
    EXPECT_FALSE(game_app::hasEnded());
    EXPECT_FALSE(game.topScreen()->isKeypadEnabled()) << "the splash ignores keys from the first back on";
    ASSERT_TRUE(game.runUntil([] { return runningScreen() == "loading"; }, 1));
    game.key(kBack);
    game.runFor(0.5);
    EXPECT_EQ(runningScreen(), "loading");
    EXPECT_FALSE(game_app::hasEnded());
    // About 30 of the loading screen's 100 frames have passed, so some 70, or 1.2 s, are left and
    // fit in the 2 s allowed.
    ASSERT_TRUE(game.runUntil([] { return runningScreen() == "main menu"; }, 2)) << "the count went on";

    // The advert splash, as the flow shows it when asked.
    ASSERT_TRUE(qim::ScreenFlowHandler::sharedScreenFlowHandler()->SetSplashFullScreenAds());
    game.tick();
    ASSERT_EQ(runningScreen(), "advert splash");
    game.key(kBack);
    game.tick();
    EXPECT_EQ(runningScreen(), "advert splash");
    EXPECT_FALSE(game_app::hasEnded());
}
