// Bitmap-font labels: glyph layout with kerning, word wrap to a line width, alignment, and glyph quads.
#include "engine/scene/label_bmfont.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/cache/texture_cache.h"
#include "engine/render/canvas.h"

namespace engine {
namespace {
constexpr const char* kLogTag = "engine.bmlabel";
constexpr size_t kMaxPages = 64;

void decodeUtf8(const std::string& text, std::vector<uint32_t>& out) {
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

// A glyph placed on its line, before the lines are aligned; y is measured down from the top edge.
struct PendingGlyph {
    LabelBMFont::PlacedGlyph glyph;
    float top;
    size_t line;
};

// Working storage of layout(), kept from call to call so that a text change allocates nothing once
// the buffers have grown to the game's texts. Labels are laid out on the main thread only, one at a
// time.
struct LayoutScratch {
    std::vector<uint32_t> chars, paragraph, line, word, candidate;
    std::vector<uint32_t> lineChars;  // every line's characters, one after another
    std::vector<size_t> lineEnds;     // where each line ends in lineChars
    std::vector<PendingGlyph> pending;
    std::vector<float> widths;
};

LayoutScratch& scratch() {
    static auto* buffers = new LayoutScratch;
    return *buffers;
}
}  // namespace

LabelBMFont::LabelBMFont() { anchorPoint_ = Point(0.5f, 0.5f); }

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fntFile, float lineWidth,
                                 TextHAlignment alignment) {
    auto* label = new LabelBMFont;
    if (!label->initWithString(text, fntFile, lineWidth, alignment)) {
        label->release();
        return nullptr;
    }
    label->autorelease();
    return label;
}

bool LabelBMFont::initWithString(const std::string& text, const std::string& fntFile, float lineWidth,
                                 TextHAlignment alignment) {
    text_ = text;
    lineWidth_ = std::max(0.0f, lineWidth);
    alignment_ = alignment;
    setFntFile(fntFile);
    return config_ != nullptr;
}

void LabelBMFont::setFntFile(const std::string& fntFile) {
    BMFontConfiguration* config = BMFontConfiguration::cachedFromFile(fntFile);
    if (!config) {
        logDebug(kLogTag, "label font \"%s\" could not be loaded", fntFile.c_str());
        return;
    }
    config_ = config;
    pageTextures_.clear();
    for (const auto& [id, path] : config->pages()) {
        if (id < 0 || static_cast<size_t>(id) >= kMaxPages) continue;
        if (pageTextures_.size() <= static_cast<size_t>(id)) pageTextures_.resize(static_cast<size_t>(id) + 1);
        pageTextures_[static_cast<size_t>(id)] = TextureCache::shared().addImage(path);
    }
    layout();
}

void LabelBMFont::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    layout();
}

void LabelBMFont::setStringWidthAndAlignment(const std::string& text, float lineWidth, TextHAlignment alignment) {
    lineWidth = std::max(0.0f, lineWidth);
    if (text == text_ && lineWidth == lineWidth_ && alignment == alignment_) return;
    text_ = text;
    lineWidth_ = lineWidth;
    alignment_ = alignment;
    layout();
}

void LabelBMFont::setWidth(float lineWidth) {
    lineWidth_ = std::max(0.0f, lineWidth);
    layout();
}

void LabelBMFont::setAlignment(TextHAlignment alignment) {
    alignment_ = alignment;
    layout();
}

void LabelBMFont::layout() {
    placed_.clear();
    lineCount_ = 0;
    if (!config_) {
        setContentSize(Size());
        return;
    }
    const BMFontConfiguration& font = *config_;
    LayoutScratch& work = scratch();
    decodeUtf8(text_, work.chars);

    // Pen advance of a run of characters, with kerning.
    auto advanceOf = [&](const std::vector<uint32_t>& run) {
        float pen = 0;
        uint32_t previous = 0;
        for (uint32_t c : run) {
            const BMFontGlyph* g = font.glyph(c);
            if (!g) continue;
            if (previous) pen += font.kerning(previous, c);
            pen += g->xAdvance;
            previous = c;
        }
        return pen;
    };

    // Break into lines: "\n" always, and at spaces when a line width is set.
    work.lineChars.clear();
    work.lineEnds.clear();
    auto pushLine = [&](const std::vector<uint32_t>& chars) {
        work.lineChars.insert(work.lineChars.end(), chars.begin(), chars.end());
        work.lineEnds.push_back(work.lineChars.size());
    };
    std::vector<uint32_t>& paragraph = work.paragraph;
    paragraph.clear();
    auto flushParagraph = [&] {
        if (lineWidth_ <= 0 || advanceOf(paragraph) <= lineWidth_) {
            pushLine(paragraph);
        } else {
            std::vector<uint32_t>& line = work.line;
            std::vector<uint32_t>& word = work.word;
            std::vector<uint32_t>& candidate = work.candidate;
            line.clear();
            word.clear();
            auto placeWord = [&] {
                candidate.assign(line.begin(), line.end());
                if (!candidate.empty()) candidate.push_back(' ');
                candidate.insert(candidate.end(), word.begin(), word.end());
                if (!line.empty() && advanceOf(candidate) > lineWidth_) {
                    pushLine(line);
                    line.assign(word.begin(), word.end());
                } else {
                    line.swap(candidate);
                }
                word.clear();
            };
            for (uint32_t c : paragraph) {
                if (c == ' ') {
                    placeWord();
                } else {
                    word.push_back(c);
                }
            }
            placeWord();
            pushLine(line);
        }
        paragraph.clear();
    };
    for (uint32_t c : work.chars) {
        if (c == '\n') {
            flushParagraph();
        } else {
            paragraph.push_back(c);
        }
    }
    flushParagraph();

    // Lay out each line from the top; y is measured down from the label's top edge first.
    std::vector<PendingGlyph>& pending = work.pending;
    std::vector<float>& widths = work.widths;
    pending.clear();
    widths.clear();
    bool missing = false;
    const size_t lineTotal = work.lineEnds.size();
    for (size_t li = 0; li < lineTotal; ++li) {
        float pen = 0, right = 0;
        uint32_t previous = 0;
        float lineTop = font.lineHeight() * static_cast<float>(li);
        const size_t begin = li == 0 ? 0 : work.lineEnds[li - 1];
        for (size_t k = begin; k < work.lineEnds[li]; ++k) {
            const uint32_t c = work.lineChars[k];
            const BMFontGlyph* g = font.glyph(c);
            if (!g) {
                missing = true;
                continue;
            }
            if (previous) pen += font.kerning(previous, c);
            previous = c;
            Rect local(pen + g->xOffset, 0, g->rect.size.width, g->rect.size.height);
            if (g->rect.size.width > 0 && g->rect.size.height > 0)
                pending.push_back({{c, local, g->rect, g->page}, lineTop + g->yOffset, li});
            right = std::max(right, pen + g->xOffset + g->rect.size.width);
            pen += g->xAdvance;
        }
        // A last glyph whose ink passes its advance widens the line, so aligning by width aligns the ink.
        widths.push_back(std::max(pen, right));
    }
    if (missing) logDebug(kLogTag, "the font %s lacks characters of \"%s\"; they are skipped", font.path().c_str(), text_.c_str());

    float widest = 0;
    for (float w : widths) widest = std::max(widest, w);
    float contentWidth = lineWidth_ > 0 ? lineWidth_ : widest;
    float contentHeight = font.lineHeight() * static_cast<float>(lineTotal);
    lineCount_ = lineTotal;
    float alignFactor = alignment_ == TextHAlignment::Left ? 0.0f : alignment_ == TextHAlignment::Center ? 0.5f : 1.0f;
    placed_.reserve(pending.size());
    for (PendingGlyph& p : pending) {
        float shift = (contentWidth - widths[p.line]) * alignFactor;
        p.glyph.localRect.origin.x += shift;
        p.glyph.localRect.origin.y = contentHeight - p.top - p.glyph.localRect.size.height;
        placed_.push_back(p.glyph);
    }
    setContentSize(Size(contentWidth, contentHeight));
}

void LabelBMFont::draw(Canvas& canvas, const DrawState& state) {
    for (const PlacedGlyph& g : placed_) {
        Texture* texture = g.page >= 0 && static_cast<size_t>(g.page) < pageTextures_.size()
                               ? pageTextures_[static_cast<size_t>(g.page)].get()
                               : nullptr;
        if (!texture) continue;
        Quad q;
        q.node = this;
        q.texture = texture;
        q.transform = state.transform;
        q.localRect = g.localRect;
        q.sourceRect = g.sourceRect;
        q.color = Color4B{color_.r, color_.g, color_.b, state.opacity};
        const Rect& l = g.localRect;
        q.corners[0] = state.transform.apply(Point(l.getMinX(), l.getMinY()));
        q.corners[1] = state.transform.apply(Point(l.getMaxX(), l.getMinY()));
        q.corners[2] = state.transform.apply(Point(l.getMaxX(), l.getMaxY()));
        q.corners[3] = state.transform.apply(Point(l.getMinX(), l.getMaxY()));
        const Rect& s = g.sourceRect;
        q.texCoords[0] = Point(s.getMinX(), s.getMaxY());
        q.texCoords[1] = Point(s.getMaxX(), s.getMaxY());
        q.texCoords[2] = Point(s.getMaxX(), s.getMinY());
        q.texCoords[3] = Point(s.getMinX(), s.getMinY());
        canvas.drawQuad(q);
    }
}

}  // namespace engine
