// Font metrics for TrueType labels: a provider the SDL backend fills with real measurements, and an approximation until then.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    // The advance width of one line of UTF-8 text, in points.
    virtual float lineWidth(const std::string& fontName, float fontSize, std::string_view text) = 0;
    // The distance between baselines of consecutive lines, in points.
    virtual float lineHeight(const std::string& fontName, float fontSize) = 0;
};

// Without real fonts: every code point advances 0.55 × size (close to the average of common sans
// fonts for mixed text) and lines are 1.2 × size apart.
class ApproximateFontMetrics : public FontMetrics {
public:
    float lineWidth(const std::string& fontName, float fontSize, std::string_view text) override;
    float lineHeight(const std::string& fontName, float fontSize) override;
};

// The provider labels measure with (not owned). Null restores the approximation.
void setFontMetrics(FontMetrics* metrics);
FontMetrics& fontMetrics();

// The number of code points in UTF-8 text (malformed bytes count one each).
size_t utf8Length(std::string_view text);

}  // namespace engine
