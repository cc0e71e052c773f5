// Tests of bitmap-font layout: the same lines and glyph places as the word-by-word remeasure it replaced, and long texts bounded.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/ref_ptr.h"
#include "engine/scene/bmfont_configuration.h"
#include "engine/scene/bmfont_layout.h"
#include "engine/scene/label_bmfont.h"
#include "platform/headless/headless_engine.h"
#include "tests/engine/support/bmfont_layout_before.h"
#include "tests/engine/support/temp_assets.h"

namespace engine {
namespace {

// Kerning pairs (the space's included), a space without ink, a glyph left of its pen, a digit
// whose ink passes its advance, the unknown character, and no 'z'.
constexpr const char* kFont =
    "info face=\"Wrap\" size=16\n"
    "common lineHeight=19 base=14 scaleW=64 scaleH=64 pages=1\n"
    "page id=0 file=\"wrap.png\"\n"
    "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=3 page=0\n"
    "char id=97 x=0 y=0 width=7 height=9 xoffset=1 yoffset=5 xadvance=8 page=0\n"
    "char id=98 x=8 y=0 width=7 height=13 xoffset=0 yoffset=1 xadvance=6 page=0\n"
    "char id=99 x=16 y=0 width=6 height=9 xoffset=0 yoffset=5 xadvance=5 page=0\n"
    "char id=65 x=24 y=0 width=11 height=13 xoffset=-1 yoffset=1 xadvance=10 page=0\n"
    "char id=49 x=36 y=0 width=9 height=13 xoffset=0 yoffset=1 xadvance=6 page=0\n"
    "char id=65533 x=46 y=0 width=8 height=13 xoffset=0 yoffset=1 xadvance=8 page=0\n"
    "kerning first=65 second=98 amount=-1\n"
    "kerning first=97 second=32 amount=-1\n"
    "kerning first=32 second=65 amount=-2\n"
    "kerning first=99 second=49 amount=1\n";

// Words of one to nine letters from a fixed sequence, some of them with double spaces and (when
// asked) newlines, about `bytes` long.
std::string manyWords(size_t bytes, bool newlines = true) {
    std::string text;
    uint32_t state = 12345;
    while (text.size() < bytes) {
        state = state * 1103515245u + 12345u;
        const size_t length = 1 + (state >> 16) % 9;
        for (size_t k = 0; k < length; ++k) text += "abcA1"[(state >> (k + 3)) % 5];
        const uint32_t gap = (state >> 24) % 16;
        text += gap == 0 && newlines ? "\n" : gap == 1 ? "  " : " ";
    }
    return text;
}

class BMFontLayoutTest : public ::testing::Test {
protected:
    RefPtr<BMFontConfiguration> font = adoptRef(BMFontConfiguration::parse(kFont, "Fonts/wrap.fnt"));
};

void expectSameLayout(const BMFontLayout& actual, const BMFontLayout& expected) {
    ASSERT_EQ(actual.lineCount, expected.lineCount);
    EXPECT_EQ(actual.contentSize.width, expected.contentSize.width);
    EXPECT_EQ(actual.contentSize.height, expected.contentSize.height);
    EXPECT_EQ(actual.missingGlyphs, expected.missingGlyphs);
    ASSERT_EQ(actual.glyphs.size(), expected.glyphs.size());
    for (size_t i = 0; i < actual.glyphs.size(); ++i) {
        const BMFontPlacedGlyph& a = actual.glyphs[i];
        const BMFontPlacedGlyph& e = expected.glyphs[i];
        ASSERT_EQ(a.id, e.id) << "glyph " << i;
        // Exactly equal: the same sums in the same order.
        ASSERT_EQ(a.localRect.origin.x, e.localRect.origin.x) << "glyph " << i;
        ASSERT_EQ(a.localRect.origin.y, e.localRect.origin.y) << "glyph " << i;
        ASSERT_EQ(a.localRect.size.width, e.localRect.size.width) << "glyph " << i;
        ASSERT_EQ(a.sourceRect.origin.x, e.sourceRect.origin.x) << "glyph " << i;
        ASSERT_EQ(a.page, e.page) << "glyph " << i;
    }
}

TEST_F(BMFontLayoutTest, every_text_breaks_and_places_its_glyphs_as_the_word_by_word_remeasure_did) {
    ASSERT_TRUE(font);
    const std::string texts[] = {
        "",
        "abc",
        "ab ca Ab a1 c1 bb",
        "  leading and  double  spaces and a trailing one ",
        "a\nbc ab\n\nc a\n",
        "aaaaaaaaaaaaaaaa b aaaaaaaaaaaaaaaaaaaaaa",  // words longer than a narrow box
        "a zb c zzz a",                               // characters the font lacks
        "Ab Ab Ab Ab Ab Ab Ab Ab Ab Ab",              // kerning at every join
        manyWords(3000),
    };
    const float widths[] = {0, 5, 23.5f, 40, 77, 400, 1e6f};
    const TextHAlignment alignments[] = {TextHAlignment::Left, TextHAlignment::Center, TextHAlignment::Right};
    BMFontLayout actual;  // reused, as a label reuses its layout
    for (const std::string& text : texts) {
        for (float width : widths) {
            for (TextHAlignment alignment : alignments) {
                SCOPED_TRACE("\"" + text.substr(0, 40) + "\" in " + std::to_string(width) + ", alignment " +
                             std::to_string(int(alignment)));
                layoutBMFontText(*font, text, width, alignment, actual);
                expectSameLayout(actual, testing::layoutAsBefore(*font, text, width, alignment));
            }
        }
    }
}

TEST_F(BMFontLayoutTest, a_broken_utf8_sequence_is_laid_out_as_before_one_unknown_character_per_lead_byte) {
    ASSERT_TRUE(font);
    BMFontLayout actual;
    // A cut-short lead byte is the unknown character (which this font has); a stray continuation
    // byte reads as itself (which it lacks).
    layoutBMFontText(*font, "ab \xC3 c\xE2\x82", 12, TextHAlignment::Right, actual);
    EXPECT_TRUE(actual.missingGlyphs);
    EXPECT_EQ(std::count_if(actual.glyphs.begin(), actual.glyphs.end(), [](const BMFontPlacedGlyph& g) { return g.id == 0xFFFD; }), 2);
    expectSameLayout(actual, testing::layoutAsBefore(*font, "ab \xC3 c\xE2\x82", 12, TextHAlignment::Right));
}

TEST_F(BMFontLayoutTest, a_long_text_in_a_wide_box_wraps_into_full_lines_and_its_storage_is_given_back) {
    ASSERT_TRUE(font);
    BMFontLayout layout;
    const std::string text = manyWords(LabelBMFont::kMaxTextBytes, false);
    layoutBMFontText(*font, text, 5000, TextHAlignment::Left, layout);
    const size_t inked = size_t(std::count_if(text.begin(), text.end(), [](char c) { return c != ' ' && c != '\n'; }));
    EXPECT_EQ(layout.glyphs.size(), inked);
    EXPECT_GT(layout.lineCount, 50u);
    for (const BMFontPlacedGlyph& glyph : layout.glyphs) ASSERT_LE(glyph.localRect.getMaxX(), 5000 + 12);

    layoutBMFontText(*font, "abc", 5000, TextHAlignment::Left, layout);
    EXPECT_EQ(layout.glyphs.size(), 3u);
    EXPECT_LT(layout.glyphs.capacity(), 5000u) << "the long text's glyph storage was kept";
}

TEST(LabelBMFontBound, a_text_past_the_bound_is_cut_at_a_character_with_a_log_line_and_still_lays_out) {
    testing::TempAssets assets;
    testing::HeadlessEngine engine;
    assets.write("Fonts/wrap.fnt", kFont);
    assets.writePng("Fonts/wrap.png", 64, 64);
    engine.setAssetsRoot(assets.root());
    // 400 KB of words with a two-byte character straddling the bound.
    std::string text(LabelBMFont::kMaxTextBytes - 1, 'a');
    for (size_t i = 7; i < text.size(); i += 8) text[i] = ' ';
    text += "\xC3\xA9";
    text += manyWords(400 * 1024);
    LogCapture log;
    LabelBMFont* label = LabelBMFont::create(text, "Fonts/wrap.fnt", 3000);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString().size(), LabelBMFont::kMaxTextBytes - 1);
    EXPECT_EQ(label->getString(), text.substr(0, LabelBMFont::kMaxTextBytes - 1));
    EXPECT_TRUE(log.contains("LabelBMFont::initWithString: a text of " + std::to_string(text.size()) + " bytes is cut"))
        << log.dump();
    EXPECT_LT(log.dump().size(), 2000u) << "the text itself went to the log";
    EXPECT_GT(label->getLineCount(), 1u);
    EXPECT_FLOAT_EQ(label->getContentSize().width, 3000);

    // The same text again is the text it already shows: no second cut, no second log line.
    LogCapture again;
    label->setString(text);
    EXPECT_FALSE(again.contains("is cut")) << again.dump();
}

}  // namespace
}  // namespace engine
