// Opens the help page's fonts: fontconfig picks the face for family, weight and slant; SDL_ttf opens it once per size.
#include "platform/desktop/HelpPageFonts.h"

#include <algorithm>
#include <vector>

#include "engine/base/log.h"
#include "engine/render/sdl_font_library.h"

namespace desktop_host {
namespace {

// Turns a style sheet's font request into an open SDL_ttf font and keeps it for reuse. open()
// reduces the request to a key of family, size, boldness and slant, and looks it up in open_. On a
// miss it tries the file fontconfig matches, then the fallback files, and stores the outcome. The
// fonts belong to this object, whose destructor closes them, so callers must not.
constexpr const char* kLogTag = "desktop.HelpPage";
constexpr int kMaxPixelSize = 256;

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n\"'");
    if (first == std::string::npos) return {};
    const size_t last = text.find_last_not_of(" \t\r\n\"'");
    return text.substr(first, last - first + 1);
}

}  // namespace

// Without a comma, find gives npos and substr keeps the whole text. A list such as "'Open Sans',
// serif" yields Open Sans, as trimmed() also strips quotes.
std::string firstFontFamily(const std::string& families) {
    return trimmed(families.substr(0, families.find(',')));
}

HelpPageFonts::~HelpPageFonts() {
    for (auto& entry : open_) {
        if (entry.second != nullptr) TTF_CloseFont(entry.second);
    }
}

std::string HelpPageFonts::fileFor(const std::string& family, int weight, bool italic) {
    return engine::SdlFontLibrary::fontconfigMatch(family, weight >= 600, italic);
}

TTF_Font* HelpPageFonts::open(const std::string& families, int pixelSize, int weight, bool italic) {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        engine::logDebug(kLogTag, "SDL_ttf cannot start: %s", TTF_GetError());
        return nullptr;
    }
    const std::string family = firstFontFamily(families);
    // Clamping before the key is built makes sizes 300 and 256 share one entry.
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    // Weights fold into two classes split at 600, the same limit fileFor uses, so 600 and 900
    // share a font.
    const auto key = std::make_tuple(family, pixelSize, weight >= 600 ? 700 : 400, italic);
    if (auto it = open_.find(key); it != open_.end()) return it->second;

    std::vector<std::string> files;
    if (const std::string matched = fileFor(family, weight, italic); !matched.empty()) files.push_back(matched);
    for (const std::string& fallback : engine::SdlFontLibrary::fallbackFiles()) files.push_back(fallback);
    TTF_Font* font = nullptr;
    for (const std::string& file : files) {
        font = TTF_OpenFont(file.c_str(), pixelSize);
        if (font != nullptr) break;
    }
    if (font == nullptr) {
        engine::logDebug(kLogTag, "No font for \"%s\" at %d px: %s", families.c_str(), pixelSize, TTF_GetError());
    } else if (weight >= 600 && !(TTF_GetFontStyle(font) & TTF_STYLE_BOLD) && TTF_FontFaceStyleName(font) != nullptr &&
               std::string(TTF_FontFaceStyleName(font)).find("Bold") == std::string::npos) {
        // The face fontconfig found has no bold cut: let SDL_ttf embolden it.
        TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    }
    // A failure is stored as null too, so the same request is not searched for or logged again.
    open_[key] = font;
    return font;
}

}  // namespace desktop_host
