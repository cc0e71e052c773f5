// The damage canvas finds the pixels in which a frame differs from the one before (old and new places of what moved, grown over scaled pictures and text that reach in), and sums up what is drawn there, so a part drawn the same way again has the same key.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/cache/texture.h"
#include "engine/render/sdl_damage_canvas.h"

namespace engine {
namespace {

// The tests feed pairs of frames to one damage canvas and compare what it reports for the second
// with rectangles or keys worked out by hand. The helpers build quads, text runs and the expected
// pixel rectangles, and the fixture replays lists of drawings between beginFrame and endFrame.
// Since the canvas remembers the frame before, the order of frames is part of each test: the first
// of a pair sets the baseline and only the second is judged. The design size equals the target
// size, so design points and pixels differ just in the direction of y.
constexpr int kWidth = 1280, kHeight = 720;

FrameInfo frameOf(float width, float height) {
    FrameInfo frame;
    frame.frameSize = Size(width, height);
    frame.designSize = Size(width, height);
    frame.viewport = Rect(0, 0, width, height);
    return frame;
}

// A picture of w × h texels with its bottom left corner at (x, y), drawn `scale` times its size.
Quad picture(const Texture* texture, float x, float y, float w, float h, float scale = 1, Color4B tint = {255, 255, 255, 255}) {
    Quad quad;
    quad.texture = texture;
    quad.corners[0] = Point(x, y);
    quad.corners[1] = Point(x + w * scale, y);
    quad.corners[2] = Point(x + w * scale, y + h * scale);
    quad.corners[3] = Point(x, y + h * scale);
    // Texture rows count down from the top while design y goes up, so the bottom corners take v =
    // h and the top ones v = 0. The corners run from bottom left to bottom right, top right and
    // top left, and both arrays must keep that order.
    quad.texCoords[0] = Point(0, h);
    quad.texCoords[1] = Point(w, h);
    quad.texCoords[2] = Point(w, 0);
    quad.texCoords[3] = Point(0, 0);
    quad.color = tint;
    return quad;
}

TextRun label(float x, float y, float w, float h, const std::string& line) {
    TextRun text;
    // Any lasting address will do as the owner. All labels share it, along with revision 1, so in
    // these tests a changed text can be told only by its lines.
    text.owner = &kWidth;
    text.revision = 1;
    text.fontName = "Arial";
    text.fontSize = 20;
    text.lines = {line};
    text.boxSize = Size(w, h);
    text.corners[0] = Point(x, y);
    text.corners[1] = Point(x + w, y);
    text.corners[2] = Point(x + w, y + h);
    text.corners[3] = Point(x, y + h);
    text.color = Color4B{255, 255, 255, 255};
    return text;
}

// Pixels of a design rectangle (origin bottom left) on the 1:1 target, y down, with the margin.
SDL_Rect pixelsOf(float x, float y, float w, float h) {
    const int m = DamageCanvas::kMargin;
    // The card at (100, 100), 40×60, has its top at design y 160, so its pixels start at y 720 -
    // 160 = 560 before the margin is added on each side. The casts drop fractions, so pass whole
    // numbers.
    return SDL_Rect{int(x) - m, kHeight - int(y + h) - m, int(w) + 2 * m, int(h) + 2 * m};
}

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out;
    // The damage is a single rectangle, so two places that changed are expected as the smallest
    // rectangle around both, including the untouched pixels between them.
    SDL_UnionRect(&a, &b, &out);
    return out;
}

std::string describe(const SDL_Rect& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" + std::to_string(r.h);
}

class DamageCanvasTest : public ::testing::Test {
protected:
    using Drawing = std::function<void(DamageCanvas&)>;
    void frame(const std::vector<Drawing>& drawings, const FrameInfo& info = frameOf(kWidth, kHeight)) {
        // All drawing must fall between these two calls, and the results are read after endFrame.
        damage.beginFrame(info);
        for (const Drawing& draw : drawings) draw(damage);
        damage.endFrame();
    }
    static Drawing quad(const Quad& q) {
        // The quad is captured by value, so a drawing can be replayed in later frames. It still
        // points to its texture, which therefore has to be a fixture member and not a temporary.
        return [q](DamageCanvas& canvas) { canvas.drawQuad(q); };
    }
    static Drawing text(const TextRun& t) {
        return [t](DamageCanvas& canvas) { canvas.drawText(t); };
    }

    // As large as the target, so the background is drawn at scale 1. It touches every damaged part
    // yet must not widen it, unlike the scaled panel.
    Texture felt{"felt.png", Size(kWidth, kHeight)};
    Texture card{"card.png", Size(40, 60)};
    Texture panel{"panel.png", Size(100, 100)};
    DamageCanvas damage;
};

TEST_F(DamageCanvasTest, the_damage_holds_what_changed_and_what_is_scaled_or_text_in_its_way) {
    const Drawing background = quad(picture(&felt, 0, 0, kWidth, kHeight));
    const Drawing cardAt100 = quad(picture(&card, 100, 100, 40, 60));
    // Each case gives the frame before, the frame after and the pixels expected to differ. In the
    // panel and label cases only the card changes, one point up, so its own damage is 40×61. The
    // panel covers 120 to 270 both ways at 1.5 times its size and overlaps the card, so its full
    // 150×150 joins the damage.
    struct Case {
        const char* what;
        std::vector<Drawing> before, now;
        SDL_Rect expected;  // empty: nothing changed
    } cases[] = {
        {"nothing changes", {background, cardAt100}, {background, cardAt100}, SDL_Rect{0, 0, 0, 0}},
        {"the card moves ten points right", {background, cardAt100}, {background, quad(picture(&card, 110, 100, 40, 60))},
         unite(pixelsOf(100, 100, 40, 60), pixelsOf(110, 100, 40, 60))},
        {"the card fades", {background, cardAt100}, {background, quad(picture(&card, 100, 100, 40, 60, 1, {255, 255, 255, 200}))},
         pixelsOf(100, 100, 40, 60)},
        {"a card is dealt on top", {background, cardAt100},
         {background, cardAt100, quad(picture(&card, 600, 300, 40, 60))}, pixelsOf(600, 300, 40, 60)},
        {"a card under one that stays changes", {background, cardAt100, quad(picture(&card, 600, 300, 40, 60))},
         {background, quad(picture(&card, 100, 100, 40, 60, 1, {200, 200, 200, 255})), quad(picture(&card, 600, 300, 40, 60))},
         pixelsOf(100, 100, 40, 60)},
        {"a stretched panel the card reaches into is taken whole",
         {background, quad(picture(&panel, 120, 120, 100, 100, 1.5f)), cardAt100},
         {background, quad(picture(&panel, 120, 120, 100, 100, 1.5f)), quad(picture(&card, 100, 101, 40, 60))},
         unite(pixelsOf(100, 100, 40, 61), pixelsOf(120, 120, 150, 150))},
        {"a label the card reaches into is taken whole", {background, text(label(130, 150, 200, 30, "Credits")), cardAt100},
         {background, text(label(130, 150, 200, 30, "Credits")), quad(picture(&card, 100, 101, 40, 60))},
         unite(pixelsOf(100, 100, 40, 61), pixelsOf(130, 150, 200, 30))},
        {"a label's text changes", {background, text(label(130, 150, 200, 30, "Credits 10"))},
         {background, text(label(130, 150, 200, 30, "Credits 20"))}, pixelsOf(130, 150, 200, 30)},
    };
    for (const Case& c : cases) {
        // One canvas serves all cases, so this frame also wipes out what the previous case left.
        // Its own damage is not looked at.
        frame(c.before);
        frame(c.now);
        const SDL_Rect& got = damage.damage();
        // A zero width marks the case where nothing changed; the rectangle itself is then not
        // compared.
        if (c.expected.w == 0) {
            EXPECT_FALSE(damage.lastFrameChanged()) << c.what << ": " << describe(got);
            continue;
        }
        EXPECT_TRUE(damage.lastFrameChanged()) << c.what;
        // Without this, a canvas that gave up and redrew everything would show only as a wrong
        // rectangle.
        EXPECT_FALSE(damage.wholeTargetDamaged()) << c.what;
        EXPECT_TRUE(SDL_RectEquals(&got, &c.expected)) << c.what << ": " << describe(got) << ", not " << describe(c.expected);
    }
}

TEST_F(DamageCanvasTest, on_the_software_renderer_a_stretch_inside_its_clip_is_cut_and_one_beyond_the_target_taken_whole) {
    // With this set, a stretched picture can be redrawn in part, so the panel inside the window no
    // longer adds its own area and only the card's 40×61 is left.
    damage.setStretchesCutExactly(true);
    const Drawing background = quad(picture(&felt, 0, 0, kWidth, kHeight));
    // The second panel spans x -20 to 130 and design y 120 to 270, so its pixels start at y 720 -
    // 270 = 450. The left side is cut at the window's edge, which is why the expected width is 130
    // plus one margin while the height has two.
    const struct {
        const char* what;
        Drawing panel;
        SDL_Rect expected;
    } cases[] = {
        {"a panel inside the window", quad(picture(&panel, 120, 120, 100, 100, 1.5f)), pixelsOf(100, 100, 40, 61)},
        {"a panel over the window's edge", quad(picture(&panel, -20, 120, 100, 100, 1.5f)),
         unite(pixelsOf(100, 100, 40, 61), SDL_Rect{0, 450 - DamageCanvas::kMargin, 130 + DamageCanvas::kMargin, 150 + 2 * DamageCanvas::kMargin})},
    };
    for (const auto& c : cases) {
        frame({background, c.panel, quad(picture(&card, 100, 100, 40, 60))});
        frame({background, c.panel, quad(picture(&card, 100, 101, 40, 60))});
        EXPECT_TRUE(SDL_RectEquals(&damage.damage(), &c.expected))
            << c.what << ": " << describe(damage.damage()) << ", not " << describe(c.expected);
    }
}

TEST_F(DamageCanvasTest, the_first_frame_a_new_window_size_and_an_invalidated_frame_damage_the_whole_target) {
    const std::vector<Drawing> drawings = {quad(picture(&felt, 0, 0, kWidth, kHeight)), quad(picture(&card, 100, 100, 40, 60))};
    // There is no earlier frame to compare with, so everything counts as changed.
    frame(drawings);
    EXPECT_TRUE(damage.wholeTargetDamaged()) << "the first frame";
    frame(drawings);
    EXPECT_FALSE(damage.lastFrameChanged());

    damage.invalidate();
    frame(drawings);
    EXPECT_TRUE(damage.wholeTargetDamaged()) << "invalidated";
    // An invalidation lasts for one frame; the same drawings after it must again report no change.
    frame(drawings);
    EXPECT_FALSE(damage.lastFrameChanged()) << "once";

    frame(drawings, frameOf(1000, 600));
    EXPECT_TRUE(damage.wholeTargetDamaged()) << "a new size";
    // The damage stops at the new target's edges and gets no margin, although the felt is still
    // drawn at 1280×720 and reaches beyond them.
    const SDL_Rect whole{0, 0, 1000, 600};
    EXPECT_TRUE(SDL_RectEquals(&damage.damage(), &whole)) << describe(damage.damage());
}

TEST_F(DamageCanvasTest, a_part_drawn_on_the_same_whole_pixels_has_the_same_key_and_anything_else_another) {
    const Drawing background = quad(picture(&felt, 0, 0, kWidth, kHeight));
    // The key of the frame `now` after `before`.
    const auto keyOf = [&](const Drawing& before, const Drawing& now) {
        // Starting each time from the same earlier picture makes the second frame differ, so there
        // is a damaged part to sum up, and leaves the second picture as the only thing that varies
        // between keys.
        frame({background, before});
        frame({background, now});
        return damage.patchKey();
    };
    const Drawing small = quad(picture(&panel, 300, 300, 100, 100, 1.0f));
    // At 1.1 times its size the panel spans 300.2 to 410.2 across. Starting at 300.4 it ends at
    // 410.4, which still lands on pixels 300 to 410, so both must give one key.
    const uint64_t grown = keyOf(small, quad(picture(&panel, 300.2f, 300, 100, 100, 1.1f)));
    // Two zero keys would also be equal, and the checks below would then prove nothing.
    ASSERT_NE(grown, 0u);
    EXPECT_EQ(keyOf(small, quad(picture(&panel, 300.2f, 300, 100, 100, 1.1f))), grown) << "the same again";
    EXPECT_EQ(keyOf(small, quad(picture(&panel, 300.4f, 300, 100, 100, 1.1f))), grown)
        << "a fifth of a pixel further right lands on the same whole pixels";
    // Each case departs from the grown panel in one respect. The shift moves its left edge to
    // 301.2, the scale of 1.11 makes it 111 wide instead of 110, and the tint differs by a single
    // step of alpha.
    struct Case {
        const char* what;
        Drawing now;
    } others[] = {
        {"a pixel to the right", quad(picture(&panel, 301.2f, 300, 100, 100, 1.1f))},
        {"a pixel larger", quad(picture(&panel, 300.2f, 300, 100, 100, 1.11f))},
        {"another tint", quad(picture(&panel, 300.2f, 300, 100, 100, 1.1f, {255, 255, 255, 254}))},
        {"another picture", quad(picture(&card, 300.2f, 300, 100, 100, 1.1f))},
    };
    for (const Case& c : others) EXPECT_NE(keyOf(small, c.now), grown) << c.what;
}

}  // namespace
}  // namespace engine
