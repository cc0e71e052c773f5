// Tests of file lookup: resource folder first, then the assets root, the language folder, absolute names and the missing-file popup.
#include <gtest/gtest.h>

#include "engine-additions/language_prefix.h"
#include "engine/io/file_utils.h"
#include "engine/testing/headless_engine.h"
#include "tests/engine/support/temp_assets.h"

namespace engine {
namespace {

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

TEST_F(FileUtilsTest, NamesResolveInTheResourceFolderFirstThenAtTheTopOfTheAssets) {
    files.setResourceDirectory("Resource1280x720");  // the "/" is added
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

TEST_F(FileUtilsTest, OnlyTheFirstEnglishFolderOfANameIsReplaced) {
    setLanguagePrefix("FR");
    files.setResourceDirectory("Resource1280x720/");
    EXPECT_EQ(files.candidatePaths("a/EN/b/EN/c.txt").front(), assets.root() + "Resource1280x720/a/FR/b/EN/c.txt");
    EXPECT_EQ(files.candidatePaths("ENGLISH/EN.txt").front(), assets.root() + "Resource1280x720/ENGLISH/EN.txt");
}

TEST_F(FileUtilsTest, AnAbsoluteNameIsReadFromTheFileSystemUnchanged) {
    files.setResourceDirectory("Resource1280x720");
    std::string outside = assets.write("sdcard/QIMConfig.xml", "override");
    auto data = files.readFile(outside);
    ASSERT_TRUE(data);
    EXPECT_EQ(*data, "override");
    EXPECT_EQ(files.candidatePaths(outside), std::vector<std::string>{outside});
}

TEST_F(FileUtilsTest, WithoutAResourceFolderOnlyTheAssetsRootIsTried) {
    EXPECT_EQ(files.candidatePaths("Layouts/x.xml"), std::vector<std::string>{assets.root() + "Layouts/x.xml"});
}

TEST_F(FileUtilsTest, AMissingFileShowsTheNotificationWithTheFirstPathTried) {
    files.setResourceDirectory("Resource1280x720");
    EXPECT_FALSE(files.readFile("Layouts/missing.xml"));
    ASSERT_EQ(engine.messageBoxes().size(), 1u);
    EXPECT_EQ(engine.messageBoxes()[0].title, "Notification");
    EXPECT_EQ(engine.messageBoxes()[0].message,
              "Get data from file(" + assets.root() + "Resource1280x720/Layouts/missing.xml) failed!");
    EXPECT_TRUE(engine.log().contains("Layouts/missing.xml"));
}

TEST_F(FileUtilsTest, WithThePopupSwitchedOffAMissingFileIsOnlyLogged) {
    files.setPopupNotify(false);
    EXPECT_FALSE(files.readFile("Layouts/missing.xml"));
    EXPECT_TRUE(engine.messageBoxes().empty());
    EXPECT_TRUE(engine.log().contains("Layouts/missing.xml"));
}

TEST_F(FileUtilsTest, AFileOverTheCallersBoundIsRefusedWithALogLine) {
    assets.write("big.bin", std::string(1000, 'x'));
    EXPECT_FALSE(files.readFile("big.bin", 999));
    EXPECT_TRUE(engine.log().contains("larger than the limit"));
    ASSERT_TRUE(files.readFile("big.bin", 1000));
}

}  // namespace
}  // namespace engine
