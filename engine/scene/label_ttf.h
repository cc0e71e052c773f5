// A TrueType label: text in a font and size, laid out in a box (dimensions) or on its own, with horizontal and vertical alignment.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/canvas.h"
#include "engine/scene/node.h"

namespace engine {

// Lines break at "\n" and, when the dimensions have a width, at spaces before words that would
// pass it (a word longer than the width stands on a line of its own). The content size is the
// dimensions when set (a zero height grows with the lines), otherwise the widest line by the line
// count. The text is drawn as one TextRun that the backend renders once per change.
class LabelTTF : public Node {
public:
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize);
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment,
                            TextVAlignment vAlignment = TextVAlignment::Top);
    ~LabelTTF() override;

    bool initWithString(const std::string& text, const std::string& fontName, float fontSize,
                        const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFontName(const std::string& fontName);
    const std::string& getFontName() const { return fontName_; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    void setDimensions(const Size& dimensions);
    const Size& getDimensions() const { return dimensions_; }
    void setHorizontalAlignment(TextHAlignment alignment);
    TextHAlignment getHorizontalAlignment() const { return hAlignment_; }
    void setVerticalAlignment(TextVAlignment alignment);
    TextVAlignment getVerticalAlignment() const { return vAlignment_; }

    // The laid-out lines and the distance between them.
    const std::vector<std::string>& getLines() const { return lines_; }
    float getLineHeight() const { return lineHeight_; }
    // Grows with every change of text or style (the backend's cache key).
    uint64_t getRevision() const { return revision_; }

    // Lays out again (after the font metrics provider changed).
    void relayout();

    void setColor(const Color3B& color) override;
    void draw(Canvas& canvas, const DrawState& state) override;

protected:
    LabelTTF();
    std::string text_;
    std::string fontName_;
    float fontSize_ = 12;
    Size dimensions_;
    TextHAlignment hAlignment_ = TextHAlignment::Center;
    TextVAlignment vAlignment_ = TextVAlignment::Top;
    std::vector<std::string> lines_;
    float lineHeight_ = 0;
    uint64_t revision_ = 0;

private:
    // The run handed to the canvas; its text and style are copied only when the revision moves,
    // so a frame that changes nothing copies no strings.
    TextRun run_;
    uint64_t runRevision_ = UINT64_MAX;
};

}  // namespace engine
