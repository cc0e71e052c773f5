// The desktop host: it answers the game's host requests itself, from disk and from the user's data folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "QIMExtensions/QIMCommon/ConfigurationManager.h"
#include "QIMExtensions/QIMCommon/QIMTargetResolve.h"
#include "QIMExtensions/QIMCommon/QimHostFunctions.h"
#include "QIMExtensions/QIMCommon/TargetResourceUtil.h"
#include "engine/base/values.h"
#include "engine/director/view_metrics.h"
#include "engine/io/file_utils.h"
#include "platform/headless/headless_engine.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/DesktopServices.h"

namespace {

namespace fs = std::filesystem;

// The macro has to be a string literal, since it is joined to the rest of the path by literal
// concatenation.
const std::string kAssets = BJ_SOURCE_DIR "/tests/platform/desktop/fixtures/assets";

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
public:
    // An empty optional removes the variable for the length of the scope, which differs from
    // setting it to an empty string. The name is kept as a pointer, so it has to outlive this
    // object; the tests pass literals.
    ScopedEnvironment(const char* name, const std::optional<std::string>& value) : name_(name) {
        // The old value is copied before the change, because the pointer from getenv may no longer
        // hold after setenv or unsetenv.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
    }
    // A variable that did not exist before is removed again instead of being left empty.
    ~ScopedEnvironment() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

class DesktopHost : public ::testing::Test {
protected:
    // The resource choice and the configuration are shared by the whole process, so they are reset
    // before and after every test. The folder is emptied too, as its name holds only the process
    // id and is the same for all tests of one run.
    void SetUp() override {
        TargetResourceUtil::discardShared();
        QIMTargetResolve::discardShared();
        config().restoreDefaults();
        fs::remove_all(home_);
        fs::create_directories(home_);
    }
    void TearDown() override {
        TargetResourceUtil::discardShared();
        QIMTargetResolve::discardShared();
        config().restoreDefaults();
        fs::remove_all(home_);
    }

    static qim::ConfigurationManager& config() { return *qim::ConfigurationManager::sharedConfigurationManager(); }

    engine::testing::HeadlessEngine engine_;
    // Has to be declared before xdg_, whose initialiser reads it. The process id keeps test
    // processes running side by side out of each other's folder.
    const fs::path home_ = fs::temp_directory_path() / ("bridges-desktop-" + std::to_string(::getpid()));
    // Points the data folder below home_ for the whole test, so that stored integers and override
    // files do not land in the real user's data folder.
    ScopedEnvironment xdg_{"XDG_DATA_HOME", (home_ / "data").string()};
};

TEST_F(DesktopHost, HandsFoldersThatDeclareNoLayoutSizeToTheResourceChoiceInNameOrder) {
    engine_.setAssetsRoot(kAssets);
    // The resource choice asks the desktop (initQimUtilsJNI) when it first needs the list, as at launch.
    EXPECT_EQ(QIMTargetResolve::sharedTargetResolve()->getDirListFromBundle(),
              (std::vector<std::string>{"Resource1024x768", "Resource1280x720"}));
    // The logged text is matched as it stands, odd spelling included, so correcting the message
    // means changing this line too.
    EXPECT_TRUE(engine_.log().contains("Eneter here string count = 4")) << engine_.log().dump();
    // These folders have no res.cfg: looking for one to order them brings up no missing-file popup.
    EXPECT_TRUE(engine_.messageBoxes().empty());
}

// The shipped assets, start to finish as at launch: the folders on disk, their res.cfg, the choice for the
// window, and the numbered configuration files of the chosen folder. The choice takes the first folder of the
// window's exact shape, so these hold only because the desktop lists the largest folder that fits first.
TEST_F(DesktopHost, ChoosesAShippedResourceFolderAndReadsItsConfigurationCleanly) {
    struct Case {
        float frameWidth, frameHeight;
        const char* folder;
    };
    // A portrait frame expects the same folder as its landscape twin. 800x600 has the exact shape
    // of 1024x768 and scales it by 0.78 both ways. 1600x900 is smaller than the full-HD folder, so
    // 1280x720 is the largest that fits, scaled by 1.25 both ways.
    const std::vector<Case> cases = {
        {1920, 1080, "Resource1920x1080"}, {1080, 1920, "Resource1920x1080"},
        {1280, 720, "Resource1280x720"},   {720, 1280, "Resource1280x720"},
        {1024, 768, "Resource1024x768"},   {800, 600, "Resource1024x768"},
        // larger 16:9 screens: the full-HD folder scaled up, the sharpest there is
        {2560, 1440, "Resource1920x1080"}, {3840, 2160, "Resource1920x1080"},
        // between the shapes: the nearest fit by the choice's own distance
        {1280, 800, "Resource1280x720"},   {2048, 1536, "Resource1024x768"},
        {1600, 900, "Resource1280x720"},
        // 1366x768 takes the 4:3 folder at scale 1 over the 16:9 one at 1.07: the distance looks at the larger ratio
        {1366, 768, "Resource1024x768"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.folder) + " for " + std::to_string(c.frameWidth) + " x " +
                     std::to_string(c.frameHeight));
        // Every case has to choose afresh: without the discards the folder picked for the previous
        // window would still be the shared answer. The assets root and the frame size are set
        // before the choice is first asked for below, because it depends on both.
        TargetResourceUtil::discardShared();
        QIMTargetResolve::discardShared();
        config().restoreDefaults();
        engine_.setAssetsRoot(BJ_SOURCE_DIR "/assets");
        engine::FileUtils::shared().setResourceDirectory("");
        engine::ViewMetrics::shared().setFrameSize(c.frameWidth, c.frameHeight);
        // Cleared so that the log checks below see only this case's lines.
        engine_.log().clear();

        const ResourceData* chosen = TargetResourceUtil::sharedTargetResUtil()->getSelectedResourceData();
        // Stops here on null, since the checks that follow read through the pointer.
        ASSERT_NE(chosen, nullptr) << engine_.log().dump();
        EXPECT_STREQ(chosen->getFolderName(), c.folder);
        // Nothing in this test sets the design resolution directly: it has to follow from the
        // choice, and match the layout size of the chosen folder.
        EXPECT_EQ(engine::ViewMetrics::shared().getDesignResolutionSize(),
                  engine::Size(chosen->getLayoutWidth(), chosen->getLayoutHeight()));

        // Runs after the choice, because the numbered files are those of the chosen folder. A
        // failure ends the test, as the values below would then say nothing about the files.
        ASSERT_TRUE(config().parseConfigFile());
        EXPECT_FALSE(engine_.log().contains("is broken")) << engine_.log().dump();
        // Proves that a file was really read; otherwise settings that happen to equal their
        // defaults could pass without one.
        EXPECT_TRUE(engine_.log().contains("Read 1 numbered configuration file(s)")) << engine_.log().dump();
        // What the shipped files say: no adverts, no splash, navigation by remote or pad.
        EXPECT_FALSE(config().enableAds());
        EXPECT_FALSE(config().enableSplashScreen());
        EXPECT_EQ(config().splashTimeout(), 3);
        EXPECT_TRUE(config().ifHandsetEnabled());
        EXPECT_TRUE(engine_.messageBoxes().empty());
    }
}

TEST_F(DesktopHost, EveryShippedResourceFolderDeclaresAUsableLayoutSize) {
    engine_.setAssetsRoot(BJ_SOURCE_DIR "/assets");
    engine::Array* folders = TargetResourceUtil::sharedTargetResUtil()->getListOfAvailableResources();
    ASSERT_NE(folders, nullptr);
    // Also keeps the loop below from passing on an empty list without checking anything.
    EXPECT_GE(folders->count(), 2u) << "a 16:9 folder and a 4:3 one at least";
    for (std::size_t i = 0; i < folders->count(); ++i) {
        // The array hands out base pointers and the cast is unchecked, so this relies on the list
        // holding nothing but ResourceData.
        const auto* folder = static_cast<const ResourceData*>(folders->objectAtIndex(i));
        SCOPED_TRACE(folder->getFolderName());
        EXPECT_TRUE(folder->hasUsableLayoutSize());
        EXPECT_GT(folder->getGameWidth(), 0.0f);
        EXPECT_GT(folder->getGameHeight(), 0.0f);
    }
}

TEST_F(DesktopHost, AnAssetsRootThatCannotBeListedGivesNoFolders) {
    engine_.setAssetsRoot(kAssets + "/no-such-folder");
    EXPECT_TRUE(QIMTargetResolve::sharedTargetResolve()->getDirListFromBundle().empty());
    // An empty list is also what a readable folder without resource folders could give; the log
    // line shows that the listing itself failed.
    EXPECT_TRUE(engine_.log().contains("cannot be listed")) << engine_.log().dump();
}

TEST_F(DesktopHost, AnswersTheConfigurationDataWithItsVersionDataFolderAndName) {
    // The call returns nothing: its answers arrive in the shared configuration manager, where the
    // checks below read them back.
    GetConfigurationDataJNI();
    const fs::path dataFolder = home_ / "data" / "blackjack";
    EXPECT_STREQ(config().getVersionNumber(), BJ_PROJECT_VERSION);
    EXPECT_EQ(config().getSDCardPath(), dataFolder.string());
    EXPECT_STREQ(config().getApplicationName(), "Blackjack");
    EXPECT_TRUE(fs::is_directory(dataFolder)) << "the data folder is created when missing";
    EXPECT_EQ(config().overrideFilePath(), (dataFolder / "BlackjackConfig.xml").string());
}

TEST_F(DesktopHost, ThePlayersOverrideFileLivesInTheDataFolder) {
    GetConfigurationDataJNI();
    // The host call above has to come first, since it creates the folder and an ofstream would
    // not. The temporary stream closes at the end of this statement, so the whole file is on disk
    // before it is read.
    std::ofstream(config().overrideFilePath()) << R"(<config><handset support="on"/></config>)";
    config().overrideQIMConfig();
    EXPECT_TRUE(config().ifHandsetEnabled());
}

TEST_F(DesktopHost, WithoutAUserDataFolderNoOverrideFileIsLookedForAnywhere) {
    // Both places the folder could go lie under a plain file, so it cannot be created.
    std::ofstream(home_ / "a-file") << "x";
    // These two are destroyed before the fixture's xdg_, so the fixture's value is put back first
    // and the real environment last.
    ScopedEnvironment home("HOME", (home_ / "a-file" / "home").string());
    ScopedEnvironment dataHome("XDG_DATA_HOME", (home_ / "a-file" / "data").string());
    GetConfigurationDataJNI();
    EXPECT_TRUE(engine_.log().contains("No user data folder")) << engine_.log().dump();
    // Drops the lines of the host call, so that the checks below judge the override step alone.
    engine_.log().clear();
    config().overrideQIMConfig();
    EXPECT_TRUE(engine_.log().contains("No storage folder from the host")) << engine_.log().dump();
    // An empty folder joined to the file name would give exactly this path, so its absence shows
    // that the step stopped before building one.
    EXPECT_FALSE(engine_.log().contains("/BlackjackConfig.xml")) << "not even at the file-system root: " << engine_.log().dump();
}

TEST_F(DesktopHost, FollowsTheXdgRulesForTheDataFolder) {
    // With XDG_DATA_HOME unusable the folder falls back to HOME, so HOME is moved into the test's
    // folder as well. Each inner block undoes its own change before the next one starts.
    ScopedEnvironment home("HOME", home_.string());
    {
        ScopedEnvironment relative("XDG_DATA_HOME", "relative/data");
        GetConfigurationDataJNI();
        EXPECT_EQ(config().getSDCardPath(), (home_ / ".local/share/blackjack").string()) << "a relative one is ignored";
    }
    {
        ScopedEnvironment unset("XDG_DATA_HOME", std::nullopt);
        GetConfigurationDataJNI();
        EXPECT_EQ(config().getSDCardPath(), (home_ / ".local/share/blackjack").string());
    }
}

TEST_F(DesktopHost, KeepsStoredIntegersInTheDataFolder) {
    // Nothing is stored yet, so the caller's default comes back.
    EXPECT_EQ(getIntJNI("credits", 1000), 1000);
    setIntJNI("credits", 1250);
    setIntJNI("sound", 0);
    EXPECT_EQ(getIntJNI("credits", 1000), 1250);
    // The default differs from the stored 0 on purpose: a stored zero must not be taken for a
    // missing value.
    EXPECT_EQ(getIntJNI("sound", 1), 0);
    // A null key is answered with the default as well.
    EXPECT_EQ(getIntJNI(nullptr, 5), 5);
    EXPECT_TRUE(fs::exists(home_ / "data" / "blackjack" / desktop_host::kStoredIntegersFileName));
}

TEST_F(DesktopHost, LogsOneLineForEachAdvertAndWindowlessWebViewRequest) {
    // The lambdas capture nothing, so they convert to plain function pointers and requests with
    // different arguments fit in one table. The web view rows need no view to be installed, which
    // is why the test that installs one has to take it out again.
    const std::vector<std::pair<void (*)(), const char*>> requests = {
        {[] { initAdsJNI(1); }, "start of provider 1 ignored"},
        {[] { showBannerAdsJNI(12, 640, 468, 60, "0123456789abcdef"); }, "banner 0123456789abcdef at 12,640 size 468x60"},
        {[] { SetAdsPositionJNI(1, 2, 3, 4); }, "banner move to 1,2 size 3x4"},
        {[] { showInterstitialAdsJNI(); }, "interstitial not shown"},
        {[] { SetAdsVisibilityJNI(true); }, "visibility on ignored"},
        {[] { removeAdsJNI(); }, "remove ignored"},
        {[] { disableAdsJNI(); }, "disable ignored"},
        {[] { initWebViewJNI(140, 60, 1000, 600, "file:///help.html"); },
         "Web view: file:///help.html at 140,60 size 1000x600 not shown (no window)"},
        {[] { scrollWebViewJNI(2); }, "Web view: scroll 2 (no window)"},
        {[] { removeWebViewJNI(); }, "Web view: remove (no window)"},
    };
    for (const auto& [request, line] : requests) {
        SCOPED_TRACE(line);
        // Clearing before each request makes the count below belong to that request alone: a
        // second line fails the test as surely as a missing one.
        engine_.log().clear();
        request();
        EXPECT_EQ(engine_.log().lines().size(), 1u) << engine_.log().dump();
        EXPECT_TRUE(engine_.log().contains(line)) << engine_.log().dump();
    }
}

// The window's view, recorded at the boundary where the host functions hand requests to it.
class RecordingWebView : public desktop_host::DesktopWebView {
public:
    void open(int x, int y, int width, int height, const std::string& address) override {
        calls.push_back("open " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(width) + "x" +
                        std::to_string(height) + " " + address);
    }
    void remove() override { calls.push_back("remove"); }
    void scroll(int direction) override { calls.push_back("scroll " + std::to_string(direction)); }
    std::vector<std::string> calls;
};

TEST_F(DesktopHost, HandsWebViewRequestsToTheWindowsViewWhileOneIsInstalled) {
    RecordingWebView view;
    // The host is given the address of a local object, so the view has to be taken out before this
    // test returns.
    desktop_host::installWebView(&view);
    initWebViewJNI(140, 60, 1000, 600, "file:///android_asset/Resource1280x720/Localization/Text/EN/help.html");
    scrollWebViewJNI(2);
    // A null address reaches the view as an empty string, hence the expected "open 0,0 10x10 "
    // that ends in a blank.
    initWebViewJNI(0, 0, 10, 10, nullptr);
    removeWebViewJNI();
    desktop_host::installWebView(nullptr);
    // With the view taken out this request must not reach it: the expected list holds a single
    // "remove", the one from before.
    removeWebViewJNI();
    EXPECT_EQ(view.calls, (std::vector<std::string>{
                              "open 140,60 1000x600 file:///android_asset/Resource1280x720/Localization/Text/EN/help.html",
                              "scroll 2", "open 0,0 10x10 ", "remove"}));
}

TEST_F(DesktopHost, ReportsEachInterstitialRequestAsFailedOnceAtTheNextTake) {
    // The pending failure outlives a test and SetUp does not reset it, so it is taken here to
    // start from a known state.
    desktop_host::takeInterstitialFailure();  // whatever an earlier test asked for
    EXPECT_FALSE(desktop_host::takeInterstitialFailure());
    showInterstitialAdsJNI();
    // Two requests before a take are reported as one failure: the first take answers true and
    // clears it, the second answers false.
    showInterstitialAdsJNI();
    EXPECT_TRUE(desktop_host::takeInterstitialFailure());
    EXPECT_FALSE(desktop_host::takeInterstitialFailure());
    // Banners never fail anything: there is nothing waiting on them.
    showBannerAdsJNI(0, 0, 320, 50, "0123456789abcdef");
    EXPECT_FALSE(desktop_host::takeInterstitialFailure());
}

TEST_F(DesktopHost, AppliesTheCommandLineConfigurationFileWholeOrNotAtAll) {
    // This local hides the fixture's config() function for the rest of the test.
    qim::ConfigurationManager* config = qim::ConfigurationManager::sharedConfigurationManager();
    const fs::path good = home_ / "good-config.xml";
    const fs::path broken = home_ / "broken-config.xml";
    std::ofstream(good) << "<config><splash support=\"on\"/><splash-timeout timeout=\"7\"/></config>";
    // The closing </config> is left out. Both values differ from those of the good file, so
    // applying even the part before the break would show as "off" or 9.
    std::ofstream(broken) << "<config><splash support=\"off\"/><splash-timeout timeout=\"9\"/>";

    // Setting the path only remembers it; the file is read by the next GetConfigurationDataJNI, so
    // each of the three files needs both calls.
    desktop_host::setCommandLineConfigurationFile(good.string());
    GetConfigurationDataJNI();
    EXPECT_TRUE(config->enableSplashScreen());
    EXPECT_EQ(config->splashTimeout(), 7);
    EXPECT_TRUE(engine_.log().contains("(--config) applied")) << engine_.log().dump();

    desktop_host::setCommandLineConfigurationFile(broken.string());
    GetConfigurationDataJNI();
    // The defaults are not restored between the files, so "on" and 7 are what the good file left
    // behind.
    EXPECT_TRUE(config->enableSplashScreen());
    EXPECT_EQ(config->splashTimeout(), 7);
    EXPECT_TRUE(engine_.log().contains("is not well-formed XML; none of it applied")) << engine_.log().dump();

    desktop_host::setCommandLineConfigurationFile((home_ / "gone.xml").string());
    GetConfigurationDataJNI();
    EXPECT_TRUE(engine_.log().contains("gone.xml (--config) cannot be read")) << engine_.log().dump();
    // TearDown does not reset this path, so it is cleared here; otherwise later tests in the same
    // process would go on asking for gone.xml.
    desktop_host::setCommandLineConfigurationFile("");
}

}  // namespace
