// The order in which our hosts hand their asset folders to the resource choice: the sharpest art that fits the screen first.
#pragma once

#include <string>
#include <vector>

namespace qim {

// An asset folder and the layout size its res.cfg declares (0 x 0 when it has none, as non-resource folders).
struct FolderLayout {
    std::string name;
    float width = 0;
    float height = 0;
};

// The resource choice takes the first folder of exactly the screen's shape, so on a 16:9 screen the order
// alone decides between Resource1280x720 and Resource1920x1080. Hence: folders whose layout fits inside the
// screen come first, largest first (drawn for this screen or the nearest below it, scaled up the least); then
// the larger ones, smallest first (scaled down the least); folders of no size last. Names break ties, so the
// answer never depends on the order the file system lists them in. Sides are compared landscape.
// The choice itself keeps whatever order a host gives; each host orders its list with this first (the
// desktop and headless hosts here, a device's Java host by the same rule, platform/android/README.md).
std::vector<std::string> orderForScreen(std::vector<FolderLayout> folders, float screenWidth, float screenHeight);

// The layout size in <assetsRoot>/<name>/res.cfg, read straight from disk (not through the engine's file
// reader): a folder without one is no candidate and must not bring up the engine's missing-file popup
// before the game has started.
FolderLayout readFolderLayout(const std::string& assetsRoot, const std::string& name);

}  // namespace qim
