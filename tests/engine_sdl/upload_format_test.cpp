// For a GPU renderer pictures keep the format they decode to when the renderer takes it, others go into R, G, B, A bytes; either way they show their own colours and know whether they are opaque.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/cache/sdl_texture_loader.h"
#include "engine/cache/texture_cache.h"
#include "platform/headless/headless_engine.h"
#include "tests/engine_sdl/sdl_test_support.h"

using namespace engine;

namespace {

constexpr int kWidth = 4, kHeight = 2;
constexpr Color4B kSeeThrough{0, 0, 0, 0};
constexpr Color4B kBackground{255, 0, 255, 255};

// What the picture holds at (x, y): red, blue and green in turn, or see-through in the last column
// when the picture has a hole.
Color4B paintedAt(int x, int y, bool hole) {
    if (hole && x == kWidth - 1) return kSeeThrough;
    const Color4B colours[3] = {sdltest::kRed, sdltest::kBlue, sdltest::kGreen};
    return colours[(x + y) % 3];
}

// Saves the picture as a PNG of the given kind (the kinds the game's art comes in).
enum class Kind { Rgba, Rgb, Palette };
bool savePicture(const std::string& path, Kind kind, bool hole) {
    SDL_Surface* surface = nullptr;
    if (kind == Kind::Palette) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 8, SDL_PIXELFORMAT_INDEX8);
        if (!surface) return false;
        // A hole is the PNG's one see-through palette entry (it decodes as a colour key).
        const SDL_Color colours[4] = {{255, 0, 0, 255}, {0, 0, 255, 255}, {0, 255, 0, 255}, {0, 0, 0, Uint8(hole ? 0 : 255)}};
        SDL_SetPaletteColors(surface->format->palette, colours, 0, 4);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x)
                static_cast<Uint8*>(surface->pixels)[y * surface->pitch + x] = Uint8(hole && x == kWidth - 1 ? 3 : (x + y) % 3);
        }
    } else {
        const bool alpha = kind == Kind::Rgba;
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, alpha ? 32 : 24,
                                                 alpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24);
        if (!surface) return false;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const Color4B c = paintedAt(x, y, hole);
                Uint8* p = static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * (alpha ? 4 : 3);
                p[0] = c.r;
                p[1] = c.g;
                p[2] = c.b;
                if (alpha) p[3] = c.a;
            }
        }
    }
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

struct UploadCase {
    const char* what;
    Kind kind;
    bool hole;
    Uint32 expectedFormat;
};

class UploadFormat : public ::testing::TestWithParam<UploadCase> {
protected:
    engine::testing::HeadlessEngine headless;
    sdltest::TempFolder dir;
    OffscreenRenderer picture{kWidth, kHeight};
};

// The name of the pixel format a texture was made in.
std::string formatOf(SDL_Texture* texture) {
    Uint32 format = 0;
    SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr);
    return SDL_GetPixelFormatName(format);
}

// Draws the texture over a colour the picture does not hold, so a hole shows as that colour, and
// checks every pixel against the painted picture.
void expectShownAsPainted(OffscreenRenderer& picture, SDL_Texture* texture, bool hole, const std::string& what) {
    SDL_SetRenderDrawColor(picture.renderer(), kBackground.r, kBackground.g, kBackground.b, 255);
    SDL_RenderClear(picture.renderer());
    SDL_RenderCopy(picture.renderer(), texture, nullptr, nullptr);
    SDL_RenderFlush(picture.renderer());
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Color4B painted = paintedAt(x, y, hole);
            const Color4B expected = painted.a == 0 ? kBackground : painted;
            const Color4B shown = picture.pixel(x, y);
            EXPECT_TRUE(sdltest::near(shown, expected, 0))
                << what << " at " << x << "," << y << ": " << int(shown.r) << " " << int(shown.g) << " " << int(shown.b);
        }
    }
}

}  // namespace

TEST_P(UploadFormat, a_picture_for_a_gpu_renderer_keeps_its_colours_and_knows_whether_it_is_opaque) {
    const UploadCase& c = GetParam();
    const std::string file = dir.file("picture.png");
    ASSERT_TRUE(savePicture(file, c.kind, c.hole)) << IMG_GetError();
    Texture* texture = TextureCache::shared().addImage(file);
    ASSERT_NE(texture, nullptr);

    SdlTextureRegistry registry(picture.renderer());
    // The formats SDL's OpenGL renderer lists, its first one being the target's.
    registry.setTargetFormat(SDL_PIXELFORMAT_ARGB8888);
    registry.setUploadFormats({SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_RGB888,
                               SDL_PIXELFORMAT_BGR888});
    SdlTextureData* data = registry.dataFor(*texture);
    ASSERT_NE(data, nullptr);
    ASSERT_NE(data->texture(), nullptr) << headless.log().dump();

    EXPECT_EQ(formatOf(data->texture()), SDL_GetPixelFormatName(c.expectedFormat)) << c.what;
    EXPECT_EQ(data->opaque(), !c.hole) << c.what;
    expectShownAsPainted(picture, data->texture(), c.hole, c.what);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, UploadFormat,
    ::testing::Values(UploadCase{"RGBA with a hole, as decoded", Kind::Rgba, true, SDL_PIXELFORMAT_RGBA32},
                      UploadCase{"RGBA opaque throughout, as decoded", Kind::Rgba, false, SDL_PIXELFORMAT_RGBA32},
                      UploadCase{"RGB, into RGBA bytes", Kind::Rgb, false, SDL_PIXELFORMAT_RGBA32},
                      UploadCase{"palette of opaque colours, into RGBA bytes", Kind::Palette, false,
                                 SDL_PIXELFORMAT_RGBA32},
                      UploadCase{"palette with a see-through colour, into RGBA bytes", Kind::Palette, true,
                                 SDL_PIXELFORMAT_RGBA32}));

TEST(UploadFormatSoftware, an_rgba_picture_for_a_bgra_target_goes_into_the_target_format_with_its_colours) {
    engine::testing::HeadlessEngine headless;
    sdltest::TempFolder dir;
    OffscreenRenderer picture{kWidth, kHeight};
    for (const bool hole : {false, true}) {
        SCOPED_TRACE(hole ? "with a hole" : "opaque");
        const std::string file = dir.file(hole ? "holed.png" : "opaque.png");
        ASSERT_TRUE(savePicture(file, Kind::Rgba, hole));
        Texture* texture = TextureCache::shared().addImage(file);
        ASSERT_NE(texture, nullptr);
        SdlTextureRegistry registry(picture.renderer());
        registry.setTargetFormat(SDL_PIXELFORMAT_ARGB8888);
        SdlTextureData* data = registry.dataFor(*texture);
        ASSERT_NE(data, nullptr);
        ASSERT_NE(data->texture(), nullptr);
        EXPECT_EQ(formatOf(data->texture()), SDL_GetPixelFormatName(SDL_PIXELFORMAT_ARGB8888));
        EXPECT_EQ(data->opaque(), !hole);
        expectShownAsPainted(picture, data->texture(), hole, hole ? "with a hole" : "opaque");
    }
}

TEST(UploadFormatSoftware, without_upload_formats_an_opaque_palette_picture_goes_into_the_target_format) {
    engine::testing::HeadlessEngine headless;
    sdltest::TempFolder dir;
    OffscreenRenderer picture{kWidth, kHeight};
    const std::string file = dir.file("palette.png");
    ASSERT_TRUE(savePicture(file, Kind::Palette, false));
    Texture* texture = TextureCache::shared().addImage(file);
    ASSERT_NE(texture, nullptr);
    SdlTextureRegistry registry(picture.renderer());
    registry.setTargetFormat(SDL_PIXELFORMAT_RGB888);
    SdlTextureData* data = registry.dataFor(*texture);
    ASSERT_NE(data, nullptr);
    ASSERT_NE(data->texture(), nullptr);
    EXPECT_EQ(formatOf(data->texture()), SDL_GetPixelFormatName(SDL_PIXELFORMAT_RGB888));
    EXPECT_TRUE(data->opaque());
}
