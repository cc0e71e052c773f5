// Tests of the BMFont description reader: every kind of line read into the font, and each bad line skipped with a line naming where it is.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine-additions/language_prefix.h"
#include "engine/base/log.h"
#include "engine/base/ref_ptr.h"
#include "engine/io/file_utils.h"
#include "engine/scene/bmfont_configuration.h"
#include "platform/headless/headless_engine.h"
#include "tests/engine/support/temp_assets.h"

namespace engine {
namespace {

// Feeds font descriptions to the BMFont reader and checks the font, the log and the cache of
// loaded fonts. This helper parses text under a fixed path, which is where the file name in the
// expected log lines and the folder of relative pages come from, and hands the result to a RefPtr
// that owns it. The last test works on real files instead: cachedFromFile loads a font and keeps
// it, while findCached only looks among the fonts already loaded. That test's steps must run in
// order, since each starts from the language, folder and loaded fonts the one before left.
RefPtr<BMFontConfiguration> parsed(const std::string& text) {
    return adoptRef(BMFontConfiguration::parse(text, "Fonts/sample.fnt"));
}

TEST(BMFontConfiguration, every_kind_of_line_is_read_into_the_font) {
    // The first line ends in \r\n and the rest in \n, so both line endings are covered. One page
    // has a relative file and one an absolute path, which must be kept as it is.
    RefPtr<BMFontConfiguration> font = parsed(
        "info face=\"Sample Sans\" size=32 bold=0\r\n"
        "common lineHeight=36 base=29 scaleW=256 scaleH=128 pages=2\n"
        "page id=0 file=\"sample_0.png\"\n"
        "page id=1 file=\"/abs/sample_1.png\"\n"
        "chars count=2\n"
        "char id=65 x=10 y=20 width=21 height=26 xoffset=-1 yoffset=3 xadvance=20 page=1\n"
        "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=9 page=0\n"
        "kerning first=65 second=32 amount=-2\n");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->face(), "Sample Sans");
    EXPECT_EQ(font->fontSize(), 32);
    EXPECT_EQ(font->lineHeight(), 36);
    EXPECT_EQ(font->base(), 29);
    EXPECT_EQ(font->scale().width, 256);
    EXPECT_EQ(font->scale().height, 128);
    ASSERT_EQ(font->pages().size(), 2u);
    EXPECT_EQ(font->pages().at(0), "Fonts/sample_0.png");  // beside the description
    EXPECT_EQ(font->pages().at(1), "/abs/sample_1.png");
    ASSERT_EQ(font->glyphCount(), 2u);
    // The values of this glyph are nearly all different, so two fields read into each other's
    // place would show up.
    const BMFontGlyph* a = font->glyph(65);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->rect.origin.x, 10);
    EXPECT_EQ(a->rect.origin.y, 20);
    EXPECT_EQ(a->rect.size.width, 21);
    EXPECT_EQ(a->rect.size.height, 26);
    EXPECT_EQ(a->xOffset, -1);
    EXPECT_EQ(a->yOffset, 3);
    EXPECT_EQ(a->xAdvance, 20);
    EXPECT_EQ(a->page, 1);
    EXPECT_EQ(font->kerning(65, 32), -2);
    // A kerning pair has a direction: 65 then 32 was given, 32 then 65 was not, and a pair that
    // was not given reads as 0.
    EXPECT_EQ(font->kerning(32, 65), 0);
}

TEST(BMFontConfiguration, a_bad_line_is_skipped_with_a_log_line_naming_its_file_and_line) {
    const std::string common = "common lineHeight=36 base=29\nchar id=65 width=4 height=4 xadvance=5\n";
    struct Case {
        const char* what;
        const char* line;
        const char* logged;  // null: dropped without a word
        // Totals for the whole font, including the good lines. Only the negative size row reaches
        // 2 glyphs, because that char is kept and the other bad lines add nothing.
        size_t glyphs, pages, kernings;
    } cases[] = {
        {"a page without a file", "page id=0", "Fonts/sample.fnt:3: a page without a file; skipped", 1, 0, 0},
        {"a page with an empty file", "page id=0 file=\"\"", "Fonts/sample.fnt:3: a page without a file", 1, 0, 0},
        {"a char without an id", "char x=1 width=2", "Fonts/sample.fnt:3: a char without an id; skipped", 1, 0, 0},
        {"a char with a negative id", "char id=-5 width=2", "Fonts/sample.fnt:3: a char with a negative id", 1, 0, 0},
        {"a kerning of a negative character", "kerning first=-1 second=65 amount=3", nullptr, 1, 0, 0},
        {"a kerning without its second character", "kerning first=65 amount=3", nullptr, 1, 0, 0},
        {"an unknown tag", "chnl id=3", nullptr, 1, 0, 0},
        {"a negative size, read as none", "char id=66 width=-4 height=-1 xadvance=5", nullptr, 2, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture for each row, so that the count of zero messages below refers to this row
        // alone.
        LogCapture log;
        RefPtr<BMFontConfiguration> font = parsed(common + c.line + "\n");
        ASSERT_TRUE(font);
        EXPECT_EQ(font->glyphCount(), c.glyphs);
        EXPECT_EQ(font->pages().size(), c.pages);
        EXPECT_EQ(font->kerningCount(), c.kernings);
        ASSERT_NE(font->glyph(65), nullptr) << "the good line before it was lost";
        if (c.logged) {
            EXPECT_TRUE(log.contains(c.logged)) << log.dump();
        } else {
            // Lines dropped quietly must not mention the file at all, whatever the wording.
            EXPECT_EQ(log.count("sample.fnt"), 0u) << log.dump();
        }
    }
    // The table only shows that such a glyph is kept. This second parse checks its size: width -4
    // and height -1 both become 0.
    RefPtr<BMFontConfiguration> negative = parsed(common + "char id=66 width=-4 height=-1\n");
    const BMFontGlyph* clamped = negative->glyph(66);
    ASSERT_NE(clamped, nullptr) << "a glyph with a negative size was dropped instead of read as empty";
    EXPECT_EQ(clamped->rect.size.width, 0);
    EXPECT_EQ(clamped->rect.size.height, 0);
}

TEST(BMFontConfiguration, a_description_without_a_common_line_says_so) {
    LogCapture log;
    // Without the common line the parse still gives a font, with a line height of 0, so the log is
    // where the omission shows.
    RefPtr<BMFontConfiguration> font = parsed("char id=65 width=4 height=4 xadvance=5\n");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->lineHeight(), 0);
    EXPECT_TRUE(log.contains("Fonts/sample.fnt: no \"common\" line")) << log.dump();
}

// findCached remembers its answer per font name; every change that makes the name mean another
// file (language, resource folder) or changes the loaded fonts (a load, a purge) gives the answer a
// fresh lookup gives.
TEST(BMFontConfiguration, a_font_found_by_name_follows_the_language_the_resource_folder_and_the_loaded_fonts) {
    testing::TempAssets assets;
    // The face text names the file it was written to, so a test can tell which file a lookup ended
    // at.
    auto writeFont = [&](const std::string& relative, const std::string& face) {
        assets.write(relative, "info face=\"" + face + "\"\ncommon lineHeight=36 base=29\nchar id=65 width=4 height=4 xadvance=5\n");
    };
    writeFont("res/Fonts/EN/a.fnt", "res EN");
    writeFont("res/Fonts/FR/a.fnt", "res FR");
    writeFont("other/Fonts/EN/a.fnt", "other EN");
    testing::HeadlessEngine engine(assets.root());
    FileUtils& files = FileUtils::shared();
    files.setResourceDirectory("res");
    // The name stays the same throughout. With the language set to FR it leads to Fonts/FR/a.fnt,
    // and the resource folder decides whether that is looked for under res or other.
    const std::string name = "Fonts/EN/a.fnt";
    // Loads the English font up front, so the first step finds it without loading.
    ASSERT_NE(BMFontConfiguration::cachedFromFile(name), nullptr);

    struct Step {
        const char* what;
        std::function<void()> change;
        // Going back to an earlier language or folder expects a face here and not null: the font
        // loaded under it is still held, and only the purge drops it.
        const char* faceBeforeLoading;  // null: that file is not loaded yet
        const char* faceLoaded;         // what the name finds once loaded as it resolves now
    } steps[] = {
        {"loaded in English", [] {}, "res EN", "res EN"},
        {"French", [] { setLanguagePrefix("FR"); }, nullptr, "res FR"},
        {"English again", [] { setLanguagePrefix("EN"); }, "res EN", "res EN"},
        {"another resource folder", [&] { files.setResourceDirectory("other"); }, nullptr, "other EN"},
        {"the first resource folder again", [&] { files.setResourceDirectory("res"); }, "res EN", "res EN"},
        {"the fonts purged", [] { BMFontConfiguration::purgeCache(); }, nullptr, "res EN"},
        {"a font added under a name that was missing",
         [&] {
             // Asking while the file is missing gives the lookup a negative answer to remember.
             // That answer must still be null once the file exists, because nothing has loaded it,
             // and must give way as soon as it is loaded.
             EXPECT_EQ(BMFontConfiguration::findCached("Fonts/EN/late.fnt"), nullptr);
             writeFont("res/Fonts/EN/late.fnt", "late");
             EXPECT_EQ(BMFontConfiguration::findCached("Fonts/EN/late.fnt"), nullptr) << "found on disk, not loaded";
             // A failed ASSERT returns from this lambda only; the step's own checks below still
             // run.
             ASSERT_NE(BMFontConfiguration::cachedFromFile("Fonts/EN/late.fnt"), nullptr);
             BMFontConfiguration* late = BMFontConfiguration::findCached("Fonts/EN/late.fnt");
             ASSERT_NE(late, nullptr);
             EXPECT_EQ(late->face(), "late");
         },
         "res EN", "res EN"},
    };
    for (const Step& step : steps) {
        step.change();
        for (int ask = 0; ask < 2; ++ask) {  // the second answer comes from what was remembered
            BMFontConfiguration* found = BMFontConfiguration::findCached(name);
            if (!step.faceBeforeLoading) {
                EXPECT_EQ(found, nullptr) << step.what;
            } else {
                ASSERT_NE(found, nullptr) << step.what;
                EXPECT_EQ(found->face(), step.faceBeforeLoading) << step.what;
            }
        }
        // Loads whatever file the name means now, so the next step starts with that font held.
        BMFontConfiguration* loaded = BMFontConfiguration::cachedFromFile(name);
        ASSERT_NE(loaded, nullptr) << step.what;
        EXPECT_EQ(loaded->face(), step.faceLoaded) << step.what;
        // Compares pointers, not faces: the lookup must return the very font that was just loaded,
        // replacing any null remembered from the asks above.
        EXPECT_EQ(BMFontConfiguration::findCached(name), loaded) << step.what;
        EXPECT_EQ(BMFontConfiguration::findCached(name), loaded) << step.what << " (remembered)";
    }
}

}  // namespace
}  // namespace engine
