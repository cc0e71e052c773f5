// The SDL_ttf font metrics provider: labels measure their lines with the very fonts the SDL canvas draws them with.
#pragma once

#include "engine/render/font_metrics.h"

namespace engine {

// Widths and line heights from SDL_ttf at the label's size. Fractional sizes are measured at the
// nearest whole pixel size and scaled, the way the canvas draws them. A name no font file can be
// found for falls back to the approximation.
class SdlFontMetrics : public FontMetrics {
public:
    static SdlFontMetrics& shared();
    float lineWidth(const std::string& fontName, float fontSize, std::string_view text) override;
    float lineHeight(const std::string& fontName, float fontSize) override;

private:
    ApproximateFontMetrics approximate_;
};

// Makes SdlFontMetrics the provider labels measure with (the SDL canvas does this when built).
// Labels laid out before that call keep their old layout until relayout().
void installSdlFontMetrics();

}  // namespace engine
