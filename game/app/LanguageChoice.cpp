// The language choice: the two-letter folder for the device language, and the probe that says whether the folder is there.
#include "engine-additions/language_prefix.h"
#include "engine/io/file_utils.h"
#include "game/app/GameApplication.h"

namespace {
constexpr const char* kPrefixes[] = {"EN", "ZH", "FR", "IT", "DE", "ES", "RU"};
constexpr int kLanguages = int(sizeof kPrefixes / sizeof kPrefixes[0]);
}  // namespace

bool GameApplication::setLanguageType(int language) {
    if (language < 0 || language >= kLanguages) return false;
    // The prefix changes even when the probe fails; the launch then falls back to English.
    engine::setLanguagePrefix(kPrefixes[language]);
    const std::string probe = std::string("Localization/") + kPrefixes[language] + "/test.lang";
    engine::FileUtils& files = engine::FileUtils::shared();
    if (!files.isFileExist(probe)) return false;
    // One byte tells a language folder from an empty placeholder.
    const auto head = files.readFileHead(probe, 1);
    return head && !head->empty();
}
