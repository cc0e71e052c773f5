// Bitmap-font text layout in three phases: break into lines, place glyphs, align lines.
#include "engine/scene/bmfont_layout.h"

#include <algorithm>

namespace engine {
namespace {

// Working storage of a layout beyond this many elements is given back afterwards: the game's
// texts stay well below it, so changing them allocates nothing, and one very long text does not
// pin its memory for the rest of the run.
constexpr size_t kKeptScratchElements = 4096;

// A line as a range of the decoded text. Every line the wrap makes is a contiguous run of its
// paragraph: words joined by the single spaces that separated them.
struct LineRange {
    size_t begin;
    size_t end;
};

// Working storage, kept from call to call. Layout runs on the main thread only, one at a time.
struct LayoutScratch {
    std::vector<uint32_t> chars;
    std::vector<LineRange> lines;
    std::vector<float> lineWidths;
    std::vector<size_t> lineFirstGlyph;  // index in the output of each line's first glyph
};

LayoutScratch& scratch() {
    static auto* buffers = new LayoutScratch;
    return *buffers;
}

template <typename T>
void giveBackIfLarge(std::vector<T>& buffer) {
    if (buffer.capacity() > kKeptScratchElements) std::vector<T>().swap(buffer);
}

void decodeUtf8(std::string_view text, std::vector<uint32_t>& out) {
    out.clear();
    size_t i = 0;
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        uint32_t cp = c;
        size_t length = 1;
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
        bool valid = length > 1 && i + length <= text.size();
        for (size_t k = 1; valid && k < length; ++k) {
            unsigned char cc = static_cast<unsigned char>(text[i + k]);
            if ((cc & 0xC0) != 0x80) valid = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (length > 1 && !valid) {
            cp = 0xFFFD;  // a broken sequence shows as one unknown character
            length = 1;
        }
        out.push_back(cp);
        i += length;
    }
}

// A pen moving along a line, summing advances and kerning in reading order. Measuring a line by
// extending its pen gives the same sums as measuring it again from its start.
struct Pen {
    float advance = 0;
    uint32_t previous = 0;  // the last character the font has, 0 at the line's start

    void extend(const BMFontConfiguration& font, const uint32_t* from, const uint32_t* to) {
        for (const uint32_t* p = from; p != to; ++p) {
            const BMFontGlyph* glyph = font.glyph(*p);
            if (!glyph) continue;
            if (previous) advance += font.kerning(previous, *p);
            advance += glyph->xAdvance;
            previous = *p;
        }
    }
};

// Word wrap of one paragraph that does not fit: each word joins the line when the line with it
// still fits, else the line is closed and the word starts the next. A line keeps its pen, so
// each word is measured once when it is tried (and once more when it starts a line).
void wrapParagraph(const BMFontConfiguration& font, const uint32_t* chars, size_t begin, size_t end,
                   float lineWidth, std::vector<LineRange>& lines) {
    LineRange line{begin, begin};
    Pen linePen;
    size_t wordBegin = begin;
    auto placeWord = [&](size_t wordEnd) {
        const bool lineEmpty = line.begin == line.end;
        // The word's separator joins with it when the line has something to separate it from.
        const size_t joinFrom = lineEmpty ? wordBegin : line.end;
        Pen candidate = linePen;
        candidate.extend(font, chars + joinFrom, chars + wordEnd);
        if (!lineEmpty && candidate.advance > lineWidth) {
            lines.push_back(line);
            line = {wordBegin, wordEnd};
            linePen = Pen();
            linePen.extend(font, chars + wordBegin, chars + wordEnd);
        } else {
            if (lineEmpty) line.begin = wordBegin;
            line.end = wordEnd;
            linePen = candidate;
        }
    };
    for (size_t i = begin; i < end; ++i) {
        if (chars[i] != ' ') continue;
        placeWord(i);
        wordBegin = i + 1;
    }
    placeWord(end);
    lines.push_back(line);
}

// Phase 1: "\n" always ends a line; with a line width, a paragraph wider than it wraps at spaces.
void breakIntoLines(const BMFontConfiguration& font, const std::vector<uint32_t>& chars, float lineWidth,
                    std::vector<LineRange>& lines) {
    lines.clear();
    size_t paragraphBegin = 0;
    for (size_t i = 0; i <= chars.size(); ++i) {
        if (i < chars.size() && chars[i] != '\n') continue;
        bool fits = lineWidth <= 0;
        if (!fits) {
            Pen whole;
            whole.extend(font, chars.data() + paragraphBegin, chars.data() + i);
            fits = whole.advance <= lineWidth;
        }
        if (fits) {
            lines.push_back({paragraphBegin, i});
        } else {
            wrapParagraph(font, chars.data(), paragraphBegin, i, lineWidth, lines);
        }
        paragraphBegin = i + 1;
    }
}

// Phase 2: every glyph with ink placed on its line from the pen; y holds the glyph's top measured
// down from the label's top edge until the lines are aligned. Returns whether a character was
// missing from the font.
bool placeGlyphs(const BMFontConfiguration& font, const std::vector<uint32_t>& chars,
                 const std::vector<LineRange>& lines, std::vector<BMFontPlacedGlyph>& glyphs,
                 std::vector<float>& lineWidths, std::vector<size_t>& lineFirstGlyph) {
    bool missing = false;
    glyphs.clear();
    lineWidths.clear();
    lineFirstGlyph.clear();
    for (size_t lineIndex = 0; lineIndex < lines.size(); ++lineIndex) {
        lineFirstGlyph.push_back(glyphs.size());
        float pen = 0, inkRight = 0;
        uint32_t previous = 0;
        const float lineTop = font.lineHeight() * static_cast<float>(lineIndex);
        for (size_t k = lines[lineIndex].begin; k < lines[lineIndex].end; ++k) {
            const uint32_t c = chars[k];
            const BMFontGlyph* glyph = font.glyph(c);
            if (!glyph) {
                missing = true;
                continue;
            }
            if (previous) pen += font.kerning(previous, c);
            previous = c;
            if (glyph->rect.size.width > 0 && glyph->rect.size.height > 0) {
                Rect local(pen + glyph->xOffset, lineTop + glyph->yOffset, glyph->rect.size.width,
                           glyph->rect.size.height);
                glyphs.push_back({c, local, glyph->rect, glyph->page});
            }
            inkRight = std::max(inkRight, pen + glyph->xOffset + glyph->rect.size.width);
            pen += glyph->xAdvance;
        }
        // A last glyph whose ink passes its advance widens the line, so aligning by width aligns the ink.
        lineWidths.push_back(std::max(pen, inkRight));
    }
    lineFirstGlyph.push_back(glyphs.size());
    return missing;
}

// Phase 3: each line shifted inside the content width by the alignment, and y turned to the
// engine's (up from the bottom edge).
Size alignLines(const BMFontConfiguration& font, float lineWidth, TextHAlignment alignment,
                const std::vector<float>& lineWidths, const std::vector<size_t>& lineFirstGlyph,
                std::vector<BMFontPlacedGlyph>& glyphs) {
    float widest = 0;
    for (float width : lineWidths) widest = std::max(widest, width);
    const float contentWidth = lineWidth > 0 ? lineWidth : widest;
    const float contentHeight = font.lineHeight() * static_cast<float>(lineWidths.size());
    const float alignFactor = alignment == TextHAlignment::Left ? 0.0f : alignment == TextHAlignment::Center ? 0.5f : 1.0f;
    for (size_t lineIndex = 0; lineIndex < lineWidths.size(); ++lineIndex) {
        const float shift = (contentWidth - lineWidths[lineIndex]) * alignFactor;
        for (size_t g = lineFirstGlyph[lineIndex]; g < lineFirstGlyph[lineIndex + 1]; ++g) {
            Rect& rect = glyphs[g].localRect;
            rect.origin.x += shift;
            rect.origin.y = contentHeight - rect.origin.y - rect.size.height;
        }
    }
    return Size(contentWidth, contentHeight);
}

}  // namespace

void layoutBMFontText(const BMFontConfiguration& font, std::string_view text, float lineWidth,
                      TextHAlignment alignment, BMFontLayout& out) {
    LayoutScratch& work = scratch();
    decodeUtf8(text, work.chars);
    breakIntoLines(font, work.chars, lineWidth, work.lines);
    out.missingGlyphs = placeGlyphs(font, work.chars, work.lines, out.glyphs, work.lineWidths, work.lineFirstGlyph);
    out.contentSize = alignLines(font, lineWidth, alignment, work.lineWidths, work.lineFirstGlyph, out.glyphs);
    out.lineCount = work.lines.size();
    // A label that showed a long text and now shows a short one keeps only what it needs.
    if (out.glyphs.capacity() > kKeptScratchElements && out.glyphs.capacity() > 2 * out.glyphs.size())
        out.glyphs.shrink_to_fit();
    giveBackIfLarge(work.chars);
    giveBackIfLarge(work.lines);
    giveBackIfLarge(work.lineWidths);
    giveBackIfLarge(work.lineFirstGlyph);
}

}  // namespace engine
