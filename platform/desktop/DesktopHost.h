// What the desktop host answers with when the game asks for its data.
#pragma once

#include <string>
#include <vector>

namespace desktop_host {

// The build's version, shown by the help popup.
inline constexpr const char* kVersionNumber = BJ_PROJECT_VERSION;
inline constexpr const char* kApplicationName = "Blackjack";
// Kept in the user data folder.
inline constexpr const char* kStoredIntegersFileName = "stored-integers.txt";

// The names of the folders directly under the engine's assets root, in the order QIMCommon/ResourceFolderOrder.h gives
// for the window's frame size (the resource choice keeps those that begin with "Resource"). Empty, after a
// log line, when the folder cannot be listed.
std::vector<std::string> assetFolderNames();

}  // namespace desktop_host
