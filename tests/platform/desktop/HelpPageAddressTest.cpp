// Which file a help page address opens on the desktop: the game's own pages under the assets folder, and nothing outside it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/desktop/HelpPageAddress.h"

namespace {

namespace fs = std::filesystem;

class HelpPageAddress : public ::testing::Test {
protected:
    void SetUp() override {
        // One folder per test: CTest runs the tests of this file side by side.
        root_ = fs::path(::testing::TempDir()) /
                ("help_page_address_" + std::to_string(getpid()) + "_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted run with the same process id may have left.
        fs::remove_all(root_);
        fs::create_directories(assets() / "Resource1280x720" / "Pages");
        fs::create_directories(assets() / "Localization" / "Text" / "EN");
        touch(assets() / "Localization" / "Text" / "EN" / "help.html");
        touch(assets() / "Resource1280x720" / "Pages" / "own.html");
        touch(assets() / "Resource1280x720" / "Pages" / "two words.html");
        // Lies beside the assets folder, two steps up from Resource1280x720. The file really
        // exists, so the "../../secret.html" addresses have to be refused for where they lead and
        // not for want of a file.
        touch(root_ / "secret.html");
        // The link sits inside the assets and its address has no ".." in it, so only following it
        // shows that it leads outside.
        fs::create_symlink(root_ / "secret.html", assets() / "Resource1280x720" / "Pages" / "link.html");
    }
    void TearDown() override { fs::remove_all(root_); }
    // The temporary stream closes at the end of the statement, so the page is complete when this
    // returns.
    static void touch(const fs::path& file) { std::ofstream(file) << "<p>page</p>"; }
    fs::path assets() const { return root_ / "assets"; }
    fs::path root_;
};

TEST_F(HelpPageAddress, opens_the_games_pages_and_nothing_else) {
    // A row either names the file that opens or gives a reason. A refused row needs a non-empty
    // reason, because searching for an empty string always succeeds.
    struct Case {
        std::string address;
        std::string file;     // relative to the assets folder; empty when refused
        std::string because;  // part of the reason when refused
    };
    // The %2e%2e and %00 rows show that names are checked after their escapes are decoded:
    // undecoded, they hold neither ".." nor a NUL. The bare Pages row is an existing folder, which
    // still counts as "no file". A "#rules" fragment is dropped before the file is looked up.
    const std::vector<Case> cases = {
        // The language's page is shared by every resource folder: taken from the top of the assets.
        {"file:///android_asset/Resource1280x720/Localization/Text/EN/help.html", "Localization/Text/EN/help.html", ""},
        {"file:///android_asset/Resource1280x720/Pages/own.html", "Resource1280x720/Pages/own.html", ""},
        {"file:///android_asset/Resource1280x720/Pages/two%20words.html", "Resource1280x720/Pages/two words.html", ""},
        {"file:///android_asset/Resource1280x720/Pages/own.html#rules", "Resource1280x720/Pages/own.html", ""},
        {"file:///android_asset/Resource1280x720/Localization/Text/FR/help.html", "", "no file"},
        {"file:///android_asset/Resource1280x720/Pages", "", "no file"},
        {"file:///android_asset/Resource1280x720/../../secret.html", "", "\"..\""},
        {"file:///android_asset/Resource1280x720/%2e%2e/%2e%2e/secret.html", "", "\"..\""},
        {"file:///android_asset/Resource1280x720//Pages/own.html", "", "empty"},
        {"file:///android_asset/Resource1280x720/Pages\\own.html", "", "backslash"},
        {std::string("file:///android_asset/Resource1280x720/Pages/own.html%00.png"), "", "NUL"},
        {"file:///android_asset/Resource1280x720/Pages/own%2", "", "%-escape"},
        {"file:///android_asset/Resource1280x720/Pages/link.html", "", "out of the assets"},
        {"file:///etc/passwd", "", "only the game's own pages"},
        {"http://example.com/help.html", "", "only the game's own pages"},
        {"", "", "only the game's own pages"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        const desktop_host::HelpPageLocation location = desktop_host::locateHelpPage(c.address, assets().string());
        // File and error exclude each other: a refusal leaves the file empty and gives a reason, a
        // found page leaves the error empty.
        if (c.file.empty()) {
            EXPECT_EQ(location.file, "");
            EXPECT_NE(location.error.find(c.because), std::string::npos) << location.error;
        } else {
            EXPECT_EQ(location.file, (assets() / c.file).string());
            EXPECT_EQ(location.error, "");
        }
    }
}

TEST_F(HelpPageAddress, without_an_assets_folder_no_page_opens) {
    // The same address opens own.html in the test above, so only the empty assets folder can be
    // the cause here.
    const auto location =
        desktop_host::locateHelpPage("file:///android_asset/Resource1280x720/Pages/own.html", "");
    EXPECT_EQ(location.file, "");
    EXPECT_NE(location.error.find("no assets folder"), std::string::npos);
}

}  // namespace
