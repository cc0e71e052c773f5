// Fuzz target: any bytes as a box width, an alignment and a text, laid out in a fixed font; the result must equal the layout of before, glyph for glyph.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/base/ref_ptr.h"
#include "engine/scene/bmfont_configuration.h"
#include "engine/scene/bmfont_layout.h"
#include "fuzz/support/QuietLog.h"
#include "tests/engine/support/bmfont_layout_before.h"

namespace {

// Printable ASCII with advances of 1 to 13, every fifth glyph without ink, some glyphs left of
// their pen or with ink past their advance, kerning around the space and between letters; no
// glyph for bytes outside it (those are skipped as missing).
const engine::BMFontConfiguration& font() {
    static engine::BMFontConfiguration* parsed = [] {
        std::string text = "common lineHeight=17 base=13 scaleW=256 scaleH=256 pages=1\npage id=0 file=\"f.png\"\n";
        for (int c = 32; c < 127; ++c) {
            const int inked = c % 5 != 0 && c != ' ';
            text += "char id=" + std::to_string(c) + " x=" + std::to_string(c) + " y=0 width=" +
                    std::to_string(inked * (c % 11 + 1)) + " height=" + std::to_string(inked * 12) +
                    " xoffset=" + std::to_string(c % 3 - 1) + " yoffset=2 xadvance=" + std::to_string(c % 13 + 1) + "\n";
        }
        text += "char id=65533 x=0 y=0 width=7 height=12 xoffset=0 yoffset=2 xadvance=8\n";
        for (int c = 'a'; c <= 'z'; c += 3) {
            text += "kerning first=32 second=" + std::to_string(c) + " amount=-" + std::to_string(c % 4) + "\n";
            text += "kerning first=" + std::to_string(c) + " second=32 amount=" + std::to_string(c % 3) + "\n";
            text += "kerning first=" + std::to_string(c) + " second=" + std::to_string(c + 1) + " amount=-2\n";
        }
        return engine::BMFontConfiguration::parse(text, "/fonts/fuzz.fnt");
    }();
    return *parsed;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzzsupport::startQuietLog(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    // Widths of 0 (no wrap) to 1023 points, in quarter points so fractions meet whole advances.
    const float width = static_cast<float>((data[0] | (data[1] & 0x0F) << 8)) / 4.0f;
    const auto alignment = static_cast<engine::TextHAlignment>((data[1] >> 4) % 3);
    const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);

    static engine::BMFontLayout layout;  // reused, as a label reuses its own
    engine::layoutBMFontText(font(), text, width, alignment, layout);
    const engine::BMFontLayout before = engine::testing::layoutAsBefore(font(), text, width, alignment);

    if (layout.lineCount != before.lineCount || layout.missingGlyphs != before.missingGlyphs) std::abort();
    if (layout.contentSize.width != before.contentSize.width || layout.contentSize.height != before.contentSize.height)
        std::abort();
    if (layout.glyphs.size() != before.glyphs.size() || layout.glyphs.size() > text.size()) std::abort();
    for (size_t i = 0; i < layout.glyphs.size(); ++i) {
        const engine::BMFontPlacedGlyph& now = layout.glyphs[i];
        const engine::BMFontPlacedGlyph& then = before.glyphs[i];
        if (now.id != then.id || now.page != then.page) std::abort();
        if (now.localRect.origin.x != then.localRect.origin.x || now.localRect.origin.y != then.localRect.origin.y ||
            now.localRect.size.width != then.localRect.size.width || now.localRect.size.height != then.localRect.size.height)
            std::abort();
        if (!std::isfinite(now.localRect.origin.x) || !std::isfinite(now.localRect.origin.y)) std::abort();
    }
    return 0;
}
