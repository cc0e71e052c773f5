// Animation files: frames and durations, the loop count, the restore flag, one build per name, and files with parts missing.
#include <string>

#include <vector>

#include "engine/actions/animate.h"
#include "engine/cache/animation.h"
#include "engine/cache/animation_cache.h"
#include "engine/cache/sprite_frame_cache.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "tests/engine/support/temp_assets.h"
#include "tests/qim/framework/FrameworkFixture.h"

namespace {

using AnimationFiles = FrameworkFixture;

// The three frames add up to four delay units, so one pass takes 0.4 seconds and three loops take
// 1.2.
TEST_F(AnimationFiles, frames_last_their_delay_units_in_tenths_and_the_loop_count_repeats_them) {
    engine::Animation* blink = BaseScene::loadCCAnimationXml("Layouts/blink.xml");
    ASSERT_NE(blink, nullptr);
    ASSERT_EQ(blink->getFrames().size(), 3u);
    auto& frames = engine::SpriteFrameCache::shared();
    // Compares pointers: the animation must hold the very frames of the shared cache, not copies,
    // and in the order of their keys.
    EXPECT_EQ(blink->getFrames()[0].spriteFrame.get(), frames.findSpriteFrame("k2vanim1"));
    EXPECT_EQ(blink->getFrames()[1].spriteFrame.get(), frames.findSpriteFrame("k2vanim2"));
    EXPECT_EQ(blink->getFrames()[2].spriteFrame.get(), frames.findSpriteFrame("k2vanim3"));
    // A tenth has no exact binary value, so the sum is compared with a tolerance.
    EXPECT_NEAR(blink->getDuration(), 0.4, 1e-6);
    EXPECT_EQ(blink->getLoops(), 3u);
    EXPECT_NEAR(blink->getDuration() * blink->getLoops(), 1.2, 1e-6);
    EXPECT_TRUE(blink->getRestoreOriginalFrame());
    // Loading also registers the animation under its name, which is what makes a later load with
    // the same name return this object.
    EXPECT_EQ(engine::AnimationCache::shared().animationByName("blink"), blink);
    // A complete file must load in silence. The tests below rely on this, since they read any
    // logged line as a sign of something left out.
    EXPECT_TRUE(frameworkLines().empty()) << engine_.log().dump();
}

// The name inside the file decides, not the path. Once a name is in the cache, whatever a later
// file says about frames or loops has no effect.
TEST_F(AnimationFiles, a_second_file_with_the_same_name_gets_the_first_animation) {
    engine::Animation* first = BaseScene::loadCCAnimationXml("Layouts/blink.xml");
    engine::Animation* second = BaseScene::loadCCAnimationXml("Layouts/blink-again.xml");
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->getFrames().size(), 3u);
    EXPECT_EQ(second->getLoops(), 3u);
}

// An image that cannot be found costs its frame, not the animation, so a caller can get a valid
// object with no frames at all.
TEST_F(AnimationFiles, missing_images_are_left_out_one_log_line_each) {
    engine::Animation* ghost = BaseScene::loadCCAnimationXml("Layouts/ghost.xml");
    ASSERT_NE(ghost, nullptr);
    EXPECT_TRUE(ghost->getFrames().empty());
    // The lines come in frame order, one for each image, and the comparison also rules out any
    // further line.
    EXPECT_EQ(frameworkLines(), (std::vector<std::string>{"Animation Frame Not Found = k2vnope1",
                                                          "Animation Frame Not Found = k2vnope2"}));
}

TEST_F(AnimationFiles, files_with_parts_missing_are_named_in_one_line) {
    // made tells a null result from an animation that exists but has no frames; the two need
    // different handling by a caller.
    struct Case {
        const char* file;
        bool made;
        size_t frames;
        const char* logged;
    };
    // Without sheets or without the file there is no animation at all. Without frames there is
    // still one, just empty, and a gap in the numbering does not end the reading: entry 3 is kept
    // although 2 is absent.
    const Case cases[] = {
        {"Layouts/anim-nosheets.xml", false, 0, "Layouts/anim-nosheets.xml: no \"PlistFiles\"; no animation"},
        {"Layouts/nosuch-anim.xml", false, 0, "animation file Layouts/nosuch-anim.xml not found"},
        {"Layouts/noframes.xml", true, 0, "Layouts/noframes.xml: no \"frames\"; the animation noframes has no frames"},
        // Frames 1 and 3: both are read, and the gap is named.
        {"Layouts/gappy.xml", true, 2, "Layouts/gappy.xml: \"frames\" has no entry 2; the 2 entries present are read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Cleared for each row, so the count of one below covers this file alone.
        engine_.log().clear();
        engine::Animation* animation = BaseScene::loadCCAnimationXml(c.file);
        // Stops the test on a mismatch, before a null pointer could be taken for an animation.
        ASSERT_EQ(animation != nullptr, c.made);
        if (animation) {
            EXPECT_EQ(animation->getFrames().size(), c.frames);
        }
        const std::vector<std::string> lines = frameworkLines();
        ASSERT_EQ(lines.size(), 1u) << engine_.log().dump();
        // rfind with position 0 can match only at the start, so this checks a prefix and lets the
        // line go on after it.
        EXPECT_EQ(lines[0].rfind(c.logged, 0), 0u) << lines[0];
    }
    // The two entries present add up to 3.5 units, and the absent one adds no time. The animation
    // is still found by name after the loop because the cache keeps it.
    EXPECT_NEAR(engine::AnimationCache::shared().animationByName("gappy")->getDuration(), 0.35, 1e-6);
}

TEST_F(AnimationFiles, the_restore_flag_is_true_unless_empty_zero_or_false) {
    // Owns the files written below, so it is declared ahead of the loop and outlives every load.
    engine::testing::TempAssets files;
    // A full path, because the animation files are written away from the fixtures and still have
    // to find this sheet.
    const std::string sheet = BJ_SOURCE_DIR "/tests/qim/fixtures/Sprites/tiny.plist";
    struct Case {
        const char* value;  // the plist element, or "" for no key at all
        bool restore;
        int loops;
    };
    // The match on "false" respects case, so "FALSE" counts as true like any other text. No key at
    // all reads as false. loops is 1 throughout, which leaves the flag as the one thing that
    // differs.
    const Case cases[] = {
        {"<true/>", true, 1},          {"<false/>", false, 1},          {"<string>0</string>", false, 1},
        {"<string>false</string>", false, 1}, {"<string></string>", false, 1}, {"", false, 1},
        {"<string>yes</string>", true, 1}, {"<integer>1</integer>", true, 1}, {"<string>FALSE</string>", true, 1},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Each row needs a name of its own: with a repeated one the cache would return the first
        // row's animation and the new flag would never be read.
        const std::string name = "flag" + std::to_string(n++);
        // The first character of "" is the terminating zero, so the empty row leaves the key out
        // altogether. That differs from the row with an empty string element, which does write the
        // key.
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

// A frame of 0 units is shown for no time (the frames around it keep theirs); a negative, missing or
// unreadable delay is logged and lasts the one-unit default.
TEST_F(AnimationFiles, odd_loop_counts_play_once_zero_delays_last_nothing_and_unreadable_delays_one_unit) {
    engine::testing::TempAssets files;
    const std::string sheet = BJ_SOURCE_DIR "/tests/qim/fixtures/Sprites/tiny.plist";
    struct Case {
        // Text beginning with "<" goes in as a ready plist element; other text is wrapped in a
        // string element.
        const char* delays[3];  // "" for a frame without the key
        double seconds;         // one pass
        int loggedFrames;       // frames whose delay was refused
    };
    // In the fourth row -3 and nan are refused and count one unit each, so 1 + 1 + 2 units make
    // 0.4 seconds. In the last row unreadable text, a missing key and a number far too large each
    // count one unit, giving 0.3. Fractions are kept: 2.5 units last 0.25 seconds.
    const Case cases[] = {
        {{"1", "0", "2"}, 0.3, 0},
        {{"0", "0", "0"}, 0.0, 0},
        {{"0.0", "2.5", "<real>0</real>"}, 0.25, 0},
        {{"-3", "nan", "2"}, 0.4, 2},
        {{"abc", "", "1e99"}, 0.3, 3},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A fresh name per row again, so that the cache cannot answer with an earlier row's
        // animation.
        const std::string name = "odd" + std::to_string(n++);
        SCOPED_TRACE(name);
        std::string frames;
        for (int i = 0; i < 3; ++i) {
            const std::string delay = c.delays[i];
            // The order of the tests matters: delay[0] is looked at only once the empty text has
            // been dealt with.
            const std::string delayEntry = delay.empty() ? ""
                                           : delay[0] == '<' ? "<key>delayUnits</key>" + delay
                                                             : "<key>delayUnits</key><string>" + delay + "</string>";
            // Keys in the frames dictionary count from 1, as do the image names, hence i + 1 in
            // both places.
            frames += "<key>" + std::to_string(i + 1) + "</key><dict><key>spriteframe</key><string>k2vanim" +
                      std::to_string(i + 1) + "</string>" + delayEntry + "</dict>";
        }
        const std::string path = files.write(
            name + ".xml", "<plist><dict><key>PlistFiles</key><dict><key>1</key><string>" + sheet +
                               "</string></dict><key>AnimationName</key><string>" + name +
                               "</string><key>loops</key><integer>-5</integer><key>frames</key><dict>" + frames +
                               "</dict></dict></plist>");
        engine_.log().clear();
        engine::Animation* animation = BaseScene::loadCCAnimationXml(path);
        ASSERT_NE(animation, nullptr);
        EXPECT_EQ(animation->getFrames().size(), 3u);
        // The count is unsigned: -5 stored as it is in 32 bits would read as 4294967291.
        EXPECT_EQ(animation->getLoops(), 0u) << "a negative count must not wrap to billions of loops";
        EXPECT_NEAR(animation->getDuration(), c.seconds, 1e-6);
        int logged = 0;
        for (int frame = 1; frame <= 3; ++frame) {
            // contains gives true or false, which adds 1 or 0, so this counts the frames that were
            // named and not the lines logged.
            logged += engine_.log().contains(path + ": frame " + std::to_string(frame) + " has delayUnits");
        }
        EXPECT_EQ(logged, c.loggedFrames) << engine_.log().dump();
    }
}

// A frame of no time is passed over: the sprite goes from the frame before it to the frame after.
TEST_F(AnimationFiles, a_frame_of_zero_units_is_never_shown) {
    engine::testing::TempAssets files;
    const std::string sheet = BJ_SOURCE_DIR "/tests/qim/fixtures/Sprites/tiny.plist";
    // Delays of 1, 0 and 1 units put the frame of no time between two that are shown, where a
    // wrong step would be seen.
    const std::string path = files.write(
        "skip.xml", "<plist><dict><key>PlistFiles</key><dict><key>1</key><string>" + sheet +
                        "</string></dict><key>AnimationName</key><string>skip</string><key>loops</key>"
                        "<integer>1</integer><key>frames</key><dict>"
                        "<key>1</key><dict><key>spriteframe</key><string>k2vanim1</string><key>delayUnits</key><string>1</string></dict>"
                        "<key>2</key><dict><key>spriteframe</key><string>k2vanim2</string><key>delayUnits</key><string>0</string></dict>"
                        "<key>3</key><dict><key>spriteframe</key><string>k2vanim3</string><key>delayUnits</key><string>1</string></dict>"
                        "</dict></dict></plist>");
    engine::Animation* animation = BaseScene::loadCCAnimationXml(path);
    ASSERT_NE(animation, nullptr);
    engine::Scene* scene = engine::Scene::create();
    // Actions advance with the running scene, so the sprite has to be in one before the ticks
    // below can move its animation.
    engine_.runScene(scene);
    engine::Sprite* sprite = engine::Sprite::create();
    scene->addChild(sprite);
    sprite->runAction(engine::Animate::create(animation));
    auto& frames = engine::SpriteFrameCache::shared();
    std::vector<std::string> shown;
    // Looks before each tick, so the image shown at the very start is recorded as well.
    for (int tick = 0; tick < 14; ++tick) {
        for (const char* name : {"k2vanim1", "k2vanim2", "k2vanim3"}) {
            // A name is added only when it differs from the last one, so the list holds the
            // sequence of images and not one entry per tick. Had the middle image shown at any
            // look, it would stand between the other two.
            if (sprite->isFrameDisplayed(frames.spriteFrameByName(name)) && (shown.empty() || shown.back() != name))
                shown.push_back(name);
        }
        engine_.tick();
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"k2vanim1", "k2vanim3"}));
}

}  // namespace
