// Stretched and scaled pictures drawn in parts (nine-slice buttons, pulsing focus, the small resource folder's scale) meet edge to edge with no seam at any scale.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/cache/sprite_frame.h"
#include "engine/cache/texture_cache.h"
#include "engine/director/view_metrics.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/scene/scene.h"
#include "platform/headless/headless_engine.h"
#include "tests/engine_sdl/sdl_test_support.h"

using namespace engine;

namespace {

constexpr Color4B kPanel{200, 150, 40, 255};
constexpr Color4B kClear{0, 0, 0, 0};

// One case: the design resolution drawn on a picture of its own size, and the panel's scale.
struct SeamCase {
    const char* what;
    int designW, designH;    // design resolution
    int pictureW, pictureH;  // the picture it is shown on (show-all)
    float scale;             // the panel node's scale (a pulse runs between 0.9 and 1.1)
    float x, y;              // the panel's position, design points
    bool storedTurned = false;  // the atlas holds the frame turned a quarter, as packers may
};

// The panel's frame sits in the middle of an atlas whose other pixels are clear, as the buttons'
// frames sit among their neighbours: sampling outside the frame would show as a dark line.
class SeamDrawing : public ::testing::TestWithParam<SeamCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(sdltest::savePicture(dir.file("atlas.png"), 100, 100, [](int x, int y) {
            return (x >= 10 && x < 90 && y >= 12 && y < 92) ? kPanel : kClear;
        }));
    }
    engine::testing::HeadlessEngine headless;
    sdltest::TempFolder dir;
};

TEST_P(SeamDrawing, a_scaled_nine_slice_panel_is_one_colour_from_edge_to_edge) {
    const SeamCase& c = GetParam();
    ViewMetrics::shared().setDesignResolutionSize(float(c.designW), float(c.designH), ResolutionPolicy::ShowAll);
    OffscreenRenderer picture(c.pictureW, c.pictureH);
    ASSERT_TRUE(picture.isReady());
    Texture* atlas = TextureCache::shared().addImage(dir.file("atlas.png"));
    ASSERT_NE(atlas, nullptr);
    Scene* scene = Scene::create();
    // 80 × 80 upright, or 80 × 62 kept turned (62 wide and 80 tall in the atlas).
    auto* frame = c.storedTurned ? SpriteFrame::create(atlas, Rect(10, 12, 80, 62), true, Point(), Size(80, 62))
                                 : SpriteFrame::create(atlas, Rect(10, 12, 80, 80), false, Point(), Size(80, 80));
    // Thirds of 80 pixels fall between pixels, as the chips' and buttons' default insets do.
    NineSliceSprite* panel = NineSliceSprite::createWithSpriteFrame(frame);
    ASSERT_NE(panel, nullptr);
    panel->setContentSize(Size(171.3f, 61.7f));
    panel->setScale(c.scale);
    panel->setPosition(c.x, c.y);
    scene->addChild(panel);
    picture.renderScene(scene);

    const auto lit = sdltest::inkBounds(picture, [](const Color4B& p) { return p.r > 16; });
    ASSERT_TRUE(lit.has_value()) << c.what;
    // The outermost ring of pixels may be partly covered; everything inside it is the panel.
    size_t seams = 0;
    int firstX = -1, firstY = -1;
    for (int py = int(lit->getMinY()) + 1; py < int(lit->getMaxY()) - 1; ++py) {
        for (int px = int(lit->getMinX()) + 1; px < int(lit->getMaxX()) - 1; ++px) {
            if (sdltest::near(picture.pixel(px, py), kPanel, 2)) continue;
            if (seams++ == 0) firstX = px, firstY = py;
        }
    }
    if (seams) picture.savePng("/tmp/render/seam-" + std::to_string(int(c.scale * 1000)) + ".png");
    EXPECT_EQ(seams, 0u) << c.what << ": pixels off the panel's colour inside " << sdltest::describe(*lit)
                         << ", the first at " << firstX << "," << firstY;
}

// A pulse passes every scale between 0.9 and 1.1; the small folder's design is shown at 0.78.
INSTANTIATE_TEST_SUITE_P(
    PulsesAndSmallFolder, SeamDrawing,
    ::testing::Values(SeamCase{"whole scale", 640, 360, 640, 360, 1.0f, 320.25f, 180.5f},
                      SeamCase{"pulse at 0.9", 640, 360, 640, 360, 0.9f, 320.3f, 180.2f},
                      SeamCase{"pulse at 0.937", 640, 360, 640, 360, 0.937f, 321.6f, 179.9f},
                      SeamCase{"pulse at 1.043", 640, 360, 640, 360, 1.043f, 320.5f, 180.5f},
                      SeamCase{"pulse at 1.0731", 640, 360, 640, 360, 1.0731f, 319.7f, 181.1f},
                      SeamCase{"pulse at 1.1", 640, 360, 640, 360, 1.1f, 320.0f, 180.0f},
                      SeamCase{"small folder at 800x600", 512, 384, 400, 300, 1.0f, 256.0f, 192.0f},
                      SeamCase{"small folder pulsing", 512, 384, 400, 300, 1.061f, 255.3f, 191.6f},
                      SeamCase{"large window", 640, 360, 960, 540, 1.017f, 320.4f, 180.7f},
                      SeamCase{"stored turned, pulsing", 640, 360, 640, 360, 1.043f, 320.5f, 180.5f, true},
                      SeamCase{"stored turned, small folder", 512, 384, 400, 300, 1.0f, 255.3f, 191.6f, true}));

}  // namespace
