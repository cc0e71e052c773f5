// The application tests' helpers: throw-away assets folders built around the real ones, the name of the screen on top, and the screens shown frame by frame.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "QIMExtensions/QIMCommon/BaseScene.h"
#include "engine/director/director.h"
#include "engine/scene/scene.h"
#include "game/app/ScreenFlowHandler.h"
#include "game/app/ScreenNames.h"
#include "game/screens/GameLoadingScene.h"
#include "game/screens/HelpPopUpScene.h"
#include "game/screens/MainMenuScene.h"
#include "game/screens/PauseMenuPopUpScene.h"
#include "game/screens/SplashAdsScene.h"
#include "game/screens/SplashScene.h"
#include "game/table/GameWorldScene.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/headless/scratch_folder.h"

namespace app_test {

inline const std::string kRealAssets = BJ_SOURCE_DIR "/assets";

// An assets folder of one resource folder (named as asked) whose files are the real HD folder's,
// with its own 01config.xml, only the English language folder, and room for more language
// folders, an override file and pictures.
class LaunchAssets {
public:
    explicit LaunchAssets(const std::string& config, const std::string& folder = "Resource1280x720")
        : scratch_("app"), root_(scratch_.root().substr(0, scratch_.root().size() - 1)) {
        namespace fs = std::filesystem;
        for (const char* shared : {"Audio", "Raw", "fonts", "Localization/EN", "Localization/Text"}) link(shared, shared);
        for (const auto& entry : fs::directory_iterator(kRealAssets + "/Resource1280x720")) {
            const std::string name = entry.path().filename().string();
            if (name.find("config.xml") == std::string::npos) link("Resource1280x720/" + name, folder + "/" + name);
        }
        write(folder + "/01config.xml", config);
    }
    LaunchAssets(const LaunchAssets&) = delete;
    LaunchAssets& operator=(const LaunchAssets&) = delete;

    const std::string& root() const { return root_; }
    std::string path(const std::string& relative) const { return root_ + "/" + relative; }
    std::string write(const std::string& relative, const std::string& content) const {
        const std::filesystem::path full = path(relative);
        std::filesystem::create_directories(full.parent_path());
        std::ofstream(full, std::ios::binary) << content;
        return full.string();
    }
    // Copies a real file in.
    std::string copy(const std::string& realRelative, const std::string& relative) const {
        const std::filesystem::path full = path(relative);
        std::filesystem::create_directories(full.parent_path());
        std::filesystem::copy_file(kRealAssets + "/" + realRelative, full);
        return full.string();
    }

private:
    void link(const std::string& real, const std::string& relative) const {
        const std::filesystem::path full = path(relative);
        std::filesystem::create_directories(full.parent_path());
        std::filesystem::create_symlink(kRealAssets + "/" + real, full);
    }
    headless::ScratchFolder scratch_;
    std::string root_;  // without the closing "/"
};

// A configuration file of the given elements.
inline std::string configFile(const std::string& elements) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<config>\n" + elements + "\n</config>\n";
}

// The screen of a scene by its class.
inline std::string screenName(engine::Scene* scene) {
    BaseScene* layer = qim::ScreenFlowHandler::screenLayerOf(scene);
    if (layer == nullptr) return scene == nullptr ? "nothing" : "no screen";
    const char* name = game_app::testing::screenClassName(layer);
    return name != nullptr ? name : "another screen";
}

// The running screen's name (what the player sees on top).
inline std::string runningScreen() { return screenName(engine::Director::shared().getRunningScene()); }

// Which screen ran for how many frames, in order.
using ScreenRuns = std::vector<std::pair<std::string, int>>;

// Steps `frames` frames and records the running screen after each.
inline ScreenRuns screensOver(HeadlessGame& game, int frames) {
    ScreenRuns runs;
    for (int i = 0; i < frames; ++i) {
        game.tick();
        const std::string shown = runningScreen();
        if (runs.empty() || runs.back().first != shown) {
            runs.emplace_back(shown, 1);
        } else {
            ++runs.back().second;
        }
    }
    return runs;
}

inline std::string describe(const ScreenRuns& runs) {
    std::string text;
    for (const auto& [name, frames] : runs) text += name + " " + std::to_string(frames) + "; ";
    return text;
}

// A game on the real assets, launched, with the loading screen's 100 frames run: the main menu is on.
class OnMainMenu : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.runUntil([] { return runningScreen() == "main menu"; }, 3)) << runningScreen();
    }
    // Presses a button of the top screen and lets the press take effect.
    void press(const std::string& selector) {
        ASSERT_TRUE(game.press(selector)) << selector << " on " << runningScreen();
        game.tick();
    }
    // From the menu to the table.
    void play() {
        press("btnplay");
        ASSERT_EQ(runningScreen(), "table");
    }
    HeadlessGame game;
};

}  // namespace app_test
