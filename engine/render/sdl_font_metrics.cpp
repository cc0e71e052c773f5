// The SDL_ttf font metrics provider: labels measure their lines with the fonts the SDL canvas draws.
#include "engine/render/sdl_font_metrics.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/sdl_font_library.h"

namespace engine {

namespace {
// The whole pixel size a fractional size is opened at, and the factor that takes its
// measurements back to the size asked for.
struct OpenedSize {
    int pixels;
    float factor;
};
OpenedSize openedSize(float fontSize) {
    const float bounded = std::fmin(fontSize, float(SdlFontLibrary::kMaxPixelSize));
    const int pixels = std::max(1, int(std::lround(bounded)));
    return {pixels, fontSize / float(pixels)};
}
bool usable(float fontSize) { return std::isfinite(fontSize) && fontSize > 0; }
}  // namespace

SdlFontMetrics& SdlFontMetrics::shared() {
    static SdlFontMetrics metrics;
    return metrics;
}

float SdlFontMetrics::lineWidth(const std::string& fontName, float fontSize, std::string_view text) {
    if (!usable(fontSize) || text.empty()) return 0;
    const OpenedSize size = openedSize(fontSize);
    TTF_Font* font = SdlFontLibrary::shared().font(fontName, size.pixels);
    if (!font) return approximate_.lineWidth(fontName, fontSize, text);
    int width = 0, height = 0;
    const std::string line(text);  // SDL_ttf wants a terminated string
    if (TTF_SizeUTF8(font, line.c_str(), &width, &height) != 0) return approximate_.lineWidth(fontName, fontSize, text);
    return float(width) * size.factor;
}

float SdlFontMetrics::lineHeight(const std::string& fontName, float fontSize) {
    if (!usable(fontSize)) return 0;
    const OpenedSize size = openedSize(fontSize);
    TTF_Font* font = SdlFontLibrary::shared().font(fontName, size.pixels);
    if (!font) return approximate_.lineHeight(fontName, fontSize);
    return float(TTF_FontLineSkip(font)) * size.factor;
}

void installSdlFontMetrics() { setFontMetrics(&SdlFontMetrics::shared()); }

}  // namespace engine
