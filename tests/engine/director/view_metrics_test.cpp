// Tests of the view metrics: the show-all mapping and window-to-design conversion.
#include <gtest/gtest.h>

#include "engine/director/director.h"
#include "engine/director/view_metrics.h"
#include "platform/headless/headless_engine.h"

namespace engine {
namespace {

// Sets a frame size and a design size on the shared view metrics and checks the scale, viewport
// and coordinates that follow from them. The director's window size is read as well, since it has
// to agree with the design size. The last test feeds touch arrays to the same object and counts
// the log lines to see which calls were refused.
class ViewMetricsTest : public ::testing::Test {
protected:
    testing::HeadlessEngine engine;
    ViewMetrics& view = ViewMetrics::shared();
};

TEST_F(ViewMetricsTest, show_all_uses_one_scale_and_centres_the_design_area) {
    // The smaller of the two ratios is the scale, and the space left over is split evenly. For
    // 1024x768 the ratios are 0.8 and about 1.07, so 0.8 gives an area of 1024x576 and 192 spare
    // rows, 96 at each edge. For 2400x1080 the ratios are 1.875 and 1.5, so the width becomes 1920
    // with 240 at each side.
    struct Case {
        float frameW, frameH, designW, designH;
        float scale;
        Rect viewport;
    } cases[] = {
        {1920, 1080, 1280, 720, 1.5f, Rect(0, 0, 1920, 1080)},
        {1024, 768, 1280, 720, 0.8f, Rect(0, 96, 1024, 576)},
        {2400, 1080, 1280, 720, 1.5f, Rect(240, 0, 1920, 1080)},
        {800, 480, 800, 480, 1.0f, Rect(0, 0, 800, 480)},
    };
    for (const Case& c : cases) {
        view.setFrameSize(c.frameW, c.frameH);
        view.setDesignResolutionSize(c.designW, c.designH, ResolutionPolicy::ShowAll);
        EXPECT_FLOAT_EQ(view.getScaleX(), c.scale) << c.frameW << "x" << c.frameH;
        EXPECT_FLOAT_EQ(view.getScaleY(), c.scale);
        EXPECT_EQ(view.getViewPortRect(), c.viewport) << c.frameW << "x" << c.frameH;
        EXPECT_EQ(Director::shared().getWinSize(), Size(c.designW, c.designH));
        EXPECT_EQ(view.getVisibleSize(), Size(c.designW, c.designH));
    }
}

TEST_F(ViewMetricsTest, window_pixels_with_y_down_become_design_points_with_y_up) {
    view.setFrameSize(1024, 768);
    view.setDesignResolutionSize(1280, 720, ResolutionPolicy::ShowAll);
    // The window's top-left corner of the design area and its bottom-right corner.
    EXPECT_TRUE(view.windowToDesign(Point(0, 96)).fuzzyEquals(Point(0, 720)));
    EXPECT_TRUE(view.windowToDesign(Point(1024, 672)).fuzzyEquals(Point(1280, 0)));
    // Worked through: 512 / 0.8 = 640 across. Down, 384 less the 96 pixel bar is 288, and 288 /
    // 0.8 = 360 from the top, which is also 720 - 360 = 360 from the bottom.
    EXPECT_TRUE(view.windowToDesign(Point(512, 384)).fuzzyEquals(Point(640, 360)));
}

TEST_F(ViewMetricsTest, without_a_design_resolution_the_design_area_is_the_frame) {
    view.reset();
    view.setFrameSize(640, 480);
    EXPECT_EQ(view.getDesignResolutionSize(), Size(640, 480));
    // A zero design size must not reach the scale as a divisor; the scale reads 1.
    view.setDesignResolutionSize(0, 0, ResolutionPolicy::ShowAll);
    EXPECT_EQ(view.getScaleX(), 1);
}

TEST_F(ViewMetricsTest, touch_arrays_without_content_are_refused_with_a_log_line) {
    int id = 0;
    float x = 10, y = 10;
    view.handleTouchesBegin(1, nullptr, &x, &y);
    view.handleTouchesBegin(1, &id, nullptr, &y);
    view.handleTouchesBegin(-3, &id, &x, &y);
    view.handleTouchesMove(1, &id, &x, nullptr);
    view.handleTouchesEnd(1, nullptr, nullptr, nullptr);
    view.handleTouchesCancel(0, nullptr, nullptr, nullptr);
    // The four are the two begins with a null array, the move and the end. The negative count
    // comes with all its arrays and the cancel has a count of zero, so neither adds this line.
    EXPECT_EQ(engine.log().count("without their id, x or y array"), 4u);
    // A proper touch still goes through afterwards.
    view.handleTouchesBegin(1, &id, &x, &y);
    view.handleTouchesEnd(1, &id, &x, &y);
    EXPECT_EQ(engine.log().count("without their id, x or y array"), 4u);
}

}  // namespace
}  // namespace engine
