// Tests of the bitmap-font label: glyphs from a BMFont description, its page found beside it, and a font that cannot be read.
#include <gtest/gtest.h>

#include <functional>

#include <filesystem>
#include <string>

#include "engine/director/director.h"
#include "engine/scene/label_bmfont.h"
#include "engine/scene/scene.h"
#include "platform/headless/headless_engine.h"
#include "tests/engine/support/temp_assets.h"

namespace engine {
namespace {

// Creates labels from small font descriptions and checks both what they lay out and what reaches
// the canvas. The fixture writes this font and its page into a temporary folder and starts a
// scene, but leaves the assets root to the tests, since one of them tries two kinds of root.
// Drawing is judged by the quads and texture names recorded in a frame, layout by the placed
// glyphs and the content size, which need no frame. Problems with a font are looked for in the
// captured log.
constexpr const char* kFnt =
    "info face=\"Test\" size=32 bold=0\n"
    "common lineHeight=36 base=29 scaleW=64 scaleH=64 pages=1\n"
    "page id=0 file=\"k2vfnt1.png\"\n"
    "chars count=3\n"
    "char id=72 x=0 y=0 width=20 height=30 xoffset=0 yoffset=2 xadvance=22 page=0\n"
    "char id=105 x=20 y=0 width=8 height=30 xoffset=1 yoffset=2 xadvance=10 page=0\n"
    "char id=49 x=28 y=0 width=12 height=30 xoffset=0 yoffset=2 xadvance=10 page=0\n";  // '1' overhangs by 2

class LabelBMFontTest : public ::testing::Test {
protected:
    void SetUp() override {
        assets.write("Localization/EN/k2vfnt1.fnt", kFnt);
        assets.writePng("Localization/EN/k2vfnt1.png", 64, 64);
        scene = Scene::create();
        engine.runScene(scene);
    }
    testing::TempAssets assets;
    testing::HeadlessEngine engine;
    RefPtr<Scene> scene;
};

TEST_F(LabelBMFontTest, every_glyph_is_drawn_from_the_page_beside_the_font_whatever_the_assets_root) {
    std::filesystem::path root(assets.root());
    // The working folder belongs to the whole process, so it is saved here and put back inside the
    // loop.
    std::filesystem::path previous = std::filesystem::current_path();
    struct Case {
        const char* label;
        bool relativeRoot;
    } cases[] = {{"absolute assets root", false}, {"assets root relative to the working folder", true}};
    for (const Case& c : cases) {
        // Each case gets an engine of its own beside the fixture's, so its quad count and log
        // start afresh.
        testing::HeadlessEngine fresh;
        if (c.relativeRoot) {
            // This relies on a root that ends in a separator. For "/tmp/x/" the first parent is
            // "/tmp/x" and the second "/tmp"; the process moves to "/tmp" and the root becomes
            // plain "x".
            std::filesystem::current_path(root.parent_path().parent_path());
            fresh.setAssetsRoot(root.parent_path().filename().string());
        } else {
            fresh.setAssetsRoot(assets.root());
        }
        RefPtr<Scene> s = Scene::create();
        LabelBMFont* label = LabelBMFont::create("Hi", "Localization/EN/k2vfnt1.fnt");
        // The folder goes back before the first ASSERT, which would return at once and leave later
        // tests in the wrong place. It also goes back before anything is drawn, so a page that
        // could be found only from the other folder would show up as missing quads.
        std::filesystem::current_path(previous);
        ASSERT_NE(label, nullptr) << c.label;
        ASSERT_NE(label->getConfiguration(), nullptr) << c.label;
        EXPECT_EQ(label->getConfiguration()->lineHeight(), 36) << c.label;
        EXPECT_GT(label->getContentSize().width, 0) << c.label;
        label->setPosition(640, 360);
        s->addChild(label);
        fresh.runScene(s);
        fresh.tick();
        EXPECT_EQ(fresh.canvas().quadCount(), 2u) << c.label << "\n" << fresh.log().dump();
        for (const auto& record : fresh.canvas().records())
            EXPECT_EQ(std::filesystem::path(record.texturePath).filename(), "k2vfnt1.png") << c.label;
    }
}

TEST_F(LabelBMFontTest, glyphs_outside_their_page_are_left_out_and_the_font_is_named_once_for_the_whole_run) {
    // 'H' lies on the page; 'i' reaches past its right edge, '1' lies wholly below it.
    assets.write("Localization/EN/overhang.fnt",
                 "info face=\"Test\" size=32\ncommon lineHeight=36 base=29 scaleW=64 scaleH=64 pages=1\n"
                 "page id=0 file=\"k2vfnt1.png\"\nchars count=3\n"
                 "char id=72 x=0 y=0 width=20 height=30 xoffset=0 yoffset=2 xadvance=22 page=0\n"
                 "char id=105 x=60 y=0 width=8 height=30 xoffset=1 yoffset=2 xadvance=10 page=0\n"
                 "char id=49 x=0 y=100 width=12 height=30 xoffset=0 yoffset=2 xadvance=10 page=0\n");
    engine.setAssetsRoot(assets.root());
    // Three labels share the font, so a warning given per label would be counted three times.
    for (int label = 0; label < 3; ++label) {
        LabelBMFont* text = LabelBMFont::create("Hi1", "Localization/EN/overhang.fnt");
        ASSERT_NE(text, nullptr);
        text->setPosition(640, 360);
        scene->addChild(text);
    }
    // A second frame would expose a warning repeated on each draw. The quad count stays at three,
    // one H for each label, because it covers one frame and not the sum of both.
    engine.ticks(2);
    EXPECT_EQ(engine.canvas().quadCount(), 3u) << "only the three H's are drawn";
    EXPECT_EQ(engine.log().count("has glyphs outside their page"), 1u) << engine.log().dump();
    EXPECT_TRUE(engine.log().contains("overhang.fnt has glyphs outside their page")) << engine.log().dump();
    // The glyph reported is the 'i', whose right edge at 60 + 8 = 68 passes the page's 64; the '1'
    // also lies outside but is not the first.
    EXPECT_TRUE(engine.log().contains("(64x64), the first at 60,0 size 8x30; they are left out")) << engine.log().dump();
}

TEST_F(LabelBMFontTest, a_font_that_cannot_be_read_leaves_an_empty_label_and_says_which) {
    engine.setAssetsRoot(assets.root());
    // This file exists but describes neither lines, pages nor glyphs, so it tests a failed parse
    // where the other name tests a missing file.
    assets.write("Localization/EN/empty.fnt", "info face=\"x\"\n");
    for (const char* font : {"Localization/EN/missing.fnt", "Localization/EN/empty.fnt"}) {
        LogCapture log;
        LabelBMFont* label = LabelBMFont::create("Hi", font);
        // Both a null label and an empty one are accepted; the log line that names the font is
        // required either way.
        if (label) {
            scene->addChild(label);
            engine.tick();
            EXPECT_EQ(engine.canvas().quadCount(), 0u) << font;
        }
        EXPECT_TRUE(log.contains(font)) << font << "\n" << log.dump();
    }
}

// The line's width is the larger of the pen's end and the ink's end. For "H1" the pen stops at 22
// + 10 = 32 but the ink at 22 + 12 = 34. Aligning right by the pen would start the line at 68 and
// push the ink to 102, outside the box; by the ink it starts at 66 and ends at 100.
TEST_F(LabelBMFontTest, a_glyph_whose_ink_passes_its_advance_widens_the_line_so_aligned_ink_stays_in_the_box) {
    engine.setAssetsRoot(assets.root());
    struct Case {
        const char* what;
        const char* text;
        // Zero means no box, so the content is as wide as the text; otherwise the content takes
        // the box's width.
        float lineWidth;
        TextHAlignment alignment;
        float width;    // the content width
        float inkRight;  // the right edge of the last glyph's ink
    } cases[] = {
        {"ink inside the advance", "Hi", 0, TextHAlignment::Left, 32, 31},    // 22 + 10; i's ink ends at 31
        {"ink past the advance", "H1", 0, TextHAlignment::Left, 34, 34},      // pen 32, ink 22 + 12
        {"right aligned, ink past the advance", "H1", 100, TextHAlignment::Right, 100, 100},
        {"centred, ink past the advance", "H1", 100, TextHAlignment::Center, 100, 67},  // (100 − 34) / 2 + 34
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LabelBMFont* label = LabelBMFont::create(c.text, "Localization/EN/k2vfnt1.fnt", c.lineWidth, c.alignment);
        ASSERT_NE(label, nullptr);
        EXPECT_FLOAT_EQ(label->getContentSize().width, c.width);
        // The count is asserted first because back() on an empty list is undefined.
        ASSERT_EQ(label->getPlacedGlyphs().size(), 2u);
        EXPECT_FLOAT_EQ(label->getPlacedGlyphs().back().localRect.getMaxX(), c.inkRight);
    }
}

// A reader polling many labels asks one count whether any of them changed: every change of any
// label's text and every new label moves it, and nothing else does.
TEST_F(LabelBMFontTest, the_count_of_all_text_changes_moves_with_every_changed_text_and_every_new_label) {
    engine.setAssetsRoot(assets.root());
    // These labels are never added to a scene, so the references here are what keeps them alive.
    RefPtr<LabelBMFont> a(LabelBMFont::create("1", "Localization/EN/k2vfnt1.fnt"));
    RefPtr<LabelBMFont> b(LabelBMFont::create("Hi", "Localization/EN/k2vfnt1.fnt"));
    ASSERT_TRUE(a && b);
    // The steps run in order and build on each other: the width change for the second label counts
    // as the same text because the step before it has already set "H".
    const struct {
        const char* what;
        std::function<void()> change;
        bool counted;
    } steps[] = {
        {"a new text", [&] { a->setString("11"); }, true},
        {"the same text again", [&] { a->setString("11"); }, false},
        {"another label's text", [&] { b->setString("H"); }, true},
        {"the same text with another width", [&] { b->setStringWidthAndAlignment("H", 50, TextHAlignment::Right); }, false},
        {"a new text with the width", [&] { b->setStringWidthAndAlignment("Hi", 50, TextHAlignment::Right); }, true},
        {"an empty text", [&] { a->setString(""); }, true},
        {"a new label with no text", [&] { LabelBMFont::create("", "Localization/EN/k2vfnt1.fnt"); }, true},
        {"a width only", [&] { a->setWidth(20); }, false},
    };
    for (const auto& step : steps) {
        const uint64_t before = LabelBMFont::textChangesOfAllLabels();
        const uint64_t revisionA = a->getTextRevision(), revisionB = b->getTextRevision();
        step.change();
        // Whether the count moved is checked, not by how much.
        EXPECT_EQ(LabelBMFont::textChangesOfAllLabels() != before, step.counted) << step.what;
        // The two revisions are compared just for uncounted steps, because a new label moves the
        // common count while leaving both of these labels alone.
        if (!step.counted) {
            EXPECT_EQ(a->getTextRevision(), revisionA) << step.what;
            EXPECT_EQ(b->getTextRevision(), revisionB) << step.what;
        }
    }
}

}  // namespace
}  // namespace engine
