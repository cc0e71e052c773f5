// The game's own layouts, tab files, animation and key maps in assets/: each loads into a screen without a single complaint.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/cache/animation.h"
#include "engine/cache/animation_cache.h"
#include "engine/cache/sprite_frame_cache.h"
#include "tests/qim/framework/FrameworkFixture.h"

namespace {

namespace fs = std::filesystem;

const std::string kAssets = BJ_SOURCE_DIR "/assets";

std::vector<std::string> resourceFolders() {
    std::vector<std::string> folders;
    for (const auto& entry : fs::directory_iterator(kAssets))
        if (entry.is_directory() && entry.path().filename().string().rfind("Resource", 0) == 0)
            folders.push_back(entry.path().filename().string());
    std::sort(folders.begin(), folders.end());
    return folders;
}

// Layout files are the property lists in Layouts/ with "CCNodes"; the others there are an animation
// and the table's card positions, which have readers of their own.
bool isLayout(const fs::path& file) {
    if (file.extension() != ".xml") return false;
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {}).find("<key>CCNodes</key>") != std::string::npos;
}

class RealLayouts : public FrameworkFixture {
protected:
    RealLayouts() { engine_.setAssetsRoot(kAssets); }

    // Switches to a resource folder with nothing cached from another one, so a frame or a text
    // that only the other folder has cannot hide a fault.
    void useFolder(const std::string& folder) {
        engine::SpriteFrameCache::shared().removeAll();
        engine::AnimationCache::shared().removeAll();
        qim::resetTextCachesForTesting();
        useResources(folder);
    }

    // Every line the load wrote, and every message box it showed, as one text for failure messages.
    std::string complaints() {
        std::string out;
        for (const auto& line : engine_.log().lines()) out += line.tag + ": " + line.text + "\n";
        for (const auto& box : engine_.messageBoxes()) out += "message box " + box.title + ": " + box.message + "\n";
        return out;
    }
};

TEST_F(RealLayouts, every_layout_with_its_tab_file_loads_without_a_log_line_or_message) {
    const std::vector<std::string> folders = resourceFolders();
    ASSERT_GE(folders.size(), 2u);
    size_t screens = 0;
    for (const std::string& folder : folders) {
        useFolder(folder);
        for (const auto& entry : fs::directory_iterator(kAssets + "/" + folder + "/Layouts")) {
            if (!isLayout(entry.path())) continue;
            const std::string layout = "Layouts/" + entry.path().filename().string();
            const std::string tabs = "Layouts/" + entry.path().stem().string() + ".tab";
            SCOPED_TRACE(folder + "/" + layout);
            engine_.log().clear();
            engine::clearShownMessageBoxes();
            const bool hasTabs = fs::exists(kAssets + "/" + folder + "/" + tabs);
            RecordingScreen* screen = screenWith(layout, hasTabs ? tabs : "");
            ++screens;
            EXPECT_EQ(complaints(), "");
            EXPECT_GT(screen->calls.size(), 1u) << "the layout builds something";
            if (hasTabs) {
                // Every button has a tab id of its own, and the screen opens with a focus.
                EXPECT_NE(HandSet::FindHoverObject(screen->mUIDictionary.get()), nullptr);
                for (const auto& node : *screen->mUIDictionary) {
                    auto* button = dynamic_cast<engine::Node*>(node.object.get());
                    if (auto* tab = button ? dynamic_cast<TabIndex*>(button->getUserObject()) : nullptr) {
                        EXPECT_NE(tab->GetId(), 0) << node.key;
                        EXPECT_EQ(HandSet::FindObjectWithTab(screen->mUIDictionary.get(), tab->GetId()), button)
                            << node.key << " shares its tab id";
                    }
                }
            }
        }
    }
    EXPECT_GE(screens, 10u);
}

TEST_F(RealLayouts, the_spinner_animation_finds_all_its_frames) {
    for (const std::string& folder : resourceFolders()) {
        SCOPED_TRACE(folder);
        useFolder(folder);
        engine_.log().clear();
        engine::Animation* spinner = BaseScene::loadCCAnimationXml("Layouts/k2vspinner.xml");
        ASSERT_NE(spinner, nullptr);
        EXPECT_EQ(spinner->getFrames().size(), 12u);
        EXPECT_EQ(complaints(), "");
    }
}

TEST_F(RealLayouts, the_shipped_key_map_names_all_sixteen_keys_with_distinct_codes) {
    for (const std::string& folder : resourceFolders()) {
        SCOPED_TRACE(folder);
        useFolder(folder);
        QIMKeyPadHelper::resetForTesting();
        QIMKeyPadHelper::ReadHandSetValues();
        ASSERT_EQ(QIMKeyPadHelper::keyValues.size(), 16u);
        for (const auto& [key, code] : QIMKeyPadHelper::keyValues) {
            SCOPED_TRACE(EKeyTypeName(key));
            EXPECT_EQ(QIMKeyPadHelper::MapCorrespondingHandSetValues(code), key);
            EXPECT_NE(code, 4) << "the back key's code never reaches the map";
            EXPECT_NE(code, 82) << "nor the menu key's";
        }
        for (const std::string& line : frameworkLines())
            EXPECT_EQ(line.find("unmapped"), std::string::npos) << line;
    }
}

}  // namespace
