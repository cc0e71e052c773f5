// A bitmap-font label: text drawn from a BMFont's glyphs, with kerning, line breaks, an optional line width and horizontal alignment.
#pragma once

#include <string>
#include <vector>

#include "engine/base/ref_ptr.h"
#include "engine/cache/texture.h"
#include "engine/render/canvas.h"
#include "engine/scene/bmfont_configuration.h"
#include "engine/scene/bmfont_layout.h"
#include "engine/scene/node.h"

namespace engine {

// Each line is as wide as its pen advance (plus kerning) or, where a glyph's ink reaches past
// that (the game font's digits overhang their advance by 2 px), as wide as its ink: a right-
// aligned amount then ends its ink on the box's edge instead of 2 px past it, and a node placing
// the label by its content size places all of what is drawn. The content size is the widest
// line by lineHeight × lines. With a line width, words that would pass it start a new line and the
// content width is the line width; lines are aligned inside it. Characters the font lacks are
// skipped (logged once per label text). A text longer than kMaxTextBytes is cut there, at a
// character's start, with a log line: no screen shows that much, and a label of it would cost a
// quad per glyph every frame. Anchor point (0.5, 0.5).
class LabelBMFont : public Node {
public:
    static constexpr size_t kMaxTextBytes = 64 * 1024;

    static LabelBMFont* create(const std::string& text, const std::string& fntFile, float lineWidth = 0,
                               TextHAlignment alignment = TextHAlignment::Left);  // null without a font
    bool initWithString(const std::string& text, const std::string& fntFile, float lineWidth,
                        TextHAlignment alignment);

    void setString(const std::string& text);
    // The text, the line width and the alignment at once, laid out once; nothing is laid out
    // again when all three are as they were (a text node reusing its label for a new text).
    void setStringWidthAndAlignment(const std::string& text, float lineWidth, TextHAlignment alignment);
    const std::string& getString() const { return text_; }
    // Counts the changes of the text: a reader that polls a label learns it is unchanged without
    // comparing the text.
    uint64_t getTextRevision() const { return textRevision_; }
    // Counts every change of any label's text and every new label: a reader that polls many labels
    // learns at once that none of them changed.
    static uint64_t textChangesOfAllLabels() { return allTextChanges_; }
    void setWidth(float lineWidth);
    float getWidth() const { return lineWidth_; }
    void setAlignment(TextHAlignment alignment);
    TextHAlignment getAlignment() const { return alignment_; }
    void setFntFile(const std::string& fntFile);
    BMFontConfiguration* getConfiguration() const { return config_.get(); }

    using PlacedGlyph = BMFontPlacedGlyph;
    const std::vector<PlacedGlyph>& getPlacedGlyphs() const { return layout_.glyphs; }
    size_t getLineCount() const { return layout_.lineCount; }

    void draw(Canvas& canvas, const DrawState& state) override;

protected:
    LabelBMFont();
    void layout();
    // Stores the text, cut to kMaxTextBytes with a log line naming `call` when it is longer.
    void storeText(const std::string& text, const char* call);
    std::string text_;
    uint64_t textRevision_ = 0;
    static inline uint64_t allTextChanges_ = 0;
    float lineWidth_ = 0;
    TextHAlignment alignment_ = TextHAlignment::Left;
    RefPtr<BMFontConfiguration> config_;
    std::vector<RefPtr<Texture>> pageTextures_;  // by page id; null where a page image is missing
    BMFontLayout layout_;
};

}  // namespace engine
