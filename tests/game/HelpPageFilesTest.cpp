// The help page the popup asks the web view for is a file a device's web view can open: for every resource folder, every language and handset mode on and off, the address names the language's own page inside the chosen folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "QIMExtensions/QIMCommon/HandSet.h"
#include "QIMExtensions/QIMCommon/ResourceData.h"
#include "QIMExtensions/QIMCommon/TargetResourceUtil.h"
#include "game/app/GameFrontDoor.h"
#include "game/app/ScreenFlowHandler.h"
#include "game/screens/HelpPopUpScene.h"
#include "game/screens/MainMenuScene.h"
#include "platform/headless/HeadlessGame.h"

namespace fs = std::filesystem;

namespace {

struct Folder {
    const char* name;
    int width, height;  // a surface of the folder's own size
};
const Folder kFolders[] = {
    {"Resource1280x720", 1280, 720}, {"Resource1024x768", 1024, 768}, {"Resource1920x1080", 1920, 1080}};

struct Language {
    int value;              // the device's language value
    const char* htmlLang;   // what its page declares
};
const Language kLanguages[] = {{0, "en"}, {1, "zh"}, {2, "fr"}, {3, "it"}, {4, "de"}, {5, "es"}, {6, "ru"}};

// A device's web view reads "file:///android_asset/<path>" from the package's assets, and nothing else.
constexpr const char* kAssetAddress = "file:///android_asset/";

std::string read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string between(const std::string& text, const std::string& open, const std::string& close) {
    const size_t start = text.find(open);
    if (start == std::string::npos) return {};
    const size_t end = text.find(close, start + open.size());
    return end == std::string::npos ? std::string() : text.substr(start + open.size(), end - start - open.size());
}

// The address of the last web view the game asked for, out of the recorded call.
std::string lastPageAddress(const recording_host::Host& host) {
    for (auto it = host.calls.rbegin(); it != host.calls.rend(); ++it) {
        if (it->rfind("initWebViewJNI(", 0) == 0) return between(*it, ",\"", "\")");
    }
    return {};
}

// Opens the help popup over the main menu with handset mode as asked, and closes it again; the address asked for.
std::string helpAddress(HeadlessGame& game, bool handset) {
    HandSet::mEnabled = handset;
    game.host().calls.clear();
    if (!qim::ScreenFlowHandler::sharedScreenFlowHandler()->SetHelpPopUp()) return {};
    if (!game.runUntil([&] { return !lastPageAddress(game.host()).empty(); }, 1)) return {};
    const std::string address = lastPageAddress(game.host());
    game_app::helpPageReady();
    game.key(4);
    game.runUntil([&] { return game.screen<MainMenuScene>() != nullptr; }, 1);
    return address;
}

}  // namespace

TEST(HelpPageFiles, every_folder_and_language_asks_for_its_own_page_where_a_device_finds_it) {
    for (const Folder& folder : kFolders) {
        for (const Language& language : kLanguages) {
            SCOPED_TRACE(std::string(folder.name) + ", language " + std::to_string(language.value));
            HeadlessGame::Options options;
            options.width = folder.width;
            options.height = folder.height;
            options.deviceLanguage = language.value;
            // A host that ships this folder alone, so the page can only come from it.
            options.beforeLaunch = [&] { recording_host::host().assetFolders = {folder.name}; };
            HeadlessGame game(options);
            ASSERT_EQ(std::string(TargetResourceUtil::sharedTargetResUtil()->getSelectedResourceData()->getFolderName()),
                      folder.name);
            ASSERT_TRUE(game.runUntil([&] { return game.screen<MainMenuScene>() != nullptr; }));

            std::string pages[2];  // handset off, on
            for (const bool handset : {false, true}) {
                SCOPED_TRACE(handset ? "handset on" : "handset off");
                const std::string address = helpAddress(game, handset);
                ASSERT_EQ(address.rfind(kAssetAddress, 0), 0u) << address;
                const fs::path file = fs::path(BJ_GAME_ASSETS_DIR) / address.substr(std::string(kAssetAddress).size());
                ASSERT_TRUE(fs::is_regular_file(file)) << file << " is not there for a device's web view to open";
                const std::string page = read(file);
                EXPECT_EQ(between(page, "<html lang=\"", "\""), language.htmlLang) << file;
                pages[handset] = between(page, "<body>", "</body>");
            }
            // The handset page is the touch page with the keys put first.
            ASSERT_FALSE(pages[0].empty());
            EXPECT_EQ(pages[0].find("<h1>"), pages[0].find_first_not_of('\n')) << "the touch page starts with the game's title";
            ASSERT_GT(pages[1].size(), pages[0].size());
            EXPECT_EQ(pages[1].substr(pages[1].size() - pages[0].size()), pages[0]) << "the handset page ends with the touch page";
        }
    }
}
