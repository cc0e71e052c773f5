// The headless host lists the shipped resource folders as every host of ours does, so a launch from the front door draws from the folder made for its surface.
#include <gtest/gtest.h>

#include <string>

#include "QIMExtensions/QIMCommon/ResourceData.h"
#include "QIMExtensions/QIMCommon/TargetResourceUtil.h"
#include "engine/director/view_metrics.h"
#include "engine/io/file_utils.h"
#include "platform/headless/HeadlessGame.h"

namespace {

struct Case {
    int width, height;
    const char* folder;
    float designWidth, designHeight;
};

}  // namespace

TEST(HeadlessResourceChoice, a_surface_launched_from_the_front_door_draws_from_the_folder_made_for_it) {
    const Case cases[] = {
        {1920, 1080, "Resource1920x1080", 1920, 1080},
        {1280, 720, "Resource1280x720", 1280, 720},
        {1024, 768, "Resource1024x768", 1024, 768},
        // a phone held upright: the same folders, sides compared landscape
        {1080, 1920, "Resource1920x1080", 1920, 1080},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        HeadlessGame::Options options;
        options.width = c.width;
        options.height = c.height;
        HeadlessGame game(options);
        const ResourceData* chosen = TargetResourceUtil::sharedTargetResUtil()->getSelectedResourceData();
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(std::string(chosen->getFolderName()), c.folder);
        EXPECT_EQ(engine::FileUtils::shared().getResourceDirectory(), std::string(c.folder) + "/");
        const engine::Size design = engine::ViewMetrics::shared().getDesignResolutionSize();
        EXPECT_EQ(design.width, c.designWidth);
        EXPECT_EQ(design.height, c.designHeight);
    }
}
