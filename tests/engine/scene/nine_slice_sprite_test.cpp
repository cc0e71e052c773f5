// Tests of the nine-slice sprite: default insets of a third, corners kept at their size while the box stretches, and boxes smaller than the corners.
#include <gtest/gtest.h>

#include <vector>

#include "engine/director/director.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/scene/scene.h"
#include "platform/headless/headless_engine.h"
#include "tests/engine/support/temp_assets.h"

namespace engine {
namespace {

class NineSliceSpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.setAssetsRoot(assets.root());
        assets.writePng("Sprites/k2vpopbg.png", 90, 60);
        scene = Scene::create();
        engine.runScene(scene);
    }
    std::vector<Rect> drawnBounds() {
        engine.tick();
        std::vector<Rect> rects;
        for (const auto& r : engine.canvas().records()) rects.push_back(r.bounds);
        return rects;
    }
    testing::TempAssets assets;
    testing::HeadlessEngine engine;
    RefPtr<Scene> scene;
};

TEST_F(NineSliceSpriteTest, the_insets_default_to_a_third_of_each_side_and_only_the_middle_stretches) {
    NineSliceSprite* box = NineSliceSprite::create("Sprites/k2vpopbg.png");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getContentSize(), Size(90, 60));
    EXPECT_FLOAT_EQ(box->getInsetLeft(), 30);
    EXPECT_FLOAT_EQ(box->getInsetRight(), 30);
    EXPECT_FLOAT_EQ(box->getInsetTop(), 20);
    EXPECT_FLOAT_EQ(box->getInsetBottom(), 20);
    box->setAnchorPoint(Point(0, 0));
    box->setContentSize(Size(300, 200));
    scene->addChild(box);
    std::vector<Rect> rects = drawnBounds();
    ASSERT_EQ(rects.size(), 9u);
    // Bottom row first, left to right; corners keep 30×20, the centre takes the rest.
    EXPECT_EQ(rects[0], Rect(0, 0, 30, 20));
    EXPECT_EQ(rects[1], Rect(30, 0, 240, 20));
    EXPECT_EQ(rects[2], Rect(270, 0, 30, 20));
    EXPECT_EQ(rects[4], Rect(30, 20, 240, 160));
    EXPECT_EQ(rects[8], Rect(270, 180, 30, 20));
}

TEST_F(NineSliceSpriteTest, a_box_smaller_than_its_corners_shrinks_them_in_proportion) {
    NineSliceSprite* box = NineSliceSprite::create("Sprites/k2vpopbg.png");
    ASSERT_NE(box, nullptr);
    box->setAnchorPoint(Point(0, 0));
    box->setContentSize(Size(30, 20));
    scene->addChild(box);
    std::vector<Rect> rects = drawnBounds();
    ASSERT_EQ(rects.size(), 4u);  // only the corners are left
    EXPECT_EQ(rects[0], Rect(0, 0, 15, 10));
    EXPECT_EQ(rects[3], Rect(15, 10, 15, 10));
    box->setContentSize(Size(0, 20));
    EXPECT_TRUE(drawnBounds().empty());
}

}  // namespace
}  // namespace engine
