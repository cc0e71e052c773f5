// The patch cache keeps a part of a picture once the same key was drawn twice, copies it back exactly, and keeps nothing for another rectangle, a part drawn once, a cleared cache or a key long unused.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include <SDL.h>

#include "engine/render/sdl_patch_cache.h"

namespace engine {
namespace {

// Tries the patch cache on small pictures in memory whose pixels are computed from a seed. A test
// paints, offers a part under a key, paints over it with another seed and asks for the part back;
// restore tells whether it had one. The first offer of a key is only remembered and the second
// keeps the pixels, so a test offers twice to have something kept. Age is counted in calls of
// endFrame, which lets a test make a key stale without drawing.
class PatchCacheTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(picture, nullptr); }
    void TearDown() override { SDL_FreeSurface(picture); }
    // Every pixel of the picture from a seed, so two paintings with another seed differ everywhere.
    void paint(uint32_t seed) {
        for (int y = 0; y < picture->h; ++y) {
            // The pitch counts bytes, so the row is found on a byte pointer before it is read as
            // 32-bit pixels.
            auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(picture->pixels) + y * picture->pitch);
            // Unsigned arithmetic wraps around, so two seeds differ by the same amount at each
            // pixel, and for seeds 1 and 2 that amount is not zero.
            for (int x = 0; x < picture->w; ++x) row[x] = seed * 2654435761u + uint32_t(x) * 40503u + uint32_t(y) * 977u;
        }
    }
    uint32_t at(int x, int y) const {
        return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(picture->pixels) + y * picture->pitch)[x];
    }
    // Whether the rectangle holds seed 1's pixels and everything else seed 2's.
    bool holdsFirstOnlyIn(const SDL_Rect& rect) {
        SDL_Surface* other = SDL_CreateRGBSurfaceWithFormat(0, picture->w, picture->h, 32, SDL_PIXELFORMAT_RGB888);
        // paint works on the member, so the spare surface takes its place for one painting and is
        // then swapped back.
        std::swap(other, picture);
        paint(1);
        std::swap(other, picture);
        bool good = true;
        for (int y = 0; y < picture->h && good; ++y) {
            for (int x = 0; x < picture->w && good; ++x) {
                const SDL_Point p{x, y};
                const uint32_t first =
                    reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(other->pixels) + y * other->pitch)[x];
                // The rectangle's right and bottom edges are exclusive: the fixture's part covers
                // x 10 to 29 and y 5 to 16. Outside it a pixel only has to differ from seed 1's.
                good = SDL_PointInRect(&p, &rect) ? at(x, y) == first : at(x, y) != first;
            }
        }
        SDL_FreeSurface(other);
        return good;
    }

    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_RGB888);
    SdlPatchCache patches;
    const SDL_Rect part{10, 5, 20, 12};
};

TEST_F(PatchCacheTest, a_part_drawn_twice_is_kept_and_copied_back_exactly) {
    paint(1);
    patches.offer(7, picture, part);
    patches.endFrame();
    EXPECT_FALSE(patches.restore(7, picture, part)) << "drawn once, only remembered";
    patches.offer(7, picture, part);
    patches.endFrame();
    // 20 × 12 × 4 = 960 bytes, without any padding between the rows.
    EXPECT_EQ(patches.bytes(), size_t(part.w) * part.h * 4);
    paint(2);
    ASSERT_TRUE(patches.restore(7, picture, part));
    EXPECT_TRUE(holdsFirstOnlyIn(part)) << "the part's pixels come back, and nothing around it changes";
}

TEST_F(PatchCacheTest, nothing_comes_back_for_another_key_rectangle_or_format_after_a_clear_or_long_unused) {
    // Starting from a cleared cache makes each case independent of the one before; two offers
    // within one frame are enough.
    const auto keep = [&] {
        patches.clear();
        paint(1);
        patches.offer(7, picture, part);
        patches.offer(7, picture, part);
    };
    SDL_Surface* otherFormat = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(otherFormat, nullptr);
    // Each case changes one thing about a request that would otherwise succeed. The rectangle
    // outside the picture would reach to 70 × 52, past the 64 × 48 there are.
    struct Case {
        const char* what;
        std::function<bool()> restores;
    } cases[] = {
        {"another key", [&] { return patches.restore(8, picture, part); }},
        {"another rectangle", [&] { return patches.restore(7, picture, SDL_Rect{11, 5, 20, 12}); }},
        {"another pixel format", [&] { return patches.restore(7, otherFormat, part); }},
        {"a rectangle outside the picture", [&] { return patches.restore(7, picture, SDL_Rect{50, 40, 20, 12}); }},
        {"a cleared cache", [&] { patches.clear(); return patches.restore(7, picture, part); }},
        {"a key unused for a while", [&] {
             // This ends kIdleFrames + 9 frames, a margin past the limit, so the exact frame of
             // removal does not matter.
             for (uint64_t i = 0; i <= SdlPatchCache::kIdleFrames + 8; ++i) patches.endFrame();
             return patches.restore(7, picture, part);
         }},
    };
    for (const Case& c : cases) {
        keep();
        EXPECT_FALSE(c.restores()) << c.what;
    }
    SDL_FreeSurface(otherFormat);

    patches.clear();
    patches.offer(9, picture, part);
    for (uint64_t i = 0; i <= SdlPatchCache::kRecallFrames + 8; ++i) patches.endFrame();
    // The first offer has been forgotten by now, so this one counts as a first again and keeps
    // nothing.
    patches.offer(9, picture, part);
    EXPECT_FALSE(patches.restore(9, picture, part)) << "drawn again only after it was forgotten";
}

TEST_F(PatchCacheTest, a_large_part_is_never_kept_and_the_kept_parts_stay_within_the_memory_bound) {
    SDL_Surface* large = SDL_CreateRGBSurfaceWithFormat(0, 1024, 1024, 32, SDL_PIXELFORMAT_RGB888);
    ASSERT_NE(large, nullptr);
    const SDL_Rect tooLarge{0, 0, 300, 300};
    patches.offer(1, large, tooLarge);
    patches.offer(1, large, tooLarge);
    EXPECT_FALSE(patches.restore(1, large, tooLarge));
    const SDL_Rect big{0, 0, 256, 256};
    // 58 keys of 256 × 256 × 4 = 262144 bytes come to 15204352 bytes, enough to push out the
    // oldest. The bound is checked after each key, not just at the end.
    for (uint64_t key = 2; key < 60; ++key) {
        patches.offer(key, large, big);
        patches.offer(key, large, big);
        EXPECT_LE(patches.bytes(), SdlPatchCache::kMaxBytes) << key;
    }
    EXPECT_TRUE(patches.restore(59, large, big)) << "the newest is kept";
    EXPECT_FALSE(patches.restore(2, large, big)) << "the oldest went";
    SDL_FreeSurface(large);
}

}  // namespace
}  // namespace engine
