// Picture tests' helpers: where a layout puts an entry, and where a node is really drawn in an offscreen picture.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/base/values.h"
#include "engine/director/sdl_offscreen_renderer.h"
#include "engine/io/plist_reader.h"
#include "engine/scene/node.h"

namespace picture_probe {

struct Box {
    float minX, minY, maxX, maxY;  // design coordinates, origin bottom left
    float midX() const { return (minX + maxX) / 2; }
    float midY() const { return (minY + maxY) / 2; }
    float width() const { return maxX - minX; }
    float height() const { return maxY - minY; }
};

inline std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "{" << b.minX << ".." << b.maxX << " x " << b.minY << ".." << b.maxY << "}";
}

// The window of a folder's own size: "Resource1920x1080" is drawn into 1920 x 1080 pixels, one per point.
struct FolderSize {
    int width = 0, height = 0;
};

inline FolderSize sizeOf(const std::string& folder) {
    FolderSize size;
    std::sscanf(folder.c_str(), "Resource%dx%d", &size.width, &size.height);
    return size;
}

// The pictures go to <build>/screenshots/<group>, to be looked at.
inline std::string screenshotPath(const std::string& group, const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(BJ_BINARY_DIR) / "screenshots" / group;
    std::filesystem::create_directories(folder);
    return (folder / (name + ".png")).string();
}

// The entries of one layout file of the chosen resource folder, by name (the first of a name) or by
// selector (buttons).
class LayoutBoxes {
public:
    explicit LayoutBoxes(const std::string& file) : layout_(engine::PlistReader::dictionaryFromFile(file)) {}

    bool isRead() const { return layout_ && layout_->dictionaryForKey("CCNodes"); }

    // The entry's point and its width and height (0 x 0 for sprites and buttons, which take their frame's).
    Box byName(const std::string& name) const { return find("name", name); }
    Box bySelector(const std::string& selector) const { return find("selector", selector); }

private:
    Box find(const char* key, const std::string& value) const {
        if (isRead()) {
            for (const auto& entry : *layout_->dictionaryForKey("CCNodes")) {
                auto* fields = dynamic_cast<engine::Dictionary*>(entry.object.get());
                if (!fields || fields->textForKey(key) != value) continue;
                const float x = std::strtof(fields->textForKey("x").c_str(), nullptr);
                const float y = std::strtof(fields->textForKey("y").c_str(), nullptr);
                const float w = std::strtof(fields->textForKey("width").c_str(), nullptr);
                const float h = std::strtof(fields->textForKey("height").c_str(), nullptr);
                return {x - w / 2, y - h / 2, x + w / 2, y + h / 2};
            }
        }
        ADD_FAILURE() << "no layout entry with " << key << " " << value;
        return {};
    }

    engine::RefPtr<engine::Dictionary> layout_;
};

// The box of the pixels for which picks(x, y) holds (x, y in picture rows, top first), in design
// coordinates (a pixel is a point); none when no pixel is picked.
template <class Picks>
std::optional<Box> boxWhere(int W, int H, Picks picks) {
    std::optional<Box> box;
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            if (!picks(x, y)) continue;
            const float dx = static_cast<float>(x), dy = static_cast<float>(H - 1 - y);
            if (!box) box = Box{dx, dy, dx + 1, dy + 1};
            box->minX = std::min(box->minX, dx);
            box->maxX = std::max(box->maxX, dx + 1);
            box->minY = std::min(box->minY, dy);
            box->maxY = std::max(box->maxY, dy + 1);
        }
    }
    return box;
}

// Where a node is drawn: the pixels that change when it is hidden, in design coordinates (the picture
// has the design size, so a pixel is a point).
inline std::optional<Box> drawnBounds(engine::OffscreenRenderer& picture, engine::Node* node) {
    const int W = picture.width(), H = picture.height();
    picture.renderDirector();
    std::vector<engine::Color4B> with(std::size_t(W) * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) with[std::size_t(y) * W + x] = picture.pixel(x, y);
    const bool wasVisible = node->isVisible();
    node->setVisible(false);
    picture.renderDirector();
    node->setVisible(wasVisible);
    return boxWhere(W, H, [&](int x, int y) { return !(picture.pixel(x, y) == with[std::size_t(y) * W + x]); });
}

// That the node is drawn centred on (x, y), and as w x h when they are above 0. The slack is in HD
// points: a margin or shadow in the art grows with the folder's scale.
inline void expectCentredOn(engine::OffscreenRenderer& picture, engine::Node* node, float x, float y, float w,
                            float h, const std::string& what, float slack = 3) {
    slack *= static_cast<float>(picture.width()) / 1280;
    const auto box = drawnBounds(picture, node);
    ASSERT_TRUE(box) << what << " is not drawn";
    EXPECT_NEAR(box->midX(), x, slack) << what << " " << *box;
    EXPECT_NEAR(box->midY(), y, slack) << what << " " << *box;
    if (w > 0) {
        EXPECT_NEAR(box->width(), w, 2 * slack) << what << " " << *box;
    }
    if (h > 0) {
        EXPECT_NEAR(box->height(), h, 2 * slack) << what << " " << *box;
    }
}

}  // namespace picture_probe
