// Font names resolve to a file in the resources first, then through fontconfig, then to the bundled fallback.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/io/file_utils.h"
#include "engine/render/sdl_font_library.h"
#include "platform/headless/headless_engine.h"
#include "tests/engine_sdl/sdl_test_support.h"

using namespace engine;

namespace {

// Asks the shared font library for fonts by name and checks which file each name was resolved to.
// The library is one object for the whole program, so the fixture clears it around each of its
// tests and points the assets root at a temporary folder, into which a test writes its resource
// fonts before it asks for them. The fontconfig tests call static functions and compare file names
// alone, since the folder of an installed font differs between machines.
const std::string kBundled = BJ_SOURCE_DIR "/assets/fonts/DejaVuSans.ttf";

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class FontLibrary : public ::testing::Test {
protected:
    // The fixture's members are built before SetUp runs, so the assets root set here comes after
    // the headless engine's start and stays in force.
    void SetUp() override {
        SdlFontLibrary::shared().clear();
        FileUtils::shared().setAssetsRoot(assets.path());
    }
    void TearDown() override { SdlFontLibrary::shared().clear(); }
    engine::testing::HeadlessEngine headless;
    sdltest::TempFolder assets;
};

}  // namespace

TEST_F(FontLibrary, a_font_in_the_resources_wins_over_the_system_fonts) {
    // One real font is copied under four names, so only the resolved path tells which copy was
    // taken.
    const std::string bundled = readAll(kBundled);
    ASSERT_FALSE(bundled.empty());
    struct ResourceCase {
        const char* name;
        const char* file;  // where it lies in the assets
    } cases[] = {
        {"Casino", "Casino.ttf"},
        {"Felt", "fonts/Felt.ttf"},
        {"Chips", "Fonts/Chips.ttf"},
        {"Table.ttf", "Table.ttf"},
    };
    for (const ResourceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The file must exist before its name is first asked for. Comparing as filesystem paths
        // ignores a doubled separator.
        const std::string path = assets.write(c.file, bundled);
        EXPECT_NE(SdlFontLibrary::shared().font(c.name, 20), nullptr);
        EXPECT_EQ(std::filesystem::path(SdlFontLibrary::shared().resolvedFile(c.name)), std::filesystem::path(path));
    }
}

TEST_F(FontLibrary, arial_finds_a_metric_compatible_system_font) {
    ASSERT_NE(SdlFontLibrary::shared().font("Arial", 17), nullptr);
    const std::string file = SdlFontLibrary::shared().resolvedFile("Arial");
    // Without the Liberation fonts Arial must still give some font, checked above; only the check
    // of the file is skipped.
    if (!std::filesystem::exists("/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"))
        GTEST_SKIP() << "Liberation fonts are not installed; Arial became " << file;
    EXPECT_NE(file.find("LiberationSans-Regular"), std::string::npos) << file;
}

TEST_F(FontLibrary, a_match_asked_while_fontconfig_starts_in_the_background_waits_for_it) {
    SdlFontLibrary::prepareInBackground();
    SdlFontLibrary::prepareInBackground();  // a second start is no second thread
    EXPECT_EQ(std::filesystem::path(SdlFontLibrary::fontconfigMatch("DejaVu Sans")).filename(), "DejaVuSans.ttf");
    EXPECT_EQ(std::filesystem::path(SdlFontLibrary::fontconfigMatch("DejaVu Sans", true)).filename(),
              "DejaVuSans-Bold.ttf");
}

TEST_F(FontLibrary, a_broken_resource_font_is_skipped_with_a_log_line) {
    assets.write("fonts/Broken.ttf", "not a font at all");
    // The name still yields a font because the search goes on to the next candidate after the
    // unreadable file.
    EXPECT_NE(SdlFontLibrary::shared().font("Broken", 20), nullptr);
    EXPECT_TRUE(headless.log().contains("Broken.ttf")) << headless.log().dump();
    EXPECT_EQ(SdlFontLibrary::shared().resolvedFile("Broken").find(assets.path()), std::string::npos);
}

TEST_F(FontLibrary, the_bundled_fallback_is_the_last_candidate_and_sizes_are_bounded) {
    const auto candidates = SdlFontLibrary::shared().candidateFiles("No Such Family");
    ASSERT_FALSE(candidates.empty());
    EXPECT_EQ(std::filesystem::path(candidates.back()), std::filesystem::path(kBundled));
    // Absurd sizes are clamped rather than handed to FreeType.
    EXPECT_NE(SdlFontLibrary::shared().font("No Such Family", 0), nullptr);
    // 1 << 30 is 1073741824, still a positive int, so this tries the upper bound as 0 tries the
    // lower.
    EXPECT_NE(SdlFontLibrary::shared().font("No Such Family", 1 << 30), nullptr);
}

// Runs in its own CTest entry whose fontconfig knows no font of the machine: the Chinese face the
// game ships must then still be found by its family, from the resources' fonts folder.
TEST(FontLibraryBundled, the_games_own_chinese_face_is_found_by_its_family_without_being_installed) {
    if (std::getenv("BJ_FONTCONFIG_WITHOUT_SYSTEM_FONTS") == nullptr)
        GTEST_SKIP() << "runs in its own CTest entry, with a fontconfig that knows no system font";
    engine::testing::HeadlessEngine headless;
    // This test has no fixture, so it sets the root itself, to the real assets that hold the
    // Chinese face.
    FileUtils::shared().setAssetsRoot(BJ_SOURCE_DIR "/assets");
    const std::string file = SdlFontLibrary::fontconfigMatch("Noto Sans CJK SC");
    EXPECT_EQ(std::filesystem::path(file).filename(), "NotoSansSC-Subset.otf") << file;
    EXPECT_EQ(std::filesystem::path(SdlFontLibrary::fontconfigMatch("Noto Sans CJK SC", true)).filename(),
              "NotoSansSC-Subset.otf")
        << "a bold request still finds the one face there is";
}
