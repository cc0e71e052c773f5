// On the software renderer a stretched, blended part drawn at one size frame after frame, or at sizes that come back (a pulse), is scaled once per size and then copied, with the pixels the renderer's own scaling gives; parts that keep growing are scaled every frame.
#include <gtest/gtest.h>

#include <vector>

#include "engine/director/view_metrics.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "platform/headless/headless_engine.h"
#include "tests/engine_sdl/sdl_test_support.h"

using namespace engine;

namespace {

class ScaledPictureCache : public ::testing::Test {
protected:
    void SetUp() override {
        ViewMetrics::shared().setDesignResolutionSize(400, 300, ResolutionPolicy::ShowAll);
        // See-through everywhere, in a gradient, so blending and smooth scaling both show.
        ASSERT_TRUE(sdltest::savePicture(dir.file("panel.png"), 48, 48, [](int x, int y) {
            return Color4B{uint8_t(40 + x * 4), uint8_t(200 - y * 3), uint8_t(90 + (x ^ y)), uint8_t(60 + x + y)};
        }));
        // Something below, for the panel to blend with.
        ASSERT_TRUE(sdltest::savePicture(dir.file("below.png"), 400, 300, [](int x, int y) {
            return Color4B{uint8_t(x), uint8_t(y), uint8_t((x + y) / 3), 255};
        }));
        ASSERT_TRUE(picture.isReady());
        scene = Scene::create();
        Sprite* below = Sprite::create(dir.file("below.png"));
        below->setPosition(200, 150);
        scene->addChild(below);
        panel = NineSliceSprite::create(dir.file("panel.png"));
        panel->setContentSize(Size(310, 190));
        panel->setPosition(200, 150);
        panel->setOpacity(230);
        scene->addChild(panel);
    }
    std::vector<Color4B> frame() {
        picture.renderScene(scene.get());
        std::vector<Color4B> pixels;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) pixels.push_back(picture.pixel(x, y));
        return pixels;
    }

    engine::testing::HeadlessEngine headless;
    sdltest::TempFolder dir;
    OffscreenRenderer picture{400, 300};
    RefPtr<Scene> scene;
    NineSliceSprite* panel = nullptr;
};

}  // namespace

TEST_F(ScaledPictureCache, a_steady_stretched_panel_is_scaled_once_and_drawn_with_the_same_pixels) {
    const std::vector<Color4B> first = frame();
    EXPECT_EQ(picture.canvas().frameStats().scaledFromCache, 0u) << "nothing is kept from a single frame";
    frame();  // the second frame at this size makes the scaled pictures
    const std::vector<Color4B> third = frame();
    EXPECT_GE(picture.canvas().frameStats().scaledFromCache, 5u) << "the stretched edges and the centre";
    size_t differing = 0;
    for (size_t i = 0; i < first.size(); ++i) differing += !(first[i] == third[i]);
    EXPECT_EQ(differing, 0u) << "pixels differ between the renderer's scaling and the kept pictures";
}

TEST_F(ScaledPictureCache, a_panel_that_grows_every_frame_is_scaled_every_frame) {
    for (int i = 0; i < 6; ++i) {
        // Every stretched part is a few pixels larger each frame (a part whose size happens to
        // stay the same from one frame to the next is kept, and looks the same).
        panel->setContentSize(Size(310.0f + 7.0f * float(i), 190.0f + 5.0f * float(i)));
        frame();
        EXPECT_EQ(picture.canvas().frameStats().scaledFromCache, 0u) << "frame " << i;
    }
}

TEST_F(ScaledPictureCache, a_panel_that_pulses_through_the_same_sizes_is_kept_size_by_size_with_the_same_pixels) {
    // A focused button's pulse: a beat of sizes that differ frame to frame and come back.
    const Size beat[] = {Size(310, 190), Size(318, 195), Size(326, 200), Size(318, 195)};
    std::vector<std::vector<Color4B>> firstBeat;
    for (const Size& size : beat) {
        panel->setContentSize(size);
        firstBeat.push_back(frame());
    }
    for (size_t i = 0; i < 4; ++i) {
        panel->setContentSize(beat[i]);
        const std::vector<Color4B> again = frame();
        EXPECT_GE(picture.canvas().frameStats().scaledFromCache, 5u) << "size " << i << " of the second beat";
        size_t differing = 0;
        for (size_t p = 0; p < again.size(); ++p) differing += !(again[p] == firstBeat[i][p]);
        EXPECT_EQ(differing, 0u) << "size " << i << ": the kept pictures differ from the renderer's scaling";
    }
}

TEST_F(ScaledPictureCache, a_stretched_panel_cut_by_the_draw_limit_gives_the_whole_frames_pixels_there_from_its_first_frame) {
    const std::vector<Color4B> whole = frame();
    // Another picture, drawn only inside a rectangle that cuts the panel and its stretched middle.
    OffscreenRenderer part(400, 300);
    ASSERT_TRUE(part.isReady());
    const SDL_Rect limit{70, 40, 150, 120};
    part.canvas().setDrawLimit(&limit);
    part.renderScene(scene.get());
    EXPECT_GE(part.canvas().frameStats().scaledFromCache, 2u) << "the stretched parts it reaches, made at once";
    size_t differing = 0, touchedOutside = 0;
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 400; ++x) {
            const SDL_Point p{x, y};
            const Color4B got = part.pixel(x, y);
            if (SDL_PointInRect(&p, &limit)) {
                differing += !(got == whole[size_t(y) * 400 + size_t(x)]);
            } else {
                touchedOutside += !(got == Color4B{0, 0, 0, 0});
            }
        }
    }
    EXPECT_EQ(differing, 0u) << "inside the limit";
    EXPECT_EQ(touchedOutside, 0u) << "outside the limit nothing is drawn";
}
