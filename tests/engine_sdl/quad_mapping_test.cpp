// Which quads the SDL canvas may draw with SDL_RenderCopyEx, and with what rectangle, angle and mirror.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/sdl_quad_mapping.h"

using engine::CopyExPlan;
using engine::Point;
using engine::planCopyEx;

namespace {

// An image rectangle of 40 × 20 at (10, 30) in its atlas, corners bl, br, tr, tl as a sprite emits them.
const Point kUpright[4] = {Point(10, 50), Point(50, 50), Point(50, 30), Point(10, 30)};

struct CopyExCase {
    const char* what;
    Point pixels[4];       // where the quad's corners land, y down
    double angle;
    bool flip;
    float dstX, dstY, dstW, dstH;
};

}  // namespace

TEST(QuadMapping, rigid_quads_become_one_copy_ex_with_their_rectangle_angle_and_mirror) {
    const CopyExCase cases[] = {
        // Upright at (100, 200)-(140, 220): bottom edge at y 220 on a y-down target.
        {"moved", {Point(100, 220), Point(140, 220), Point(140, 200), Point(100, 200)}, 0, false, 100, 200, 40, 20},
        {"scaled twice", {Point(100, 240), Point(180, 240), Point(180, 200), Point(100, 200)}, 0, false, 100, 200, 80, 40},
        // Turned 90° clockwise about its centre (120, 210): the bottom edge now runs downwards on the left.
        {"turned 90", {Point(110, 190), Point(110, 230), Point(130, 230), Point(130, 190)}, 90, false, 100, 200, 40, 20},
        {"turned 180", {Point(140, 200), Point(100, 200), Point(100, 220), Point(140, 220)}, 180, false, 100, 200, 40, 20},
        {"mirrored left to right", {Point(140, 220), Point(100, 220), Point(100, 200), Point(140, 200)}, 0, true, 100, 200, 40, 20},
        // Mirrored top to bottom is a left-right mirror turned half a circle.
        {"mirrored top to bottom", {Point(100, 200), Point(140, 200), Point(140, 220), Point(100, 220)}, 180, true, 100, 200, 40, 20},
    };
    for (const CopyExCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto plan = planCopyEx(c.pixels, kUpright);
        ASSERT_TRUE(plan.has_value());
        EXPECT_EQ(plan->srcX, 10);
        EXPECT_EQ(plan->srcY, 30);
        EXPECT_EQ(plan->srcW, 40);
        EXPECT_EQ(plan->srcH, 20);
        EXPECT_DOUBLE_EQ(plan->angleDegrees, c.angle);
        EXPECT_EQ(plan->flipHorizontal, c.flip);
        EXPECT_NEAR(plan->dstX, c.dstX, 1e-3);
        EXPECT_NEAR(plan->dstY, c.dstY, 1e-3);
        EXPECT_NEAR(plan->dstW, c.dstW, 1e-3);
        EXPECT_NEAR(plan->dstH, c.dstH, 1e-3);
    }
}

TEST(QuadMapping, a_frame_stored_turned_in_its_atlas_is_turned_back_by_copy_ex) {
    // The atlas keeps this 40 × 20 frame turned clockwise as a 20 × 40 rectangle at (10, 30): the
    // frame's bottom-left pixel is the stored top-left one, and so on round.
    const Point stored[4] = {Point(10, 30), Point(10, 70), Point(30, 70), Point(30, 30)};
    const Point upright[4] = {Point(100, 220), Point(140, 220), Point(140, 200), Point(100, 200)};
    const auto plan = planCopyEx(upright, stored);
    ASSERT_TRUE(plan.has_value());
    EXPECT_EQ(plan->srcW, 20);
    EXPECT_EQ(plan->srcH, 40);
    EXPECT_DOUBLE_EQ(plan->angleDegrees, 270);  // turned back counter-clockwise
    EXPECT_FALSE(plan->flipHorizontal);
    // Drawn upright, the stored 20 × 40 rectangle turned a quarter covers exactly 40 × 20.
    EXPECT_NEAR(plan->dstW, 20, 1e-3);
    EXPECT_NEAR(plan->dstH, 40, 1e-3);
    EXPECT_NEAR(plan->dstX + plan->dstW / 2, 120, 1e-3);
    EXPECT_NEAR(plan->dstY + plan->dstH / 2, 210, 1e-3);
}

TEST(QuadMapping, sheared_degenerate_or_broken_quads_need_triangles) {
    const Point sheared[4] = {Point(100, 220), Point(140, 220), Point(150, 200), Point(110, 200)};
    EXPECT_FALSE(planCopyEx(sheared, kUpright).has_value());
    const Point flat[4] = {Point(100, 220), Point(140, 220), Point(140, 220), Point(100, 220)};
    EXPECT_FALSE(planCopyEx(flat, kUpright).has_value());
    const Point notARectangle[4] = {Point(100, 220), Point(140, 220), Point(150, 190), Point(100, 200)};
    EXPECT_FALSE(planCopyEx(notARectangle, kUpright).has_value());
    const Point upright[4] = {Point(100, 220), Point(140, 220), Point(140, 200), Point(100, 200)};
    const Point skewedImage[4] = {Point(10, 50), Point(50, 45), Point(50, 25), Point(10, 30)};
    EXPECT_FALSE(planCopyEx(upright, skewedImage).has_value());
    const Point nowhere[4] = {Point(std::nanf(""), 0), Point(1, 0), Point(1, 1), Point(0, 1)};
    EXPECT_FALSE(planCopyEx(nowhere, kUpright).has_value());
}

TEST(QuadMapping, design_coordinates_land_in_the_show_all_viewport_with_y_flipped) {
    // A 1280 × 720 design shown in a 1000 × 1000 window: scale 0.78125, bars above and below.
    engine::FrameInfo frame;
    frame.frameSize = engine::Size(1000, 1000);
    frame.designSize = engine::Size(1280, 720);
    frame.scaleX = frame.scaleY = 0.78125f;
    frame.viewport = engine::Rect(0, 218.75f, 1000, 562.5f);
    const auto map = engine::DesignToPixels::forFrame(frame, 1000, 1000);
    EXPECT_TRUE(map.apply(Point(0, 0)).fuzzyEquals(Point(0, 781.25f)));
    EXPECT_TRUE(map.apply(Point(1280, 720)).fuzzyEquals(Point(1000, 218.75f)));
    // A high-density target of twice the frame's pixels doubles everything.
    const auto dense = engine::DesignToPixels::forFrame(frame, 2000, 2000);
    EXPECT_TRUE(dense.apply(Point(1280, 720)).fuzzyEquals(Point(2000, 437.5f)));
}

TEST(QuadMapping, neighbours_at_fractional_edges_share_their_border_pixel_once_snapped) {
    // Three cells of a 170-wide panel cut in thirds: edges at 675, 731.67, 788.33 and 845.
    const float edges[4] = {675, 675 + 170 / 3.0f, 675 + 340 / 3.0f, 845};
    float previousRight = edges[0];
    for (int cell = 0; cell < 3; ++cell) {
        SCOPED_TRACE(cell);
        const Point pixels[4] = {Point(edges[cell], 62.5f), Point(edges[cell + 1], 62.5f),
                                 Point(edges[cell + 1], 0.5f), Point(edges[cell], 0.5f)};
        auto plan = planCopyEx(pixels, kUpright);
        ASSERT_TRUE(plan.has_value());
        ASSERT_TRUE(engine::snapToWholePixels(*plan));
        EXPECT_EQ(plan->dstX, std::round(plan->dstX));
        EXPECT_EQ(plan->dstW, std::round(plan->dstW));
        EXPECT_EQ(plan->dstX, previousRight) << "a gap or an overlap before this cell";
        previousRight = plan->dstX + plan->dstW;
    }
    EXPECT_EQ(previousRight, 845);

    // A cell narrower than a pixel that rounds to nothing is not drawn at all.
    const Point sliver[4] = {Point(10.1f, 20), Point(10.3f, 20), Point(10.3f, 0), Point(10.1f, 0)};
    auto thin = planCopyEx(sliver, kUpright);
    ASSERT_TRUE(thin.has_value());
    EXPECT_FALSE(engine::snapToWholePixels(*thin));

    // A quarter turn lands as an upright rectangle too, and its edges go to whole pixels as it
    // lands (the unturned rectangle it is given as has its sides swapped about the same centre).
    const Point turned[4] = {Point(110.5f, 190), Point(110.5f, 230), Point(130.5f, 230), Point(130.5f, 190)};
    auto quarter = planCopyEx(turned, kUpright);
    ASSERT_TRUE(quarter.has_value());
    ASSERT_EQ(quarter->angleDegrees, 90);
    EXPECT_TRUE(engine::snapToWholePixels(*quarter));
    const float centreX = quarter->dstX + quarter->dstW / 2, centreY = quarter->dstY + quarter->dstH / 2;
    EXPECT_EQ(centreX - quarter->dstH / 2, 111) << "left edge as shown";
    EXPECT_EQ(centreX + quarter->dstH / 2, 131) << "right edge as shown";
    EXPECT_EQ(centreY - quarter->dstW / 2, 190) << "top edge as shown";
    EXPECT_EQ(centreY + quarter->dstW / 2, 230) << "bottom edge as shown";
}
