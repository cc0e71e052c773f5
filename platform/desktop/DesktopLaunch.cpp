// The desktop's assets folder and its device language, from the program's place and the preferred locales.
#include "platform/desktop/DesktopLaunch.h"

#include <cctype>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include <SDL.h>

namespace desktop_host {

namespace {

// Settles two launch defaults from the surroundings: the assets folder, by probing candidate
// places in order, and the language number, by matching the desktop's first preferred locale
// against a table of prefixes. Neither reports an error; an empty path or -1 says that nothing
// matched. English stands in only when SDL offers no locale list at all.
constexpr int kEnglish = 0;

// The language folders the game knows, by its language value.
constexpr const char* kLanguagePrefixes[] = {"EN", "ZH", "FR", "IT", "DE", "ES", "RU"};
constexpr int kLanguageCount = int(sizeof kLanguagePrefixes / sizeof kLanguagePrefixes[0]);

}  // namespace

bool looksLikeAssetsFolder(const std::string& folder) {
    std::error_code error;
    // A missing or unreadable folder sets the error at construction, so the loop body never runs
    // and the result is false.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code typeError;
        if (entry->is_directory(typeError) && entry->path().filename().string().rfind("Resource", 0) == 0) return true;
    }
    return false;
}

std::string defaultAssetsFolder() {
    std::vector<std::string> candidates;
    if (char* base = SDL_GetBasePath()) {
        // SDL's base path already ends with a separator.
        candidates.push_back(std::string(base) + "assets");
        SDL_free(base);
    }
    candidates.emplace_back("assets");
#ifdef BJ_DESKTOP_SOURCE_ASSETS
    candidates.emplace_back(BJ_DESKTOP_SOURCE_ASSETS);
#endif
    for (const std::string& candidate : candidates) {
        if (looksLikeAssetsFolder(candidate)) return candidate;
    }
    return {};
}

int languageValueForLocale(const char* languageCode) {
    if (languageCode == nullptr || std::strlen(languageCode) < 2) return -1;
    const char upper[3] = {char(std::toupper(static_cast<unsigned char>(languageCode[0]))),
                           char(std::toupper(static_cast<unsigned char>(languageCode[1]))), '\0'};
    // "en", "en_GB" and "en-US" all name English; "eng" is not a two-letter code.
    if (languageCode[2] != '\0' && languageCode[2] != '_' && languageCode[2] != '-') return -1;
    // The index is the language value, so the table's order matters: "fr_CA" becomes "FR" and
    // gives 2.
    for (int value = 0; value < kLanguageCount; ++value) {
        if (std::strcmp(upper, kLanguagePrefixes[value]) == 0) return value;
    }
    return -1;
}

int desktopLanguageValue() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (locales == nullptr) return kEnglish;
    // Only the first locale counts: "pt" followed by "fr" gives -1. The lookup must precede the
    // free, which releases the strings too.
    const int value = languageValueForLocale(locales[0].language);
    SDL_free(locales);
    return value;
}

}  // namespace desktop_host
