// The order in which the desktop hands its asset folders to the resource choice: the sharpest art that fits the window first.
#pragma once

#include <string>
#include <vector>

namespace desktop_host {

// An asset folder and the layout size its res.cfg declares (0 x 0 when it has none, as non-resource folders).
struct FolderLayout {
    std::string name;
    float width = 0;
    float height = 0;
};

// The resource choice takes the first folder of exactly the window's shape, so on a 16:9 screen the order
// alone decides between Resource1280x720 and Resource1920x1080. Hence: folders whose layout fits inside the
// window come first, largest first (drawn for this screen or the nearest below it, scaled up the least); then
// the larger ones, smallest first (scaled down the least); folders of no size last. Names break ties, so the
// answer never depends on the order the file system lists them in. Sides are compared landscape.
std::vector<std::string> orderForWindow(std::vector<FolderLayout> folders, float windowWidth, float windowHeight);

// The layout size in <assetsRoot>/<name>/res.cfg, read straight from disk: a folder without one is no
// candidate and must not bring up the engine's missing-file popup before the game has started.
FolderLayout readFolderLayout(const std::string& assetsRoot, const std::string& name);

}  // namespace desktop_host
