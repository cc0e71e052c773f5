// Fuzz target: any bytes as a BMFont description, parsed and then asked for glyphs, kerning and pages as a label would.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/base/ref_ptr.h"
#include "engine/scene/bmfont_configuration.h"
#include "fuzz/support/QuietLog.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzzsupport::startQuietLog(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    engine::RefPtr<engine::BMFontConfiguration> font =
        engine::adoptRef(engine::BMFontConfiguration::parse(text, "/fonts/fuzz.fnt"));
    if (!font) std::abort();
    // Every number the parser hands on is finite and bounded, so layout maths cannot blow up.
    auto sane = [](float v) { return std::isfinite(v) && std::fabs(v) <= float(1 << 24); };
    if (!sane(font->lineHeight()) || !sane(font->base()) || !sane(font->fontSize())) std::abort();
    for (uint32_t id : {32u, 48u, 65u, 97u, 0u, 0xFFFFu}) {
        if (const engine::BMFontGlyph* g = font->glyph(id)) {
            if (g->id != id || g->rect.size.width < 0 || g->rect.size.height < 0) std::abort();
            if (!sane(g->xAdvance) || !sane(g->xOffset) || !sane(g->yOffset)) std::abort();
        }
        if (!sane(font->kerning(id, 65))) std::abort();
    }
    for (const auto& [id, path] : font->pages())
        if (path.empty()) std::abort();
    return 0;
}
