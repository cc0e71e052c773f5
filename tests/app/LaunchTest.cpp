// The launch from the front door: which screens a configuration shows and for how long, the host calls in order, handset mode and the key map, the language, and what a second surface or an early call does.
#include <functional>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "QIMExtensions/QIMCommon/ConfigurationManager.h"
#include "QIMExtensions/QIMCommon/HandSet.h"
#include "QIMExtensions/QIMCommon/QIMKeyPadHelper.h"
#include "engine-additions/language_prefix.h"
#include "engine/base/log.h"
#include "engine/director/notification_center.h"
#include "engine/scene/sprite.h"
#include "game/app/GameApplication.h"
#include "game/app/GameFrontDoor.h"

using namespace app_test;

namespace {

// One row of the launch table: what the assets hold before the launch, and then what must be seen
// on screen and asked of the host. The counts in screens must add up to the 300 frames the test
// steps.
struct LaunchCase {
    const char* what;
    // The elements of 01config.xml; "{root}" stands for the assets folder.
    std::string config;
    // Prepares the assets (pictures, override file) before the launch.
    std::function<void(LaunchAssets&)> prepare;
    ScreenRuns screens;  // over 5 s
    std::vector<std::string> hostCalls;
    bool handset;
};

// The calls a launch makes with adverts off; the adverts row lists its own because initAdsJNI
// comes between these two.
const char* const kDefaultCalls[] = {"initQimUtilsJNI()", "GetConfigurationDataJNI()"};

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not expanded again. The searched text must not be empty, or the loop would not end. For example
// "a{root}b" with "/t" is matched at 1, becomes "a/tb", and is searched on from 3.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

TEST(Launch, each_configuration_shows_its_screens_for_their_time_and_asks_the_host_in_order) {
    const std::vector<std::string> plain(std::begin(kDefaultCalls), std::end(kDefaultCalls));
    // At 60 frames a second a 2 s splash is 120 frames; with the 100 of the loading screen that
    // leaves 80 of the 300 for the menu.
    const std::vector<LaunchCase> cases = {
        {"everything off: the loading screen, then the menu",
         R"(<ads support="off"/><splash support="off"/><handset support="off"/>)", nullptr,
         {{"loading", 100}, {"main menu", 200}}, plain, false},
        {"handset on: the key map is read, the screens are the same",
         R"(<handset support="on"/>)", nullptr,
         {{"loading", 100}, {"main menu", 200}}, plain, true},
        {"the splash for its 2 s, then loading and the menu",
         R"(<splash support="on"/><splash-timeout timeout="2"/>)", nullptr,
         {{"splash", 120}, {"loading", 100}, {"main menu", 80}}, plain, false},
        {"a timeout of 0 ends the splash at its first frame",
         R"(<splash support="on"/><splash-timeout timeout="0"/>)", nullptr,
         {{"splash", 1}, {"loading", 100}, {"main menu", 199}}, plain, false},
        {"adverts on: the provider is started before the configuration data, the menu shows a banner",
         R"(<ads support="on"/><ads-sdk name="AdMob"/>)", nullptr,
         {{"loading", 100}, {"main menu", 200}},
         {"initQimUtilsJNI()", "initAdsJNI(1)", "GetConfigurationDataJNI()",
          "showBannerAdsJNI(480,665,320,50,\"9e3ad07c5f26e1b9\")", "SetAdsVisibilityJNI(true)"},
         false},
        {"a custom splash picture that can be read",
         R"(<splash support="on"/><splash-timeout timeout="1"/><splash-path path="{root}/own-splash.png"/>)",
         [](LaunchAssets& assets) { assets.copy("Resource1280x720/Sprites/k2vpopbg.png", "own-splash.png"); },
         {{"splash", 60}, {"loading", 100}, {"main menu", 140}}, plain, false},
        {"a custom splash picture that cannot be read: an empty splash for its time",
         R"(<splash support="on"/><splash-timeout timeout="1"/><splash-path path="{root}/own-splash.png"/>)",
         [](LaunchAssets& assets) { assets.write("own-splash.png", "not a picture"); },
         {{"splash", 60}, {"loading", 100}, {"main menu", 140}}, plain, false},
        {"an override file that turns the splash on",
         R"(<splash support="off"/>)",
         [](LaunchAssets& assets) {
             // The override sits in the storage folder, which beforeLaunch below hands to the game
             // as the SD card path.
             assets.write("storage/BlackjackConfig.xml",
                          configFile(R"(<splash support="on"/><splash-timeout timeout="1"/>)"));
         },
         {{"splash", 60}, {"loading", 100}, {"main menu", 140}}, plain, false},
        {"a broken override file changes nothing",
         R"(<splash support="off"/>)",
         [](LaunchAssets& assets) { assets.write("storage/BlackjackConfig.xml", "<config><splash support=\"on\"/>"); },
         {{"loading", 100}, {"main menu", 200}}, plain, false},
    };
    for (const LaunchCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The root is not known until the folder exists, so the configuration is first written
        // with "{root}" unfilled and then overwritten with the real path. Each case gets a fresh
        // folder, so no file one case prepares reaches the next.
        LaunchAssets assets(configFile(c.config));
        assets.write("Resource1280x720/01config.xml", configFile(replaced(c.config, "{root}", assets.root())));
        if (c.prepare) c.prepare(assets);
        HeadlessGame::Options options;
        options.assetsRoot = assets.root();
        // The launch happens while the game is constructed, so the path has to be set in this
        // hook. The hook captures assets by reference, which therefore must be declared before the
        // game.
        options.beforeLaunch = [&] { recording_host::host().sdCardPath = assets.path("storage"); };
        HeadlessGame game(options);

        // Both lists are turned into text such as "loading 100; main menu 200; ", so a failure
        // shows the whole run of screens.
        EXPECT_EQ(describe(screensOver(game, 300)), describe(c.screens));
        EXPECT_EQ(game.host().calls, c.hostCalls);
        EXPECT_EQ(HandSet::mEnabled, c.handset);
        // keyValues is static and the handset case comes second, so the later cases also show that
        // the map does not linger from an earlier game.
        EXPECT_EQ(!QIMKeyPadHelper::keyValues.empty(), c.handset) << "the key map is read in handset mode only";
        EXPECT_EQ(engine::getLanguagePrefix(), "EN");
    }
}

TEST(Launch, a_custom_splash_picture_is_centred_and_the_loading_layout_is_not_loaded) {
    LaunchAssets assets(configFile(R"(<splash support="on"/><splash-path path="PLACE"/>)"));
    // The picture's full path is known once it has been copied, so the configuration is written a
    // second time with it, before the game starts.
    const std::string picture = assets.copy("Resource1280x720/Sprites/k2vpopbg.png", "own-splash.png");
    assets.write("Resource1280x720/01config.xml",
                 configFile(R"(<splash support="on"/><splash-path path=")" + picture + R"("/>)"));
    HeadlessGame::Options options;
    options.assetsRoot = assets.root();
    HeadlessGame game(options);
    game.tick();
    auto* splash = game.screen<SplashScene>();
    ASSERT_NE(splash, nullptr);
    ASSERT_EQ(splash->getChildrenCount(), 1u);
    auto* sprite = dynamic_cast<engine::Sprite*>(splash->getChildren()[0]);
    ASSERT_NE(sprite, nullptr);
    // (640, 360) is the middle of a 1280 by 720 screen.
    EXPECT_EQ(sprite->getPosition(), engine::Point(640, 360));
    EXPECT_FALSE(splash->mUIDictionary) << "the loading layout was read";
}

TEST(Launch, the_device_language_is_taken_when_its_folder_has_a_non_empty_probe_file) {
    struct Case {
        const char* what;
        int language;
        const char* probe;  // the contents of Localization/ZH/test.lang, or null for no file
        const char* prefix;
    };
    // Language 9 comes with a filled ZH folder to show that a folder alone is not enough when the
    // number is unknown.
    const Case cases[] = {
        {"Chinese with its folder", 1, "zh", "ZH"},
        {"Chinese without its probe file", 1, nullptr, "EN"},
        {"Chinese with an empty probe file", 1, "", "EN"},
        {"a language the game does not have", 9, "zh", "EN"},
        {"English", 0, nullptr, "EN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LaunchAssets assets(configFile(""));
        // A null probe and an empty one differ: null writes no file, while "" writes a file of 0
        // bytes.
        if (c.probe) assets.write("Localization/ZH/test.lang", c.probe);
        HeadlessGame::Options options;
        options.assetsRoot = assets.root();
        options.deviceLanguage = c.language;
        HeadlessGame game(options);
        EXPECT_EQ(engine::getLanguagePrefix(), c.prefix);
    }
}

TEST(Launch, the_language_choice_keeps_its_new_prefix_even_when_the_folder_is_missing) {
    LaunchAssets assets(configFile(""));  // English only
    HeadlessGame::Options options;
    options.assetsRoot = assets.root();
    HeadlessGame game(options);
    // The call fails because there is no FR folder, yet the prefix has changed; the return value
    // tells of the folder, not of the prefix.
    EXPECT_FALSE(GameApplication::setLanguageType(2));
    EXPECT_EQ(engine::getLanguagePrefix(), "FR");
    EXPECT_FALSE(GameApplication::setLanguageType(7));
    EXPECT_FALSE(GameApplication::setLanguageType(-1));
    EXPECT_EQ(engine::getLanguagePrefix(), "FR") << "an unknown value leaves the prefix alone";
    EXPECT_TRUE(GameApplication::setLanguageType(0));
    EXPECT_EQ(engine::getLanguagePrefix(), "EN");
}

TEST(Launch, the_launch_sets_the_volumes_the_frame_interval_and_the_host_data) {
    HeadlessGame game;
    // The literal is the double nearest to 1/60, so an exact comparison works.
    EXPECT_EQ(engine::Director::shared().getAnimationInterval(), 0.016666666666666666);
    EXPECT_EQ(game.engine().sound().getEffectsVolume(), 1.0f);
    EXPECT_EQ(game.engine().sound().getBackgroundMusicVolume(), 1.0f);
    const qim::ConfigurationManager* config = qim::ConfigurationManager::sharedConfigurationManager();
    // These are compared as C strings, by content; EXPECT_EQ on two char pointers would compare
    // addresses.
    EXPECT_STREQ(config->getVersionNumber(), game.host().versionNumber.c_str());
    EXPECT_STREQ(config->getSDCardPath(), game.host().sdCardPath.c_str());
    EXPECT_STREQ(config->getApplicationName(), game.host().applicationName.c_str());
    EXPECT_TRUE(game_app::isLaunched());
}

TEST(Launch, a_second_surface_restores_the_graphics_and_launches_nothing) {
    HeadlessGame game;
    game.runFor(0.5);
    GameApplication* first = GameApplication::shared();
    engine::Scene* screen = engine::Director::shared().getRunningScene();
    int posted = 0;
    // The address of posted serves as the observer's key for the removal at the end, needed
    // because the callback writes to this local variable and must not outlive it.
    engine::NotificationCenter::shared().addObserver(&posted, "event_come_to_foreground", [&](engine::Ref*) { ++posted; });
    const size_t calls = game.host().calls.size();

    game_app::surfaceCreated(1280, 720);
    game.tick();
    EXPECT_EQ(GameApplication::shared(), first);
    EXPECT_EQ(engine::Director::shared().getRunningScene(), screen);
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(game.host().calls.size(), calls) << "no second launch asked the host again";
    // 0.5 s is 30 frames and the tick after the surface is the 31st; the first frame does not
    // count, which gives 30. A restarted count would be far lower.
    EXPECT_EQ(GameLoadingScene::mLoadPercentage, 30) << "the loading screen went on counting (from its second frame)";
    engine::NotificationCenter::shared().removeAllObservers(&posted);
}

TEST(Launch, calls_before_the_first_surface_or_after_the_end_are_logged_and_change_nothing) {
    HeadlessGame::Options options;
    options.launch = false;
    HeadlessGame game(options);
    // The log is emptied so that the messages looked for below can come from nothing but the calls
    // made here.
    game.engine().log().clear();
    const int id = 0;
    const float x = 10, y = 10;
    game_app::drawFrame();
    game_app::touchesBegin(1, &id, &x, &y);
    EXPECT_FALSE(game_app::keyDown(4));
    game_app::windowFocusChanged();
    EXPECT_FALSE(game_app::isLaunched());
    EXPECT_TRUE(game.engine().log().contains("drawFrame before the first surfaceCreated: ignored"));
    EXPECT_TRUE(game.engine().log().contains("keyDown before the first surfaceCreated: ignored"));
    EXPECT_TRUE(engine::Director::shared().getSceneStack().empty());

    game_app::surfaceCreated(0, 720);  // not a surface
    EXPECT_FALSE(game_app::isLaunched());
    game.launch();
    EXPECT_TRUE(game_app::isLaunched());
    // Arrays the host did not give are refused whole.
    game_app::touchesBegin(2, nullptr, &x, &y);
    // Here the arrays are present and the count is negative; it is refused with the same message
    // as a missing array.
    game_app::touchesEnd(-1, &id, &x, &y);
    EXPECT_TRUE(game.engine().log().contains("touchesBegin: 2 touches with a missing array: ignored"));
    EXPECT_TRUE(game.engine().log().contains("touchesEnd: -1 touches with a missing array: ignored"));

    engine::Director::shared().end();
    game.tick();
    EXPECT_TRUE(game_app::hasEnded());
    game_app::windowFocusChanged();
    EXPECT_TRUE(game.engine().log().contains("windowFocusChanged after the game ended: ignored"));
}

TEST(Launch, a_loading_screen_shown_again_in_the_same_process_moves_on_at_its_first_frame) {
    HeadlessGame game;
    ASSERT_TRUE(game.runUntil([] { return runningScreen() == "main menu"; }, 3));
    // The frame count is the process's: a second loading screen does not wait for a 100 that never comes.
    ASSERT_TRUE(qim::ScreenFlowHandler::sharedScreenFlowHandler()->SetGameLoadingScreen());
    // The first loading screen has already taken the count to 100, so this one gives way after a
    // single frame: 1 frame of loading and 4 of the menu make the 5 stepped.
    EXPECT_EQ(describe(screensOver(game, 5)), describe({{"loading", 1}, {"main menu", 4}}));
}
