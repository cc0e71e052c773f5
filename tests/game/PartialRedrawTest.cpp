// Frames redrawn only where they changed, onto the picture kept from the frame before (or copied back from a part drawn the same way before), are the frames a whole redraw gives, pixel for pixel: the main menu with its pulsing focus, cards flying onto the table, the pause popup opening over it.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include <SDL.h>

#include "engine/director/director.h"
#include "engine/director/sdl_offscreen_renderer.h"
#include "engine/render/sdl_damage_canvas.h"
#include "engine/render/sdl_patch_cache.h"
#include "game/screens/MainMenuScene.h"
#include "game/screens/PauseMenuPopUpScene.h"
#include "game/table/GameWorldScene.h"
#include "platform/headless/HeadlessGame.h"
#include "tests/game/PictureProbe.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

class PartialRedraw : public ::testing::Test {
protected:
    PartialRedraw()
        : game([this] {
              HeadlessGame::Options options;
              options.beforeLaunch = [this] {
                  whole = std::make_unique<engine::OffscreenRenderer>(kWidth, kHeight);
                  kept = std::make_unique<engine::OffscreenRenderer>(kWidth, kHeight);
              };
              return options;
          }()) {}

    void SetUp() override {
        ASSERT_TRUE(whole && whole->isReady() && kept && kept->isReady());
        damage.setStretchesCutExactly(true);  // the offscreen pictures are drawn in software
        ASSERT_TRUE(game.runUntil([this] { return game.screen<MainMenuScene>() && game.canPress("btnplay"); }));
    }

    // One frame stepped, then drawn both ways; false (after a failure naming the frame) when the
    // kept picture differs from the whole one.
    bool frameMatches(const std::string& what) {
        game.tick();
        engine::Director::shared().drawSceneOn(damage);
        ++frames;
        // As the desktop host draws its window.
        if (damage.lastFrameChanged()) {
            ++changedFrames;
            const bool part = !damage.wholeTargetDamaged();
            if (part) {
                ++partialFrames;
                partialPixels += size_t(damage.damage().w) * size_t(damage.damage().h);
            }
            if (part && patches.restore(damage.patchKey(), kept->surface(), damage.damage())) {
                ++restoredFrames;
            } else {
                kept->canvas().setDrawLimit(part ? &damage.damage() : nullptr);
                kept->renderDirector();
                kept->canvas().setDrawLimit(nullptr);
                if (part && kept->canvas().frameStats().textRenders == 0) {
                    patches.offer(damage.patchKey(), kept->surface(), damage.damage());
                } else {
                    patches.clear();
                }
            }
        }
        patches.endFrame();
        whole->renderDirector();
        const size_t differing = differingPixels();
        if (differing == 0) return true;
        const std::string stem = "partial_redraw_" + what + "_frame" + std::to_string(frames);
        whole->savePng(picture_probe::screenshotPath("partial", stem + "_whole"));
        kept->savePng(picture_probe::screenshotPath("partial", stem + "_kept"));
        const SDL_Rect& d = damage.damage();
        ADD_FAILURE() << what << ", frame " << frames << ": " << differing << " pixels differ (damage " << d.x << ","
                      << d.y << " " << d.w << "x" << d.h << "; pictures under screenshots/partial)";
        return false;
    }

    bool framesMatch(const std::string& what, int count) {
        for (int i = 0; i < count; ++i) {
            if (!frameMatches(what)) return false;
        }
        return true;
    }

    // Frames until `reached` holds (at most ten seconds of them); false when a frame differed or it
    // never held.
    bool framesMatchUntil(const std::string& what, const std::function<bool()>& reached) {
        for (int i = 0; i < 600; ++i) {
            if (reached()) return true;
            if (!frameMatches(what)) return false;
        }
        ADD_FAILURE() << what << ": not reached";
        return false;
    }

    size_t differingPixels() const {
        const SDL_Surface* a = whole->surface();
        const SDL_Surface* b = kept->surface();
        size_t count = 0;
        for (int y = 0; y < kHeight; ++y) {
            const auto* rowA = static_cast<const uint32_t*>(a->pixels) + size_t(y) * size_t(a->pitch / 4);
            const auto* rowB = static_cast<const uint32_t*>(b->pixels) + size_t(y) * size_t(b->pitch / 4);
            for (int x = 0; x < kWidth; ++x) count += rowA[x] != rowB[x];
        }
        return count;
    }

    std::unique_ptr<engine::OffscreenRenderer> whole, kept;
    HeadlessGame game;
    engine::DamageCanvas damage;
    engine::SdlPatchCache patches;
    int frames = 0, changedFrames = 0, partialFrames = 0, restoredFrames = 0;
    size_t partialPixels = 0;
};

TEST_F(PartialRedraw, the_kept_picture_matches_the_whole_one_through_the_menu_a_deal_and_the_pause_popup) {
    // The menu settles, then its focused button pulses: each frame redraws only around it.
    // A second of pulse: every frame matches the whole one and redraws only a small part.
    auto pulseIsPartial = [this](const char* what) {
        const int partialBefore = partialFrames;
        const size_t pixelsBefore = partialPixels;
        ASSERT_TRUE(framesMatch(what, 60));
        EXPECT_EQ(partialFrames - partialBefore, 60) << what << ": every frame of the pulse is a partial one";
        EXPECT_LT((partialPixels - pixelsBefore) / 60, size_t(kWidth) * kHeight / 8)
            << what << ": the pulse redraws a small part of the screen";
    };
    ASSERT_TRUE(framesMatch("main menu", 45));
    pulseIsPartial("pulsing menu");
    if (HasFatalFailure()) return;
    EXPECT_GT(restoredFrames, 0) << "the pulse comes back to parts drawn before";

    ASSERT_TRUE(game.press("btnplay"));
    ASSERT_TRUE(framesMatch("menu to table", 1));
    ASSERT_TRUE(framesMatchUntil("table opening", [&] { return game.canPress("btnchip10"); }));
    ASSERT_TRUE(framesMatch("table", 20));
    ASSERT_TRUE(game.press("btnchip10"));
    ASSERT_TRUE(framesMatch("chip placed", 20));
    ASSERT_TRUE(game.press("btndeal"));
    const int changedBefore = changedFrames;
    ASSERT_TRUE(framesMatch("cards flying", 90));
    EXPECT_GT(changedFrames - changedBefore, 30) << "the deal moved cards";

    ASSERT_TRUE(framesMatchUntil("round", [&] { return game.canPress("btnpause"); }));
    ASSERT_TRUE(game.press("btnpause"));
    ASSERT_TRUE(framesMatchUntil("pause popup opening", [&] { return game.screen<PauseMenuPopUpScene>() != nullptr; }));
    ASSERT_TRUE(framesMatch("pause popup", 30));
    // Its focused button pulses over the dimmed table: stretched pictures under it are cut, not taken whole.
    pulseIsPartial("pulsing pause popup");
}

}  // namespace
