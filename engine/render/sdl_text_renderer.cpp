// Renders a TrueType label's laid-out lines into one picture, each line aligned in the label's box.
#include "engine/render/sdl_text_renderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/log.h"
#include "engine/render/sdl_font_library.h"

namespace engine {

namespace {
constexpr const char* kLogTag = "engine.sdl.text";

// A line SDL_ttf would render wider than this is cut to the characters that fit: nothing wider
// than the largest picture can be seen anyway, and the line's own surface would be huge.
constexpr int kMaxLinePixels = 2 * kMaxTextPictureSide;

SDL_Surface* renderLine(TTF_Font* font, const std::string& line) {
    if (line.empty()) return nullptr;
    const SDL_Color white{255, 255, 255, 255};
    int extent = 0, count = 0;
    if (TTF_MeasureUTF8(font, line.c_str(), kMaxLinePixels, &extent, &count) == 0 &&
        count < int(line.size())) {
        // count is in characters; walk that many UTF-8 sequences to find the byte to cut at.
        size_t bytes = 0;
        for (int c = 0; c < count && bytes < line.size(); ++c) {
            ++bytes;
            while (bytes < line.size() && (static_cast<unsigned char>(line[bytes]) & 0xC0) == 0x80) ++bytes;
        }
        if (bytes < line.size()) {
            const std::string cut = line.substr(0, bytes);
            return cut.empty() ? nullptr : TTF_RenderUTF8_Blended(font, cut.c_str(), white);
        }
    }
    return TTF_RenderUTF8_Blended(font, line.c_str(), white);
}
}  // namespace

SDL_Surface* renderTextPicture(const TextRun& text, float pixelScale) {
    if (!(text.boxSize.width > 0) || !(text.boxSize.height > 0) || !std::isfinite(pixelScale) || pixelScale <= 0)
        return nullptr;
    const float largestSide = std::max(text.boxSize.width, text.boxSize.height);
    if (!std::isfinite(largestSide)) return nullptr;
    float scale = std::min(pixelScale, float(kMaxTextPictureSide) / largestSide);
    const int width = std::clamp(int(std::ceil(text.boxSize.width * scale - 1e-3f)), 1, kMaxTextPictureSide);
    const int height = std::clamp(int(std::ceil(text.boxSize.height * scale - 1e-3f)), 1, kMaxTextPictureSide);

    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!picture) {
        logDebug(kLogTag, "no memory for a %dx%d text picture: %s", width, height, SDL_GetError());
        return nullptr;
    }
    // Transparent white, so glyph edges blended onto it keep their white colour (no dark fringe).
    SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 255, 255, 255, 0));
    if (text.lines.empty()) return picture;

    const float fontPixels = std::fmin(text.fontSize * scale, float(SdlFontLibrary::kMaxPixelSize));
    TTF_Font* font = SdlFontLibrary::shared().font(text.fontName, std::max(1, int(std::lround(fontPixels))));
    if (!font) return picture;  // the library logged why

    const float lineStep = (text.lineHeight > 0 ? text.lineHeight : float(TTF_FontLineSkip(font)) / scale) * scale;
    const float blockHeight = lineStep * float(text.lines.size());
    float top = 0;
    if (text.vAlignment == TextVAlignment::Center) top = (float(height) - blockHeight) / 2;
    if (text.vAlignment == TextVAlignment::Bottom) top = float(height) - blockHeight;

    for (size_t i = 0; i < text.lines.size(); ++i) {
        const float lineTop = top + lineStep * float(i);
        if (lineTop >= float(height) || lineTop + lineStep <= 0) continue;  // wholly outside the box
        SDL_Surface* line = renderLine(font, text.lines[i]);
        if (!line) continue;
        float left = 0;
        if (text.hAlignment == TextHAlignment::Center) left = (float(width) - float(line->w)) / 2;
        if (text.hAlignment == TextHAlignment::Right) left = float(width) - float(line->w);
        SDL_Rect where{int(std::lround(left)), int(std::lround(lineTop)), line->w, line->h};
        SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(line, nullptr, picture, &where);
        SDL_FreeSurface(line);
    }
    return picture;
}

}  // namespace engine
