// Tests of file lookup: resource folder first, then the assets root, the language folder, absolute names and the missing-file popup.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine-additions/language_prefix.h"
#include "engine/io/file_utils.h"
#include "platform/headless/headless_engine.h"
#include "tests/engine/support/temp_assets.h"

namespace engine {
namespace {

// Writes a small tree of files into a temporary assets folder, with some names present both in the
// resource folder and at the top, and gives each copy its own text so that the content read shows
// which copy was picked. The tests then vary the resource folder, language, name filter and assets
// root on the shared FileUtils. Paths, message boxes, log lines and the size of the lookup cache
// tell whether an answer was found, remembered or looked up again. SetUp leaves the resource
// folder unset, so each test that needs one sets it itself.
class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.setAssetsRoot(assets.root());
        assets.write("Resource1280x720/Layouts/both.xml", "from resource folder");
        assets.write("Layouts/both.xml", "from assets root");
        assets.write("Layouts/rootonly.xml", "root only");
        assets.write("Resource1280x720/Localization/FR/string.xml", "french");
        assets.write("Resource1280x720/Localization/EN/string.xml", "english");
        assets.write("Localization/DE/only-root.txt", "german at the top");
    }
    testing::TempAssets assets;
    testing::HeadlessEngine engine;
    FileUtils& files = FileUtils::shared();
};

TEST_F(FileUtilsTest, names_resolve_in_the_resource_folder_first_then_at_the_top_of_the_assets) {
    files.setResourceDirectory("Resource1280x720");  // the "/" is added
    // Names are always written with the EN folder, and the language decides which folder is really
    // read. With FR, Localization/EN/string.xml becomes the FR file in the resource folder. DE
    // exists only at the top, so it is found on the second try. IT has no folder and does not fall
    // back to the English text.
    struct Case {
        const char* language;
        const char* name;
        const char* content;  // nullptr: not found
    } cases[] = {
        {"EN", "Layouts/both.xml", "from resource folder"},
        {"EN", "Layouts/rootonly.xml", "root only"},
        {"EN", "Localization/EN/string.xml", "english"},
        {"FR", "Localization/EN/string.xml", "french"},
        {"DE", "Localization/EN/only-root.txt", "german at the top"},
        {"IT", "Localization/EN/string.xml", nullptr},
        {"EN", "Layouts/none.xml", nullptr},
    };
    for (const Case& c : cases) {
        setLanguagePrefix(c.language);
        auto data = files.readFile(c.name);
        if (c.content) {
            ASSERT_TRUE(data) << c.language << " " << c.name;
            EXPECT_EQ(*data, c.content) << c.language << " " << c.name;
        } else {
            EXPECT_FALSE(data) << c.language << " " << c.name;
        }
    }
}

TEST_F(FileUtilsTest, only_the_first_english_folder_of_a_name_is_replaced) {
    setLanguagePrefix("FR");
    files.setResourceDirectory("Resource1280x720/");
    // The second EN folder stays as it is, so a name can contain the same folder again further
    // down.
    EXPECT_EQ(files.candidatePaths("a/EN/b/EN/c.txt").front(), assets.root() + "Resource1280x720/a/FR/b/EN/c.txt");
    // Only a whole folder named EN counts: neither the start of "ENGLISH" nor the file name
    // "EN.txt" is changed.
    EXPECT_EQ(files.candidatePaths("ENGLISH/EN.txt").front(), assets.root() + "Resource1280x720/ENGLISH/EN.txt");
}

TEST_F(FileUtilsTest, an_absolute_name_is_read_from_the_file_system_unchanged) {
    files.setResourceDirectory("Resource1280x720");
    std::string outside = assets.write("sdcard/QIMConfig.xml", "override");
    auto data = files.readFile(outside);
    ASSERT_TRUE(data);
    EXPECT_EQ(*data, "override");
    // An absolute name has itself as its one candidate, although a resource folder is set here;
    // neither that folder nor the assets root is put in front.
    EXPECT_EQ(files.candidatePaths(outside), std::vector<std::string>{outside});
}

TEST_F(FileUtilsTest, without_a_resource_folder_only_the_assets_root_is_tried) {
    EXPECT_EQ(files.candidatePaths("Layouts/x.xml"), std::vector<std::string>{assets.root() + "Layouts/x.xml"});
}

TEST_F(FileUtilsTest, a_missing_file_shows_the_notification_with_the_first_path_tried) {
    files.setResourceDirectory("Resource1280x720");
    EXPECT_FALSE(files.readFile("Layouts/missing.xml"));
    ASSERT_EQ(engine.messageBoxes().size(), 1u);
    EXPECT_EQ(engine.messageBoxes()[0].title, "Notification");
    // The name is tried in the resource folder and at the top, but the message names only the
    // first of these paths.
    EXPECT_EQ(engine.messageBoxes()[0].message,
              "Get data from file(" + assets.root() + "Resource1280x720/Layouts/missing.xml) failed!");
    EXPECT_TRUE(engine.log().contains("Layouts/missing.xml"));
}

TEST_F(FileUtilsTest, with_the_popup_switched_off_a_missing_file_is_only_logged) {
    files.setPopupNotify(false);
    EXPECT_FALSE(files.readFile("Layouts/missing.xml"));
    EXPECT_TRUE(engine.messageBoxes().empty());
    EXPECT_TRUE(engine.log().contains("Layouts/missing.xml"));
}

TEST_F(FileUtilsTest, a_file_over_the_callers_bound_is_refused_with_a_log_line) {
    assets.write("big.bin", std::string(1000, 'x'));
    // The bound is inclusive: a file of 1000 bytes is refused at 999 and read at 1000.
    EXPECT_FALSE(files.readFile("big.bin", 999));
    EXPECT_TRUE(engine.log().contains("larger than the limit"));
    ASSERT_TRUE(files.readFile("big.bin", 1000));
}

// The lookup cache: every setting the answer depends on changes the answer at once.
TEST_F(FileUtilsTest, a_remembered_lookup_follows_every_change_of_the_settings_it_depends_on) {
    testing::TempAssets other;
    other.write("Layouts/both.xml", "other root");
    assets.write("Resource800x480/Layouts/both.xml", "smaller folder");
    assets.write("Layouts/renamed.xml", "renamed");
    // Each row changes one setting after the same lookup has been remembered. A cache that ignored
    // the setting would keep returning the path in Resource1280x720, which differs from every
    // expected value here.
    struct Case {
        const char* label;
        std::function<void()> change;
        std::string expected;  // what "Layouts/both.xml" resolves to afterwards
    } cases[] = {
        {"another resource folder", [&] { files.setResourceDirectory("Resource800x480"); },
         assets.root() + "Resource800x480/Layouts/both.xml"},
        {"no resource folder", [&] { files.setResourceDirectory(""); }, assets.root() + "Layouts/both.xml"},
        {"another assets root", [&] { files.setAssetsRoot(other.root()); }, other.root() + "Layouts/both.xml"},
        {"a name filter", [&] { files.setNameFilter([](const std::string&) { return std::string("Layouts/renamed.xml"); }); },
         assets.root() + "Layouts/renamed.xml"},
        // No assets root: the name is relative to the working folder, where it is not found.
        {"a reset", [&] { files.reset(); }, "Layouts/both.xml"},
    };
    for (const Case& c : cases) {
        // Starts each row from the same state, so that a change made by one row, such as the name
        // filter, does not carry over into the next.
        files.reset();
        files.setAssetsRoot(assets.root());
        files.setResourceDirectory("Resource1280x720");
        // Fills the cache on purpose. Without this lookup the one after the change would be the
        // first, and could not show whether an old answer was dropped.
        ASSERT_EQ(files.fullPathForFilename("Layouts/both.xml"), assets.root() + "Resource1280x720/Layouts/both.xml");
        ASSERT_EQ(files.lookupCacheSize(), 1u) << "the find is remembered";
        c.change();
        EXPECT_EQ(files.fullPathForFilename("Layouts/both.xml"), c.expected) << c.label;
    }
}

TEST_F(FileUtilsTest, a_language_change_resolves_the_language_folder_of_the_new_language) {
    files.setResourceDirectory("Resource1280x720");
    const char* name = "Localization/EN/string.xml";
    // FR and EN each come up twice with the other in between, so an answer remembered for one
    // language would show up as wrong text for the next. The step to IT checks that a remembered
    // find does not hide a file that is missing in the new language.
    struct Case {
        const char* language;
        const char* content;
    } cases[] = {{"FR", "french"}, {"EN", "english"}, {"FR", "french"}, {"IT", nullptr}, {"EN", "english"}};
    for (const Case& c : cases) {
        setLanguagePrefix(c.language);
        auto data = files.readFile(name);
        ASSERT_EQ(data.has_value(), c.content != nullptr) << c.language;
        if (c.content) {
            EXPECT_EQ(*data, c.content) << c.language;
        }
        EXPECT_EQ(files.isFileExist(name), c.content != nullptr) << c.language;
    }
}

TEST_F(FileUtilsTest, misses_and_absolute_names_are_looked_up_on_disk_every_time) {
    files.setResourceDirectory("Resource1280x720");
    // A missing name is reported on every read, and is found once it appears.
    EXPECT_FALSE(files.readFile("Layouts/later.xml"));
    EXPECT_FALSE(files.readFile("Layouts/later.xml"));
    EXPECT_EQ(engine.messageBoxes().size(), 2u);
    // A name found nowhere still gives a path, the first candidate, so a non-empty result does not
    // mean that the file exists. The cache size of zero shows that this answer is not kept.
    EXPECT_EQ(files.fullPathForFilename("Layouts/later.xml"), assets.root() + "Resource1280x720/Layouts/later.xml");
    EXPECT_EQ(files.lookupCacheSize(), 0u);
    assets.write("Layouts/later.xml", "now here");
    // The file was written at the top, not in the resource folder, so a remembered miss would have
    // kept giving the path in the resource folder.
    EXPECT_EQ(files.fullPathForFilename("Layouts/later.xml"), assets.root() + "Layouts/later.xml");
    EXPECT_EQ(files.readFile("Layouts/later.xml").value_or(""), "now here");

    // An absolute name is never remembered: its file can come and go.
    std::string outside = assets.write("sdcard/QIMConfig.xml", "override");
    // Repeating the check after the file is removed gives a different answer, which is possible
    // only if the disk is asked each time.
    EXPECT_TRUE(files.isFileExist(outside));
    std::filesystem::remove(outside);
    EXPECT_FALSE(files.isFileExist(outside));
    EXPECT_EQ(files.fullPathForFilename(outside), outside) << "an absolute name is its own path, there or not";
    EXPECT_FALSE(files.readFile(outside));
    EXPECT_EQ(files.lookupCacheSize(), 1u) << "only Layouts/later.xml";
}

TEST_F(FileUtilsTest, a_read_of_a_remembered_file_that_was_removed_looks_again) {
    files.setResourceDirectory("Resource1280x720");
    // This read remembers the path in the resource folder. Once that file is removed the
    // remembered path leads nowhere, and the next read must search again and find the copy at the
    // top instead of failing.
    ASSERT_EQ(files.readFile("Layouts/both.xml").value_or(""), "from resource folder");
    std::filesystem::remove(assets.path("Resource1280x720/Layouts/both.xml"));
    EXPECT_EQ(files.readFile("Layouts/both.xml").value_or(""), "from assets root");
    EXPECT_EQ(files.fullPathForFilename("Layouts/both.xml"), assets.root() + "Layouts/both.xml");
    // Gone everywhere: reported as a missing file, naming the first path tried.
    std::filesystem::remove(assets.path("Layouts/both.xml"));
    EXPECT_FALSE(files.readFile("Layouts/both.xml"));
    // A single box also shows that the earlier read, which recovered by finding the other copy,
    // did not raise one.
    ASSERT_EQ(engine.messageBoxes().size(), 1u);
    EXPECT_EQ(engine.messageBoxes()[0].message,
              "Get data from file(" + assets.root() + "Resource1280x720/Layouts/both.xml) failed!");
    // clearLookupCache() is there for files removed on purpose.
    files.clearLookupCache();
    EXPECT_FALSE(files.isFileExist("Layouts/both.xml"));
}

}  // namespace
}  // namespace engine
