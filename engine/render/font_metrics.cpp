// The font-metrics provider labels measure with, and the approximation used until a real one is installed.
#include "engine/render/font_metrics.h"

namespace engine {
namespace {
FontMetrics* gInstalled = nullptr;
}

size_t utf8Length(std::string_view text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        // A sequence cut short or with bad continuation bytes counts its lead byte alone.
        bool valid = i + length <= text.size();
        for (size_t k = 1; valid && k < length; ++k)
            valid = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        i += valid ? length : 1;
        ++count;
    }
    return count;
}

float ApproximateFontMetrics::lineWidth(const std::string&, float fontSize, std::string_view text) {
    return 0.55f * fontSize * static_cast<float>(utf8Length(text));
}

float ApproximateFontMetrics::lineHeight(const std::string&, float fontSize) { return 1.2f * fontSize; }

void setFontMetrics(FontMetrics* metrics) { gInstalled = metrics; }

FontMetrics& fontMetrics() {
    static ApproximateFontMetrics approximation;
    return gInstalled ? *gInstalled : approximation;
}

}  // namespace engine
