// The game's start-up and lifecycle on the desktop: engine additions, assets folder, resource folder, configuration, keys, language, sound, texts, first screen.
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

// Runs the start-up, in the game's order, with the window's drawable size in pixels as the frame:
//  1. the engine additions and the key mapper; the assets folder; the frame size;
//  2. the resource folder chosen among the assets' Resource… folders (design resolution, show-all);
//  3. the numbered configuration files; handset mode and the key map;
//  4. the language (the desktop's, when that language folder has a non-empty test.lang; else English);
//  5. sound volumes 1.0; a 1/60 s frame interval; adverts registered when the configuration asks;
//  6. the desktop's configuration data (version, user data folder, application name) and the
//     player's override configuration file;
//  7. the three text caches;
//  8. the first screen (showFirstScreen).
// False when no resource folder could be chosen (logged; the game still starts from the top of the
// assets so the player sees what there is).
bool launchGame(const std::string& assetsFolder, int framePixelWidth, int framePixelHeight);

// The first screen. Until the application shell exists the host starts on the table; switching to
// the shell's splash screen is the one call inside (qim::ScreenFlowHandler's SetSplashScreen).
void showFirstScreen();
// Whether showFirstScreen has a table to show in this build.
bool hasTableScene();

// The window was minimised or hidden: frames stop and sound pauses.
void enterBackground();
// The window is back: frames run again and the sound resumes.
void enterForeground();

}  // namespace desktop_host
