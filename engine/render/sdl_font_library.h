// TrueType fonts for labels: a font name resolved to a file (the resources, then fontconfig, then the bundled fallback) and opened once per pixel size with SDL_ttf.
#pragma once

#include <map>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <SDL_ttf.h>

namespace engine {

class SdlFontLibrary {
public:
    static SdlFontLibrary& shared();

    // The font for a name at a size in pixels (clamped to 1..kMaxPixelSize), or null when not
    // even the bundled fallback can be opened. The library owns the font; it stays valid until
    // clear() or until kMaxOpenFonts other sizes have been opened.
    TTF_Font* font(const std::string& fontName, int pixelSize);
    // The file the name resolved to ("" before its first use or when nothing could be opened).
    std::string resolvedFile(const std::string& fontName) const;

    // Where a name may be found, in the order tried: files in the resources (the name itself when
    // it carries a font extension, else the name with ".ttf" at the top and in "fonts/" and
    // "Fonts/"), the file fontconfig matches for the family, then the bundled fallback.
    std::vector<std::string> candidateFiles(const std::string& fontName) const;
    // The bundled fallback: "fonts/DejaVuSans.ttf" through the file utilities, else the copy in
    // the source tree.
    static std::vector<std::string> fallbackFiles();
    // The file fontconfig picks for a family, bold or regular, upright or italic ("" when none).
    // The resources' own "fonts/" folder is offered to fontconfig first, so a face the game ships
    // (the Chinese one) is found without being installed on the machine.
    static std::string fontconfigMatch(const std::string& family, bool bold = false, bool italic = false);
    // Reads fontconfig's configuration and font caches on a thread of their own, so a host can have
    // them ready while its window opens; the first match waits for it. Once per process.
    static void prepareInBackground();

    // Closes every font and forgets every resolution (tests, a change of resource folder).
    void clear();

    static constexpr int kMaxPixelSize = 1024;
    static constexpr size_t kMaxOpenFonts = 64;

private:
    SdlFontLibrary() = default;
    ~SdlFontLibrary();

    std::map<std::string, std::string> resolved_;  // name → file that opened
    std::map<std::pair<std::string, int>, TTF_Font*> open_;
    std::set<std::string> unavailable_;  // names with no file at all, logged once
    std::thread preparing_;              // fontconfig's start, until the first match joins it
    bool prepareStarted_ = false;
};

}  // namespace engine
