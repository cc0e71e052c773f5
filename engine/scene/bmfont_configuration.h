// The BMFont text format (.fnt): glyphs, kerning pairs, line height, base and pages, parsed in full.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace engine {

struct BMFontGlyph {
    uint32_t id = 0;        // Unicode code point
    Rect rect;              // in the page image, pixels from the top left
    float xOffset = 0;      // from the pen to the glyph's left edge
    float yOffset = 0;      // from the line top down to the glyph's top edge
    float xAdvance = 0;     // how far the pen moves
    int page = 0;
};

class BMFontConfiguration : public Ref {
public:
    // Reads and parses a .fnt file (resolved through FileUtils), cached by resolved path. Null,
    // with a log line naming the file, when it is missing or has no "common" line or no glyph.
    static BMFontConfiguration* cachedFromFile(const std::string& fntName);
    // The cached configuration of that name as it resolves now, or null when it was not loaded;
    // never reads a file or logs.
    static BMFontConfiguration* findCached(const std::string& fntName);
    // Parses .fnt text; page file names are made relative to `fntPath`'s folder. Unknown tags and
    // keys are ignored; bad lines are logged and skipped. Not autoreleased (caller owns).
    static BMFontConfiguration* parse(const std::string& text, const std::string& fntPath);
    static void purgeCache();

    const std::string& face() const { return face_; }
    float fontSize() const { return fontSize_; }
    float lineHeight() const { return lineHeight_; }
    float base() const { return base_; }
    Size scale() const { return scale_; }  // scaleW, scaleH
    // Resolved page image paths by page id.
    const std::map<int, std::string>& pages() const { return pages_; }
    const BMFontGlyph* glyph(uint32_t id) const;
    size_t glyphCount() const { return glyphs_.size(); }
    float kerning(uint32_t first, uint32_t second) const;
    size_t kerningCount() const { return kernings_.size(); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::string face_;
    float fontSize_ = 0, lineHeight_ = 0, base_ = 0;
    Size scale_;
    std::map<int, std::string> pages_;
    std::unordered_map<uint32_t, BMFontGlyph> glyphs_;
    std::map<std::pair<uint32_t, uint32_t>, float> kernings_;
};

}  // namespace engine
