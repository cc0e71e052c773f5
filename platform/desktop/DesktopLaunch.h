// What the desktop prepares before it starts the game through its front door: the assets folder and the device language.
#pragma once

#include <string>

namespace desktop_host {

// Where the assets are when --assets does not say: "assets" beside the program, then "assets" in
// the working folder, then the source tree's assets folder the program was built from. Empty when
// none of them holds a Resource… folder.
std::string defaultAssetsFolder();
// True when the folder exists and holds at least one folder whose name begins with "Resource".
bool looksLikeAssetsFolder(const std::string& folder);

// The device language as the game numbers it (0 English, 1 Chinese, 2 French, 3 Italian, 4 German,
// 5 Spanish, 6 Russian), from the desktop's preferred locales; −1 for any other language.
int desktopLanguageValue();
// The language value for a locale's language code ("fr", "zh", "pt"…); −1 when the game has none.
int languageValueForLocale(const char* languageCode);

}  // namespace desktop_host
