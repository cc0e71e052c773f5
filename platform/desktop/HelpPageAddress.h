// Where a help page address points on the desktop: "file:///android_asset/…" names a file under the assets folder, and nothing else is opened.
#pragma once

#include <string>

namespace desktop_host {

// The address a device's web view understands for the game's own files.
inline constexpr const char* kAssetAddressPrefix = "file:///android_asset/";

struct HelpPageLocation {
    std::string file;   // the page's file, absolute, inside the assets folder; empty when refused
    std::string error;  // why the address was refused or the file not found; empty when found
};

// The file for `address`. Only "file:///android_asset/" addresses are opened; percent escapes are
// decoded; "." and ".." segments, empty segments, backslashes and NUL are refused, and so is a path
// that leaves the assets folder through a link. A page inside a Resource… folder that is missing
// there is taken from the top of the assets, as every other file of the game is.
HelpPageLocation locateHelpPage(const std::string& address, const std::string& assetsRoot);

// Whether `file` (absolute, lexically normal) lies inside `folder` after following links; the page's
// pictures and style sheets pass through this too.
bool isInsideFolder(const std::string& file, const std::string& folder);

}  // namespace desktop_host
