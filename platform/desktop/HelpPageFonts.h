// The help page's fonts: a CSS font-family list, size, weight and slant opened with SDL_ttf through fontconfig.
#pragma once

#include <map>
#include <string>
#include <tuple>

#include <SDL_ttf.h>

namespace desktop_host {

class HelpPageFonts {
public:
    HelpPageFonts() = default;
    ~HelpPageFonts();
    HelpPageFonts(const HelpPageFonts&) = delete;
    HelpPageFonts& operator=(const HelpPageFonts&) = delete;

    // The font for "Arial, sans-serif" at 18 px, bold from weight 600 up. The first family of the
    // list goes to fontconfig (which answers with its nearest face, so "Arial" is a metric-compatible
    // sans); the bundled fallback when fontconfig has nothing. Null, after a log line, when even that
    // cannot be opened. The fonts belong to this object.
    TTF_Font* open(const std::string& families, int pixelSize, int weight, bool italic);

private:
    std::string fileFor(const std::string& family, int weight, bool italic);
    std::map<std::tuple<std::string, int, int, bool>, TTF_Font*> open_;
};

// The first family of a CSS list, without quotes and blanks ("'Liberation Sans', serif" → "Liberation Sans").
std::string firstFontFamily(const std::string& families);

}  // namespace desktop_host
