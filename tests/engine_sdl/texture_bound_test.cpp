// Pictures whose header declares more pixels than the game can afford are refused before decoding, with a log line naming the file; real pictures up to the bound still draw.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include <sys/resource.h>

#include "engine/cache/sdl_texture_loader.h"
#include "engine/director/view_metrics.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "platform/headless/headless_engine.h"
#include "tests/engine_sdl/sdl_test_support.h"

using namespace engine;

namespace {

std::string bigEndian(uint32_t v) {
    return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

// A PNG signature and header chunk declaring width × height RGBA pixels, followed by a megabyte of
// bytes that are no picture: the header is all a reader sees before it commits to the size.
std::string craftedPng(uint32_t width, uint32_t height) {
    std::string bytes("\x89PNG\r\n\x1a\n", 8);
    bytes += bigEndian(13) + "IHDR" + bigEndian(width) + bigEndian(height);
    bytes += std::string("\x08\x06\0\0\0", 5);
    bytes += bigEndian(0);  // the chunk's check sum (a reader that checks it refuses too)
    bytes += std::string(1 << 20, '\x5a');
    return bytes;
}

long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

struct DeclaredSize {
    const char* what;
    uint32_t width, height;
};

class TextureBound : public ::testing::TestWithParam<DeclaredSize> {
protected:
    void SetUp() override { ViewMetrics::shared().setDesignResolutionSize(200, 100, ResolutionPolicy::ShowAll); }
    engine::testing::HeadlessEngine headless;
    sdltest::TempFolder dir;
    OffscreenRenderer picture{200, 100};
};

}  // namespace

TEST_P(TextureBound, a_picture_declaring_too_many_pixels_is_refused_with_a_log_line) {
    const DeclaredSize& c = GetParam();
    const std::string file = dir.write("huge.png", craftedPng(c.width, c.height));
    const long peakBefore = peakKilobytes();
    for (int frame = 0; frame < 2; ++frame) {
        Scene* scene = Scene::create();
        Sprite* sprite = Sprite::create(file);
        ASSERT_NE(sprite, nullptr) << "the texture cache takes the declared size from the header";
        sprite->setPosition(100, 50);
        scene->addChild(sprite);
        picture.renderScene(scene);
    }
    EXPECT_EQ(headless.log().count("huge.png"), 1u) << c.what << "\n" << headless.log().dump();
    const std::string declared = std::to_string(c.width) + "x" + std::to_string(c.height);
    EXPECT_TRUE(headless.log().contains(declared)) << headless.log().dump();
    EXPECT_EQ(picture.canvas().frameStats().quads, 0u);
    // Nothing of the declared size was ever allocated (a gigabyte and more for the largest).
    EXPECT_LT(peakKilobytes() - peakBefore, 32 * 1024) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Declared, TextureBound,
                         ::testing::Values(DeclaredSize{"a square at the side bound", 16384, 16384},
                                           DeclaredSize{"sides allowed, area far above", 8000, 6000},
                                           DeclaredSize{"just above the area bound", 4097, 4096},
                                           DeclaredSize{"a side above the bound", 20000, 8}));

TEST(TextureBoundEdge, a_real_picture_of_the_largest_area_still_draws) {
    engine::testing::HeadlessEngine headless;
    sdltest::TempFolder dir;
    ViewMetrics::shared().setDesignResolutionSize(200, 100, ResolutionPolicy::ShowAll);
    OffscreenRenderer picture{200, 100};
    // As many pixels as the bound allows, in a long strip (cheap to write and to decode).
    const int width = 16384, height = int(SdlTextureRegistry::kMaxPixels / width);
    ASSERT_TRUE(sdltest::saveSolidPicture(dir.file("strip.png"), width, height, sdltest::kRed));
    Scene* scene = Scene::create();
    Sprite* sprite = Sprite::create(dir.file("strip.png"));
    ASSERT_NE(sprite, nullptr);
    sprite->setScale(100.0f / float(width));
    sprite->setPosition(100, 50);
    scene->addChild(sprite);
    picture.renderScene(scene);
    EXPECT_EQ(headless.log().count("strip.png"), 0u) << headless.log().dump();
    EXPECT_TRUE(sdltest::near(picture.pixelAtDesign(Point(100, 50)), sdltest::kRed));
}
