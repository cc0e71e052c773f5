// The desktop's start-up helpers: which assets folder is found and which language the desktop's locale asks for.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/desktop/DesktopLaunch.h"

namespace {

TEST(DesktopLanguage, locales_map_to_the_games_language_values) {
    const std::pair<const char*, int> cases[] = {
        {"en", 0}, {"EN", 0}, {"en_GB", 0}, {"en-US", 0}, {"zh", 1}, {"fr", 2}, {"it", 3}, {"de", 4},
        {"es", 5}, {"ru", 6}, {"pt", -1}, {"eng", -1}, {"e", -1}, {"", -1}, {nullptr, -1},
    };
    for (const auto& [locale, value] : cases) {
        EXPECT_EQ(desktop_host::languageValueForLocale(locale), value) << (locale != nullptr ? locale : "(null)");
    }
}

TEST(DesktopAssets, an_assets_folder_is_one_with_a_resource_folder) {
    EXPECT_TRUE(desktop_host::looksLikeAssetsFolder(BJ_SOURCE_DIR "/assets"));
    // Localization/ has no Resource… folder in it; a missing folder is no assets folder either.
    EXPECT_FALSE(desktop_host::looksLikeAssetsFolder(BJ_SOURCE_DIR "/assets/Localization"));
    EXPECT_FALSE(desktop_host::looksLikeAssetsFolder("/nonexistent/assets"));
    // A file named like a resource folder is not one.
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / ("desktop_assets_test_" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    { std::FILE* f = std::fopen((folder / "Resource1280x720").c_str(), "w"); if (f) std::fclose(f); }
    EXPECT_FALSE(desktop_host::looksLikeAssetsFolder(folder.string()));
    std::filesystem::remove(folder / "Resource1280x720");
    std::filesystem::create_directories(folder / "Resource1280x720");
    EXPECT_TRUE(desktop_host::looksLikeAssetsFolder(folder.string()));
    std::filesystem::remove_all(folder);
}

TEST(DesktopAssets, the_default_folder_is_found_from_a_build_tree) {
    // Tests run in the build folder: no assets beside the program, so the source tree's is found.
    const std::string found = desktop_host::defaultAssetsFolder();
    ASSERT_FALSE(found.empty());
    EXPECT_TRUE(desktop_host::looksLikeAssetsFolder(found)) << found;
}

}  // namespace
