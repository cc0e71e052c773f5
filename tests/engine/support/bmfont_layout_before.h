// The bitmap-font layout as it was before its wrap ran in linear time: the oracle of its look for the layout tests and the differential fuzz target.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/scene/bmfont_configuration.h"
#include "engine/scene/bmfont_layout.h"

namespace engine::testing {

// UTF-8 as the label has always read it: a broken sequence is one U+FFFD per lead byte, a stray
// continuation byte reads as itself.
inline std::vector<uint32_t> decodedAsBefore(std::string_view text) {
    std::vector<uint32_t> out;
    size_t i = 0;
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        uint32_t cp = c;
        size_t length = 1;
        // The lead byte sets the length and gives the top bits. For C3 A9 that is 0x03, then (0x03
        // << 6) | 0x29 = 0xE9. Bytes 80 to BF and F8 to FF match no branch and keep their own
        // value.
        if (c >= 0xC0 && c < 0xE0) {
            length = 2;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c < 0xF0) {
            length = 3;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c < 0xF8) {
            length = 4;
            cp = c & 0x07;
        }
        // The length is checked before any following byte is read, so a sequence cut off by the
        // end of the text is never read past it.
        bool valid = length > 1 && i + length <= text.size();
        for (size_t k = 1; valid && k < length; ++k) {
            unsigned char cc = static_cast<unsigned char>(text[i + k]);
            if ((cc & 0xC0) != 0x80) valid = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (length > 1 && !valid) {
            cp = 0xFFFD;
            // Only the lead byte is consumed, so what follows is decoded afresh: E2 82 41 gives
            // U+FFFD, 0x82 and 'A'.
            length = 1;
        }
        out.push_back(cp);
        i += length;
    }
    return out;
}

// The layout as it was before it ran in linear time, kept as the oracle of the look: every word
// tried by measuring its whole candidate line again.
inline BMFontLayout layoutAsBefore(const BMFontConfiguration& font, std::string_view text, float lineWidth,
                                   TextHAlignment alignment) {
    const std::vector<uint32_t> chars = decodedAsBefore(text);
    auto advanceOf = [&](const std::vector<uint32_t>& run) {
        float pen = 0;
        uint32_t previous = 0;
        for (uint32_t c : run) {
            const BMFontGlyph* g = font.glyph(c);
            // A character without a glyph adds no width and does not become the previous one, so
            // its neighbours are kerned with each other. The placing loop below must skip in the
            // same way, or wrapping and drawing would disagree.
            if (!g) continue;
            if (previous) pen += font.kerning(previous, c);
            pen += g->xAdvance;
            previous = c;
        }
        return pen;
    };
    std::vector<std::vector<uint32_t>> lines;
    std::vector<uint32_t> paragraph;
    auto flushParagraph = [&] {
        // A width of zero or less turns wrapping off. A paragraph that fits is kept as it is, with
        // its leading spaces.
        if (lineWidth <= 0 || advanceOf(paragraph) <= lineWidth) {
            lines.push_back(paragraph);
        } else {
            std::vector<uint32_t> line, word;
            auto placeWord = [&] {
                std::vector<uint32_t> candidate = line;
                // No separator goes before the first word, so leading spaces vanish from a wrapped
                // paragraph, while a double space between words on one line survives as an empty
                // word.
                if (!candidate.empty()) candidate.push_back(' ');
                candidate.insert(candidate.end(), word.begin(), word.end());
                // An empty line takes any word, so a word wider than the line stands alone and
                // overflows instead of being split. With 10 per character and a width of 100,
                // words of 6 and 5 characters need 120 and are parted.
                if (!line.empty() && advanceOf(candidate) > lineWidth) {
                    lines.push_back(line);
                    line = word;
                } else {
                    line = candidate;
                }
                word.clear();
            };
            for (uint32_t c : paragraph) {
                if (c == ' ') placeWord();
                else word.push_back(c);
            }
            // The last word has no space after it to place it.
            placeWord();
            lines.push_back(line);
        }
        paragraph.clear();
    };
    for (uint32_t c : chars) {
        if (c == '\n') flushParagraph();
        else paragraph.push_back(c);
    }
    // Text after the last newline, even none, is still a line: empty text gives one line and "a\n"
    // gives two.
    flushParagraph();

    // Glyphs wait here because their final place needs the widest line and the number of lines,
    // known only after all lines are walked.
    struct Pending {
        BMFontPlacedGlyph glyph;
        float top;
        size_t line;
    };
    std::vector<Pending> pending;
    std::vector<float> widths;
    BMFontLayout result;
    for (size_t li = 0; li < lines.size(); ++li) {
        float pen = 0, right = 0;
        uint32_t previous = 0;
        const float lineTop = font.lineHeight() * static_cast<float>(li);
        for (uint32_t c : lines[li]) {
            const BMFontGlyph* g = font.glyph(c);
            if (!g) {
                result.missingGlyphs = true;
                continue;
            }
            if (previous) pen += font.kerning(previous, c);
            previous = c;
            Rect local(pen + g->xOffset, 0, g->rect.size.width, g->rect.size.height);
            // Glyphs with an empty picture are not placed, but still move the pen.
            if (g->rect.size.width > 0 && g->rect.size.height > 0)
                pending.push_back({{c, local, g->rect, g->page}, lineTop + g->yOffset, li});
            right = std::max(right, pen + g->xOffset + g->rect.size.width);
            pen += g->xAdvance;
        }
        widths.push_back(std::max(pen, right));
    }
    float widest = 0;
    for (float w : widths) widest = std::max(widest, w);
    const float contentWidth = lineWidth > 0 ? lineWidth : widest;
    const float contentHeight = font.lineHeight() * static_cast<float>(lines.size());
    const float factor = alignment == TextHAlignment::Left ? 0.0f : alignment == TextHAlignment::Center ? 0.5f : 1.0f;
    for (Pending& p : pending) {
        p.glyph.localRect.origin.x += (contentWidth - widths[p.line]) * factor;
        // Turns a distance from the top into a bottom edge with y up. For two lines of 20, a glyph
        // 12 high at top 23 sits at 40 - 23 - 12 = 5.
        p.glyph.localRect.origin.y = contentHeight - p.top - p.glyph.localRect.size.height;
        result.glyphs.push_back(p.glyph);
    }
    result.lineCount = lines.size();
    result.contentSize = Size(contentWidth, contentHeight);
    return result;
}

}  // namespace engine::testing
