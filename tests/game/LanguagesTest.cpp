// Every language the game ships: its text files complete against English, every English file with its counterpart in the language's own folder, and the launch choosing that folder and its help page.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine-additions/language_prefix.h"
#include "engine/base/values.h"
#include "engine/io/file_utils.h"
#include "engine/io/plist_reader.h"
#include "game/screens/HelpPopUpScene.h"
#include "game/screens/MainMenuScene.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/headless/headless_engine.h"

namespace fs = std::filesystem;

namespace {

struct Language {
    int value;           // the device's language value
    const char* prefix;  // its folder
};
const Language kLanguages[] = {{0, "EN"}, {1, "ZH"}, {2, "FR"}, {3, "IT"}, {4, "DE"}, {5, "ES"}, {6, "RU"}};

std::string languageName(const ::testing::TestParamInfo<Language>& info) { return info.param.prefix; }
void PrintTo(const Language& language, std::ostream* out) { *out << language.prefix; }

// Words a language writes as English does: the game's name, a "NO" that is the same word, the empty
// message. Any other text equal to English's is a text left untranslated.
bool mayReadAsInEnglish(const std::string& prefix, const std::string& id) {
    if (id == "emptycondition") return true;
    if (id == "Blackjack") return prefix == "FR" || prefix == "IT" || prefix == "DE" || prefix == "ES";
    if (id == "Betbtntxt_no") return prefix == "IT" || prefix == "ES";
    return false;
}

std::vector<std::string> resourceFolders() {
    std::vector<std::string> folders;
    for (const auto& entry : fs::directory_iterator(BJ_GAME_ASSETS_DIR)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_directory() && name.rfind("Resource", 0) == 0) folders.push_back(name);
    }
    std::sort(folders.begin(), folders.end());
    return folders;
}

// The names of the files in one English folder, relative to the assets or a resource folder
// ("Localization/EN/string.xml"), read from disk.
std::vector<std::string> englishFiles(const fs::path& base, const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(base / folder, error), end; !error && entry != end; entry.increment(error))
        if (entry->is_regular_file()) names.push_back(folder + "/" + entry->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class LanguageFiles : public ::testing::TestWithParam<Language> {
protected:
    engine::testing::HeadlessEngine headless{BJ_GAME_ASSETS_DIR};

    engine::RefPtr<engine::Dictionary> read(const std::string& prefix, const std::string& path) {
        engine::setLanguagePrefix(prefix);
        engine::RefPtr<engine::Dictionary> root(engine::PlistReader::dictionaryFromFile(path));
        engine::setLanguagePrefix("EN");
        return root;
    }
};

// The three text files of a language as one resource folder reads them (folder first, then the top).
struct TextFiles {
    engine::RefPtr<engine::Dictionary> strings, data, formats;
};

}  // namespace

TEST_P(LanguageFiles, every_english_text_id_is_there_with_the_same_type_and_formatting_and_no_other_id) {
    const std::string prefix = GetParam().prefix;
    for (const std::string& folder : resourceFolders()) {
        SCOPED_TRACE(folder);
        engine::FileUtils::shared().setResourceDirectory(folder);
        auto files = [&](const std::string& language) {
            return TextFiles{read(language, "Localization/EN/string.xml"), read(language, "Localization/Text/EN/data.xml"),
                             read(language, "Localization/EN/formating.xml")};
        };
        const TextFiles english = files("EN"), own = files(prefix);
        ASSERT_TRUE(own.strings && own.data && own.formats);
        ASSERT_FALSE(english.strings->empty());

        for (const auto& entry : *english.strings) {
            const std::string& id = entry.key;
            SCOPED_TRACE(id);
            auto* englishText = dynamic_cast<engine::Dictionary*>(entry.object.get());
            auto* ownText = own.strings->dictionaryForKey(id);
            ASSERT_TRUE(englishText && ownText) << "the string file lacks the id";
            for (const char* key : {"data-id", "formating-id", "dimension-id"})
                EXPECT_EQ(ownText->textForKey(key), englishText->textForKey(key)) << key;

            auto* englishData = english.data->dictionaryForKey(englishText->textForKey("data-id"));
            auto* ownData = own.data->dictionaryForKey(ownText->textForKey("data-id"));
            ASSERT_TRUE(englishData && ownData) << "the data file lacks the entry";
            EXPECT_EQ(ownData->textForKey("type"), englishData->textForKey("type"));
            const std::string words = ownData->textForKey("resource");
            EXPECT_FALSE(words.empty());
            if (prefix != "EN" && !mayReadAsInEnglish(prefix, id)) {
                EXPECT_NE(words, englishData->textForKey("resource"))
                    << "left in English: its translation belongs in tools/assets/lang/, then run tools/assets/generate.sh";
            }

            auto* englishFormat = english.formats->dictionaryForKey(englishText->textForKey("formating-id"));
            auto* ownFormat = own.formats->dictionaryForKey(ownText->textForKey("formating-id"));
            ASSERT_TRUE(englishFormat && ownFormat) << "the formatting file lacks " << ownText->textForKey("formating-id");
            EXPECT_EQ(ownFormat->textForKey("type"), englishFormat->textForKey("type"));
            EXPECT_EQ(ownFormat->textForKey("size"), englishFormat->textForKey("size"));
        }
        for (const auto& entry : *own.strings) EXPECT_TRUE(english.strings->objectForKey(entry.key)) << entry.key << " is no English id";
        for (const auto& entry : *own.data) EXPECT_TRUE(english.data->objectForKey(entry.key)) << entry.key << " is no English data entry";
    }
}

// Every "/EN/" the game reads becomes the language's folder, and the lookup then tries the resource
// folder and the top of the assets, never English: so no file may fall back to English, and each
// language holds every file English holds, in the same place. Shared by all resource folders (at the
// top): string.xml, test.lang and data.xml; per resource folder: the formatting file, the bitmap fonts,
// the word pictures and the help pages (a device's web view opens the page in the folder the address
// names, with no fall-back to the top).
TEST_P(LanguageFiles, no_file_of_a_language_falls_back_to_english_or_to_another_place) {
    const std::string prefix = GetParam().prefix;
    const fs::path assets = BJ_GAME_ASSETS_DIR;
    engine::FileUtils& files = engine::FileUtils::shared();
    const std::set<std::string> shared = {"Localization/EN/string.xml", "Localization/EN/test.lang",
                                          "Localization/Text/EN/data.xml"};
    std::set<std::string> seenShared;
    for (const std::string& folder : resourceFolders()) {
        files.setResourceDirectory(folder);
        std::vector<std::string> names = englishFiles(assets / folder, "Localization/EN");
        for (const std::string& name : englishFiles(assets / folder, "Localization/Text/EN")) names.push_back(name);
        for (const char* top : {"Localization/EN", "Localization/Text/EN"})
            for (const std::string& name : englishFiles(assets, top)) names.push_back(name);
        ASSERT_GT(names.size(), shared.size());
        for (const std::string& name : names) {
            const bool isShared = fs::exists(assets / name);
            if (isShared) {
                EXPECT_TRUE(shared.count(name)) << name << " sits at the top of the assets but is not one of the shared files";
                seenShared.insert(name);
            }
            std::string expected = (isShared ? assets : assets / folder).string() + "/" + name;
            expected.replace(expected.rfind("/EN/"), 4, "/" + prefix + "/");
            engine::setLanguagePrefix(prefix);
            const std::string found = files.fullPathForFilename(name);
            engine::setLanguagePrefix("EN");
            EXPECT_EQ(fs::weakly_canonical(found), fs::weakly_canonical(expected)) << folder << ": " << name;
            std::error_code error;
            const auto size = fs::file_size(expected, error);
            EXPECT_TRUE(!error && size > 0) << expected << " is missing or empty";
        }
    }
    EXPECT_EQ(seenShared, shared);
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, LanguageFiles, ::testing::ValuesIn(kLanguages), languageName);

namespace {
class LanguageLaunch : public ::testing::TestWithParam<Language> {};

std::string lastWebViewCall(const recording_host::Host& host) {
    for (auto it = host.calls.rbegin(); it != host.calls.rend(); ++it)
        if (it->rfind("initWebViewJNI(", 0) == 0) return *it;
    return {};
}
}  // namespace

TEST_P(LanguageLaunch, the_device_language_picks_its_folder_and_its_help_page) {
    HeadlessGame::Options options;
    options.deviceLanguage = GetParam().value;
    HeadlessGame game(options);
    const std::string prefix = GetParam().prefix;
    EXPECT_EQ(engine::getLanguagePrefix(), prefix);

    ASSERT_TRUE(game.runUntil([&] { return game.screen<MainMenuScene>() != nullptr; }));
    ASSERT_TRUE(game.press("btnsetting"));
    ASSERT_TRUE(game.runUntil([&] { return game.canPress("btnhelp"); }, 3));
    ASSERT_TRUE(game.press("btnhelp"));
    ASSERT_TRUE(game.runUntil([&] { return !lastWebViewCall(game.host()).empty(); }, 3));

    // The shipped configuration turns handset mode on, so the page is the one that starts with the keys.
    const std::string page = "Resource1280x720/Localization/Text/" + prefix + "/help_handset.html";
    EXPECT_NE(lastWebViewCall(game.host()).find("\"file:///android_asset/" + page + "\""), std::string::npos)
        << lastWebViewCall(game.host());
    // The host's web view finds the page exactly where the address points.
    EXPECT_TRUE(fs::is_regular_file(fs::path(BJ_GAME_ASSETS_DIR) / page));
}

TEST(LanguageFallback, a_language_outside_the_seven_is_played_in_english) {
    HeadlessGame::Options options;
    options.deviceLanguage = 7;
    HeadlessGame game(options);
    EXPECT_EQ(engine::getLanguagePrefix(), "EN");
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, LanguageLaunch, ::testing::ValuesIn(kLanguages), languageName);
