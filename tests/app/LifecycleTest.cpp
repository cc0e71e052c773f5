// The host's lifecycle notices through the front door: focus changes, the screen's state, background and foreground, the advert failure notice and the handset switch.
#include <string>

#include "AppFixture.h"
#include "QIMExtensions/QIMCommon/HandSet.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/scene/control_button.h"
#include "game/app/GameFrontDoor.h"
#include "game/table/TableAmounts.h"
#include "platform/headless/RecordingHost.h"

using namespace app_test;

namespace {
// Plays the host's part against a headless game: it sends the notices an app gets from its
// platform and checks what the player then sees, hears or can touch. Tests call a game_app
// function, let frames run where the effect needs them, and read back the screen, the sound
// engine, the touch dispatcher or the host's recorded calls. The Lifecycle tests start on the main
// menu. The advert tests write their own configuration and launch with it, because it decides how
// the splash behaves.
int pausePopUps(HeadlessGame& game) {
    int open = 0;
    for (engine::Scene* scene : game.scenes()) open += screenName(scene) == "pause";
    return open;
}
}  // namespace

using Lifecycle = OnMainMenu;

TEST_F(Lifecycle, a_focus_change_over_the_table_opens_the_pause_popup_at_the_next_frame_and_only_once) {
    play();
    game_app::windowFocusChanged();
    // Two notices before a frame must still add up to one popup.
    game_app::windowFocusChanged();
    EXPECT_EQ(pausePopUps(game), 0) << "nothing happens inside the host's notice";
    game.tick();
    EXPECT_EQ(pausePopUps(game), 1);
    // The popup's scene is on the stack after the first tick, but the running screen is read only
    // after one more, which leaves a frame for the switch.
    game.tick();
    EXPECT_EQ(runningScreen(), "pause");
    game_app::windowFocusChanged();
    game.runFor(0.1);
    EXPECT_EQ(pausePopUps(game), 1) << "an open popup keeps a second one away";
    EXPECT_EQ(game.scenes().size(), 2u);
}

TEST_F(Lifecycle, a_focus_change_on_the_menu_only_brings_the_music_back) {
    game_app::pause();
    EXPECT_TRUE(game.engine().sound().isMusicPaused());
    game_app::resume();
    EXPECT_TRUE(game.engine().sound().isMusicPaused()) << "the music waits for the focus notice";
    game_app::windowFocusChanged();
    game.tick();
    EXPECT_FALSE(game.engine().sound().isMusicPaused());
    // A popup opened by the tick before would need another frame to become the running screen, so
    // this tick gives a wrong one the chance to show.
    game.tick();
    EXPECT_EQ(runningScreen(), "main menu");
    EXPECT_EQ(game.scenes().size(), 1u);
}

TEST_F(Lifecycle, with_the_screen_off_or_locked_the_music_stays_paused_after_a_focus_change) {
    // The screen's state is told first, so that it is known by the time the focus notice would
    // bring the music back.
    game_app::screenOnAndUnlocked(false);
    game_app::pause();
    game_app::resume();
    game_app::windowFocusChanged();
    game.runFor(0.2);
    EXPECT_TRUE(game.engine().sound().isMusicPaused());
    game_app::screenOnAndUnlocked(true);
    // The music is expected only after a further focus notice, which now finds the screen on and
    // unlocked.
    game_app::windowFocusChanged();
    game.tick();
    EXPECT_FALSE(game.engine().sound().isMusicPaused());
}

TEST_F(Lifecycle, the_background_stops_frames_and_drops_the_tables_touches_the_foreground_only_restarts_frames) {
    play();
    game.runFor(0.6);
    auto* chip = game.button("btnchip10");
    // Without this check the later "not registered" ones would also pass for a button that never
    // took touches.
    ASSERT_TRUE(engine::Director::shared().getTouchDispatcher().isRegistered(chip));

    game_app::pause();
    EXPECT_FALSE(engine::Director::shared().getTouchDispatcher().isRegistered(chip));
    // The count is taken after the pause, so any frame in the next half second would show up as a
    // difference.
    const uint64_t frames = engine::Director::shared().getTotalFrames();
    game.runFor(0.5);
    EXPECT_EQ(engine::Director::shared().getTotalFrames(), frames) << "no frame while in the background";
    EXPECT_EQ(game.engine().sound().events().back().call, "pauseBackgroundMusic");

    game_app::resume();
    game.tick();
    EXPECT_EQ(engine::Director::shared().getTotalFrames(), frames + 1);
    EXPECT_FALSE(engine::Director::shared().getTouchDispatcher().isRegistered(chip)) << "no touch comes back by itself";
    EXPECT_EQ(runningScreen(), "table");

    // The focus notice that follows a resume opens the pause popup; closing it gives the touches back.
    game_app::windowFocusChanged();
    game.runFor(1.0);
    ASSERT_EQ(runningScreen(), "pause");
    ASSERT_TRUE(game.press("btncontinue"));
    // The popup has to be gone before the chip can be pressed, hence the tick.
    game.tick();
    const int credits = ReadAmount(GameWorldScene::mGameWorldScene->mCreditLabel);
    EXPECT_TRUE(game.press("btnchip10"));
    // One press of the 10 chip takes 10 off the label, so a credit of 500 would read 490. This
    // proves that the touch reached the table.
    EXPECT_EQ(ReadAmount(GameWorldScene::mGameWorldScene->mCreditLabel), credits - 10);
}

TEST_F(Lifecycle, the_hosts_handset_switch_changes_nothing) {
    const bool before = HandSet::mEnabled;
    // The notice carries the opposite of the present value, so code that stored it would be
    // caught.
    game_app::handsetEnabled(!before);
    EXPECT_EQ(HandSet::mEnabled, before);
}

TEST(LifecycleAdverts, the_splash_waits_for_the_interstitials_failure_then_goes_on_to_loading) {
    LaunchAssets assets(configFile(R"(<ads support="on"/><splash support="on"/><splash-timeout timeout="1"/>)"));
    HeadlessGame::Options options;
    options.assetsRoot = assets.root();
    HeadlessGame game(options);
    // Three seconds is well past the timeout of 1, so only the outstanding advert can be holding
    // the splash.
    game.runFor(3.0);
    EXPECT_EQ(runningScreen(), "splash") << "the splash stays while the advert shows";
    int interstitials = 0;
    for (const std::string& call : game.host().calls) interstitials += call == "showInterstitialAdsJNI()";
    EXPECT_EQ(interstitials, 1);
    game_app::interstitialAdFailed();
    // The notice itself does not change the screen; the two ticks below carry out the switch.
    EXPECT_EQ(runningScreen(), "splash");
    game.tick();
    game.tick();
    EXPECT_EQ(runningScreen(), "loading");
    // Over a screen that does not wait for it, the notice changes nothing.
    game_app::interstitialAdFailed();
    game.runFor(0.1);
    EXPECT_EQ(runningScreen(), "loading");
}

TEST(LifecycleAdverts, adverts_turned_on_only_by_the_override_file_do_not_hold_the_splash_for_good) {
    // The numbered file leaves adverts off, so the launch registers no provider; the player's
    // override file then turns them on. No interstitial can be asked for, so none can fail.
    LaunchAssets assets(configFile(R"(<ads support="off"/><splash support="on"/><splash-timeout timeout="1"/>)"));
    assets.write("storage/BlackjackConfig.xml", configFile(R"(<ads support="on"/><ads-sdk name="AdMob"/>)"));
    HeadlessGame::Options options;
    options.assetsRoot = assets.root();
    // The storage path is set before the launch, so that the override file can be found while the
    // game starts up.
    options.beforeLaunch = [&] { recording_host::host().sdCardPath = assets.path("storage"); };
    HeadlessGame game(options);
    game.runFor(0.5);
    ASSERT_EQ(runningScreen(), "splash");
    // Together with the first half second this makes 1.5 s, past the timeout of 1; the check
    // before it was made at 0.5 s, still within it.
    game.runFor(1.0);
    EXPECT_EQ(runningScreen(), "loading") << "the splash goes on when its time is over";
    for (const std::string& call : game.host().calls) EXPECT_NE(call, "showInterstitialAdsJNI()");
}

TEST(LifecycleAdverts, the_advert_splashs_close_item_goes_on_to_loading) {
    // The flow shows the advert splash only while the splash switch is on.
    LaunchAssets assets(configFile(R"(<splash support="on"/>)"));
    HeadlessGame::Options options;
    options.assetsRoot = assets.root();
    HeadlessGame game(options);
    game.tick();
    ASSERT_TRUE(qim::ScreenFlowHandler::sharedScreenFlowHandler()->SetSplashFullScreenAds());
    game.tick();
    ASSERT_EQ(runningScreen(), "advert splash");
    // "Close" in the top-left corner of the window.
    game.touchDownPixels(40, 30);
    // The release at the same point completes the tap on the item.
    game.touchUpPixels(40, 30);
    game.tick();
    game.tick();
    EXPECT_EQ(runningScreen(), "loading");
}
