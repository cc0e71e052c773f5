// Tests of what the scene hands the canvas, seen through the null canvas: texture switches, opacity down the tree, mirroring, hidden subtrees.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/cache/sprite_frame.h"
#include "engine/cache/texture_cache.h"
#include "engine/director/director.h"
#include "engine/render/null_canvas.h"
#include "engine/scene/label_ttf.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "platform/headless/headless_engine.h"
#include "tests/engine/support/temp_assets.h"

namespace engine {
namespace {

// Checks what a scene hands its canvas by ticking a headless engine and reading back what was
// drawn. The fixture writes two pictures and runs an empty scene; each test fills that scene,
// ticks once per frame and reads the quads, texture switches or draw records from the engine's
// null canvas. Where a test needs details of a quad, it installs its own canvas in the director
// for one tick and then puts the engine's canvas back.
class NullCanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.setAssetsRoot(assets.root());
        assets.writePng("cards.png", 64, 64);
        assets.writePng("chips.png", 32, 32);
        scene = Scene::create();
        engine.runScene(scene);
    }
    testing::TempAssets assets;
    testing::HeadlessEngine engine;
    RefPtr<Scene> scene;
};

TEST_F(NullCanvasTest, a_texture_switch_is_counted_each_time_consecutive_quads_change_picture) {
    // The first quad of a frame counts as a switch too. Z-orders {0, 2, 1} draw card, chip, card,
    // which makes 3 switches, while {0, 0, 1} draws card, card, chip and makes 2. The quads number
    // 3 in every row, so only their order changes the result.
    struct Case {
        const char* label;
        std::vector<int> zOfCardCardChip;  // z-orders of two card sprites and one chip sprite
        size_t switches;
    } cases[] = {
        {"cards together, then the chip", {0, 0, 1}, 2},
        {"the chip between the cards", {0, 2, 1}, 3},
        {"the chip first", {1, 1, -1}, 2},
    };
    for (const Case& c : cases) {
        scene->removeAllChildren();
        scene->addChild(Sprite::create("cards.png"), c.zOfCardCardChip[0]);
        scene->addChild(Sprite::create("cards.png"), c.zOfCardCardChip[1]);
        scene->addChild(Sprite::create("chips.png"), c.zOfCardCardChip[2]);
        engine.tick();
        EXPECT_EQ(engine.canvas().quadCount(), 3u) << c.label;
        EXPECT_EQ(engine.canvas().textureSwitches(), c.switches) << c.label;
    }
}

// The draw list is rewritten in place from frame to frame: each frame's list holds that frame's
// draws only, in order, with nothing left over from a longer or different frame before it.
TEST_F(NullCanvasTest, each_frames_draw_list_holds_only_that_frames_draws_whatever_came_before) {
    // Neighbouring rows differ in length and in kind at the same index. Index 0 goes from a
    // picture to a text and back, which would show a field left behind by the previous frame.
    struct Frame {
        const char* label;
        std::vector<const char*> shown;  // "text" for a TrueType label, else a picture
    } frames[] = {
        {"three pictures", {"cards.png", "chips.png", "cards.png"}},
        {"a text where a picture was", {"text", "chips.png"}},
        {"a picture where the text was", {"chips.png"}},
        {"nothing", {}},
        {"text and pictures again", {"cards.png", "text", "chips.png", "cards.png"}},
    };
    for (const Frame& f : frames) {
        scene->removeAllChildren();
        // Rising z-orders make the draw order follow the list, so record i can be compared with
        // entry i.
        int z = 0;
        for (const char* what : f.shown) {
            // The casts give both branches of the conditional the common type Node*, which it
            // cannot work out from two sibling classes.
            Node* node = std::string(what) == "text" ? static_cast<Node*>(LabelTTF::create("Deal", "Arial", 20))
                                                      : static_cast<Node*>(Sprite::create(what));
            scene->addChild(node, z++);
        }
        engine.tick();
        const auto records = engine.canvas().records();
        // Fatal on a mismatch, because the loop below indexes both lists with the same i.
        ASSERT_EQ(records.size(), f.shown.size()) << f.label;
        for (size_t i = 0; i < records.size(); ++i) {
            const bool text = std::string(f.shown[i]) == "text";
            EXPECT_EQ(records[i].kind, text ? NullCanvas::DrawRecord::Kind::Text : NullCanvas::DrawRecord::Kind::Quad)
                << f.label << " #" << i;
            // The field that does not belong to the record's kind must be empty: a quad carries no
            // text, and a text carries no texture path.
            EXPECT_EQ(records[i].text, text ? "Deal" : "") << f.label << " #" << i;
            EXPECT_EQ(records[i].texturePath, text ? "" : assets.path(f.shown[i])) << f.label << " #" << i;
        }
    }
}

// A TrueType label hands the canvas its text as it is now, frame after frame, changed or not.
TEST_F(NullCanvasTest, a_true_type_label_draws_its_current_text_and_place_every_frame) {
    LabelTTF* label = LabelTTF::create("Deal", "Arial", 20);
    scene->addChild(label);
    // The steps change the place alone, the text alone, both, and then nothing. The unchanged last
    // step must still produce a record, and a text with a line break must arrive as one record,
    // not two.
    struct Step {
        const char* text;
        float x;
    } steps[] = {{"Deal", 100}, {"Deal", 200}, {"Hit", 200}, {"Stand\nnow", 300}, {"Stand\nnow", 300}};
    for (const Step& step : steps) {
        label->setString(step.text);
        label->setPosition(step.x, 50);
        engine.tick();
        const auto records = engine.canvas().records();
        ASSERT_EQ(records.size(), 1u) << step.text;
        EXPECT_EQ(records[0].text, step.text);
        // The middle of the bounds equals the label's x whatever the text's width, because the
        // label is centred on its position.
        EXPECT_FLOAT_EQ(records[0].bounds.getMidX(), step.x) << step.text;
    }
}

TEST_F(NullCanvasTest, opacity_multiplies_down_the_tree_and_a_hidden_node_hides_its_children) {
    // A plain node draws nothing itself, so its opacity shows only in the chip's alpha.
    Node* panel = Node::create();
    panel->setOpacity(128);
    Sprite* chip = Sprite::create("chips.png");
    chip->setOpacity(128);
    panel->addChild(chip);
    // Neither of these two sprites has its opacity lowered, so if the hidden parent or its child
    // were drawn, the list below would hold more than one alpha.
    Sprite* hiddenParent = Sprite::create("cards.png");
    hiddenParent->addChild(Sprite::create("chips.png"));
    hiddenParent->setVisible(false);
    scene->addChild(panel);
    scene->addChild(hiddenParent);

    struct Recorder : NullCanvas {
        std::vector<uint8_t> alphas;
        void drawQuad(const Quad& quad) override {
            alphas.push_back(quad.color.a);
            // Passes the quad on, so the null canvas still does its own recording.
            NullCanvas::drawQuad(quad);
        }
    } recorder;
    Director::shared().setCanvas(&recorder);
    engine.tick();
    // The recorder is a local variable, so the director must stop pointing at it before the test
    // returns.
    Director::shared().setCanvas(&engine.canvas());
    EXPECT_EQ(recorder.alphas, std::vector<uint8_t>{64});  // 128 × 128 / 255, and nothing hidden
}

TEST_F(NullCanvasTest, a_negative_scale_mirrors_the_quad_around_the_anchor) {
    // The picture is 64 wide and anchored at its centre, so around x = 100 it spans 68 to 132. A
    // scale of -1 swaps those two edges and leaves the vertical span alone: the bottom stays at
    // 100 - 32 = 68.
    Sprite* card = Sprite::create("cards.png");
    card->setPosition(100, 100);
    card->setScaleX(-1);
    scene->addChild(card);
    struct Recorder : NullCanvas {
        Quad last;
        void drawQuad(const Quad& quad) override {
            last = quad;
            NullCanvas::drawQuad(quad);
        }
    } recorder;
    Director::shared().setCanvas(&recorder);
    engine.tick();
    Director::shared().setCanvas(&engine.canvas());
    // The texture's left edge (bottom-left corner) now lies on the right.
    EXPECT_FLOAT_EQ(recorder.last.corners[0].x, 132);
    EXPECT_FLOAT_EQ(recorder.last.corners[1].x, 68);
    EXPECT_FLOAT_EQ(recorder.last.corners[0].y, 68);
}

}  // namespace
}  // namespace engine
