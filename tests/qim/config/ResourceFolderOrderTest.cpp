// The order our hosts list their resource folders in for a screen: the largest that fits first, then the larger ones smallest first, folders of no size last, whatever order they were found in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QIMExtensions/QIMCommon/ResourceFolderOrder.h"

namespace {

// The shipped three and a folder whose res.cfg gives no size, found in an order no rule would give.
const std::vector<qim::FolderLayout> kFound = {
    {"Resource1280x720", 1280, 720}, {"ResourceBroken", 0, 0}, {"Resource1920x1080", 1920, 1080},
    {"Resource1024x768", 1024, 768}};

}  // namespace

TEST(ResourceFolderOrder, each_screen_lists_the_sharpest_folder_that_fits_first) {
    struct Case {
        const char* what;
        float width, height;
        std::vector<std::string> order;
    };
    const std::vector<Case> cases = {
        {"full HD", 1920, 1080, {"Resource1920x1080", "Resource1280x720", "Resource1024x768", "ResourceBroken"}},
        {"full HD upright", 1080, 1920, {"Resource1920x1080", "Resource1280x720", "Resource1024x768", "ResourceBroken"}},
        {"HD: 768 rows do not fit in 720, so the 4:3 folder counts as larger", 1280, 720,
         {"Resource1280x720", "Resource1024x768", "Resource1920x1080", "ResourceBroken"}},
        {"4:3: only its own folder fits", 1024, 768,
         {"Resource1024x768", "Resource1280x720", "Resource1920x1080", "ResourceBroken"}},
        {"smaller than all: smallest first", 800, 600,
         {"Resource1024x768", "Resource1280x720", "Resource1920x1080", "ResourceBroken"}},
        {"larger than all: largest first", 3840, 2160,
         {"Resource1920x1080", "Resource1280x720", "Resource1024x768", "ResourceBroken"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(qim::orderForScreen(kFound, c.width, c.height), c.order);
    }
}

TEST(ResourceFolderOrder, folders_of_one_size_keep_the_order_of_their_names_not_of_the_listing) {
    const std::vector<qim::FolderLayout> found = {
        {"ResourceB", 1280, 720}, {"ResourceA", 720, 1280}, {"ResourceNone", 0, 0}, {"ResourceEmpty", 0, 0}};
    EXPECT_EQ(qim::orderForScreen(found, 1280, 720),
              (std::vector<std::string>{"ResourceA", "ResourceB", "ResourceEmpty", "ResourceNone"}));
}
