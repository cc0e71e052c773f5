// TrueType labels: line breaking with the font metrics, content size, and one text run per draw.
#include "engine/scene/label_ttf.h"

#include <algorithm>

#include "engine/render/font_metrics.h"
#include "engine/scene/node_services.h"

namespace engine {

// Breaks a string into lines that fit a box, sizes the node to them and hands the result to the
// canvas as one text run. Changes of text, font or box go through relayout(), which measures,
// breaks and sets the content size; alignment and colour only move the revision. draw() compares
// that revision with the one it last copied, so strings enter the run only after a change, while
// transform, box and colour are refreshed on each draw.
LabelTTF::LabelTTF() { anchorPoint_ = Point(0.5f, 0.5f); }

LabelTTF::~LabelTTF() {
    // The canvas got this pointer as the run's owner, so it must drop what it holds under it
    // before the address can belong to another label. There may be no canvas at this point.
    if (Canvas* canvas = NodeServices::current().getCanvas()) canvas->forgetText(this);
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize) {
    return create(text, fontName, fontSize, Size(), TextHAlignment::Center, TextVAlignment::Top);
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize, const Size& dimensions,
                           TextHAlignment hAlignment, TextVAlignment vAlignment) {
    auto* label = new LabelTTF;
    if (!label->initWithString(text, fontName, fontSize, dimensions, hAlignment, vAlignment)) {
        label->release();
        return nullptr;
    }
    label->autorelease();
    return label;
}

bool LabelTTF::initWithString(const std::string& text, const std::string& fontName, float fontSize,
                              const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    text_ = text;
    fontName_ = fontName;
    fontSize_ = fontSize > 0 ? fontSize : 12;
    // A side of zero means the text decides it; negative sides are taken as zero.
    dimensions_ = Size(std::max(0.0f, dimensions.width), std::max(0.0f, dimensions.height));
    hAlignment_ = hAlignment;
    vAlignment_ = vAlignment;
    relayout();
    return true;
}

void LabelTTF::setString(const std::string& text) {
    // Equal text leaves the revision alone, so setting the same string each frame costs one
    // comparison and no measuring.
    if (text == text_) return;
    text_ = text;
    relayout();
}

void LabelTTF::setFontName(const std::string& fontName) {
    fontName_ = fontName;
    relayout();
}

void LabelTTF::setFontSize(float size) {
    // A size of zero or less keeps the previous one, unlike initWithString, which falls back to
    // 12.
    if (size > 0) fontSize_ = size;
    relayout();
}

void LabelTTF::setDimensions(const Size& dimensions) {
    dimensions_ = Size(std::max(0.0f, dimensions.width), std::max(0.0f, dimensions.height));
    relayout();
}

void LabelTTF::setHorizontalAlignment(TextHAlignment alignment) {
    // Alignment moves neither line breaks nor content size, so a new revision is enough and
    // nothing is measured again.
    hAlignment_ = alignment;
    ++revision_;
}

void LabelTTF::setVerticalAlignment(TextVAlignment alignment) {
    vAlignment_ = alignment;
    ++revision_;
}

void LabelTTF::setColor(const Color3B& color) {
    Node::setColor(color);
    ++revision_;
}

void LabelTTF::relayout() {
    FontMetrics& metrics = fontMetrics();
    lines_.clear();
    lineHeight_ = metrics.lineHeight(fontName_, fontSize_);
    float wrapWidth = dimensions_.width;
    size_t start = 0;
    // The test is <= so that the end of the text still yields a paragraph: "a\n" gives "a" and an
    // empty line, and an empty string gives one empty line. The last pass sets start to size + 1,
    // which ends the loop.
    while (start <= text_.size()) {
        size_t end = text_.find('\n', start);
        if (end == std::string::npos) end = text_.size();
        std::string paragraph = text_.substr(start, end - start);
        if (wrapWidth <= 0 || metrics.lineWidth(fontName_, fontSize_, paragraph) <= wrapWidth) {
            lines_.push_back(paragraph);
        } else {
            // Greedy word wrap: a word that does not fit starts a new line; a word wider than the
            // box stands alone on its line.
            std::string line;
            size_t i = 0;
            while (i < paragraph.size()) {
                size_t space = paragraph.find(' ', i);
                if (space == std::string::npos) space = paragraph.size();
                std::string word = paragraph.substr(i, space - i);
                std::string candidate = line.empty() ? word : line + " " + word;
                // With 10 points a character and a width of 50, "ab cd efg" first grows to "ab cd"
                // (50, fits); adding "efg" makes 90, so "ab cd" is stored and "efg" starts the
                // next line.
                if (!line.empty() && metrics.lineWidth(fontName_, fontSize_, candidate) > wrapWidth) {
                    lines_.push_back(line);
                    line = word;
                } else {
                    line = candidate;
                }
                i = space + 1;
            }
            lines_.push_back(line);
        }
        start = end + 1;
    }
    float widest = 0;
    for (const auto& line : lines_) widest = std::max(widest, metrics.lineWidth(fontName_, fontSize_, line));
    float height = lineHeight_ * static_cast<float>(lines_.size());
    Size size(widest, height);
    // The two sides are independent: dimensions of (200, 0) with three lines of height 20 give a
    // content size of 200 by 60.
    if (dimensions_.width > 0) size.width = dimensions_.width;
    if (dimensions_.height > 0) size.height = dimensions_.height;
    setContentSize(size);
    ++revision_;
}

void LabelTTF::draw(Canvas& canvas, const DrawState& state) {
    if (text_.empty()) return;
    // runRevision_ starts at the largest value, so the first draw copies too.
    if (runRevision_ != revision_) {
        run_.revision = revision_;
        run_.fontName = fontName_;
        run_.fontSize = fontSize_;
        run_.lines = lines_;
        run_.lineHeight = lineHeight_;
        run_.hAlignment = hAlignment_;
        run_.vAlignment = vAlignment_;
        runRevision_ = revision_;
    }
    run_.owner = this;
    run_.boxSize = contentSize_;
    run_.transform = state.transform;
    run_.corners[0] = state.transform.apply(Point(0, 0));
    run_.corners[1] = state.transform.apply(Point(contentSize_.width, 0));
    run_.corners[2] = state.transform.apply(Point(contentSize_.width, contentSize_.height));
    run_.corners[3] = state.transform.apply(Point(0, contentSize_.height));
    run_.color = Color4B{color_.r, color_.g, color_.b, state.opacity};
    run_.node = this;
    canvas.drawText(run_);
}

}  // namespace engine
