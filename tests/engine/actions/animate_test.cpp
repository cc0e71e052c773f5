// Tests of Animate: each frame shows for its delay, loops repeat the frames, the last frame stays or the first comes back.
#include <gtest/gtest.h>

#include <string>

#include "engine/actions/actions.h"
#include "engine/cache/animation.h"
#include "engine/cache/sprite_frame.h"
#include "engine/cache/texture_cache.h"
#include "engine/director/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "platform/headless/headless_engine.h"
#include "tests/engine/support/temp_assets.h"

namespace engine {
namespace {

class AnimateTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.setAssetsRoot(assets.root());
        assets.writePng("strip.png", 300, 100);
        Texture* texture = TextureCache::shared().addImage("strip.png");
        // Three frames of different widths, so the content size shows which one is up.
        for (int i = 0; i < 3; ++i)
            frames[i] = SpriteFrame::create(texture, Rect(100.0f * i, 0, 10.0f + 10.0f * i, 100), false, Point(),
                                            Size(10.0f + 10.0f * i, 100));
        first = SpriteFrame::create(texture, Rect(0, 0, 99, 99), false, Point(), Size(99, 99));
        sprite = Sprite::createWithSpriteFrame(first);
        RefPtr<Scene> scene = Scene::create();
        scene->addChild(sprite);
        engine.runScene(scene);
    }
    // 10, 20 or 30 for the three frames, 99 for the sprite's own frame.
    float shown() const { return sprite->getContentSize().width; }

    testing::TempAssets assets;
    testing::HeadlessEngine engine;
    RefPtr<SpriteFrame> frames[3];
    RefPtr<SpriteFrame> first;
    Sprite* sprite = nullptr;
};

TEST_F(AnimateTest, frames_follow_their_delays_through_every_loop_and_the_last_one_stays) {
    Animation* animation = Animation::createWithSpriteFrames({frames[0], frames[1], frames[2]}, 0.1f, 2);
    animation->addSpriteFrame(frames[0], 2);  // a fourth frame that lasts two units
    sprite->runAction(Animate::create(animation));
    struct Step {
        double until;
        float expected;
    } steps[] = {{0.05, 10}, {0.15, 20}, {0.25, 30}, {0.35, 10}, {0.48, 10},
                 {0.55, 10}, {0.65, 20}, {0.75, 30}, {0.85, 10}, {1.2, 10}};
    double now = 0;
    for (const Step& s : steps) {
        engine.runFor(s.until - now);
        now = s.until;
        EXPECT_EQ(shown(), s.expected) << "at " << s.until << " s";
    }
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);  // 2 loops × 0.5 s
}

TEST_F(AnimateTest, with_restore_the_sprites_own_frame_comes_back_at_the_end_or_when_stopped) {
    RefPtr<Animation> animation = Animation::createWithSpriteFrames({frames[0], frames[1]}, 0.1f, 1);  // run twice
    animation->setRestoreOriginalFrame(true);
    sprite->runAction(Animate::create(animation));
    engine.runFor(0.15);
    EXPECT_EQ(shown(), 20);
    engine.runFor(0.1);
    EXPECT_EQ(shown(), 99);

    sprite->runAction(Animate::create(animation));
    engine.runFor(0.05);
    EXPECT_EQ(shown(), 10);
    sprite->stopAllActions();
    EXPECT_EQ(shown(), 99);
}

}  // namespace
}  // namespace engine
