// Tests of geometry: transforms, rectangles and the atlas text forms.
#include <gtest/gtest.h>

#include "engine/base/geometry.h"

namespace engine {
namespace {

// Checks geometry by pushing small known values through transforms, rectangles and text readers
// and comparing the results with figures worked out by hand. Rotated and inverted points are
// compared within a tolerance because float trigonometry and division leave small errors.
TEST(GeometryTest, a_positive_rotation_turns_clockwise_on_screen) {
    // y grows upwards: a point on the +x axis turned 90° clockwise lands on −y.
    Point p = AffineTransform::rotationClockwise(90).apply(Point(10, 0));
    EXPECT_NEAR(p.x, 0, 1e-4);
    EXPECT_NEAR(p.y, -10, 1e-4);
}

TEST(GeometryTest, concat_applies_the_first_transform_first_and_inverse_undoes_it) {
    // Scaling first takes (1,1) to (2,3), and the move then gives (7,2). The opposite order would
    // give (12,0), so the expected point settles which transform goes first.
    AffineTransform scale = AffineTransform::scaling(2, 3);
    AffineTransform move = AffineTransform::translation(5, -1);
    AffineTransform both = scale.concat(move);
    Point p = both.apply(Point(1, 1));
    EXPECT_FLOAT_EQ(p.x, 7);
    EXPECT_FLOAT_EQ(p.y, 2);
    Point back = both.inverse().apply(p);
    EXPECT_NEAR(back.x, 1, 1e-5);
    EXPECT_NEAR(back.y, 1, 1e-5);
}

TEST(GeometryTest, a_rectangle_contains_its_edges_and_intersects_what_overlaps) {
    Rect r(0, 0, 10, 20);
    EXPECT_TRUE(r.containsPoint(Point(10, 20)));
    EXPECT_FALSE(r.containsPoint(Point(10.01f, 5)));
    EXPECT_TRUE(r.intersectsRect(Rect(5, 5, 100, 1)));
    // The overlap runs from 5 to 10 across and 5 to 20 up, hence a size of 5 by 15.
    EXPECT_EQ(r.intersection(Rect(5, 5, 100, 100)), Rect(5, 5, 5, 15));
    EXPECT_EQ(r.unionWith(Rect(-5, 0, 1, 1)), Rect(-5, 0, 15, 20));
}

TEST(GeometryTest, atlas_texts_read_into_points_sizes_and_rectangles) {
    EXPECT_EQ(rectFromString("{{2,4},{100,140}}"), Rect(2, 4, 100, 140));
    EXPECT_EQ(pointFromString("{-1.5, 3}"), Point(-1.5f, 3));
    EXPECT_EQ(sizeFromString("{64,32}"), Size(64, 32));
    // Text that breaks off after the first pair gives the default rectangle, not one half filled
    // with 1 and 2.
    EXPECT_EQ(rectFromString("{{1,2}"), Rect());
    EXPECT_EQ(pointFromString("garbage"), Point());
}

}  // namespace
}  // namespace engine
