// The show-all viewport leaves black bars round the design area, and a scroll view shows its content only through its window.
#include <gtest/gtest.h>

#include "engine/director/director.h"
#include "engine/director/view_metrics.h"
#include "engine/scene/scene.h"
#include "engine/scene/scroll_view.h"
#include "engine/scene/sprite.h"
#include "platform/headless/headless_engine.h"
#include "tests/engine_sdl/sdl_test_support.h"

using namespace engine;

namespace {

// These predicates decide which pixels inkBounds and countPixels take as ink. The last argument of
// near is the tolerance: white is held to 24, red and green get 40.
bool isWhite(const Color4B& c) { return sdltest::near(c, sdltest::kWhiteOpaque, 24); }
bool isRed(const Color4B& c) { return sdltest::near(c, sdltest::kRed, 40); }
bool isGreen(const Color4B& c) { return sdltest::near(c, sdltest::kGreen, 40); }

// The members are built before SetUp runs, so the engine and the folder exist when the pictures
// are saved. They go in reverse order, the folder before the engine.
class ViewDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        ViewMetrics::shared().setDesignResolutionSize(400, 300, ResolutionPolicy::ShowAll);
        // A fatal failure here skips the test body, so no test draws with a picture that was not
        // saved.
        ASSERT_TRUE(sdltest::saveSolidPicture(dir.file("white.png"), 4, 4, sdltest::kWhiteOpaque));
        ASSERT_TRUE(sdltest::saveSolidPicture(dir.file("red.png"), 4, 4, sdltest::kRed));
        ASSERT_TRUE(sdltest::saveSolidPicture(dir.file("green.png"), 20, 20, sdltest::kGreen));
    }
    // A white sprite far larger than the design area, so only the viewport stops it.
    Scene* floodedScene() {
        Scene* scene = Scene::create();
        Sprite* flood = Sprite::create(dir.file("white.png"));
        // (200, 150) is the middle of the 400 × 300 design area. The 4-pixel picture at scale 400
        // is 1600 units a side, so it passes every edge.
        flood->setPosition(200, 150);
        flood->setScale(400);
        scene->addChild(flood);
        return scene;
    }

    engine::testing::HeadlessEngine headless;
    sdltest::TempFolder dir;
};

}  // namespace

TEST_F(ViewDrawing, show_all_centres_the_design_area_between_black_bars) {
    // The scale is the smaller of width / 400 and height / 300, and what is left over is split
    // evenly. For 200 × 300 that is min(0.5, 1) = 0.5: an area of 200 × 150 with (300 - 150) / 2 =
    // 75 rows above it.
    struct LetterboxCase {
        const char* what;
        int width, height;
        Rect designArea;  // in picture pixels, y down
    } cases[] = {
        {"a taller picture: bars above and below", 400, 400, Rect(0, 50, 400, 300)},
        {"a wider picture: bars left and right", 600, 300, Rect(100, 0, 400, 300)},
        {"a larger picture of the same shape: no bars", 800, 600, Rect(0, 0, 800, 600)},
        {"a smaller, taller picture", 200, 300, Rect(0, 75, 200, 150)},
    };
    for (const LetterboxCase& c : cases) {
        SCOPED_TRACE(c.what);
        OffscreenRenderer picture(c.width, c.height);
        picture.renderScene(floodedScene());
        const auto white = sdltest::inkBounds(picture, isWhite);
        ASSERT_TRUE(white.has_value());
        // Bounds alone would also match a white area with gaps in it, so the pixels that are not
        // white are counted as well. For 400 × 400 they must be 160000 - 120000 = 40000.
        EXPECT_EQ(*white, c.designArea) << sdltest::describe(*white);
        // Everything else is opaque black.
        EXPECT_EQ(sdltest::countPixels(picture, [](const Color4B& p) { return !isWhite(p); }),
                  size_t(c.width * c.height) - size_t(c.designArea.size.width * c.designArea.size.height));
        const Color4B corner = picture.pixel(0, 0);
        // With no bars the corner belongs to the white area, so the exact black is checked only
        // where a bar reaches it.
        if (c.designArea.origin.x > 0 || c.designArea.origin.y > 0) {
            EXPECT_EQ(corner, sdltest::kBlackOpaque);
        }
    }
}

TEST_F(ViewDrawing, the_directors_scene_stack_is_drawn_at_the_pictures_size) {
    // renderDirector takes no scene, so the director must already be running one.
    headless.runScene(floodedScene());
    OffscreenRenderer picture(400, 400);
    picture.renderDirector();
    const auto white = sdltest::inkBounds(picture, isWhite);
    ASSERT_TRUE(white.has_value());
    EXPECT_EQ(*white, Rect(0, 50, 400, 300)) << sdltest::describe(*white);
    // The picture borrowed the frame size only while drawing.
    EXPECT_EQ(ViewMetrics::shared().getFrameSize(), Size(1280, 720));
    // The canvas is borrowed in the same way, and the director must hold the headless engine's own
    // one again.
    EXPECT_EQ(Director::shared().getCanvas(), &headless.canvas());
}

TEST_F(ViewDrawing, a_scroll_view_shows_its_content_only_inside_its_window) {
    // The picture has the size of the design area, so there are no bars and one design unit is one
    // pixel.
    OffscreenRenderer picture(400, 300);
    Scene* scene = Scene::create();
    Node* content = Node::create();
    content->setContentSize(Size(300, 300));
    Sprite* backdrop = Sprite::create(dir.file("red.png"));
    backdrop->setAnchorPoint(Point(0, 0));
    backdrop->setScale(75);  // 300 × 300, far past the window
    content->addChild(backdrop);
    Sprite* marker = Sprite::create(dir.file("green.png"));
    marker->setAnchorPoint(Point(0, 0));
    marker->setPosition(10, 10);
    content->addChild(marker);
    ScrollView* view = ScrollView::create(Size(100, 60), content);
    view->setPosition(50, 50);
    view->setContentOffset(Point(0, 0));
    scene->addChild(view);

    picture.renderScene(scene);
    // Both colours count because the marker covers part of the backdrop. Any pixel of the content
    // outside the window would widen the bounds.
    const auto shown = sdltest::inkBoundsInDesign(picture, [](const Color4B& p) { return isRed(p) || isGreen(p); });
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(*shown, Rect(50, 50, 100, 60)) << sdltest::describe(*shown);
    auto green = sdltest::inkBoundsInDesign(picture, isGreen);
    ASSERT_TRUE(green.has_value());
    // The marker's (10, 10) in the content is added to the window's corner (50, 50).
    EXPECT_EQ(*green, Rect(60, 60, 20, 20)) << sdltest::describe(*green);

    // Scrolled 15 to the left, the marker is cut by the window's left edge.
    view->setContentOffset(Point(-15, 0));
    picture.renderScene(scene);
    green = sdltest::inkBoundsInDesign(picture, isGreen);
    ASSERT_TRUE(green.has_value());
    // The marker's left edge is now at 50 - 15 + 10 = 45, so it would span 45 to 65. The window
    // starts at 50 and leaves 15 of its 20 columns; the height is untouched.
    EXPECT_EQ(*green, Rect(50, 60, 15, 20)) << sdltest::describe(*green);
}
