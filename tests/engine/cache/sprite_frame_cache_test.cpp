// Tests of the caches: texture-packer atlases of both key sets, the atlas image beside the atlas, image sizes from headers and missing images.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/cache/animation.h"
#include "engine/cache/animation_cache.h"
#include "engine/cache/sprite_frame_cache.h"
#include "engine/cache/texture_cache.h"
#include "engine/io/file_utils.h"
#include "engine/scene/sprite.h"
#include "platform/headless/headless_engine.h"
#include "tests/engine/support/temp_assets.h"

namespace engine {
namespace {

// Builds a small property list around the given frame entries and image name, which the tests
// write to a temporary assets folder and load through the shared SpriteFrameCache. Loading reads
// the entries, finds the image beside the atlas and turns the rectangles into frames that sprites
// look up by name. Pictures have to be on disk before their atlas is loaded, since frames are
// checked against the picture's size. The last tests cover missing or unreadable images and the
// cache of animations.
std::string atlas(const std::string& frames, const std::string& image) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>frames</key><dict>" + frames +
           "</dict><key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key><string>" +
           image + "</string></dict></dict></plist>";
}

// The newer key set: "frame", "offset", "rotated", "sourceSize".
const char* kFormat2Frames =
    "<key>k2vcard</key><dict><key>frame</key><string>{{2,4},{100,140}}</string>"
    "<key>offset</key><string>{1,-2}</string><key>rotated</key><false/>"
    "<key>sourceSize</key><string>{104,146}</string></dict>"
    "<key>k2vchip</key><dict><key>frame</key><string>{{110,4},{60,50}}</string>"
    "<key>offset</key><string>{0,0}</string><key>rotated</key><true/>"
    "<key>sourceSize</key><string>{60,50}</string></dict>";

// The older one: "textureRect", "spriteOffset", "textureRotated", "spriteSourceSize".
const char* kFormat3Frames =
    "<key>btndeal_n</key><dict><key>textureRect</key><string>{{0,0},{180,70}}</string>"
    "<key>spriteOffset</key><string>{0,0}</string><key>textureRotated</key><true/>"
    "<key>spriteSourceSize</key><string>{184,72}</string></dict>";

// Members are built in the order declared, so the engine exists before the frame cache is first
// asked for. They are destroyed in reverse, which takes the engine down while the assets object
// still stands.
class SpriteFrameCacheTest : public ::testing::Test {
protected:
    void SetUp() override { engine.setAssetsRoot(assets.root()); }
    testing::TempAssets assets;
    testing::HeadlessEngine engine;
    SpriteFrameCache& frames = SpriteFrameCache::shared();
};

TEST_F(SpriteFrameCacheTest, both_key_sets_give_rectangles_offsets_turns_and_original_sizes) {
    assets.writePng("Resource1280x720/Sprites/k2velements.png", 256, 256);
    // Entries of both key sets share one atlas, so the reader has to pick the keys per entry. Two
    // newer entries and one older make the count of 3.
    assets.write("Resource1280x720/Sprites/k2velements.plist", atlas(std::string(kFormat2Frames) + kFormat3Frames,
                                                                     "k2velements.png"));
    FileUtils::shared().setResourceDirectory("Resource1280x720");
    frames.addSpriteFramesWithFile("Sprites/k2velements.plist");
    EXPECT_TRUE(frames.isAtlasLoaded("Sprites/k2velements.plist"));
    ASSERT_EQ(frames.count(), 3u);

    SpriteFrame* card = frames.spriteFrameByName("k2vcard");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getRect(), Rect(2, 4, 100, 140));
    EXPECT_EQ(card->getOffset(), Point(1, -2));
    EXPECT_FALSE(card->isRotated());
    EXPECT_EQ(card->getOriginalSize(), Size(104, 146));
    // The atlas names its image without a folder, so the path comes from where the atlas itself
    // was found, resource folder included.
    EXPECT_EQ(card->getTexture()->path(), assets.root() + "Resource1280x720/Sprites/k2velements.png");
    EXPECT_EQ(card->getTexture()->pixelSize(), Size(256, 256));
    EXPECT_TRUE(frames.spriteFrameByName("k2vchip")->isRotated());

    SpriteFrame* deal = frames.spriteFrameByName("btndeal_n");
    ASSERT_NE(deal, nullptr);
    EXPECT_EQ(deal->getRect(), Rect(0, 0, 180, 70));
    EXPECT_TRUE(deal->isRotated());
    EXPECT_EQ(deal->getOriginalSize(), Size(184, 72));

    // A sprite takes the frame's untrimmed size as its content size.
    EXPECT_EQ(Sprite::createWithSpriteFrameName("k2vcard")->getContentSize(), Size(104, 146));
    // A name that is not in the cache gives null.
    EXPECT_EQ(frames.findSpriteFrame("nothing"), nullptr);
}

// Whoever keeps frames found by name asks the revision whether they still stand: it moves with every
// frame added, replaced or removed, and not with lookups or an atlas loaded again.
TEST_F(SpriteFrameCacheTest, the_revision_moves_with_every_change_of_the_frames_and_only_then) {
    assets.writePng("Sprites/a.png", 256, 256);
    assets.write("Sprites/a.plist", atlas(kFormat2Frames, "a.png"));
    SpriteFrame* loose = SpriteFrame::createWithTexture(TextureCache::shared().addImage("Sprites/a.png"));
    // The steps run in order on one cache and build on each other: the second load is a repeat
    // because of the first, and there is a k2vchip to remove because the atlas brought it.
    const struct {
        const char* what;
        std::function<void()> change;
        bool moves;
    } steps[] = {
        {"an atlas loaded", [&] { frames.addSpriteFramesWithFile("Sprites/a.plist"); }, true},
        {"the same atlas again", [&] { frames.addSpriteFramesWithFile("Sprites/a.plist"); }, false},
        {"lookups", [&] { frames.spriteFrameByName("k2vcard"); frames.findSpriteFrame("none"); }, false},
        {"a frame added", [&] { frames.addSpriteFrame(loose, "loose"); }, true},
        {"a frame replaced", [&] { frames.addSpriteFrame(loose, "k2vcard"); }, true},
        {"no frame given", [&] { frames.addSpriteFrame(nullptr, "k2vcard"); }, false},
        {"a frame removed", [&] { frames.removeSpriteFrameByName("k2vchip"); }, true},
        {"everything removed", [&] { frames.removeAll(); }, true},
    };
    for (const auto& step : steps) {
        const uint64_t before = frames.revision();
        step.change();
        // The test asks whether the number changed, not by how much, so a caller should compare
        // revisions for equality and not count changes by them.
        EXPECT_EQ(frames.revision() != before, step.moves) << step.what;
    }
}

TEST_F(SpriteFrameCacheTest, the_atlas_image_is_found_beside_the_atlas_when_the_assets_root_is_relative) {
    assets.writePng("Sprites/menu.png", 128, 64);
    assets.write("Sprites/menu.plist", atlas(kFormat3Frames, "menu.png"));
    // Hosts may name the assets folder relative to the working directory.
    std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::path root(assets.root());
    // The root ends in a slash, so the first parent_path merely strips it and the second gives the
    // containing folder. A root of "/tmp/x/" leads to "/tmp", and the relative name is then "x".
    std::filesystem::current_path(root.parent_path().parent_path());
    engine.setAssetsRoot(root.parent_path().filename().string());
    frames.addSpriteFramesWithFile("Sprites/menu.plist");
    // The load has to happen before this line, while the relative root still points at the assets.
    // The directory is put back ahead of the checks because a failed ASSERT leaves the test at
    // once, and later tests would inherit the wrong directory.
    std::filesystem::current_path(previous);
    SpriteFrame* frame = frames.findSpriteFrame("btndeal_n");
    // The turned frame covers 70 across and 180 down in a picture 64 high. It is cut, not left
    // out, so it can still be found.
    ASSERT_NE(frame, nullptr) << engine.log().dump();
    EXPECT_EQ(frame->getTexture()->pixelSize(), Size(128, 64));
}

TEST_F(SpriteFrameCacheTest, a_broken_atlas_adds_what_it_can_and_says_why) {
    assets.writePng("Sprites/a.png", 64, 64);
    struct Case {
        const char* label;
        std::string plist;
        size_t frames;
        const char* expectedLog;
    } cases[] = {
        {"no frames dictionary", "<plist><dict><key>metadata</key><dict/></dict></plist>", 0, "no \"frames\""},
        {"image missing", atlas(kFormat3Frames, "gone.png"), 0, "gone.png"},
        {"an entry without a rectangle",
         atlas("<key>bad</key><dict><key>offset</key><string>{0,0}</string></dict>"
               "<key>good</key><dict><key>frame</key><string>{{0,0},{8,8}}</string></dict>",
               "a.png"),
         1, "\"bad\" has no rectangle"},
        {"an empty rectangle", atlas("<key>flat</key><dict><key>frame</key><string>{{0,0},{0,8}}</string></dict>", "a.png"),
         0, "empty rectangle"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Empties the cache so that the count below belongs to this case alone.
        frames.removeAll();
        // The files become case0 to case3 in table order. The reload after the loop refers to
        // case2, so moving a row means changing that name too.
        std::string name = "Sprites/case" + std::to_string(n++) + ".plist";
        assets.write(name, c.plist);
        LogCapture log;
        frames.addSpriteFramesWithFile(name);
        // A bad entry does not stop the rest: the third case skips "bad" and still adds "good".
        EXPECT_EQ(frames.count(), c.frames) << c.label;
        EXPECT_TRUE(log.contains(c.expectedLog)) << c.label << "\n" << log.dump();
    }
    // Without a size in the entry the frame's own rectangle is its original size.
    EXPECT_EQ(frames.count(), 0u);
    // The atlas was loaded once in the loop. Clearing the cache must also forget that, or the next
    // load would count as a repeat and add nothing.
    frames.removeAll();
    frames.addSpriteFramesWithFile("Sprites/case2.plist");
    ASSERT_NE(frames.findSpriteFrame("good"), nullptr);
    EXPECT_EQ(frames.findSpriteFrame("good")->getOriginalSize(), Size(8, 8));
}

TEST_F(SpriteFrameCacheTest, frames_reaching_outside_their_picture_are_cut_to_it_or_left_out_with_one_log_line) {
    assets.writePng("Sprites/small.png", 64, 64);
    // Makes one entry in the newer key set, without offset or source size.
    auto frame = [](const char* name, const char* rect, bool rotated = false) {
        return std::string("<key>") + name + "</key><dict><key>frame</key><string>" + rect +
               "</string><key>rotated</key>" + (rotated ? "<true/>" : "<false/>") + "</dict>";
    };
    // The picture is 64 by 64. "inside" fills it exactly and counts as within, "overhang" and
    // "turned" cross its edge, and "away" lies wholly beyond it.
    assets.write("Sprites/small.plist", atlas(frame("inside", "{{0,0},{64,64}}") + frame("overhang", "{{40,40},{40,30}}") +
                                                  frame("turned", "{{60,0},{20,10}}", true) +
                                                  frame("away", "{{100,100},{8,8}}"),
                                              "small.png"));
    LogCapture log;
    frames.addSpriteFramesWithFile("Sprites/small.plist");
    ASSERT_NE(frames.findSpriteFrame("inside"), nullptr);
    EXPECT_EQ(frames.findSpriteFrame("inside")->getRect(), Rect(0, 0, 64, 64));
    ASSERT_NE(frames.findSpriteFrame("overhang"), nullptr);
    // From 40 there are 24 left to the edge both ways, so 40 by 30 becomes 24 by 24.
    EXPECT_EQ(frames.findSpriteFrame("overhang")->getRect(), Rect(40, 40, 24, 24));
    ASSERT_NE(frames.findSpriteFrame("turned"), nullptr);
    // The rectangle is kept unturned, so its height of 10 runs across the picture. From x = 60
    // just 4 of it fit, while the width of 20 runs down and stays whole.
    EXPECT_EQ(frames.findSpriteFrame("turned")->getRect(), Rect(60, 0, 20, 4)) << "a turned frame covers 10 across, 20 down";
    EXPECT_EQ(frames.findSpriteFrame("away"), nullptr);
    // Three frames are at fault but they share a single line, so a bad atlas cannot flood the log.
    EXPECT_EQ(log.count("reach outside the picture"), 1u) << log.dump();
    EXPECT_TRUE(log.contains("Sprites/small.plist: 3 frame(s) reach outside the picture")) << log.dump();
    // The 3 frames split into 2 cut and 1 left out; "inside" is not counted.
    EXPECT_TRUE(log.contains("(64x64), the first \"overhang\"; 2 cut to it, 1 left out")) << log.dump();
}

TEST_F(SpriteFrameCacheTest, a_missing_image_shows_the_missing_file_popup_and_gives_no_sprite) {
    EXPECT_EQ(Sprite::create("Sprites/k2vpopbg.png"), nullptr);
    // The failed create must raise exactly one message box, whose text gives the full path and not
    // the short name asked for.
    ASSERT_EQ(engine.messageBoxes().size(), 1u);
    EXPECT_EQ(engine.messageBoxes()[0].title, "Notification");
    EXPECT_EQ(engine.messageBoxes()[0].message, "Get data from file(" + assets.root() + "Sprites/k2vpopbg.png) failed!");
    // A file that is not a picture is refused with a line naming it, and no popup.
    assets.write("Sprites/notapicture.png", "hello");
    EXPECT_EQ(TextureCache::shared().addImage("Sprites/notapicture.png"), nullptr);
    EXPECT_TRUE(engine.log().contains("Sprites/notapicture.png"));
    // Still the one box from the missing file, so the unreadable picture added none.
    EXPECT_EQ(engine.messageBoxes().size(), 1u);
}

TEST_F(SpriteFrameCacheTest, the_animation_cache_keeps_animations_by_name) {
    assets.writePng("a.png", 10, 10);
    SpriteFrame* f = SpriteFrame::createWithTexture(TextureCache::shared().addImage("a.png"));
    // The same frame may appear more than once. Three frames of 0.1 seconds make the 0.3 expected
    // below, and the final argument of 2 does not enter into it.
    Animation* walk = Animation::createWithSpriteFrames({f, f, f}, 0.1f, 2);
    AnimationCache::shared().addAnimation(walk, "walk");
    // The cache hands back the very object it was given, not a copy.
    EXPECT_EQ(AnimationCache::shared().animationByName("walk"), walk);
    EXPECT_NEAR(walk->getDuration(), 0.3f, 1e-6);
    AnimationCache::shared().removeAnimationByName("walk");
    EXPECT_EQ(AnimationCache::shared().animationByName("walk"), nullptr);
}

}  // namespace
}  // namespace engine
