// TrueType labels are drawn inside their box as aligned, measured with the fonts they are drawn with; bitmap-font labels are drawn glyph by glyph from their pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/director/view_metrics.h"
#include "engine/render/sdl_font_metrics.h"
#include "engine/scene/label_bmfont.h"
#include "engine/scene/label_ttf.h"
#include "engine/scene/scene.h"
#include "platform/headless/headless_engine.h"
#include "tests/engine_sdl/sdl_test_support.h"

using namespace engine;

namespace {

// Draws labels offscreen and judges them by the pixels that come out. A label is placed, put alone
// in a scene and rendered; then the bounds of its inked pixels, or the number of inked bands, are
// held against its box, its measured size or widths taken from the font. The picture and the
// design area are both 400 × 300, so a design unit is a pixel and the two can be compared without
// scaling. The TrueType tests come first; the bitmap-font tests use a tiny font whose numbers can
// be worked out by hand, and then the game's own.
const std::string kFont = BJ_SOURCE_DIR "/assets/fonts/DejaVuSans.ttf";

// One channel above 96 is enough. The faintest edge pixels of smoothed glyphs do not count, so ink
// bounds can lie slightly inside the true outline.
bool isInk(const Color4B& c) { return c.r > 96 || c.g > 96 || c.b > 96; }
bool isRed(const Color4B& c) { return sdltest::near(c, sdltest::kRed, 40); }
bool isGreen(const Color4B& c) { return sdltest::near(c, sdltest::kGreen, 40); }

class LabelDrawing : public ::testing::Test {
protected:
    // 400 / 400 and 300 / 300 give a scale of 1 with no borders; the pixel tolerances in the tests
    // depend on this.
    void SetUp() override { ViewMetrics::shared().setDesignResolutionSize(400, 300, ResolutionPolicy::ShowAll); }
    // Each call builds a new scene, so a test can draw several labels in turn and each picture
    // shows just one of them.
    void drawOne(Node* node) {
        Scene* scene = Scene::create();
        scene->addChild(node);
        picture.renderScene(scene);
    }
    // How many separate bands of rows carry ink (one per line of text).
    int inkBands() const {
        // A band starts where an inked row follows a blank one: rows blank, ink, ink, blank, ink
        // count as 2. Lines of text are therefore counted correctly only if at least one blank row
        // lies between them.
        int bands = 0;
        bool inBand = false;
        for (int y = 0; y < picture.height(); ++y) {
            bool ink = false;
            // The scan of a row stops at its first inked pixel, as one is enough to mark the row.
            for (int x = 0; x < picture.width() && !ink; ++x) ink = isInk(picture.pixel(x, y));
            if (ink && !inBand) ++bands;
            inBand = ink;
        }
        return bands;
    }

    engine::testing::HeadlessEngine headless;
    sdltest::TempFolder dir;
    // Built after the headless reset, so labels measure with SDL_ttf.
    OffscreenRenderer picture{400, 300};
};

}  // namespace

TEST_F(LabelDrawing, true_type_ink_sits_inside_the_box_where_each_alignment_puts_it) {
    const Rect box(80, 100, 240, 100);  // the label's box, centred on (200, 150)
    const TextHAlignment horizontals[] = {TextHAlignment::Left, TextHAlignment::Center, TextHAlignment::Right};
    const TextVAlignment verticals[] = {TextVAlignment::Top, TextVAlignment::Center, TextVAlignment::Bottom};
    for (TextHAlignment h : horizontals) {
        for (TextVAlignment v : verticals) {
            SCOPED_TRACE("horizontal " + std::to_string(int(h)) + ", vertical " + std::to_string(int(v)));
            LabelTTF* label = LabelTTF::create("Hit me", kFont, 24, box.size, h, v);
            // The anchor keeps its default, the middle, so the box starts at 200 − 120 = 80 and
            // 150 − 50 = 100, as in the rectangle above.
            label->setPosition(200, 150);
            drawOne(label);
            const auto ink = sdltest::inkBoundsInDesign(picture, isInk);
            ASSERT_TRUE(ink.has_value());
            // These four bounds hold for all nine combinations; the checks after them tell whether
            // the ink also lies at the edge or middle that was asked for.
            EXPECT_GE(ink->getMinX(), box.getMinX());
            EXPECT_LE(ink->getMaxX(), box.getMaxX());
            EXPECT_GE(ink->getMinY(), box.getMinY());
            EXPECT_LE(ink->getMaxY(), box.getMaxY());

            // The tolerances grow with the font: 0.2 × 24 = 4.8 units sideways for the blank
            // margin beside a glyph, and half a line vertically, because the ink of one line does
            // not fill the line's full height.
            const float size = 24, line = label->getLineHeight();
            if (h == TextHAlignment::Left) {
                EXPECT_LT(ink->getMinX() - box.getMinX(), 0.2f * size);
            }
            if (h == TextHAlignment::Right) {
                EXPECT_LT(box.getMaxX() - ink->getMaxX(), 0.2f * size);
            }
            if (h == TextHAlignment::Center) {
                EXPECT_NEAR(ink->getMidX(), box.getMidX(), 2.0f);
            }
            if (v == TextVAlignment::Top) {
                // Design y grows upwards, so the top of the box is its largest y.
                EXPECT_LT(box.getMaxY() - ink->getMaxY(), line / 2);
            }
            if (v == TextVAlignment::Bottom) {
                EXPECT_LT(ink->getMinY() - box.getMinY(), line / 2);
            }
            if (v == TextVAlignment::Center) {
                EXPECT_NEAR(ink->getMidY(), box.getMidY(), line / 4);
            }
        }
    }
}

TEST_F(LabelDrawing, a_label_is_measured_with_the_font_it_is_drawn_with) {
    LabelTTF* label = LabelTTF::create("Blackjack pays 3 to 2", kFont, 20);
    label->setPosition(200, 150);
    // Read before anything is drawn, so this is the measured size and not one taken from a
    // finished picture.
    const Size size = label->getContentSize();
    EXPECT_FLOAT_EQ(size.width, SdlFontMetrics::shared().lineWidth(kFont, 20, "Blackjack pays 3 to 2"));
    drawOne(label);
    const auto ink = sdltest::inkBoundsInDesign(picture, isInk);
    ASSERT_TRUE(ink.has_value());
    // The ink fills the measured width but for the glyphs' side bearings.
    EXPECT_LE(ink->size.width, size.width + 1);
    // The ink may fall short by a quarter of the font size, here 5 units, for both ends together.
    EXPECT_GE(ink->size.width, size.width - 0.25f * 20);
    EXPECT_NEAR(ink->getMidX(), 200, 3.0f);
}

TEST_F(LabelDrawing, wrapped_lines_fit_the_box_because_they_were_measured_with_the_real_font) {
    LabelTTF* label = LabelTTF::create("Double your bet and take exactly one more card", kFont, 18, Size(150, 200),
                                       TextHAlignment::Left, TextVAlignment::Top);
    label->setPosition(200, 150);
    // Fewer than three lines would mean that the text was hardly wrapped, and the checks below
    // would show little.
    ASSERT_GE(label->getLines().size(), 3u);
    float widest = 0;
    // The lines are measured again here, apart from the label, with the same font file and size;
    // another size would make the comparison with the ink meaningless.
    for (const std::string& line : label->getLines()) widest = std::max(widest, SdlFontMetrics::shared().lineWidth(kFont, 18, line));
    ASSERT_LE(widest, 150);
    drawOne(label);
    const auto ink = sdltest::inkBoundsInDesign(picture, isInk);
    ASSERT_TRUE(ink.has_value());
    // Nothing was cut at the box's right edge (125 + 150 = 275).
    EXPECT_LE(ink->getMaxX(), 125 + widest + 1);
    // The comparison is strict: ink that reached the edge itself could not be told from ink cut
    // off there.
    EXPECT_LT(ink->getMaxX(), 275);
    // A line that was dropped, or that ran into its neighbour, would make the two counts differ.
    EXPECT_EQ(inkBands(), int(label->getLines().size()));
}

TEST_F(LabelDrawing, line_breaks_start_new_lines_and_utf8_is_drawn) {
    // No box is given, so the two line breaks alone make the three lines.
    LabelTTF* label = LabelTTF::create("Dealer\nstands on\nsoft 17", kFont, 20);
    label->setPosition(200, 150);
    drawOne(label);
    EXPECT_EQ(inkBands(), 3);

    LabelTTF* accented = LabelTTF::create("Réussi ♠♥", kFont, 28);
    accented->setPosition(200, 150);
    drawOne(accented);
    EXPECT_GT(sdltest::countPixels(picture, isInk), 100u);

    // Broken UTF-8 is drawn as best it can be, never as a crash.
    LabelTTF* broken = LabelTTF::create(std::string("ok \xff\xfe\xc3", 6), kFont, 20);
    broken->setPosition(200, 150);
    drawOne(broken);
    // FF and FE never occur in UTF-8, and C3 opens a two-byte character whose second byte is
    // absent. The readable letters before them must still leave some ink.
    EXPECT_GT(sdltest::countPixels(picture, isInk), 10u);
}

TEST_F(LabelDrawing, a_labels_picture_is_rendered_once_per_change) {
    LabelTTF* label = LabelTTF::create("Credits 1000", kFont, 20);
    label->setPosition(200, 150);
    // The scene is built here and not by drawOne, because the same label has to stay in place from
    // frame to frame for its picture to be reused.
    Scene* scene = Scene::create();
    scene->addChild(label);
    std::vector<size_t> renders;
    for (int frame = 0; frame < 3; ++frame) {
        picture.renderScene(scene);
        renders.push_back(picture.canvas().frameStats().textRenders);
    }
    label->setString("Credits 990");
    picture.renderScene(scene);
    renders.push_back(picture.canvas().frameStats().textRenders);
    // The first frame renders the text, the next two reuse that picture, and the changed string
    // costs one more render.
    EXPECT_EQ(renders, (std::vector<size_t>{1, 0, 0, 1}));
    // Still one entry after two strings: the new picture took the place of the old one for the
    // same label.
    EXPECT_EQ(picture.canvas().cachedTextCount(), 1u);
    picture.canvas().forgetText(label);
    EXPECT_EQ(picture.canvas().cachedTextCount(), 0u);
}

TEST_F(LabelDrawing, a_bitmap_font_label_is_as_wide_as_its_advances_and_draws_each_glyph_from_its_page) {
    // Page: glyph A red at (0, 0), glyph B green at (12, 0), each 10 × 12.
    ASSERT_TRUE(sdltest::savePicture(dir.file("tiny.png"), 32, 16, [](int x, int y) {
        // Rows 12 to 15 and columns 10 and 11 stay clear, so a glyph cut from the page one column
        // off would lose a column of its colour and fail the exact bounds below.
        if (y >= 12) return Color4B{0, 0, 0, 0};
        if (x < 10) return sdltest::kRed;
        if (x >= 12 && x < 22) return sdltest::kGreen;
        return Color4B{0, 0, 0, 0};
    }));
    // Ids 65 and 66 are the character codes of A and B. The page is named without a folder, so it
    // is found beside the font file, where it was saved above.
    const std::string fnt = dir.write("tiny.fnt",
        "info face=\"tiny\" size=12 bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=1,1\n"
        "common lineHeight=16 base=12 scaleW=32 scaleH=16 pages=1 packed=0\n"
        "page id=0 file=\"tiny.png\"\n"
        "chars count=2\n"
        "char id=65 x=0 y=0 width=10 height=12 xoffset=1 yoffset=2 xadvance=12 page=0 chnl=15\n"
        "char id=66 x=12 y=0 width=10 height=12 xoffset=0 yoffset=2 xadvance=11 page=0 chnl=15\n"
        "kernings count=1\n"
        "kerning first=65 second=66 amount=-3\n");

    // The text takes 20 units, which leaves 80 free in a line of 100. Centred, the pen starts at
    // 80 / 2 = 40, and on the right at 80; A's xoffset of 1 then gives 41 and 81. With a line
    // width set, the content is as wide as that line, not as the text.
    struct AlignmentCase {
        const char* what;
        float lineWidth;
        TextHAlignment alignment;
        float width;       // the label's content width
        float glyphStart;  // where A's ink starts, from the label's left edge
    } cases[] = {
        {"no line width", 0, TextHAlignment::Left, 20, 1},  // 12 − 3 + 11 = 20
        {"left in 100", 100, TextHAlignment::Left, 100, 1},
        {"centred in 100", 100, TextHAlignment::Center, 100, 41},
        {"right in 100", 100, TextHAlignment::Right, 100, 81},
    };
    for (const AlignmentCase& c : cases) {
        SCOPED_TRACE(c.what);
        LabelBMFont* label = LabelBMFont::create("AB", fnt, c.lineWidth, c.alignment);
        ASSERT_NE(label, nullptr);
        // With the anchor in the corner, the position is the label's lower left and the expected
        // rectangles are plain sums.
        label->setAnchorPoint(Point(0, 0));
        label->setPosition(100, 100);
        EXPECT_FLOAT_EQ(label->getContentSize().width, c.width);
        EXPECT_FLOAT_EQ(label->getContentSize().height, 16);
        drawOne(label);
        // A is drawn first; B, kerned 3 to the left, covers A's last two columns.
        const float left = 100 + c.glyphStart;
        const auto red = sdltest::inkBoundsInDesign(picture, isRed);
        const auto green = sdltest::inkBoundsInDesign(picture, isGreen);
        ASSERT_TRUE(red.has_value());
        ASSERT_TRUE(green.has_value());
        // The line reaches from 100 up to 116; yoffset 2 puts the glyph's top at 114, and its
        // height of 12 ends at 102. B's pen stands at 12 − 3 = 9 while A's ink starts at 1, so 8
        // of A's 10 columns stay visible.
        EXPECT_EQ(*red, Rect(left, 102, 8, 12)) << sdltest::describe(*red);
        EXPECT_EQ(*green, Rect(left + 8, 102, 10, 12)) << sdltest::describe(*green);
    }
}

TEST_F(LabelDrawing, the_games_bitmap_font_draws_inside_its_measured_box) {
    const std::string fntPath = BJ_SOURCE_DIR "/assets/Resource1280x720/Localization/EN/k2vfnt1.fnt";
    std::ifstream in(fntPath);
    if (!in) GTEST_SKIP() << "the game's fonts are not in this tree";
    // Read the advances, glyph extents and kerning pairs straight from the file.
    struct Glyph {
        float advance = 0, xoffset = 0, width = 0;
    };
    std::map<int, Glyph> glyphs;
    std::map<std::pair<int, int>, float> kerning;
    std::string line;
    // The space before the key keeps a short key from matching the tail of a longer one. The + 2
    // skips that space and the equals sign, and stof stops at the first character that is not part
    // of the number. An absent key reads as 0.
    auto value = [](const std::string& text, const std::string& key) {
        const auto at = text.find(" " + key + "=");
        return at == std::string::npos ? 0.0f : std::stof(text.substr(at + key.size() + 2));
    };
    while (std::getline(in, line)) {
        // The blank after the word matters: it keeps out the line that starts with "chars" and
        // only holds the count, as the one below keeps out "kernings".
        if (line.rfind("char ", 0) == 0)
            glyphs[int(value(line, "id"))] = {value(line, "xadvance"), value(line, "xoffset"), value(line, "width")};
        if (line.rfind("kerning ", 0) == 0)
            kerning[{int(value(line, "first")), int(value(line, "second"))}] = value(line, "amount");
    }
    // The width is the pen's travel (advances plus kerning); where the last glyph's ink reaches
    // past its advance (this font's digits do, by 2), the label widens to hold it.
    const std::string text = "21:07";
    float pen = 0, inkRight = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // A pair the font does not list is added to the map as 0, which means no kerning. The text
        // is plain ASCII, so its characters serve directly as glyph ids.
        if (i > 0) pen += kerning[{text[i - 1], text[i]}];
        const Glyph& g = glyphs[text[i]];
        // A glyph absent from the file would also come out of the map as zeros, and this check
        // catches it.
        ASSERT_GT(g.advance, 0) << "the font lacks " << text[i];
        // Taken before the pen moves on, since the ink starts from the glyph's own pen position.
        // With the pen at 40, offset 0, width 12 and advance 10, the ink ends at 52 but the pen at
        // 50, so the label must be 52 wide.
        inkRight = std::max(inkRight, pen + g.xoffset + g.width);
        pen += g.advance;
    }
    const float expected = std::max(pen, inkRight);
    LabelBMFont* label = LabelBMFont::create(text, fntPath);
    ASSERT_NE(label, nullptr);
    EXPECT_FLOAT_EQ(label->getContentSize().width, expected);
    label->setPosition(200, 150);
    drawOne(label);
    // This test for ink is more lenient than isInk: a dim pixel of 21, 20, 20 adds up to 61 and
    // counts, so faint edges are held to the box as well.
    const auto ink = sdltest::inkBoundsInDesign(picture, [](const Color4B& c) { return c.r + c.g + c.b > 60; });
    ASSERT_TRUE(ink.has_value());
    const Rect box = label->boundingBox();
    EXPECT_GE(ink->getMinX(), box.getMinX() - 1);
    EXPECT_LE(ink->getMaxX(), box.getMaxX() + 1);
    // Staying inside the box is not enough, as a single dot would do that; the ink must also span
    // a good part of the width.
    EXPECT_GT(ink->size.width, 0.6f * expected);
}
