// Ordering a host's asset folders for its screen, from each folder's res.cfg.
#include "QIMExtensions/QIMCommon/ResourceFolderOrder.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <tuple>
#include <utility>

#include "QIMExtensions/QIMCommon/ResourceData.h"

namespace qim {

namespace {

std::pair<float, float> landscape(float a, float b) {
    return a >= b ? std::pair{a, b} : std::pair{b, a};
}

}  // namespace

std::vector<std::string> orderForScreen(std::vector<FolderLayout> folders, float screenWidth, float screenHeight) {
    // Plain names, not a structured binding: clang 14 cannot capture bindings in a lambda.
    const std::pair<float, float> screen = landscape(screenWidth, screenHeight);
    const float longSide = screen.first, shortSide = screen.second;
    // 0: fits the screen, 1: larger than it, 2: no size. Then the area, growing or shrinking by group.
    auto rank = [&](const FolderLayout& folder) {
        const auto [w, h] = landscape(folder.width, folder.height);
        const float area = w * h;
        if (!(w > 0 && h > 0)) return std::tuple{2, 0.0f, folder.name};
        if (w <= longSide && h <= shortSide) return std::tuple{0, -area, folder.name};
        return std::tuple{1, area, folder.name};
    };
    std::stable_sort(folders.begin(), folders.end(),
                     [&](const FolderLayout& a, const FolderLayout& b) { return rank(a) < rank(b); });
    std::vector<std::string> names;
    names.reserve(folders.size());
    for (FolderLayout& folder : folders) names.push_back(std::move(folder.name));
    return names;
}

FolderLayout readFolderLayout(const std::string& assetsRoot, const std::string& name) {
    FolderLayout folder{name};
    std::ifstream file(assetsRoot + "/" + name + "/res.cfg", std::ios::binary);
    if (!file) return folder;
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (const ResourceData* data = ResourceData::createFromResCfgBuffer(text.data(), text.size(), name.c_str())) {
        if (data->hasUsableLayoutSize()) {
            folder.width = data->getLayoutWidth();
            folder.height = data->getLayoutHeight();
        }
    }
    return folder;
}

}  // namespace qim
