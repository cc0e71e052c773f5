// The engine demo: its program writes the picture offscreen, and the picture shows each part (turned and mirrored sprites, labels, buttons, the clipped scroll view) where the layout puts it.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/scene/scroll_view.h"
#include "platform/headless/headless_engine.h"
#include "tests/engine_sdl/sdl_test_support.h"
#include "tools/engine-demo/demo_scene.h"

using namespace engine;
namespace L = demo::layout;

namespace {

using Match = std::function<bool(const Color4B&)>;

bool isWhiteInk(const Color4B& c) { return c.r > 200 && c.g > 200 && c.b > 200; }
bool isBrightInk(const Color4B& c) { return c.r > 200 && c.g > 170; }
bool isFelt(const Color4B& c) { return c.g > c.r + 40 && c.g > c.b + 20; }

// Runs a command line; its exit status.
int run(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A PNG file read as RGBA32, freed with the holder (also when an assertion ends the test early).
class PngPicture {
public:
    explicit PngPicture(const std::string& path) {
        if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
            surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~PngPicture() { SDL_FreeSurface(surface_); }
    PngPicture(const PngPicture&) = delete;
    PngPicture& operator=(const PngPicture&) = delete;

    bool loaded() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    // x, y from the top left, as the file stores its rows.
    Color4B pixel(int x, int y) const {
        const auto* p = static_cast<const uint8_t*>(surface_->pixels) + size_t(y) * size_t(surface_->pitch) + size_t(x) * 4;
        return Color4B{p[0], p[1], p[2], p[3]};
    }

private:
    SDL_Surface* surface_ = nullptr;
};

class EngineDemo : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(picture.isReady());
        ASSERT_TRUE(demo::loadDemoAssets(BJ_SOURCE_DIR "/assets")) << headless.log().dump();
        scene = demo::buildDemoScene();
        picture.renderScene(scene);
    }
    // The bounds (design coordinates) of the matching pixels inside a design rectangle.
    std::optional<Rect> inkIn(const Rect& area, const Match& matches) const {
        float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
        for (float y = area.getMinY() + 0.5f; y < area.getMaxY(); y += 1) {
            for (float x = area.getMinX() + 0.5f; x < area.getMaxX(); x += 1) {
                if (!matches(picture.pixelAtDesign(Point(x, y)))) continue;
                minX = std::min(minX, x - 0.5f);
                maxX = std::max(maxX, x + 0.5f);
                minY = std::min(minY, y - 0.5f);
                maxY = std::max(maxY, y + 0.5f);
            }
        }
        if (maxX < minX) return std::nullopt;
        return Rect(minX, minY, maxX - minX, maxY - minY);
    }
    ScrollView* scrollView() const {
        for (Node* child : scene->getChildren())
            if (auto* view = dynamic_cast<ScrollView*>(child)) return view;
        return nullptr;
    }

    engine::testing::HeadlessEngine headless;
    // Built after the headless reset, so labels measure with SDL_ttf.
    OffscreenRenderer picture{1280, 720};
    Scene* scene = nullptr;
};

}  // namespace

TEST_F(EngineDemo, the_program_writes_the_picture_this_scene_draws) {
    sdltest::TempFolder dir;
    const std::string png = dir.file("demo.png");
    ASSERT_EQ(run(std::string("'") + BJ_ENGINE_DEMO + "' --png '" + png + "' > /dev/null 2>&1"), 0);
    const PngPicture file(png);
    ASSERT_TRUE(file.loaded()) << IMG_GetError();
    EXPECT_EQ(file.width(), 1280);
    EXPECT_EQ(file.height(), 720);
    size_t different = 0;
    for (int y = 0; y < file.height() && y < 720; ++y) {
        for (int x = 0; x < file.width() && x < 1280; ++x) {
            if (!sdltest::near(file.pixel(x, y), picture.pixel(x, y), 2)) ++different;
        }
    }
    EXPECT_EQ(different, 0u);
    // A felt pixel where nothing is drawn, and the red card back where the first sprite stands.
    EXPECT_TRUE(isFelt(picture.pixelAtDesign(Point(650, 20))));
    const Color4B back = picture.pixelAtDesign(Point(L::kFirstSpriteX + 20, L::kSpriteRowY + 30));
    EXPECT_GT(back.r, back.g + 50);
    EXPECT_GT(back.r, back.b + 50);
}

TEST_F(EngineDemo, the_window_shows_the_same_picture) {
    // SDL's offscreen video driver gives a window without a display; its renderer may be a GPU
    // one (through EGL) or the software one, so the pictures agree within sampling differences.
    sdltest::TempFolder dir;
    const std::string shot = dir.file("window.png");
    // SDL's video start-up leaks a little inside the system's libraries (a bare SDL_Init and
    // SDL_Quit of video loses 128 bytes, none of it ours), so a sanitizer build checks this run
    // for memory errors but not for leaks; the --png run above checks our drawing for leaks too.
    ASSERT_EQ(run("ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 SDL_VIDEODRIVER=offscreen "
                  "SDL_AUDIODRIVER=dummy '" + std::string(BJ_ENGINE_DEMO) +
                  "' --screenshot-after 3 '" + shot + "' > '" + dir.file("out.txt") + "' 2>&1"),
              0);
    EXPECT_EQ(run("grep -q 'engine-demo: renderer: ' '" + dir.file("out.txt") + "'"), 0);
    const PngPicture window(shot);
    ASSERT_TRUE(window.loaded()) << IMG_GetError();
    ASSERT_EQ(window.width(), 1280);
    ASSERT_EQ(window.height(), 720);
    size_t close = 0;
    for (int y = 0; y < 720; ++y) {
        for (int x = 0; x < 1280; ++x) {
            // The window has no transparency: only the colours are compared.
            Color4B there = window.pixel(x, y), here = picture.pixel(x, y);
            there.a = here.a = 255;
            if (sdltest::near(there, here, 40)) ++close;
        }
    }
    EXPECT_GT(double(close), 0.97 * 1280 * 720);
}

TEST_F(EngineDemo, the_program_refuses_bad_options_and_a_missing_assets_folder) {
    sdltest::TempFolder dir;
    const std::string demo = std::string("'") + BJ_ENGINE_DEMO + "'";
    EXPECT_EQ(run(demo + " --size 0x10 --png '" + dir.file("a.png") + "' > /dev/null 2>&1"), 2);
    EXPECT_EQ(run(demo + " --frames lots > /dev/null 2>&1"), 2);
    EXPECT_EQ(run(demo + " --bogus > /dev/null 2>&1"), 2);
    EXPECT_EQ(run(demo + " --assets '" + dir.path() + "' --png '" + dir.file("b.png") + "' > /dev/null 2>&1"), 1);
    EXPECT_EQ(run("test -e '" + dir.file("b.png") + "'"), 1) << "no picture is written without the assets";
}

TEST_F(EngineDemo, the_mirrored_and_turned_arrows_are_the_upright_one_moved_pixel_for_pixel) {
    // The arrow (40 × 34, drawn twice as big) is the fourth sprite, its turn the fifth, its mirror the sixth.
    const int w = 80, h = 68;
    const Point upright = picture.designToPixel(Point(L::kFirstSpriteX + 3 * L::kSpriteStep - w / 2, L::kSpriteRowY + h / 2));
    const Point turned = picture.designToPixel(Point(L::kFirstSpriteX + 4 * L::kSpriteStep - h / 2, L::kSpriteRowY + w / 2));
    const Point mirrored = picture.designToPixel(Point(L::kFirstSpriteX + 5 * L::kSpriteStep - w / 2, L::kSpriteRowY + h / 2));
    int ink = 0, mirrorMisses = 0, turnMisses = 0;
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            const Color4B a = picture.pixel(int(upright.x) + i, int(upright.y) + j);
            if (isFelt(a)) continue;
            ++ink;
            // Mirrored left to right: column i is column w − 1 − i.
            if (!sdltest::near(a, picture.pixel(int(mirrored.x) + w - 1 - i, int(mirrored.y) + j), 24)) ++mirrorMisses;
            // Turned a quarter clockwise: row j becomes column h − 1 − j, column i becomes row i.
            if (!sdltest::near(a, picture.pixel(int(turned.x) + h - 1 - j, int(turned.y) + i), 24)) ++turnMisses;
        }
    }
    ASSERT_GT(ink, 1500) << "the arrow is not where the layout puts it";
    EXPECT_LT(mirrorMisses, ink / 50);
    EXPECT_LT(turnMisses, ink / 50);
}

TEST_F(EngineDemo, true_type_labels_sit_in_their_boxes_as_aligned) {
    struct Expect {
        TextHAlignment h;
        TextVAlignment v;
    } expected[3] = {{TextHAlignment::Left, TextVAlignment::Top},
                     {TextHAlignment::Center, TextVAlignment::Center},
                     {TextHAlignment::Right, TextVAlignment::Bottom}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Rect box(L::kLabelBoxLeft, L::kLabelBoxTops[i] - L::kLabelBoxHeight, L::kLabelBoxWidth, L::kLabelBoxHeight);
        // Look a little beyond the box: ink there would be a label out of its place.
        const Rect around(box.getMinX() - 8, box.getMinY() - 4, box.size.width + 16, box.size.height + 8);
        const auto ink = inkIn(around, isWhiteInk);
        ASSERT_TRUE(ink.has_value());
        EXPECT_GE(ink->getMinX(), box.getMinX());
        EXPECT_LE(ink->getMaxX(), box.getMaxX());
        EXPECT_GE(ink->getMinY(), box.getMinY());
        EXPECT_LE(ink->getMaxY(), box.getMaxY());
        if (expected[i].h == TextHAlignment::Left) {
            EXPECT_LT(ink->getMinX() - box.getMinX(), 5);
        } else if (expected[i].h == TextHAlignment::Right) {
            EXPECT_LT(box.getMaxX() - ink->getMaxX(), 5);
        } else {
            EXPECT_NEAR(ink->getMidX(), box.getMidX(), 3);
        }
        if (expected[i].v == TextVAlignment::Top) {
            EXPECT_LT(box.getMaxY() - ink->getMaxY(), 8);
        } else if (expected[i].v == TextVAlignment::Bottom) {
            EXPECT_LT(ink->getMinY() - box.getMinY(), 8);  // the descender room of the line
        } else {
            EXPECT_NEAR(ink->getMidY(), box.getMidY(), 4);
        }
    }
}

TEST_F(EngineDemo, bitmap_font_labels_are_aligned_in_their_line_width) {
    const float left = L::kLabelBoxLeft, right = L::kLabelBoxLeft + L::kLabelBoxWidth;
    const float tops[3] = {L::kBitmapPanel.getMaxY() - 40, L::kBitmapPanel.getMaxY() - 86, L::kBitmapPanel.getMaxY() - 132};
    std::optional<Rect> inks[3];
    for (int i = 0; i < 3; ++i) {
        inks[i] = inkIn(Rect(left - 10, tops[i] - 44, right - left + 20, 44), isBrightInk);
        ASSERT_TRUE(inks[i].has_value()) << "line " << i;
    }
    EXPECT_LT(inks[0]->getMinX() - left, 6) << sdltest::describe(*inks[0]);
    EXPECT_NEAR(inks[1]->getMidX(), (left + right) / 2, 6) << sdltest::describe(*inks[1]);
    // The last glyph's advance runs a little past its ink.
    EXPECT_LT(right - inks[2]->getMaxX(), 12) << sdltest::describe(*inks[2]);
    EXPECT_GT(inks[2]->getMinX(), inks[1]->getMinX());
    for (const auto& ink : inks) EXPECT_LE(ink->getMaxX(), right + 2);
}

TEST_F(EngineDemo, the_button_shows_each_state_without_seams) {
    // Each state shows its own atlas picture at its natural 170 × 62; compare with the atlas itself.
    const PngPicture atlas(BJ_SOURCE_DIR "/assets/Resource1280x720/Sprites/k2velements.png");
    ASSERT_TRUE(atlas.loaded()) << IMG_GetError();
    // Where k2vbtndeal_n, k2vbtndeal_h, k2vbtnbet_n (the selected picture) and k2vbtndeal_d sit in the atlas.
    const int frameLeft[4] = {2, 346, 174, 690};
    const int frameTop = 576;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Below the title, across the whole stretched middle: no felt may show between the cells.
        const float y = L::kButtonYs[i] - 18;
        for (float x = L::kButtonX - 70; x <= L::kButtonX + 70; x += 1)
            ASSERT_FALSE(isFelt(picture.pixelAtDesign(Point(x + 0.5f, y + 0.5f)))) << "a gap at x " << x;
        for (int dx : {-60, -30, 30, 60}) {
            const Color4B drawn = picture.pixelAtDesign(Point(L::kButtonX + float(dx) + 0.5f, y + 0.5f));
            const Color4B expected = atlas.pixel(frameLeft[i] + 85 + dx, frameTop + 31 + 18);
            EXPECT_TRUE(sdltest::near(drawn, expected, 12))
                << "dx " << dx << ": drawn " << int(drawn.r) << "," << int(drawn.g) << "," << int(drawn.b)
                << " atlas " << int(expected.r) << "," << int(expected.g) << "," << int(expected.b);
        }
    }
}

TEST_F(EngineDemo, the_scroll_view_shows_its_content_only_inside_its_window) {
    ScrollView* view = scrollView();
    ASSERT_NE(view, nullptr);
    const auto pixelsOf = [&] {
        std::vector<Color4B> all;
        all.reserve(1280 * 720);
        for (int y = 0; y < 720; ++y)
            for (int x = 0; x < 1280; ++x) all.push_back(picture.pixel(x, y));
        return all;
    };
    const std::vector<Color4B> clipped = pixelsOf();
    view->setClippingToBounds(false);
    picture.renderScene(scene);
    const std::vector<Color4B> spilling = pixelsOf();
    view->setVisible(false);
    picture.renderScene(scene);
    const std::vector<Color4B> without = pixelsOf();

    const Point topLeft = picture.designToPixel(Point(L::kScrollWindow.getMinX(), L::kScrollWindow.getMaxY()));
    const Point bottomRight = picture.designToPixel(Point(L::kScrollWindow.getMaxX(), L::kScrollWindow.getMinY()));
    size_t inside = 0, insideDrawn = 0, spilled = 0, leaked = 0;
    for (int y = 0; y < 720; ++y) {
        for (int x = 0; x < 1280; ++x) {
            const size_t k = size_t(y) * 1280 + size_t(x);
            const bool inWindow = x >= int(topLeft.x) && x < int(bottomRight.x) && y >= int(topLeft.y) && y < int(bottomRight.y);
            if (inWindow) {
                ++inside;
                if (!sdltest::near(clipped[k], without[k], 2)) ++insideDrawn;
                EXPECT_TRUE(sdltest::near(clipped[k], spilling[k], 2)) << x << "," << y;
            } else {
                if (!sdltest::near(spilling[k], without[k], 2)) ++spilled;
                if (!sdltest::near(clipped[k], without[k], 2)) ++leaked;
            }
        }
    }
    EXPECT_GT(insideDrawn, inside / 10) << "the rows are not drawn in the window";
    EXPECT_GT(spilled, 1000u) << "the content should reach past both edges (the check would prove nothing)";
    EXPECT_EQ(leaked, 0u) << "content drawn outside the window";
}

TEST_F(EngineDemo, a_field_of_atlas_sprites_is_one_more_draw_call) {
    const size_t calls = picture.canvas().frameStats().drawCalls;
    const size_t quads = picture.canvas().frameStats().quads;
    const size_t culled = picture.canvas().frameStats().culled;  // scroll rows outside the window
    demo::DemoOptions options;
    options.fieldSprites = 150;
    picture.renderScene(demo::buildDemoScene(options));
    const auto& stats = picture.canvas().frameStats();
    EXPECT_EQ(stats.quads + stats.culled, quads + culled + 150);
    EXPECT_EQ(stats.drawCalls, calls + 1);
}
