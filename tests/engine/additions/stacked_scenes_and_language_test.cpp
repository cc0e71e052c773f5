// Tests of the other additions: the scene-stack accessor as the stack changes, and the language prefix in file names.
#include <gtest/gtest.h>

#include "engine-additions/language_prefix.h"
#include "engine-additions/resource_lookup.h"
#include "engine-additions/running_scenes.h"
#include "engine/director/director.h"
#include "engine/io/file_utils.h"
#include "engine/scene/scene.h"
#include "platform/headless/headless_engine.h"

namespace engine {
namespace {

// Runs two tests on a headless engine built anew for each. One sets a language prefix per row and
// puts file names through substituteLanguageFolder and FileUtils, expecting the same text from
// both. The other changes the scene stack through the shared Director and compares
// GetRunningScenes with the expected scenes right after the change. The check for "EN" has to come
// before the loop, which sets other prefixes.
class AdditionsTest : public ::testing::Test {
protected:
    testing::HeadlessEngine engine;
};

TEST_F(AdditionsTest, the_language_prefix_starts_as_english_and_replaces_only_the_first_english_folder) {
    EXPECT_EQ(getLanguagePrefix(), "EN");
    struct Case {
        const char* language;
        const char* name;
        const char* expected;
    } cases[] = {
        {"EN", "Localization/EN/string.xml", "Localization/EN/string.xml"},
        {"FR", "Localization/EN/string.xml", "Localization/FR/string.xml"},
        {"FR", "Localization/Text/EN/data.xml", "Localization/Text/FR/data.xml"},
        {"DE", "a/EN/b/EN/c", "a/DE/b/EN/c"},
        {"DE", "EN/string.xml", "EN/string.xml"},  // no "/" before it: not a language folder
        {"DE", "Localization/ENG/x", "Localization/ENG/x"},
        {"DE", "/sdcard/EN/override.xml", "/sdcard/DE/override.xml"},
    };
    for (const Case& c : cases) {
        // The prefix stays in force until the next call, so it is set again for every row. With
        // "DE", "a/EN/b/EN/c" gives "a/DE/b/EN/c": the second folder keeps its name.
        setLanguagePrefix(c.language);
        EXPECT_EQ(substituteLanguageFolder(c.name), c.expected) << c.language << " " << c.name;
        EXPECT_EQ(FileUtils::shared().filterName(c.name), c.expected) << "installed as the file name filter";
    }
}

TEST_F(AdditionsTest, the_running_scenes_are_the_stack_bottom_first_and_change_at_once) {
    Director& director = Director::shared();
    RefPtr<Scene> table = Scene::create(), pause = Scene::create(), help = Scene::create(), menu = Scene::create();
    EXPECT_TRUE(GetRunningScenes().empty());
    engine.runScene(table);
    director.pushScene(pause);
    director.pushScene(help);
    // Scenes are compared by address, bottom of the stack first. The local RefPtrs keep the scenes
    // alive after a pop or replace.
    EXPECT_EQ(GetRunningScenes(), (std::vector<Scene*>{table.get(), pause.get(), help.get()}));
    director.popScene();
    EXPECT_EQ(GetRunningScenes(), (std::vector<Scene*>{table.get(), pause.get()}));
    // Replacing swaps the top scene alone: pause gives way to menu, and table stays beneath.
    director.replaceScene(menu);
    EXPECT_EQ(GetRunningScenes(), (std::vector<Scene*>{table.get(), menu.get()}));
    // The list already names menu before a frame has run; getRunningScene is asked after one.
    engine.tick();
    EXPECT_EQ(director.getRunningScene(), menu.get());
}

}  // namespace
}  // namespace engine
