// Animation files: frames and durations, the loop count, the restore flag, one build per name, and files with parts missing.
#include <string>

#include "engine/cache/animation.h"
#include "engine/cache/animation_cache.h"
#include "engine/cache/sprite_frame_cache.h"
#include "tests/engine/support/temp_assets.h"
#include "tests/qim/framework/FrameworkFixture.h"

namespace {

using AnimationFiles = FrameworkFixture;

TEST_F(AnimationFiles, FramesLastTheirDelayUnitsInTenthsAndTheLoopCountRepeatsThem) {
    engine::Animation* blink = BaseScene::loadCCAnimationXml("Layouts/blink.xml");
    ASSERT_NE(blink, nullptr);
    ASSERT_EQ(blink->getFrames().size(), 3u);
    auto& frames = engine::SpriteFrameCache::shared();
    EXPECT_EQ(blink->getFrames()[0].spriteFrame.get(), frames.findSpriteFrame("k2vanim1"));
    EXPECT_EQ(blink->getFrames()[1].spriteFrame.get(), frames.findSpriteFrame("k2vanim2"));
    EXPECT_EQ(blink->getFrames()[2].spriteFrame.get(), frames.findSpriteFrame("k2vanim3"));
    EXPECT_NEAR(blink->getDuration(), 0.4, 1e-6);
    EXPECT_EQ(blink->getLoops(), 3u);
    EXPECT_NEAR(blink->getDuration() * blink->getLoops(), 1.2, 1e-6);
    EXPECT_TRUE(blink->getRestoreOriginalFrame());
    EXPECT_EQ(engine::AnimationCache::shared().animationByName("blink"), blink);
    EXPECT_TRUE(frameworkLines().empty()) << engine_.log().dump();
}

TEST_F(AnimationFiles, ASecondFileWithTheSameNameGetsTheFirstAnimation) {
    engine::Animation* first = BaseScene::loadCCAnimationXml("Layouts/blink.xml");
    engine::Animation* second = BaseScene::loadCCAnimationXml("Layouts/blink-again.xml");
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->getFrames().size(), 3u);
    EXPECT_EQ(second->getLoops(), 3u);
}

TEST_F(AnimationFiles, MissingImagesAreLeftOutOneLogLineEach) {
    engine::Animation* ghost = BaseScene::loadCCAnimationXml("Layouts/ghost.xml");
    ASSERT_NE(ghost, nullptr);
    EXPECT_TRUE(ghost->getFrames().empty());
    EXPECT_EQ(frameworkLines(), (std::vector<std::string>{"Animation Frame Not Found = k2vnope1",
                                                          "Animation Frame Not Found = k2vnope2"}));
}

TEST_F(AnimationFiles, FilesWithPartsMissingAreNamedInOneLine) {
    struct Case {
        const char* file;
        bool made;
        size_t frames;
        const char* logged;
    };
    const Case cases[] = {
        {"Layouts/anim-nosheets.xml", false, 0, "Layouts/anim-nosheets.xml: no \"PlistFiles\"; no animation"},
        {"Layouts/nosuch-anim.xml", false, 0, "animation file Layouts/nosuch-anim.xml not found"},
        {"Layouts/noframes.xml", true, 0, "Layouts/noframes.xml: no \"frames\"; the animation noframes has no frames"},
        // Frames 1 and 3: both are read, and the gap is named.
        {"Layouts/gappy.xml", true, 2, "Layouts/gappy.xml: \"frames\" has no entry 2; the 2 entries present are read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        engine_.log().clear();
        engine::Animation* animation = BaseScene::loadCCAnimationXml(c.file);
        ASSERT_EQ(animation != nullptr, c.made);
        if (animation) {
            EXPECT_EQ(animation->getFrames().size(), c.frames);
        }
        const std::vector<std::string> lines = frameworkLines();
        ASSERT_EQ(lines.size(), 1u) << engine_.log().dump();
        EXPECT_EQ(lines[0].rfind(c.logged, 0), 0u) << lines[0];
    }
    EXPECT_NEAR(engine::AnimationCache::shared().animationByName("gappy")->getDuration(), 0.35, 1e-6);
}

TEST_F(AnimationFiles, TheRestoreFlagIsTrueUnlessEmptyZeroOrFalse) {
    engine::testing::TempAssets files;
    const std::string sheet = BJ_SOURCE_DIR "/tests/qim/fixtures/Sprites/tiny.plist";
    struct Case {
        const char* value;  // the plist element, or "" for no key at all
        bool restore;
        int loops;
    };
    const Case cases[] = {
        {"<true/>", true, 1},          {"<false/>", false, 1},          {"<string>0</string>", false, 1},
        {"<string>false</string>", false, 1}, {"<string></string>", false, 1}, {"", false, 1},
        {"<string>yes</string>", true, 1}, {"<integer>1</integer>", true, 1}, {"<string>FALSE</string>", true, 1},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const std::string name = "flag" + std::to_string(n++);
        std::string restoreKey = *c.value ? std::string("<key>restoreOriginalFrame</key>") + c.value : "";
        const std::string path = files.write(
            name + ".xml", "<plist><dict><key>PlistFiles</key><dict><key>1</key><string>" + sheet +
                               "</string></dict><key>AnimationName</key><string>" + name +
                               "</string><key>loops</key><integer>" + std::to_string(c.loops) + "</integer>" +
                               restoreKey +
                               "<key>frames</key><dict><key>1</key><dict><key>spriteframe</key><string>k2vanim1"
                               "</string><key>delayUnits</key><string>1</string></dict></dict></dict></plist>");
        engine::Animation* animation = BaseScene::loadCCAnimationXml(path);
        ASSERT_NE(animation, nullptr);
        EXPECT_EQ(animation->getRestoreOriginalFrame(), c.restore);
    }
}

TEST_F(AnimationFiles, OddLoopCountsPlayOnceAndOddDelaysLastOneUnit) {
    engine::testing::TempAssets files;
    const std::string sheet = BJ_SOURCE_DIR "/tests/qim/fixtures/Sprites/tiny.plist";
    const std::string path = files.write(
        "odd.xml", "<plist><dict><key>PlistFiles</key><dict><key>1</key><string>" + sheet +
                       "</string></dict><key>AnimationName</key><string>odd</string><key>loops</key>"
                       "<integer>-5</integer><key>frames</key><dict>"
                       "<key>1</key><dict><key>spriteframe</key><string>k2vanim1</string><key>delayUnits</key><string>-3</string></dict>"
                       "<key>2</key><dict><key>spriteframe</key><string>k2vanim2</string><key>delayUnits</key><string>nan</string></dict>"
                       "<key>3</key><dict><key>spriteframe</key><string>k2vanim3</string><key>delayUnits</key><string>2</string></dict>"
                       "</dict></dict></plist>");
    engine::Animation* animation = BaseScene::loadCCAnimationXml(path);
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->getFrames().size(), 3u);
    EXPECT_EQ(animation->getLoops(), 0u) << "a negative count must not wrap to billions of loops";
    EXPECT_NEAR(animation->getDuration(), 0.4, 1e-6) << "negative and not-a-number delays last the engine's one unit";
}

}  // namespace
