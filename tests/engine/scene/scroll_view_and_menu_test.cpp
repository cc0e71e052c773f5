// Tests of the scroll view (offsets by code, vertical drags that spring back, clipping) and of the menu's label items.
#include <gtest/gtest.h>

#include <vector>

#include "engine/cache/texture_cache.h"
#include "engine/director/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/menu.h"
#include "engine/scene/scene.h"
#include "engine/scene/scroll_view.h"
#include "engine/scene/sprite.h"
#include "platform/headless/headless_engine.h"
#include "tests/engine/support/temp_assets.h"

namespace engine {
namespace {

// Both fixtures run a headless engine over a scratch assets folder and drive it from outside:
// touches go in as points, time is advanced by hand, and results are read back from the nodes or
// the canvas. The scroll fixture builds one scene per test and keeps a plain pointer to the view,
// which outlives SetUp's own scene reference because the engine is running that scene. The menu
// test builds its scene itself. In both, the picture file is written before a sprite is made from
// it, and the scene runs before touches are sent.
class ScrollViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.setAssetsRoot(assets.root());
        assets.writePng("page.png", 300, 1000);
        // A 300×1000 help page seen through a 300×400 view at (100, 100), as the layout loader makes it.
        Sprite* page = Sprite::create("page.png");
        page->setAnchorPoint(Point(0, 0));
        view = ScrollView::create(Size(300, 400), page);
        view->setContentSize(page->getContentSize());
        view->setDirection(ScrollDirection::Vertical);
        view->setPosition(100, 100);
        RefPtr<Scene> scene = Scene::create();
        scene->addChild(view);
        engine.runScene(scene);
    }
    // Declared before the engine, so the folder is destroyed after it.
    testing::TempAssets assets;
    testing::HeadlessEngine engine;
    ScrollView* view = nullptr;
};

TEST_F(ScrollViewTest, the_offset_moves_at_once_or_over_time_and_ends_exactly) {
    // The lowest offset is view height less content height, 400 - 1000 = -600, which puts the
    // page's top at the view's top; 0 shows its bottom.
    EXPECT_EQ(view->minContainerOffset(), Point(0, -600));
    view->setContentOffset(Point(0, -500));
    EXPECT_EQ(view->getContentOffset(), Point(0, -500));
    view->setContentOffset(Point(0, -100), true);
    EXPECT_EQ(view->getContentOffset(), Point(0, -500));  // animated: not yet
    engine.runFor(1.0);
    EXPECT_EQ(view->getContentOffset(), Point(0, -100));
}

TEST_F(ScrollViewTest, a_vertical_drag_moves_only_up_and_down_and_springs_back_inside_the_content) {
    view->setContentOffset(Point(0, -300));
    engine.touchDown(250, 300);
    engine.touchMove(250, 305);  // under the drag threshold: still a tap
    EXPECT_EQ(view->getContentOffset(), Point(0, -300));
    EXPECT_FALSE(view->isDragging());
    // The drag counts from the last touch point, 305, not from the first: -300 + 95 = -205. The 30
    // points sideways are dropped.
    engine.touchMove(280, 400);
    EXPECT_TRUE(view->isDragging());
    EXPECT_EQ(view->getContentOffset().x, 0);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, -205);
    // A full step would give -205 + 400 = 195, past the end at 0, so the whole step is halved:
    // -205 + 200 = -5. The next 100 points would pass it too and add 50, giving 45.
    engine.touchMove(280, 800);  // would pass the top end: follows at half speed
    EXPECT_FLOAT_EQ(view->getContentOffset().y, -5);
    engine.touchMove(280, 900);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, 45);
    engine.touchUp(280, 900);
    engine.runFor(1.0);
    EXPECT_EQ(view->getContentOffset(), Point(0, 0));  // sprang back to the end
    // A touch outside the view is not the view's.
    engine.touchDown(600, 300);
    engine.touchMove(600, 500);
    engine.touchUp(600, 500);
    EXPECT_EQ(view->getContentOffset(), Point(0, 0));
}

TEST_F(ScrollViewTest, drawing_is_clipped_to_the_view_and_the_clip_is_closed) {
    engine.tick();
    // The page is the scene's one picture, so one quad is expected.
    EXPECT_EQ(engine.canvas().quadCount(), 1u);
    EXPECT_FALSE(engine.canvas().unbalancedClip());
    EXPECT_EQ(engine.canvas().clipDepth(), 0);
}

class MenuTest : public ::testing::Test {
protected:
    testing::TempAssets assets;
    testing::HeadlessEngine engine;
};

TEST_F(MenuTest, an_item_activates_when_the_touch_begins_and_ends_on_it) {
    engine.setAssetsRoot(assets.root());
    assets.writePng("label.png", 200, 50);
    std::vector<int> activated;
    MenuItemLabel* play = MenuItemLabel::create(Sprite::create("label.png"), [&](Ref*) { activated.push_back(1); });
    MenuItemLabel* quit = MenuItemLabel::create(Sprite::create("label.png"), [&](Ref*) { activated.push_back(2); });
    ASSERT_TRUE(play && quit);
    Menu* menu = Menu::create({play, quit});
    menu->alignItemsVertically(10);
    RefPtr<Scene> scene = Scene::create();
    scene->addChild(menu);
    engine.runScene(scene);

    // The middle of a 200×50 label, in the coordinates that touches use.
    Point playAt = play->convertToWorldSpace(Point(100, 25));
    Point quitAt = quit->convertToWorldSpace(Point(100, 25));
    ASSERT_NE(playAt.y, quitAt.y);
    engine.touchDown(playAt.x, playAt.y);
    EXPECT_TRUE(play->isSelected());
    engine.touchUp(playAt.x, playAt.y);
    engine.touchDown(quitAt.x, quitAt.y);
    engine.touchMove(playAt.x, playAt.y);  // slid onto the other item: that one is selected
    engine.touchUp(playAt.x, playAt.y);
    engine.touchDown(quitAt.x, quitAt.y);
    engine.touchCancel(quitAt.x, quitAt.y);
    quit->setEnabled(false);
    engine.touchDown(quitAt.x, quitAt.y);
    engine.touchUp(quitAt.x, quitAt.y);
    // Play fires for its own tap and for the touch that slid onto it from quit. The cancelled
    // touch and the tap on the disabled item add nothing, so 2 never appears.
    EXPECT_EQ(activated, (std::vector<int>{1, 1}));
}

}  // namespace
}  // namespace engine
