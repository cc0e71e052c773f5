// Bitmap-font text layout: a text broken into lines, its glyphs placed with kerning, and the lines aligned in their box.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/render/canvas.h"
#include "engine/scene/bmfont_configuration.h"

namespace engine {

// One glyph as laid out: its rectangle in the label's space and in the page image.
struct BMFontPlacedGlyph {
    uint32_t id;
    Rect localRect;
    Rect sourceRect;
    int page;
};

struct BMFontLayout {
    std::vector<BMFontPlacedGlyph> glyphs;  // glyphs with ink only, line by line
    size_t lineCount = 0;
    Size contentSize;
    bool missingGlyphs = false;  // the font lacks a character of the text (it is skipped)
};

// Lays `text` out in `font`: lines break at "\n" always and, when `lineWidth` is above 0, at the
// spaces where the next word would pass it (a paragraph that fits stays whole; a word longer than
// the width gets a line of its own). Each line is as wide as its pen advance or as its last ink,
// whichever reaches further; lines are aligned inside the line width, or inside the widest line
// without one. Runs in time linear in the text; keeps `out`'s storage, and its own working
// storage up to a few thousand characters (a one-off long text does not keep its memory).
void layoutBMFontText(const BMFontConfiguration& font, std::string_view text, float lineWidth,
                      TextHAlignment alignment, BMFontLayout& out);

}  // namespace engine
