// Sprites drawn by the SDL canvas land on the pixels their position, anchor, scale, rotation, mirroring, parents and opacity say.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/director/view_metrics.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "platform/headless/headless_engine.h"
#include "tests/engine_sdl/sdl_test_support.h"

using namespace engine;
using sdltest::kBlue;
using sdltest::kRed;

namespace {

// Each test writes small pictures to a temporary folder, builds a scene from them, renders it
// offscreen and then reads back pixels and the canvas's frame statistics. The pixel checks prove
// where the colour lands, while the statistics prove which drawing path was taken, such as a
// rotated copy, an unblended copy or triangles. Pictures, renderer and engine live in a fixture
// shared by the helpers, and the colour predicates here turn pixels into regions to measure. Both
// pixels and statistics describe the latest render, so a test that compares two drawings must save
// the results of the first before it draws the second.
bool isRed(const Color4B& c) { return sdltest::near(c, kRed, 40); }
bool isBlue(const Color4B& c) { return sdltest::near(c, kBlue, 40); }
// Alpha is ignored: a pixel counts as drawn once red, green or blue exceeds 16, so very dark
// traces do not widen the measured bounds.
bool isLit(const Color4B& c) { return c.r > 16 || c.g > 16 || c.b > 16; }

// A 400 × 300 design drawn one pixel per point.
class SpriteDrawing : public ::testing::Test {
protected:
    // The design size equals the renderer's 400 × 300, so expected rectangles can be written in
    // whole pixels. A fatal failure here makes GoogleTest skip the test body, so the tests may
    // rely on the picture file and the renderer.
    void SetUp() override {
        ViewMetrics::shared().setDesignResolutionSize(400, 300, ResolutionPolicy::ShowAll);
        // 40 × 20: the left half red, the right half blue, so turns and mirrors show.
        ASSERT_TRUE(sdltest::savePicture(halves(), 40, 20, [](int x, int) { return x < 20 ? kRed : kBlue; }));
        ASSERT_TRUE(picture.isReady());
    }
    std::string halves() const { return dir.file("halves.png"); }
    // ASSERT_NE needs a function that returns void, so this one uses EXPECT_NE, which records the
    // failure and still returns the pointer.
    Sprite* halvesSprite() {
        Sprite* sprite = Sprite::create(halves());
        EXPECT_NE(sprite, nullptr);
        return sprite;
    }
    // Runs build on a new scene and renders it once before returning, so callers can read pixels
    // and statistics straight away. An ASSERT that fails inside build leaves only that lambda; the
    // scene is still rendered with whatever was added up to then.
    Scene* draw(const std::function<void(Scene*)>& build) {
        Scene* scene = Scene::create();
        build(scene);
        picture.renderScene(scene);
        return scene;
    }
    // Compares the four edges separately, so a shifted drawing fails as well as one of the wrong
    // size. Its ASSERT returns from this helper only, and the calling test goes on to its next
    // check.
    static void expectBounds(const std::optional<Rect>& ink, const Rect& expected, float slack = 1.0f) {
        // Must come first: the lines below dereference the optional, which is undefined when
        // nothing was drawn.
        ASSERT_TRUE(ink.has_value()) << "nothing drawn where " << sdltest::describe(expected) << " was expected";
        EXPECT_NEAR(ink->getMinX(), expected.getMinX(), slack) << sdltest::describe(*ink);
        EXPECT_NEAR(ink->getMaxX(), expected.getMaxX(), slack) << sdltest::describe(*ink);
        EXPECT_NEAR(ink->getMinY(), expected.getMinY(), slack) << sdltest::describe(*ink);
        EXPECT_NEAR(ink->getMaxY(), expected.getMaxY(), slack) << sdltest::describe(*ink);
    }

    // Members are built in this order and destroyed in reverse, so the renderer goes before the
    // folder and the headless engine goes last.
    engine::testing::HeadlessEngine headless;
    sdltest::TempFolder dir;
    OffscreenRenderer picture{400, 300};
};

// One way of placing the two-coloured picture and where each half must land. Two rectangles are
// needed because a mirrored picture has the same outline as an unmirrored one.
struct PlacementCase {
    const char* what;
    std::function<void(Sprite*)> place;
    Rect red, blue;  // design coordinates, origin bottom left
};

}  // namespace

// With the centred case, a 40 × 20 picture at (100, 200) spans x 80 to 120 and y 190 to 210, so
// red takes x 80 to 100 and blue x 100 to 120.
TEST_F(SpriteDrawing, a_quad_lands_where_its_position_anchor_scale_turn_and_mirror_say) {
    const PlacementCase cases[] = {
        {"centred on its position", [](Sprite* s) { s->setPosition(100, 200); }, Rect(80, 190, 20, 20),
         Rect(100, 190, 20, 20)},
        {"anchored at its bottom-left corner",
         [](Sprite* s) {
             // Anchor (0, 0) puts the picture's bottom-left corner on the position, so it spans x
             // 100 to 140 and y 200 to 220 instead of being centred there.
             s->setAnchorPoint(Point(0, 0));
             s->setPosition(100, 200);
         },
         Rect(100, 200, 20, 20), Rect(120, 200, 20, 20)},
        {"scaled twice", [](Sprite* s) { s->setPosition(200, 150); s->setScale(2); }, Rect(160, 130, 40, 40),
         Rect(200, 130, 40, 40)},
        // Turned a quarter clockwise, the left (red) half is on top.
        {"turned 90 degrees", [](Sprite* s) { s->setPosition(200, 150); s->setRotation(90); }, Rect(190, 150, 20, 20),
         Rect(190, 130, 20, 20)},
        {"turned 270 degrees", [](Sprite* s) { s->setPosition(200, 150); s->setRotation(270); },
         Rect(190, 130, 20, 20), Rect(190, 150, 20, 20)},
        {"mirrored by a negative scale", [](Sprite* s) { s->setPosition(200, 150); s->setScaleX(-1); },
         Rect(200, 140, 20, 20), Rect(180, 140, 20, 20)},
        {"mirrored by flipX", [](Sprite* s) { s->setPosition(200, 150); s->setFlipX(true); },
         Rect(200, 140, 20, 20), Rect(180, 140, 20, 20)},
        {"flipped upside down and turned half round",
         [](Sprite* s) {
             // The half turn swaps left with right and top with bottom, and flipY undoes the
             // second swap. What remains is a left-right mirror, hence the same rectangles as for
             // flipX.
             s->setPosition(200, 150);
             s->setFlipY(true);
             s->setRotation(180);
         },
         Rect(200, 140, 20, 20), Rect(180, 140, 20, 20)},
    };
    for (const PlacementCase& c : cases) {
        // Adds the case's name to any failure reported during this pass of the loop.
        SCOPED_TRACE(c.what);
        draw([&](Scene* scene) {
            Sprite* sprite = halvesSprite();
            c.place(sprite);
            scene->addChild(sprite);
        });
        expectBounds(sdltest::inkBoundsInDesign(picture, isRed), c.red);
        expectBounds(sdltest::inkBoundsInDesign(picture, isBlue), c.blue);
        // Quarter turns, half turns and mirrors all leave a rectangle, so each case must be a
        // single rotated copy and not fall back to triangles.
        EXPECT_EQ(picture.canvas().frameStats().copyExQuads, 1u);
    }
}

// Bounds are compared for equality here, without the slack of expectBounds, since an error of one
// pixel is exactly what the test looks for.
TEST_F(SpriteDrawing, a_picture_of_odd_size_covers_exactly_its_pixels_however_it_is_turned_or_mirrored) {
    // 41 × 21 with whole-pixel edges: every way of drawing it must cover exactly its rectangle,
    // not one pixel to the side (a renderer that halves odd sizes in whole pixels would).
    ASSERT_TRUE(sdltest::saveSolidPicture(dir.file("odd.png"), 41, 21, kRed));
    struct OddCase {
        const char* what;
        std::function<void(Sprite*)> place;
        Rect covered;  // design coordinates
    } cases[] = {
        {"upright", [](Sprite*) {}, Rect(100, 100, 41, 21)},
        {"flipX", [](Sprite* s) { s->setFlipX(true); }, Rect(100, 100, 41, 21)},
        {"flipY", [](Sprite* s) { s->setFlipY(true); }, Rect(100, 100, 41, 21)},
        {"both flips", [](Sprite* s) { s->setFlipX(true); s->setFlipY(true); }, Rect(100, 100, 41, 21)},
        {"turned 180", [](Sprite* s) { s->setRotation(180); }, Rect(100, 100, 41, 21)},
        {"negative scale x", [](Sprite* s) { s->setScaleX(-1); }, Rect(100, 100, 41, 21)},
        // About its centre (120.5, 110.5): 21 wide, 41 tall.
        {"turned 90", [](Sprite* s) { s->setRotation(90); }, Rect(110, 90, 21, 41)},
        {"turned 270 and mirrored", [](Sprite* s) { s->setRotation(270); s->setFlipX(true); }, Rect(110, 90, 21, 41)},
    };
    for (const OddCase& c : cases) {
        SCOPED_TRACE(c.what);
        draw([&](Scene* scene) {
            Sprite* sprite = Sprite::create(dir.file("odd.png"));
            ASSERT_NE(sprite, nullptr);
            // Half-pixel positions give whole-pixel edges for odd sizes: 120.5 − 20.5 = 100 and
            // 110.5 − 10.5 = 100. Turned by 90 degrees the edges are 120.5 − 10.5 = 110 and 110.5
            // − 20.5 = 90, whole again.
            sprite->setPosition(120.5f, 110.5f);
            c.place(sprite);
            scene->addChild(sprite);
        });
        const auto red = sdltest::inkBoundsInDesign(picture, isRed);
        ASSERT_TRUE(red.has_value());
        EXPECT_EQ(*red, c.covered) << sdltest::describe(*red);
        // Right bounds could still hide gaps or faded edge pixels. Counting 41 × 21 = 861 red
        // pixels rules both out.
        EXPECT_EQ(sdltest::countPixels(picture, isRed), size_t(41 * 21));
    }
}

// In the parent's space the child spans x −10 to 30, with red up to 10. Doubled, red is −20 to 20
// and blue 20 to 60; the clockwise quarter turn makes x run downwards from 150, so red covers y
// 130 to 170 and blue y 90 to 130.
TEST_F(SpriteDrawing, a_child_of_a_turned_and_scaled_parent_lands_where_the_transforms_compose) {
    draw([&](Scene* scene) {
        Node* parent = Node::create();
        parent->setPosition(200, 150);
        parent->setRotation(90);
        parent->setScale(2);
        Sprite* child = halvesSprite();
        child->setPosition(10, 0);
        parent->addChild(child);
        scene->addChild(parent);
    });
    // (10, 0) scaled to (20, 0) and turned a quarter clockwise is (0, −20): the child's centre is
    // at (200, 130); the 40 × 20 picture doubled and turned is 40 wide, 80 tall, red on top.
    expectBounds(sdltest::inkBoundsInDesign(picture, isRed), Rect(180, 130, 40, 40), 1.5f);
    expectBounds(sdltest::inkBoundsInDesign(picture, isBlue), Rect(180, 90, 40, 40), 1.5f);
}

// The red sprite covers the blue one exactly, so the centre pixel shows the blend directly. With
// both opacities at 128 the effective one is 128 × 128 / 255 ≈ 64, which leaves about 191 of the
// blue.
TEST_F(SpriteDrawing, opacity_blends_with_what_is_below_and_multiplies_down_the_tree) {
    ASSERT_TRUE(sdltest::saveSolidPicture(dir.file("red.png"), 40, 40, kRed));
    ASSERT_TRUE(sdltest::saveSolidPicture(dir.file("blue.png"), 40, 40, kBlue));
    struct OpacityCase {
        const char* what;
        uint8_t parentOpacity, childOpacity;
        int red;  // the red channel over the blue underlay: 255 × the product of the opacities
    } cases[] = {
        {"half-transparent sprite", 255, 128, 128},
        {"half-transparent parent", 128, 255, 128},
        {"both half transparent", 128, 128, 64},
        {"invisible", 255, 0, 0},
    };
    for (const OpacityCase& c : cases) {
        SCOPED_TRACE(c.what);
        draw([&](Scene* scene) {
            Sprite* under = Sprite::create(dir.file("blue.png"));
            under->setPosition(100, 100);
            // Added first, so it is painted below the red sprite; the other way round the blue
            // would cover the red.
            scene->addChild(under);
            Node* parent = Node::create();
            parent->setOpacity(c.parentOpacity);
            Sprite* over = Sprite::create(dir.file("red.png"));
            over->setPosition(100, 100);
            over->setOpacity(c.childOpacity);
            parent->addChild(over);
            scene->addChild(parent);
        });
        const Color4B blended = picture.pixelAtDesign(Point(100, 100));
        // Multiplying opacities and blending both round to whole channel values, so red and blue
        // get a tolerance of 3. Neither picture has any green, so that channel must be exactly 0.
        EXPECT_NEAR(blended.r, c.red, 3);
        EXPECT_NEAR(blended.b, 255 - c.red, 3);
        EXPECT_EQ(blended.g, 0);
    }
}

// An unblended copy overwrites what is below, so it is right only if every pixel it writes is
// fully opaque. Each case checks both the choice made and the resulting colour, as a wrong choice
// would wipe out the underlay.
TEST_F(SpriteDrawing, an_opaque_picture_is_copied_unblended_only_where_that_looks_the_same) {
    ASSERT_TRUE(sdltest::saveSolidPicture(dir.file("red.png"), 40, 40, kRed));
    // At (100, 100) this covers design points 0 to 200 both ways, so every probe has blue beneath
    // it.
    ASSERT_TRUE(sdltest::saveSolidPicture(dir.file("blue.png"), 200, 200, kBlue));
    // The right half of this one lets the underlay through.
    ASSERT_TRUE(sdltest::savePicture(dir.file("half.png"), 40, 40, [](int x, int) {
        return x < 20 ? kRed : Color4B{255, 0, 0, 0};
    }));
    struct OpaqueCase {
        const char* what;
        std::string image;
        float rotation;
        uint8_t opacity;
        bool unblended;
        // For the 30 degree turn the probe (81, 119) lies, measured along the picture's own axes,
        // about 26 one way and 7 the other from its centre. That is beyond the half side of 20 but
        // within the bounding box, which reaches about 27.3.
        Point probe;       // design point to look at
        Color4B expected;  // what must be there
    } cases[] = {
        {"opaque, upright", dir.file("red.png"), 0, 255, true, Point(100, 100), kRed},
        {"opaque, half turned", dir.file("red.png"), 180, 255, true, Point(100, 100), kRed},
        {"opaque at half opacity still blends", dir.file("red.png"), 0, 128, false, Point(100, 100),
         Color4B{128, 0, 127, 255}},
        // Turned 30°, the rectangle's corners are outside the picture: the underlay must stay.
        {"opaque, turned 30", dir.file("red.png"), 30, 255, false, Point(100 - 19, 100 + 19), kBlue},
        {"see-through half", dir.file("half.png"), 0, 255, false, Point(110, 100), kBlue},
    };
    for (const OpaqueCase& c : cases) {
        SCOPED_TRACE(c.what);
        draw([&](Scene* scene) {
            Sprite* under = Sprite::create(dir.file("blue.png"));
            under->setPosition(100, 100);
            scene->addChild(under);
            Sprite* over = Sprite::create(c.image);
            over->setPosition(100, 100);
            over->setRotation(c.rotation);
            over->setOpacity(c.opacity);
            scene->addChild(over);
        });
        const Color4B seen = picture.pixelAtDesign(c.probe);
        EXPECT_TRUE(sdltest::near(seen, c.expected, 3))
            << int(seen.r) << "," << int(seen.g) << "," << int(seen.b) << "," << int(seen.a);
        // The blue underlay (opaque, upright) is always copied unblended; the red one when it may be.
        EXPECT_EQ(picture.canvas().frameStats().unblendedQuads, c.unblended ? 2u : 1u);
    }
}

// Draws the same card upright and turned by half, then compares the two results pixel by pixel.
// The turned drawing serves as the reference for the one put together from pieces.
TEST_F(SpriteDrawing, a_picture_with_a_clear_frame_and_an_opaque_middle_copied_in_pieces_looks_as_one_copy) {
    ASSERT_TRUE(sdltest::saveSolidPicture(dir.file("blue.png"), 200, 200, kBlue));
    // 40 × 30, the same turned by half: a clear frame 4 px wide, a see-through ring 3 px wide and
    // rounded corners of clear pixels inside it, a red middle.
    ASSERT_TRUE(sdltest::savePicture(dir.file("card.png"), 40, 30, [](int x, int y) {
        // Distances are taken to the nearer side, so pixel (x, y) equals pixel (39 − x, 29 − y)
        // and a half turn cannot change the look. Pixel (4, 4) has edge 4 but corner 8 and is
        // clear, (5, 5) has 5 and 10 and is green, (7, 7) is red.
        const int edge = std::min(std::min(x, 39 - x), std::min(y, 29 - y));
        const int corner = std::min(x, 39 - x) + std::min(y, 29 - y);
        if (edge < 4 || corner < 10) return Color4B{255, 255, 255, 0};
        if (edge < 7) return Color4B{0, 200, 0, 100};
        return kRed;
    }));
    std::vector<Color4B> pixels[2];
    SdlCanvas::FrameStats stats[2];
    for (int turned = 0; turned < 2; ++turned) {
        draw([&](Scene* scene) {
            Sprite* under = Sprite::create(dir.file("blue.png"));
            under->setPosition(100, 100);
            scene->addChild(under);
            Sprite* over = Sprite::create(dir.file("card.png"));
            over->setPosition(100, 100);
            over->setRotation(turned ? 180.0f : 0.0f);  // turned, it is one blended copy
            scene->addChild(over);
        });
        // Taken out now, because the second pass renders into the same picture.
        stats[turned] = picture.canvas().frameStats();
        // Reads the whole 400 × 300 picture, so stray pixels outside the card count as differences
        // too.
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) pixels[turned].push_back(picture.pixel(x, y));
    }
    // These counts show that the two passes really took different paths; if both were drawn alike,
    // equal pixels would prove nothing.
    EXPECT_EQ(stats[0].inkTrimmed, 1u);
    EXPECT_EQ(stats[0].opaqueCores, 1u);
    EXPECT_EQ(stats[1].inkTrimmed, 0u);
    ASSERT_EQ(pixels[0].size(), pixels[1].size());
    size_t differing = 0;
    for (size_t i = 0; i < pixels[0].size(); ++i) {
        const Color4B& a = pixels[0][i];
        const Color4B& b = pixels[1][i];
        // The comparison adds 0 or 1, so a pixel counts once however many channels differ.
        differing += a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a;
    }
    EXPECT_EQ(differing, 0u);
    // Reads the turned drawing, the latest one. Without it, two drawings that both lacked the card
    // would also match.
    EXPECT_TRUE(sdltest::near(picture.pixelAtDesign(Point(100, 100)), kRed, 0));
}

// Counts the mixed pixels of an enlarged upright sprite, first alone and then with a turned sprite
// of the same texture after it. If the later sprite's sampling were applied to the earlier one,
// the count would change.
TEST_F(SpriteDrawing, a_free_turn_sampled_by_nearest_pixel_leaves_the_upright_copies_before_it_smooth) {
    // The software renderer samples freely turned pictures by nearest pixel and the rest smoothly;
    // both of one texture in one frame must keep their own sampling.
    const auto blendedPixels = [&](bool turnedSecond) {
        draw([&](Scene* scene) {
            Sprite* upright = halvesSprite();
            upright->setPosition(100, 150);
            upright->setScale(4);  // red and blue meet in a smooth ramp
            scene->addChild(upright);
            if (turnedSecond) {
                Sprite* turned = halvesSprite();
                // Turned by 30 degrees it reaches about 22 points either side of x 300, well clear
                // of the counted area, so it cannot add mixed pixels of its own.
                turned->setPosition(300, 150);
                turned->setRotation(30);
                scene->addChild(turned);
            }
        });
        // Pixels of the upright copy that are neither red nor blue: the ramp between the halves.
        size_t ramp = 0;
        // The enlarged sprite is 160 × 80 and spans x 20 to 180. These 20 rows lie round the
        // middle of the 300-pixel height, inside the sprite whichever end rows are counted from.
        for (int y = 140; y < 160; ++y)
            for (int x = 20; x < 180; ++x) {
                const Color4B c = picture.pixel(x, y);
                // Red and blue together arise only where the halves mix; fading into a dark
                // background would leave just one of them.
                if (c.r > 40 && c.b > 40) ++ramp;
            }
        return ramp;
    };
    const size_t alone = blendedPixels(false);
    // More than 20 over 20 rows means more than one mixed pixel per row on average, where a hard
    // edge would give none.
    EXPECT_GT(alone, 20u) << "an upright scaled copy is sampled smoothly";
    EXPECT_EQ(blendedPixels(true), alone);
    EXPECT_EQ(picture.canvas().frameStats().copyExQuads, 2u);
}

// At (200, 150) the 200 × 100 panel spans x 100 to 300 and y 100 to 200. Taking 10 points off each
// side leaves the blue centre x 110 to 290 and y 110 to 190.
TEST_F(SpriteDrawing, a_nine_slice_sprite_keeps_its_corners_and_stretches_its_middle) {
    // 30 × 30: a red frame 10 pixels wide round a blue centre, cut into thirds by default.
    ASSERT_TRUE(sdltest::savePicture(dir.file("panel.png"), 30, 30, [](int x, int y) {
        return (x >= 10 && x < 20 && y >= 10 && y < 20) ? kBlue : kRed;
    }));
    draw([&](Scene* scene) {
        NineSliceSprite* panel = NineSliceSprite::create(dir.file("panel.png"));
        ASSERT_NE(panel, nullptr);
        panel->setContentSize(Size(200, 100));
        panel->setPosition(200, 150);
        scene->addChild(panel);
    });
    expectBounds(sdltest::inkBoundsInDesign(picture, isLit), Rect(100, 100, 200, 100));
    expectBounds(sdltest::inkBoundsInDesign(picture, isBlue), Rect(110, 110, 180, 80), 1.5f);
    // The edges stay 10 points thick however far they stretch.
    EXPECT_TRUE(isRed(picture.pixelAtDesign(Point(105, 150))));
    EXPECT_TRUE(isRed(picture.pixelAtDesign(Point(200, 195))));
    // Scaling the picture as a whole would make the frame about 67 points wide and this point red;
    // with fixed corners it is 5 points inside the blue.
    EXPECT_TRUE(isBlue(picture.pixelAtDesign(Point(115, 150))));
    EXPECT_EQ(picture.canvas().frameStats().quads, 9u);
    // The nine cells share one texture and follow each other directly, so they go out together.
    EXPECT_EQ(picture.canvas().frameStats().drawCalls, 1u);
}

// A gap between cells, or an edge faded on both sides of a join, would show as pixels that are not
// red within the panel.
TEST_F(SpriteDrawing, a_nine_slice_stretched_to_a_fractional_size_has_no_seams) {
    // Thirds of 170 × 62 fall between pixels; cells must still meet edge to edge.
    ASSERT_TRUE(sdltest::saveSolidPicture(dir.file("button.png"), 30, 30, kRed));
    for (float x : {200.0f, 200.3f, 200.5f, 200.8f}) {
        SCOPED_TRACE(x);
        draw([&](Scene* scene) {
            NineSliceSprite* panel = NineSliceSprite::create(dir.file("button.png"));
            ASSERT_NE(panel, nullptr);
            panel->setContentSize(Size(170, 62));
            // At x 200.3 the left edge is 200.3 − 85 = 115.3 and the first join 125.3. The y of
            // 150.25 keeps the horizontal joins off whole pixels even when x is whole.
            panel->setPosition(x, 150.25f);
            scene->addChild(panel);
        });
        // Measured in pixels, not design points, because the loop below passes these bounds to
        // pixel().
        const auto ink = sdltest::inkBounds(picture, isLit);
        ASSERT_TRUE(ink.has_value());
        EXPECT_NEAR(ink->size.width, 170, 1);
        EXPECT_NEAR(ink->size.height, 62, 1);
        size_t holes = 0;
        for (int py = int(ink->getMinY()); py < int(ink->getMaxY()); ++py)
            for (int px = int(ink->getMinX()); px < int(ink->getMaxX()); ++px)
                if (!isRed(picture.pixel(px, py))) ++holes;
        EXPECT_EQ(holes, 0u) << "unpainted pixels inside " << sdltest::describe(*ink);
    }
}

TEST_F(SpriteDrawing, a_sheard_quad_is_drawn_as_triangles_inside_its_parallelogram) {
    draw([&](Scene* scene) {
        // A turn inside a stretched parent shears the picture: no rectangle can describe it.
        Node* stretched = Node::create();
        stretched->setPosition(200, 150);
        // Turned by 45 degrees, the picture's axes point along (1, −1) and (1, 1). Stretching x by
        // 3 gives (3, −1) and (3, 1), which are no longer at right angles, so a rotated copy
        // cannot draw the result.
        stretched->setScaleX(3);
        Sprite* sprite = halvesSprite();
        sprite->setRotation(45);
        stretched->addChild(sprite);
        scene->addChild(stretched);
    });
    const auto& stats = picture.canvas().frameStats();
    EXPECT_EQ(stats.copyExQuads, 0u);
    EXPECT_EQ(stats.geometryQuads, 1u);
    EXPECT_EQ(stats.geometryCalls, 1u);
    // The red half is turned up-left of the centre and stretched sideways, the blue one down-right.
    EXPECT_TRUE(isRed(picture.pixelAtDesign(Point(200 - 15, 150 + 4)))) << "left of centre";
    // Undoing the stretch takes the offset (15, −4) to (5, −4), and undoing the turn gives about
    // (6.4, 0.7) in the picture, inside the blue half that runs from 0 to 20.
    EXPECT_TRUE(isBlue(picture.pixelAtDesign(Point(200 + 15, 150 - 4)))) << "right of centre";
    // The parallelogram's far corners: x spreads 3 × (20 + 10) / √2 ≈ 64 either way.
    const auto ink = sdltest::inkBoundsInDesign(picture, isLit);
    ASSERT_TRUE(ink.has_value());
    EXPECT_NEAR(ink->getMinX(), 200 - 63.6f, 2.0f);
    EXPECT_NEAR(ink->getMaxX(), 200 + 63.6f, 2.0f);
    // Only x is stretched, so the height stays (20 + 10) / √2 ≈ 21.2 above the centre.
    EXPECT_NEAR(ink->getMaxY(), 150 + 21.2f, 2.0f);
}

// Neighbouring quads share a draw call while the texture stays the same, so the expected number is
// the count of runs: six and six make 2, strict alternation makes 12.
TEST_F(SpriteDrawing, quads_of_one_texture_in_a_row_are_one_draw_call) {
    ASSERT_TRUE(sdltest::saveSolidPicture(dir.file("red.png"), 8, 8, kRed));
    struct BatchCase {
        const char* what;
        std::function<std::string(int)> pictureFor;  // sprite i → its image
        bool sheared;
        size_t drawCalls;
    } cases[] = {
        {"twelve sprites of one picture", [&](int) { return halves(); }, false, 1},
        {"six of one picture then six of another", [&](int i) { return i < 6 ? halves() : dir.file("red.png"); }, false, 2},
        {"two pictures taking turns", [&](int i) { return i % 2 ? halves() : dir.file("red.png"); }, false, 12},
        {"twelve sheared sprites of one picture", [&](int) { return halves(); }, true, 1},
    };
    for (const BatchCase& c : cases) {
        SCOPED_TRACE(c.what);
        draw([&](Scene* scene) {
            Node* holder = Node::create();
            // The uneven scale shears the sprites only together with their own 30 degree turn
            // below; either one alone would leave rectangles.
            if (c.sheared) holder->setScaleX(1.5f);
            scene->addChild(holder);
            for (int i = 0; i < 12; ++i) {
                Sprite* sprite = Sprite::create(c.pictureFor(i));
                // The sprites are 20 points apart and the two-coloured ones 40 wide, so neighbours
                // overlap. Sorting the alternating case by texture to save calls would change
                // which sprite is on top.
                sprite->setPosition(20 + 20 * float(i), 100);
                if (c.sheared) sprite->setRotation(30);
                holder->addChild(sprite);
            }
        });
        const auto& stats = picture.canvas().frameStats();
        EXPECT_EQ(stats.quads, 12u);
        EXPECT_EQ(stats.drawCalls, c.drawCalls);
        // All twelve sheared quads must share a single geometry call; upright sprites must make
        // none.
        EXPECT_EQ(stats.geometryCalls, c.sheared ? 1u : 0u);
    }
}

TEST_F(SpriteDrawing, a_broken_image_is_logged_once_and_drawn_as_nothing) {
    // A real PNG header (so the texture cache takes its size) over a body that is not a picture.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x10\0\0\0\x10\x08\x06\0\0\0\0\0\0\0", 33);
    bytes += std::string(64, '\x5a');
    const std::string broken = dir.write("broken.png", bytes);
    // Each pass makes a new scene and sprite from the same path, so logging just once requires the
    // failed load to be remembered between frames.
    for (int frame = 0; frame < 3; ++frame) {
        draw([&](Scene* scene) {
            Sprite* sprite = Sprite::create(broken);
            // Creation still succeeds for this file; the failure shows up later, as a log line and
            // an empty drawing.
            ASSERT_NE(sprite, nullptr);
            sprite->setPosition(100, 100);
            sprite->setScale(4);
            scene->addChild(sprite);
        });
    }
    EXPECT_EQ(sdltest::countPixels(picture, isLit), 0u);
    // Covers all three frames, whereas the pixel and quad checks around it see the last one alone.
    EXPECT_EQ(headless.log().count("broken.png"), 1u) << headless.log().dump();
    EXPECT_EQ(picture.canvas().frameStats().quads, 0u);
}
