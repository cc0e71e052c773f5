// The configuration manager: element rules in document order, the numbered series, and the override file as outside input.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "QIMExtensions/QIMCommon/ConfigurationManager.h"
#include "engine/io/file_utils.h"
#include "platform/headless/headless_engine.h"

namespace {

// Feeds XML to the shared configuration manager by three routes and compares the full set of
// resulting settings each time. Buffers go in directly through apply, numbered files come from a
// fixture folder set as the assets root, and the override file is found from the storage folder
// and application name. Settings build up from one input to the next, so each case first restores
// the defaults, or expects to find the state OverrideFile::SetUp left. Where input is refused, the
// log is checked too, since unchanged settings don't say why.
const std::string kFixtures = BJ_SOURCE_DIR "/tests/qim/config/fixtures";

// Every setting the configuration files reach, so a case states its whole expected outcome.
struct Settings {
    // The initial values are the manager's expected defaults, so a case names only the fields it
    // changes and {} means "all defaults". A changed default in the manager has to be changed here
    // as well.
    bool ads = false;
    std::string adSdk = "MopUb";
    bool splash = false;
    int splashTimeout = 3;
    // Null means that no custom path was set, which expectSettings keeps apart from an empty path.
    const char* splashPath = nullptr;
    bool handset = false;
};

// The values are matched to the fields of Settings by position, so a new or moved field needs the
// same change here.
Settings settingsOf(qim::ConfigurationManager& config) {
    return {config.enableAds(), config.getAdSDK(), config.enableSplashScreen(), config.splashTimeout(),
            config.getCustomSplashPath(), config.ifHandsetEnabled()};
}

void expectSettings(qim::ConfigurationManager& config, const Settings& expected) {
    const Settings actual = settingsOf(config);
    EXPECT_EQ(actual.ads, expected.ads) << "adverts enabled";
    EXPECT_EQ(actual.adSdk, expected.adSdk) << "advert provider";
    EXPECT_EQ(actual.splash, expected.splash) << "splash enabled";
    EXPECT_EQ(actual.splashTimeout, expected.splashTimeout) << "splash timeout";
    if (expected.splashPath == nullptr) {
        // The path is streamed only if the check fails, and then it is not null.
        EXPECT_EQ(actual.splashPath, nullptr) << "custom splash path: " << actual.splashPath;
    } else {
        // A null here would make the string comparison below pointless, so the assertion leaves
        // this helper; the handset and loading-screen checks are then skipped, but the calling
        // test runs on.
        ASSERT_NE(actual.splashPath, nullptr) << "custom splash path";
        EXPECT_STREQ(actual.splashPath, expected.splashPath) << "custom splash path";
    }
    EXPECT_EQ(actual.handset, expected.handset) << "handset mode";
    EXPECT_TRUE(config.enableGameLoadingScreen()) << "the loading screen is always on";
}

// The manager is one shared object, so defaults are restored on both sides of each test. Derived
// fixtures must call this SetUp before they add settings of their own.
class Configuration : public ::testing::Test {
protected:
    void SetUp() override { config().restoreDefaults(); }
    void TearDown() override { config().restoreDefaults(); }

    static qim::ConfigurationManager& config() { return *qim::ConfigurationManager::sharedConfigurationManager(); }

    // Returns the manager's own verdict on the buffer; "case.xml" is only the name handed over
    // with it, and no such file is opened.
    static bool apply(const std::string& xml) { return config().applyConfigBuffer(xml.data(), xml.size(), "case.xml"); }

    engine::testing::HeadlessEngine engine_;
};

TEST_F(Configuration, starts_with_the_defaults) {
    expectSettings(config(), Settings{});
    EXPECT_STREQ(config().getVersionNumber(), "");
}

TEST_F(Configuration, applies_each_element_in_document_order_with_the_state_reached_so_far) {
    struct Case {
        const char* description;
        std::string xml;
        Settings expected;
    };
    // Order matters because a provider counts only while adverts are on, and a timeout or splash
    // path only while the splash is on. With ads-sdk before ads, "AdMob" is dropped and "MopUb"
    // stays. Switching off doesn't undo what was accepted: on, "AdMob", off leaves adverts off
    // with "AdMob" kept. For numbers, "  +12 seconds" gives 12, "soon" gives 0 and a twenty-digit
    // value gives INT_MAX.
    const std::vector<Case> cases = {
        {"adverts and their provider", R"(<c><ads support="on"/><ads-sdk name="AdMob"/></c>)",
         {.ads = true, .adSdk = "AdMob"}},
        {"a provider named before adverts are on is ignored", R"(<c><ads-sdk name="AdMob"/><ads support="on"/></c>)",
         {.ads = true, .adSdk = "MopUb"}},
        {"a provider stays when adverts go off again",
         R"(<c><ads support="on"/><ads-sdk name="AdMob"/><ads support="off"/></c>)", {.adSdk = "AdMob"}},
        {"a timeout while the splash is off is ignored", R"(<c><splash-timeout timeout="5"/></c>)", {}},
        {"a timeout while the splash is on", R"(<c><splash support="on"/><splash-timeout timeout="5"/></c>)",
         {.splash = true, .splashTimeout = 5}},
        {"a splash path only while the splash is on",
         R"(<c><splash-path path="early.png"/><splash support="on"/><splash-path path="Sprites/logo.png"/></c>)",
         {.splash = true, .splashPath = "Sprites/logo.png"}},
        {"a support value other than on/off leaves the switch", R"(<c><splash support="yes"/><handset support="On"/></c>)",
         {}},
        {"an unknown value leaves a switch that is on",
         R"(<c><handset support="on"/><handset support="true"/><handset/></c>)", {.handset = true}},
        {"the timeout is read like atoi", R"(<c><splash support="on"/><splash-timeout timeout="  +12 seconds"/></c>)",
         {.splash = true, .splashTimeout = 12}},
        {"a timeout without digits is 0", R"(<c><splash support="on"/><splash-timeout timeout="soon"/></c>)",
         {.splash = true, .splashTimeout = 0}},
        {"a timeout beyond int is clamped, not overflowed",
         R"(<c><splash support="on"/><splash-timeout timeout="99999999999999999999"/></c>)",
         {.splash = true, .splashTimeout = INT_MAX}},
        {"an element without its attribute changes nothing",
         R"(<c><ads support="on"/><ads-sdk/><splash support="on"/><splash-timeout/><splash-path/></c>)",
         {.ads = true, .splash = true}},
        {"nesting, root name, text and unknown elements do not matter",
         R"(<anything><deep><ads support="on">text</ads></deep><unknown support="off"/><handset support="on"/></anything>)",
         {.ads = true, .handset = true}},
        {"attribute names and values are case-sensitive", R"(<c><ads SUPPORT="on"/><Ads support="on"/></c>)", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        config().restoreDefaults();
        // Ignored elements and odd values still count as success; the return value speaks for the
        // document, not for whether a setting changed.
        EXPECT_TRUE(apply(c.xml));
        expectSettings(config(), c.expected);
    }
}

TEST_F(Configuration, lookup_finds_the_first_attribute_of_that_exact_name) {
    // Names and values alternate in one flat array that ends at a null name. "name" occurs twice,
    // and the first value, "AdMob", is the one found.
    const char* attributes[] = {"support", "on", "name", "AdMob", "name", "second", nullptr, nullptr};
    EXPECT_STREQ(qim::ConfigurationManager::lookup("support", attributes), "on");
    EXPECT_STREQ(qim::ConfigurationManager::lookup("name", attributes), "AdMob");
    EXPECT_EQ(qim::ConfigurationManager::lookup("Name", attributes), nullptr);
    EXPECT_EQ(qim::ConfigurationManager::lookup("support", nullptr), nullptr);

    // An empty name ends the search just as a null one does, so "b" is not found although its pair
    // stands right behind.
    const char* endedByEmptyName[] = {"a", "1", "", "hidden", "b", "2", nullptr};
    EXPECT_EQ(qim::ConfigurationManager::lookup("b", endedByEmptyName), nullptr);
}

TEST_F(Configuration, reads_the_numbered_files_in_order_until_the_first_missing_or_broken_one) {
    struct Case {
        const char* folder;
        Settings expected;
    };
    // The expected values are what the files read before the stop add up to. In the last case the
    // splash ends up off, yet the timeout of 7 and the path remain, since switching it off clears
    // neither.
    const std::vector<Case> cases = {
        {"no-first-file", {}},
        {"ads-on-then-off", {.ads = false, .adSdk = "AdMob"}},
        {"gap-after-first", {.splash = true}},
        {"broken-second", {.splash = true, .splashTimeout = 4, .handset = true}},
        {"later-file-wins",
         {.ads = true, .adSdk = "MopUb", .splash = false, .splashTimeout = 7, .splashPath = "Sprites/first.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        config().restoreDefaults();
        // Switched on beforehand so that the check after parsing shows the parser turned it off,
        // rather than finding it off already.
        engine::FileUtils::shared().setPopupNotify(true);
        engine_.setAssetsRoot(kFixtures + "/series/" + c.folder);
        // True is expected for every folder, even one without a first file or with a broken second
        // one: the end of the series is not reported as a failure.
        EXPECT_TRUE(config().parseConfigFile());
        expectSettings(config(), c.expected);
        EXPECT_FALSE(engine::FileUtils::shared().isPopupNotify()) << "the missing-file popup stays off";
        EXPECT_TRUE(engine_.messageBoxes().empty()) << "the end of the series is no error to show";
    }
}

TEST_F(Configuration, names_the_broken_file_that_ended_the_series) {
    engine_.setAssetsRoot(kFixtures + "/series/broken-second");
    config().parseConfigFile();
    // The settings alone can't tell a broken file from a missing one, as both end the series; the
    // log line is what names the culprit.
    EXPECT_TRUE(engine_.log().contains("02config.xml is broken")) << engine_.log().dump();
}

// The override file tests start from what the numbered files left.
class OverrideFile : public Configuration {
protected:
    void SetUp() override {
        Configuration::SetUp();
        // The switches stand before the values that depend on them; with ads-sdk or splash-timeout
        // first, those values would be ignored and before() would no longer match.
        ASSERT_TRUE(apply(R"(<c><ads support="on"/><ads-sdk name="AdMob"/><splash support="on"/>
                             <splash-timeout timeout="4"/><handset support="on"/></c>)"));
        config().setApplicationName("Blackjack");
    }

    // Mirrors the buffer applied in SetUp, so the two must change together. Nearly every field
    // differs from its default, which means a refused file that reset the settings would be
    // noticed as well as one that was applied.
    static Settings before() {
        return {.ads = true, .adSdk = "AdMob", .splash = true, .splashTimeout = 4, .handset = true};
    }
};

TEST_F(OverrideFile, applies_a_well_formed_file_on_top_of_the_numbered_files) {
    config().setSDCardPath((kFixtures + "/override/applies").c_str());
    config().overrideQIMConfig();
    // Only adverts, timeout and splash path differ from before(); the provider and handset mode
    // come through from the earlier settings, so the override adds to them instead of starting
    // over.
    expectSettings(config(), {.ads = false, .adSdk = "AdMob", .splash = true, .splashTimeout = 9,
                              .splashPath = "/sdcard/Blackjack/splash.png", .handset = true});
}

TEST_F(OverrideFile, a_broken_or_hostile_file_changes_nothing_at_all_and_is_logged) {
    for (const char* folder : {"truncated", "billion-laughs", "external-entity", "not-xml", "empty"}) {
        SCOPED_TRACE(folder);
        config().setSDCardPath((kFixtures + "/override/" + folder).c_str());
        // Without this, messages from the previous folder would still be in the log when this one
        // is checked.
        engine_.log().clear();
        config().overrideQIMConfig();
        expectSettings(config(), before());
        EXPECT_TRUE(engine_.log().contains("Override configuration file " + kFixtures + "/override/" + folder +
                                           "/BlackjackConfig.xml ignored"))
            << engine_.log().dump();
        EXPECT_TRUE(engine_.messageBoxes().empty());
    }
}

TEST_F(OverrideFile, a_file_over_the_size_bound_changes_nothing) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "bridges-override-huge";
    std::filesystem::create_directories(folder);
    {
        std::ofstream huge(folder / "BlackjackConfig.xml", std::ios::binary);
        huge << "<config><ads support=\"off\"/><!--";
        const std::string padding(1 << 20, 'x');
        // Seventeen blocks of 1,048,576 bytes make 17,825,792 bytes of comment. The document is
        // well formed and starts by turning adverts off, so if it were read, before() would no
        // longer match.
        for (int mebibyte = 0; mebibyte < 17; ++mebibyte) huge << padding;
        huge << "--></config>";
    }
    config().setSDCardPath(folder.c_str());
    config().overrideQIMConfig();
    expectSettings(config(), before());
    const std::string path = (folder / "BlackjackConfig.xml").string();
    EXPECT_TRUE(engine_.log().contains(path + ": cannot read the file (missing, unreadable or over")) << engine_.log().dump();
    EXPECT_TRUE(engine_.log().contains("Override configuration file " + path + " ignored")) << engine_.log().dump();
    std::filesystem::remove_all(folder);
}

// A file in a fresh scratch folder, named as the override file of that folder.
struct OverrideFolder {
    // Anything left under this name by an earlier run is removed first, so a test finds only the
    // files it wrote itself.
    explicit OverrideFolder(const std::string& name) : folder(std::filesystem::temp_directory_path() / name) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    ~OverrideFolder() { std::filesystem::remove_all(folder); }
    std::string write(const std::string& fileName, const std::string& contents) const {
        // The stream is a temporary that closes at the end of this statement, so the contents are
        // complete on disk before the path is returned.
        std::ofstream(folder / fileName, std::ios::binary) << contents;
        return (folder / fileName).string();
    }
    std::filesystem::path folder;
};

TEST_F(OverrideFile, a_file_beyond_what_a_real_configuration_holds_changes_nothing_and_is_logged) {
    std::string crowded = "<config><handset support=\"off\"";
    // Each attribute gets its own name, x0 to x4999, because XML forbids repeating one within an
    // element. The document stays well formed and only the limit can refuse it; with support that
    // makes the 5001 in the expected message.
    for (int i = 0; i < 5000; ++i) crowded += " x" + std::to_string(i) + "=\"\"";
    crowded += "/></config>";
    struct Case {
        const char* label;
        std::string contents;
        std::string expectedLog;
    };
    // The second document holds 65 * 1024 = 66,560 bytes of padding alone, just over the 65,536
    // allowed. Both would turn the handset off if they were applied.
    const std::vector<Case> cases = {
        {"5000 attributes on one element", crowded, "has 5001 attributes, over the limit of 16"},
        {"65 KiB", "<config><handset support=\"off\"/><!--" + std::string(65 * 1024, 'x') + "--></config>",
         "cannot read the file (missing, unreadable or over 65536 bytes)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Made anew in each round and removed at its end, so the second case can't meet the first
        // one's file.
        OverrideFolder folder("bridges-override-bounds");
        const std::string path = folder.write("BlackjackConfig.xml", c.contents);
        config().setSDCardPath(folder.folder.c_str());
        engine_.log().clear();
        config().overrideQIMConfig();
        expectSettings(config(), before());
        EXPECT_TRUE(engine_.log().contains(c.expectedLog)) << engine_.log().dump();
        EXPECT_TRUE(engine_.log().contains("Override configuration file " + path + " ignored")) << engine_.log().dump();
    }
}

TEST_F(OverrideFile, is_read_only_from_inside_an_absolute_storage_folder) {
    OverrideFolder storage("bridges-override-escape");
    std::filesystem::create_directories(storage.folder / "inside");
    // This is the file the climbing names lead to: "inside", a slash, "../Escaped" and
    // "Config.xml" resolve to EscapedConfig.xml in the parent folder. It exists and would switch
    // the handset off, so the refusal is not just a missing file.
    storage.write("EscapedConfig.xml", R"(<config><handset support="off"/></config>)");
    storage.write("Config.xml", R"(<config><handset support="off"/></config>)");
    struct Case {
        const char* label;
        std::string storagePath;
        std::string applicationName;
        const char* expectedLog;
    };
    // The storage folder is refused when empty or relative, whatever the name. With an absolute
    // folder it is the name that is refused, also when it begins with a slash.
    const std::vector<Case> cases = {
        {"no storage folder", "", "Blackjack", "No storage folder from the host"},
        {"a relative storage folder", "relative/folder", "", "No storage folder from the host (\"relative/folder\")"},
        {"a name that climbs out", (storage.folder / "inside").string(), "../Escaped", "would lead out of the storage folder"},
        {"a name that is a path", (storage.folder / "inside").string(), "/../Escaped", "would lead out of the storage folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        config().setSDCardPath(c.storagePath.c_str());
        config().setApplicationName(c.applicationName.c_str());
        engine_.log().clear();
        config().overrideQIMConfig();
        expectSettings(config(), before());
        EXPECT_TRUE(engine_.log().contains(c.expectedLog)) << engine_.log().dump();
    }
}

// A missing file is logged in words of its own, apart from the "ignored" message for a refused
// one, and shows no message box.
TEST_F(OverrideFile, a_missing_file_or_unset_host_data_changes_nothing) {
    config().setSDCardPath((kFixtures + "/override/no-such-folder").c_str());
    config().overrideQIMConfig();
    expectSettings(config(), before());
    EXPECT_TRUE(engine_.log().contains("No override configuration file at")) << engine_.log().dump();

    config().setSDCardPath("");
    config().setApplicationName("");
    // With both texts empty, only the fixed slash and "Config.xml" remain, which would point at
    // the root of the file system.
    EXPECT_EQ(config().overrideFilePath(), "/Config.xml");
    config().overrideQIMConfig();
    expectSettings(config(), before());
    EXPECT_TRUE(engine_.messageBoxes().empty());
}

// The joined path has 5001 + 1 + 70000 + 10 = 75,012 characters and must come out whole, with
// nothing cut off. No file can have so long a name, so the override that follows leaves the
// settings alone.
TEST_F(OverrideFile, builds_its_path_whatever_the_lengths_of_path_and_name) {
    const std::string longPath = "/" + std::string(5000, 'p');
    const std::string longName(70000, 'n');
    config().setSDCardPath(longPath.c_str());
    config().setApplicationName(longName.c_str());
    EXPECT_EQ(config().overrideFilePath(), longPath + "/" + longName + "Config.xml");
    config().overrideQIMConfig();
    expectSettings(config(), before());
}

TEST_F(Configuration, keeps_copies_of_the_hosts_texts_and_ignores_null_ones) {
    std::string version = "2.0.7";
    config().setVersionNumber(version.c_str());
    // Changes the caller's string after handing it over; a manager that had kept the pointer
    // instead of the text could not be relied on to still give "2.0.7".
    version = "changed";
    EXPECT_STREQ(config().getVersionNumber(), "2.0.7");
    // A null leaves the earlier value in place rather than clearing it: the version stays "2.0.7",
    // and the storage path stays at its empty default.
    config().setVersionNumber(nullptr);
    config().setSDCardPath(nullptr);
    EXPECT_STREQ(config().getVersionNumber(), "2.0.7");
    EXPECT_STREQ(config().getSDCardPath(), "");
}

}  // namespace
