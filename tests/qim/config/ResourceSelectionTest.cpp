// Resource folder selection: the folder filter, the best fit to the window, and file lookup in the chosen folder.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "QIMExtensions/QIMCommon/QIMTargetResolve.h"
#include "QIMExtensions/QIMCommon/ResourceData.h"
#include "QIMExtensions/QIMCommon/TargetResourceUtil.h"
#include "engine-additions/language_prefix.h"
#include "engine/base/ref_ptr.h"
#include "engine/base/values.h"
#include "engine/director/view_metrics.h"
#include "engine/io/file_utils.h"
#include "platform/headless/headless_engine.h"
#include "platform/headless/RecordingHost.h"

namespace {

// BJ_SOURCE_DIR has to be a string literal, as the compiler joins it to the path. The engine gets
// this path as its assets root, and the file lookup test expects full paths that begin with it.
const std::string kAssets = BJ_SOURCE_DIR "/tests/qim/config/fixtures/assets";

// One size serves as both the layout and the game size when bestFit builds its candidates.
struct Folder {
    float width;
    float height;
    const char* name;
};

// The chosen folder and the host's folder list sit in shared objects that outlive a single test,
// so the fixture drops them both before and after each one.
class ResourceSelection : public ::testing::Test {
protected:
    void SetUp() override {
        forgetSelection();
        engine_.setAssetsRoot(kAssets);
    }
    void TearDown() override { forgetSelection(); }

    // Static because it touches shared state alone. A test that calls it midway has to fill in
    // assetFolders again afterwards, since the host is reset as well.
    static void forgetSelection() {
        recording_host::reset();
        TargetResourceUtil::discardShared();
        QIMTargetResolve::discardShared();
    }

    // The chosen folder's name, or "" when none is usable.
    static std::string bestFit(const std::vector<Folder>& folders, float longSide, float shortSide) {
        // Keeps the objects alive while candidates holds bare pointers to them. Growing this
        // vector moves the RefPtrs and not the objects, so pointers taken earlier stay good.
        std::vector<engine::RefPtr<ResourceData>> owned;
        std::vector<const ResourceData*> candidates;
        for (const Folder& folder : folders) {
            owned.emplace_back(new ResourceData(folder.width, folder.height, folder.width, folder.height, folder.name));
            owned.back()->release();  // the RefPtr holds the only reference
            candidates.push_back(owned.back().get());
        }
        // The two vectors run in the same order as folders, so the index returned picks from
        // folders too. Any index past the end counts as no choice, whatever value stands for it.
        const std::size_t chosen = TargetResourceUtil::chooseBestFit(candidates, longSide, shortSide);
        return chosen < folders.size() ? folders[chosen].name : "";
    }

    // Built before SetUp and destroyed after TearDown, so the shared objects are dropped while the
    // engine still exists.
    engine::testing::HeadlessEngine engine_;
};

TEST_F(ResourceSelection, chooses_the_folder_that_best_fits_the_screen) {
    // NaN compares false with everything, so a test for "zero or less" alone would let it through
    // as a size.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* description;
        std::vector<Folder> folders;
        float longSide, shortSide;
        const char* expected;
    };
    // Rows worth working out: 1280 x 512 on 1024 x 512 has a larger ratio of 1.25 and 768 x 256
    // one of 0.75, both 0.25 from 1, so the first stays. 14080 x 8000 on 1280 x 720 gives 11 and
    // 11.11, a distance above 10, and is refused even with no rival.
    const std::vector<Case> cases = {
        {"the exact aspect ratio wins over a nearer earlier folder", {{1024, 768, "A"}, {1280, 720, "B"}}, 1280, 720, "B"},
        {"the nearest larger ratio to 1", {{1920, 1080, "big"}, {1024, 768, "four-three"}}, 1280, 800, "four-three"},
        {"on equal distances the earlier folder stays", {{1280, 512, "first"}, {768, 256, "second"}}, 1024, 512, "first"},
        {"an exact ratio at half size is taken the moment it is reached",
         {{640, 360, "half"}, {1280, 720, "exact"}}, 1280, 720, "half"},
        {"of two folders of the screen's shape the first listed is taken, at either's size",
         {{1280, 720, "hd"}, {1920, 1080, "full-hd"}}, 1920, 1080, "hd"},
        {"…and the other way round", {{1920, 1080, "full-hd"}, {1280, 720, "hd"}}, 1280, 720, "full-hd"},
        {"a folder without a layout size is passed over", {{0, 0, "zero"}, {1024, 768, "real"}}, 1280, 720, "real"},
        {"one zero side is passed over too", {{1280, 0, "flat"}, {1024, 768, "real"}}, 1280, 720, "real"},
        {"a NaN size is passed over", {{nan, 720, "nan"}, {1024, 768, "real"}}, 1280, 720, "real"},
        {"no usable folder chooses none", {{0, 0, "zero"}, {-5, 10, "negative"}}, 1280, 720, ""},
        {"no folder at all chooses none", {}, 1280, 720, ""},
        {"a window without a size takes the first usable folder", {{0, 0, "zero"}, {1024, 768, "first"}, {1280, 720, "x"}},
         0, 0, "first"},
        {"a folder ten times too big is never chosen", {{14080, 8000, "huge"}}, 1280, 720, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        EXPECT_EQ(bestFit(c.folders, c.longSide, c.shortSide), c.expected);
    }
}

// The prefix match respects case and needs the whole word: "resources" fails on its first letter,
// "Resourc" is one letter short, and the empty name has nothing to match. The names kept stay in
// the host's order.
TEST_F(ResourceSelection, keeps_only_asset_folders_whose_names_begin_with_resource) {
    recording_host::host().assetFolders = {"Resource720", "Fonts", "resources", "Resourc", "ResourceHD", ""};
    EXPECT_EQ(QIMTargetResolve::sharedTargetResolve()->getDirListFromBundle(),
              (std::vector<std::string>{"Resource720", "ResourceHD"}));
    // The whole call list is compared, so an extra call to the host would fail here too.
    EXPECT_EQ(recording_host::host().calls, std::vector<std::string>{"initQimUtilsJNI()"});
    // Six counts the host's names before the filter. The numbers in the lines below are also
    // places in that unfiltered list, which is why ResourceHD is 4 and not 1.
    EXPECT_TRUE(engine_.log().contains("Eneter here string count = 6")) << engine_.log().dump();
    EXPECT_TRUE(engine_.log().contains("Asset Folders 0 =  Resource720"));
    EXPECT_TRUE(engine_.log().contains("Asset Folders 4 =  ResourceHD"));
    EXPECT_FALSE(engine_.log().contains("=  Fonts"));

    // The object already exists, so this must not reach the host again. After discardShared the
    // next use would ask anew.
    QIMTargetResolve::sharedTargetResolve();
    EXPECT_EQ(recording_host::host().calls.size(), 1u) << "the host is asked once";
}

// Folder sizes come from the res.cfg files under kAssets, while the host supplies just the names.
TEST_F(ResourceSelection, reads_each_candidates_res_cfg_a_missing_key_reading_as_zero) {
    recording_host::host().assetFolders = {"Resource1024x768", "Fonts", "Resource1280x720"};
    engine::Array* list = TargetResourceUtil::sharedTargetResUtil()->getListOfAvailableResources();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 2u);
    // The array hands out its elements as a base type. The cast holds because the list is filled
    // with ResourceData.
    const auto* fourThree = static_cast<const ResourceData*>(list->objectAtIndex(0));
    const auto* hd = static_cast<const ResourceData*>(list->objectAtIndex(1));
    EXPECT_STREQ(fourThree->getFolderName(), "Resource1024x768");
    EXPECT_EQ(fourThree->getLayoutWidth(), 1024.0f);
    EXPECT_EQ(fourThree->getGameHeight(), 768.0f);
    EXPECT_STREQ(hd->getFolderName(), "Resource1280x720");
    EXPECT_EQ(hd->getLayoutHeight(), 720.0f);
    EXPECT_EQ(hd->getGameHeight(), 0.0f) << "GameHeight is missing from this res.cfg";

    // Resetting the host is not enough, as QIMTargetResolve keeps the listing it read first.
    // TargetResourceUtil is left alone, which shows that it builds its list again when asked.
    recording_host::reset();
    QIMTargetResolve::discardShared();
    recording_host::host().assetFolders = {"Fonts"};
    // With no folder left the result is null and not an empty array, so callers have to check it
    // before counting.
    EXPECT_EQ(TargetResourceUtil::sharedTargetResUtil()->getListOfAvailableResources(), nullptr);
}

// Follows one choice through to its effects: the search path for files, the design size and the
// scale of the view.
TEST_F(ResourceSelection, makes_the_chosen_folder_the_resource_directory_and_its_size_the_design_resolution) {
    struct Case {
        float frameWidth, frameHeight;
        const char* expectedFolder;
        float designWidth, designHeight;
    };
    // The 720 x 1280 row shows that an upright frame is matched by its longer and shorter side.
    // 1920 x 1080 takes the 1280 x 720 folder because both ratios are 0.667, and 2048 x 1536 takes
    // 1024 x 768 with both at 0.5.
    const std::vector<Case> cases = {
        {1280, 720, "Resource1280x720", 1280, 720},
        {720, 1280, "Resource1280x720", 1280, 720},
        {1920, 1080, "Resource1280x720", 1280, 720},
        {1024, 768, "Resource1024x768", 1024, 768},
        {2048, 1536, "Resource1024x768", 1024, 768},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.frameWidth) + " x " + std::to_string(c.frameHeight));
        // The choice is made once and kept, so without this every row after the first would get
        // the first row's folder.
        forgetSelection();
        // The first two names pass the name filter but must lose to the folders with a size.
        // Resource1024x768 comes before Resource1280x720, so the wide rows are won by shape and
        // not by place in the list.
        recording_host::host().assetFolders = {"Resource-no-cfg", "Resource-zero", "Resource1024x768", "Fonts",
                                               "Resource1280x720"};
        // The directory lives in FileUtils, which forgetSelection does not touch. Cleared here, it
        // can hold the expected name only if this row's choice sets it.
        engine::FileUtils::shared().setResourceDirectory("");
        engine::ViewMetrics& view = engine::ViewMetrics::shared();
        // Must come before the choice, which measures the folders against the frame size.
        view.setFrameSize(c.frameWidth, c.frameHeight);

        ResourceData* selected = TargetResourceUtil::sharedTargetResUtil()->getSelectedResourceData();
        ASSERT_NE(selected, nullptr);
        EXPECT_STREQ(selected->getFolderName(), c.expectedFolder);
        EXPECT_EQ(engine::FileUtils::shared().getResourceDirectory(), std::string(c.expectedFolder) + "/");
        EXPECT_EQ(view.getDesignResolutionSize(), engine::Size(c.designWidth, c.designHeight));
        EXPECT_EQ(view.getResolutionPolicy(), engine::ResolutionPolicy::ShowAll);
        // ShowAll keeps the whole design visible, so the tighter side sets the scale for both
        // axes. A 720 x 1280 frame over 1280 x 720 gives 0.5625 and 1.78, so both scales are
        // 0.5625.
        const float scale = std::min(c.frameWidth / c.designWidth, c.frameHeight / c.designHeight);
        EXPECT_FLOAT_EQ(view.getScaleX(), scale);
        EXPECT_FLOAT_EQ(view.getScaleY(), scale);
        EXPECT_TRUE(engine_.log().contains(std::string("Setting Resource Path   = ") + c.expectedFolder));
    }
}

TEST_F(ResourceSelection, logs_each_step_of_the_choice_in_order) {
    recording_host::host().assetFolders = {"Resource1024x768", "Resource1280x720"};
    // An upright frame on purpose: the logged ratio of 0.8 is 1024 / 1280, which shows that the
    // longer sides are compared with each other.
    engine::ViewMetrics::shared().setFrameSize(720, 1280);
    engine_.log().clear();
    ASSERT_NE(TargetResourceUtil::sharedTargetResUtil()->getSelectedResourceData(), nullptr);
    std::vector<std::string> lines;
    for (const auto& line : engine_.log().lines()) {
        // Other parts of the engine log too, and their lines would break the exact comparison
        // below.
        if (line.tag == "qim.TargetResourceUtil") lines.push_back(line.text);
    }
    // In the distance line, 768 / 720 gives 1.066667, the larger ratio, so the distance is
    // 0.066667. It appears twice because the first folder measured is also the best so far. The
    // last 0.000000 of the 1280 line is the GameHeight its res.cfg lacks.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Enter resolve Best Resource",
                         "Inside GetListAvailable",
                         "Resource1024x768",
                         "Path : Resource1024x768/res.cfg",
                         "1024.000000, 768.000000, 1024.000000, 768.000000",
                         "Resource1280x720",
                         "Path : Resource1280x720/res.cfg",
                         "1280.000000, 720.000000, 1280.000000, 0.000000",
                         "Finished getList",
                         "After get List Available",
                         // rw, rh, |m - 1| and the best distance; the exact 16:9 folder is taken without a line.
                         "0.800000; 1.066667; 0.066667; 0.066667",
                         "Setting Resource Path   = Resource1280x720",
                     }));
}

TEST_F(ResourceSelection, chooses_once_and_survives_having_no_usable_folder) {
    // Resource-zero passes the name filter but offers no usable size, so the search runs and comes
    // back with nothing.
    recording_host::host().assetFolders = {"Resource-zero", "Fonts"};
    TargetResourceUtil* util = TargetResourceUtil::sharedTargetResUtil();
    EXPECT_EQ(util->getSelectedResourceData(), nullptr);
    // Repeated on purpose: a null result has to count as a choice already made, or each caller
    // would start the search and its logging again.
    EXPECT_EQ(util->getSelectedResourceData(), nullptr);
    EXPECT_EQ(engine_.log().count("Enter resolve Best Resource"), 1u) << "no second attempt";
    EXPECT_TRUE(engine_.log().contains("No usable resource folder")) << engine_.log().dump();
    EXPECT_EQ(engine::FileUtils::shared().getResourceDirectory(), "");
}

TEST_F(ResourceSelection, resolves_language_files_in_the_chosen_folder_first_then_at_the_top_of_the_assets) {
    recording_host::host().assetFolders = {"Resource1280x720"};
    engine::ViewMetrics::shared().setFrameSize(1280, 720);
    // The choice sets the directory that lookup tries first, so it has to be made before any file
    // is asked for.
    ASSERT_NE(TargetResourceUtil::sharedTargetResUtil()->getSelectedResourceData(), nullptr);
    engine::setLanguagePrefix("FR");
    const engine::FileUtils& files = engine::FileUtils::shared();
    // The path asks for EN and the language prefix turns that part into FR. This file is found in
    // the chosen folder; the next one is expected at the top of the assets, where lookup goes
    // second.
    EXPECT_EQ(files.fullPathForFilename("Localization/EN/string.xml"),
              kAssets + "/Resource1280x720/Localization/FR/string.xml");
    EXPECT_EQ(files.fullPathForFilename("Localization/EN/data.xml"), kAssets + "/Localization/FR/data.xml");
}

// Parses buffers directly, so it needs an engine but none of the fixture's host folders or shared
// objects.
TEST(ResourceDataFromResCfg, reads_the_four_numbers_and_zero_for_what_is_missing_or_broken) {
    engine::testing::HeadlessEngine engine;
    // Three ways to write a number are mixed here, a real, an integer and a string, and all must
    // read as numbers. 1280.5 has an exact float value, so it can be compared with plain equality.
    const std::string full = R"(<plist><dict><key>ResWidth</key><real>1280.5</real><key>ResHeight</key>
        <integer>720</integer><key>GameWidth</key><string>960</string><key>GameHeight</key><integer>540</integer>
        </dict></plist>)";
    const ResourceData* data = ResourceData::createFromResCfgBuffer(full.data(), full.size(), "ResourceX");
    EXPECT_EQ(data->getLayoutWidth(), 1280.5f);
    EXPECT_EQ(data->getLayoutHeight(), 720.0f);
    EXPECT_EQ(data->getGameWidth(), 960.0f);
    EXPECT_EQ(data->getGameHeight(), 540.0f);
    EXPECT_TRUE(data->hasUsableLayoutSize());

    // The text stops inside the first value. An object must still come back under its folder name,
    // but without a usable size, so the choice would pass over it.
    const std::string broken = "<plist><dict><key>ResWidth</key><integer>1024";
    const ResourceData* partial = ResourceData::createFromResCfgBuffer(broken.data(), broken.size(), "ResourceY");
    EXPECT_STREQ(partial->getFolderName(), "ResourceY");
    EXPECT_FALSE(partial->hasUsableLayoutSize());
}

}  // namespace
