// Bitmap-font labels: glyph layout with kerning, word wrap to a line width, alignment, and glyph quads.
#include "engine/scene/label_bmfont.h"

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include "engine/base/log.h"
#include "engine/cache/texture_cache.h"
#include "engine/render/canvas.h"

namespace engine {
namespace {
// Turns a UTF-8 text and a bitmap font into placed glyphs and draws them as textured quads. Text
// enters through storeText, which limits its length and counts changes; setFntFile supplies the
// font and its page textures. A change that needs it runs layout() immediately, which fills
// layout_ and the content size. draw only reads that stored result, so whatever affects glyph
// positions has to go through layout() first.
constexpr const char* kLogTag = "engine.bmlabel";
constexpr size_t kMaxPages = 64;

// The longest prefix of `text` within `limit` bytes that does not cut a UTF-8 character.
std::string_view boundedText(std::string_view text, size_t limit) {
    if (text.size() <= limit) return text;
    // text[end] is the first byte cut off. While it is a continuation byte (10xxxxxx) the cut
    // would split a character, so it moves back. With a limit of 80 and a three-byte character at
    // bytes 79 to 81, the cut ends at 79 and drops that character whole.
    size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

// A text as it appears in a log line: its start only, so one long text cannot flood the log.
std::string logExcerpt(const std::string& text) {
    constexpr size_t kShown = 80;
    if (text.size() <= kShown) return text;
    return std::string(boundedText(text, kShown)) + "... (" + std::to_string(text.size()) + " bytes)";
}
// Whether a glyph's rectangle (pixels from the page's top left) lies wholly on its page.
bool liesOnPage(const Rect& glyph, Size page) {
    // The far edges may touch the page's border: on a page 256 wide, a glyph 16 wide fits at x 240
    // but not at 241.
    return glyph.getMinX() >= 0 && glyph.getMinY() >= 0 && glyph.getMaxX() <= page.width && glyph.getMaxY() <= page.height;
}

// One log line per font file for the whole run, however many labels and frames meet its faulty glyphs.
void reportGlyphOutsidePage(const BMFontConfiguration& config, const BMFontPlacedGlyph& glyph, const Texture& page) {
    static std::set<std::string> reported;
    // insert reports false for a path already in the set, so later faulty glyphs of the same font
    // return here.
    if (!reported.insert(config.path()).second) return;
    logDebug(kLogTag, "the font %s has glyphs outside their page %s (%gx%g), the first at %g,%g size %gx%g; they are "
             "left out", config.path().c_str(), page.path().c_str(), static_cast<double>(page.pixelSize().width),
             static_cast<double>(page.pixelSize().height), static_cast<double>(glyph.sourceRect.getMinX()),
             static_cast<double>(glyph.sourceRect.getMinY()), static_cast<double>(glyph.sourceRect.size.width),
             static_cast<double>(glyph.sourceRect.size.height));
}

}  // namespace

LabelBMFont::LabelBMFont() {
    anchorPoint_ = Point(0.5f, 0.5f);
    // Counts the label's creation by itself, because storeText sees no change when the first text
    // is empty.
    ++allTextChanges_;
}

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fntFile, float lineWidth,
                                 TextHAlignment alignment) {
    auto* label = new LabelBMFont;
    if (!label->initWithString(text, fntFile, lineWidth, alignment)) {
        // The label still holds the reference from new, so release frees it here; on success
        // autorelease takes that reference over.
        label->release();
        return nullptr;
    }
    label->autorelease();
    return label;
}

bool LabelBMFont::initWithString(const std::string& text, const std::string& fntFile, float lineWidth,
                                 TextHAlignment alignment) {
    // Text, width and alignment are stored before setFntFile, which lays the label out with them.
    // A negative width becomes 0, which means no wrapping.
    storeText(text, "initWithString");
    lineWidth_ = std::max(0.0f, lineWidth);
    alignment_ = alignment;
    setFntFile(fntFile);
    return config_ != nullptr;
}

void LabelBMFont::setFntFile(const std::string& fntFile) {
    BMFontConfiguration* config = BMFontConfiguration::cachedFromFile(fntFile);
    if (!config) {
        logDebug(kLogTag, "label font \"%s\" could not be loaded", fntFile.c_str());
        // A failed load returns before anything is touched, so a label that already had a font
        // keeps its font, textures and layout.
        return;
    }
    config_ = config;
    pageTextures_.clear();
    for (const auto& [id, path] : config->pages()) {
        // Page ids index the vector directly, so the cap stops a font file with a huge id from
        // forcing a huge allocation. Ids 0 to 63 are accepted; glyphs on other pages are not
        // drawn.
        if (id < 0 || static_cast<size_t>(id) >= kMaxPages) continue;
        // Ids may come in any order and with gaps: pages 0 and 2 give three entries, with a null
        // at 1 that draw skips.
        if (pageTextures_.size() <= static_cast<size_t>(id)) pageTextures_.resize(static_cast<size_t>(id) + 1);
        pageTextures_[static_cast<size_t>(id)] = TextureCache::shared().addImage(path);
    }
    layout();
}

void LabelBMFont::storeText(const std::string& text, const char* call) {
    const std::string_view kept = boundedText(text, kMaxTextBytes);
    if (kept.size() < text.size())
        logDebug(kLogTag, "LabelBMFont::%s: a text of %zu bytes is cut to its first %zu (at most %zu): \"%s\"", call,
                 text.size(), kept.size(), kMaxTextBytes, logExcerpt(text).c_str());
    // Compared before text_ is overwritten, and on the cut text, so a difference beyond the limit
    // does not count as a change.
    if (kept != text_) {
        ++textRevision_;
        ++allTextChanges_;
    }
    text_.assign(kept);
}

void LabelBMFont::setString(const std::string& text) {
    // Comparing the cut form matters for overlong texts: setting the same one again neither logs
    // nor lays out again.
    if (boundedText(text, kMaxTextBytes) == text_) return;
    storeText(text, "setString");
    layout();
}

void LabelBMFont::setStringWidthAndAlignment(const std::string& text, float lineWidth, TextHAlignment alignment) {
    // Clamped before the comparison, so -5 on a label whose width is 0 counts as unchanged.
    lineWidth = std::max(0.0f, lineWidth);
    if (boundedText(text, kMaxTextBytes) == text_ && lineWidth == lineWidth_ && alignment == alignment_) return;
    storeText(text, "setStringWidthAndAlignment");
    lineWidth_ = lineWidth;
    alignment_ = alignment;
    layout();
}

void LabelBMFont::setWidth(float lineWidth) {
    // Unlike setStringWidthAndAlignment, this lays out on every call, even for the width already
    // set.
    lineWidth_ = std::max(0.0f, lineWidth);
    layout();
}

void LabelBMFont::setAlignment(TextHAlignment alignment) {
    alignment_ = alignment;
    layout();
}

void LabelBMFont::layout() {
    if (!config_) {
        // Without a font nothing can be measured, so the label becomes empty with zero size, while
        // text_ is kept for the layout that setFntFile runs.
        layout_.glyphs.clear();
        layout_.lineCount = 0;
        setContentSize(Size());
        return;
    }
    // layout_ is passed in again each time so that its glyph storage is reused.
    layoutBMFontText(*config_, text_, lineWidth_, alignment_, layout_);
    if (layout_.missingGlyphs)
        logDebug(kLogTag, "the font %s lacks characters of \"%s\"; they are skipped", config_->path().c_str(),
                 logExcerpt(text_).c_str());
    setContentSize(layout_.contentSize);
}

void LabelBMFont::draw(Canvas& canvas, const DrawState& state) {
    for (const PlacedGlyph& g : layout_.glyphs) {
        // The page number comes from the font data, so it is checked against the table before use.
        // A glyph with no texture is skipped and the rest of the text still draws.
        Texture* texture = g.page >= 0 && static_cast<size_t>(g.page) < pageTextures_.size()
                               ? pageTextures_[static_cast<size_t>(g.page)].get()
                               : nullptr;
        if (!texture) continue;
        // A glyph whose rectangle leaves its page would be drawn from whatever lies beyond: it is left out.
        if (!liesOnPage(g.sourceRect, texture->pixelSize())) {
            reportGlyphOutsidePage(*config_, g, *texture);
            continue;
        }
        Quad q;
        q.node = this;
        q.texture = texture;
        q.transform = state.transform;
        q.localRect = g.localRect;
        q.sourceRect = g.sourceRect;
        // The colour is the label's own, but the opacity comes from the draw state.
        q.color = Color4B{color_.r, color_.g, color_.b, state.opacity};
        const Rect& l = g.localRect;
        q.corners[0] = state.transform.apply(Point(l.getMinX(), l.getMinY()));
        q.corners[1] = state.transform.apply(Point(l.getMaxX(), l.getMinY()));
        q.corners[2] = state.transform.apply(Point(l.getMaxX(), l.getMaxY()));
        q.corners[3] = state.transform.apply(Point(l.getMinX(), l.getMaxY()));
        const Rect& s = g.sourceRect;
        // Source rectangles count y down from the page's top, so the corner with the smallest
        // local y takes the largest source y. For a glyph at source y 10 and 20 high, corners 0
        // and 1 get 30, and corners 2 and 3 get 10. The values stay in pixels here.
        q.texCoords[0] = Point(s.getMinX(), s.getMaxY());
        q.texCoords[1] = Point(s.getMaxX(), s.getMaxY());
        q.texCoords[2] = Point(s.getMaxX(), s.getMinY());
        q.texCoords[3] = Point(s.getMinX(), s.getMinY());
        canvas.drawQuad(q);
    }
}

}  // namespace engine
