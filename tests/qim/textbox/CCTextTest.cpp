// The formatted text node: TrueType, bitmap-font and image texts laid out in the node's box, and the texts it cannot show.
#include <filesystem>
#include <string>

#include "QIMExtensions/QIMCommon/Textbox/CCText.h"
#include "engine/actions/actions.h"
#include "engine/director/director.h"
#include "engine/scene/scene.h"
#include "engine/cache/sprite_frame_cache.h"
#include "engine/scene/label_bmfont.h"
#include "engine/scene/label_ttf.h"
#include "engine/scene/sprite.h"
#include "tests/engine/support/temp_assets.h"
#include "tests/qim/textbox/TextFixture.h"

namespace {

using engine::TextHAlignment;
using engine::TextVAlignment;

// The tests give text ids to a CCText and check the one child it builds for each: a TrueType
// label, a bitmap-font label or an image sprite. The node's position and content size describe a
// box. TrueType labels and images leave the node at the box centre, while bitmap-font texts shift
// the node itself to the edge they are aligned to. The node therefore has to remember the centre
// between texts, and a position set by its owner replaces it. A text that cannot be shown empties
// the node, either with a message box or silently.
class CCTextNode : public TextFixture {
protected:
    // A node as the layout loader makes it: a 200 x 50 box centred on (400, 300).
    qim::CCText* makeNode() {
        // Assigning here lets go of the node from the previous call, so a pointer returned earlier
        // must not be used after the next makeNode() unless something else holds that node.
        node_ = qim::CCText::create();
        node_->setPosition(400, 300);
        // Centred on (400, 300), the box reaches from x = 300 to 500 and from y = 275 to 325. The
        // expected positions in the tests below follow from these edges.
        node_->setContentSize(engine::Size(200, 50));
        return node_.get();
    }
    // Keeps the node alive for the test, since makeNode() hands out only a plain pointer and most
    // callers never add the node to a parent.
    engine::RefPtr<qim::CCText> node_;
};

// The label gets the full box as its dimensions and places the glyphs inside by itself. That is
// why the alignment changes neither the label's position nor the node's.
TEST_F(CCTextNode, true_type_texts_are_laid_out_by_the_label_in_the_box_centred_on_the_node) {
    struct Case {
        const char* id;
        TextHAlignment horizontal;
        TextVAlignment vertical;
    };
    const Case cases[] = {
        {"ttf_LeftTop", TextHAlignment::Left, TextVAlignment::Top},
        {"ttf_LeftMiddle", TextHAlignment::Left, TextVAlignment::Center},
        {"ttf_LeftBottom", TextHAlignment::Left, TextVAlignment::Bottom},
        {"ttf_CenterTop", TextHAlignment::Center, TextVAlignment::Top},
        {"ttf_CenterMiddle", TextHAlignment::Center, TextVAlignment::Center},
        {"ttf_CenterBottom", TextHAlignment::Center, TextVAlignment::Bottom},
        {"ttf_RightTop", TextHAlignment::Right, TextVAlignment::Top},
        {"ttf_RightMiddle", TextHAlignment::Right, TextVAlignment::Center},
        {"ttf_RightBottom", TextHAlignment::Right, TextVAlignment::Bottom},
        // No keyword, or one in another case: centred both ways.
        {"ttf_plain", TextHAlignment::Center, TextVAlignment::Center},
        {"ttf_lowercase", TextHAlignment::Center, TextVAlignment::Center},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        qim::CCText* node = makeNode();
        node->SetTextWithString(c.id);
        engine::LabelTTF* label = node->getTTFLabel();
        ASSERT_NE(label, nullptr);
        // One child, and that child being the label, shows that getTTFLabel() returns the node on
        // display and not a leftover.
        EXPECT_EQ(node->getChildrenCount(), 1u);
        EXPECT_EQ(node->getChildren().front(), label);
        EXPECT_EQ(label->getString(), "Hello");
        EXPECT_EQ(label->getFontName(), "Arial");
        EXPECT_FLOAT_EQ(label->getFontSize(), 20);
        EXPECT_EQ(label->getDimensions(), engine::Size(200, 50));
        EXPECT_EQ(label->getHorizontalAlignment(), c.horizontal);
        EXPECT_EQ(label->getVerticalAlignment(), c.vertical);
        EXPECT_EQ(label->getAnchorPoint(), engine::Point(0.5f, 0.5f));
        EXPECT_EQ(label->getPosition(), engine::Point(0, 0));
        EXPECT_EQ(node->getPosition(), engine::Point(400, 300));
    }
}

// The node moves by half the box width: left gives 400 - 100 = 300, right gives 400 + 100 = 500.
// The label's anchor moves to the same side, so the text grows from that edge into the box.
TEST_F(CCTextNode, bitmap_font_texts_move_the_node_to_the_box_edge_they_are_aligned_to) {
    struct Case {
        const char* id;
        TextHAlignment horizontal;
        float nodeX;
        engine::Point anchor;
    };
    // Top and Bottom change nothing for this kind of text: the anchor stays at 0.5 vertically and
    // the node stays at y = 300.
    const Case cases[] = {
        {"bmp_LeftMiddle", TextHAlignment::Left, 300, {0.0f, 0.5f}},
        {"bmp_LeftTop", TextHAlignment::Left, 300, {0.0f, 0.5f}},
        {"bmp_CenterMiddle", TextHAlignment::Center, 400, {0.5f, 0.5f}},
        {"bmp_CenterBottom", TextHAlignment::Center, 400, {0.5f, 0.5f}},
        {"bmp_plain", TextHAlignment::Center, 400, {0.5f, 0.5f}},
        {"bmp_RightMiddle", TextHAlignment::Right, 500, {1.0f, 0.5f}},
        {"bmp_RightBottom", TextHAlignment::Right, 500, {1.0f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        qim::CCText* node = makeNode();
        node->SetTextWithString(c.id);
        engine::LabelBMFont* label = node->getBMFontLabel();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), "Hello");
        // The line width is the box width of 200 even though the label is also scaled by 2.5.
        EXPECT_FLOAT_EQ(label->getWidth(), 200);
        EXPECT_EQ(label->getAlignment(), c.horizontal);
        EXPECT_FLOAT_EQ(label->getScale(), 2.5f);
        EXPECT_EQ(label->getAnchorPoint(), c.anchor);
        EXPECT_EQ(label->getPosition(), engine::Point(0, 0));
        EXPECT_EQ(node->getPosition(), engine::Point(c.nodeX, 300));
    }
}

// Each shift has to start from the box centre and not from where the last text left the node.
// Otherwise a second left-aligned text would go from 300 to 200, and a right-aligned one from 300
// to 400 and not to 500.
TEST_F(CCTextNode, changing_texts_never_moves_the_node_off_its_box_twice) {
    qim::CCText* node = makeNode();
    node->SetTextWithString("bmp_LeftMiddle");
    node->SetTextWithString("bmp_LeftMiddle");
    EXPECT_EQ(node->getPosition(), engine::Point(300, 300));
    node->SetTextWithString("bmp_RightMiddle");
    EXPECT_EQ(node->getPosition(), engine::Point(500, 300));
    // A centred text brings the node back to 400, so a shift does not outlast the text that needed
    // it.
    node->SetTextWithString("ttf_CenterMiddle");
    EXPECT_EQ(node->getPosition(), engine::Point(400, 300));
}

// Undoing the last shift blindly would fail here: from 400 it would assume a centre of 500 and end
// at 400. The node has to notice that its position is no longer the one it set itself.
TEST_F(CCTextNode, an_owner_that_moves_the_node_between_texts_sets_the_new_box_centre) {
    qim::CCText* node = makeNode();
    node->SetTextWithString("bmp_LeftMiddle");
    ASSERT_EQ(node->getPosition(), engine::Point(300, 300));
    // The owner puts the box back where it wants it, as a screen that re-places its texts does.
    node->setPosition(400, 300);
    node->SetTextWithString("bmp_LeftMiddle");
    EXPECT_EQ(node->getPosition(), engine::Point(300, 300));
    node->setPosition(600, 100);
    node->SetTextWithString("bmp_RightMiddle");
    // The new centre counts on both axes: x is 600 + 100 = 700, and y is the owner's 100.
    EXPECT_EQ(node->getPosition(), engine::Point(700, 100));
}

TEST_F(CCTextNode, file_texts_show_a_frame_of_a_sheet_or_a_whole_image_centred_on_the_node) {
    qim::CCText* node = makeNode();
    // The data names a sheet and a frame separated by ";", and showing the text loads the sheet
    // first. The frame lookup below succeeds because of that.
    node->SetTextWithString("file_from_sheet");
    engine::Sprite* fromSheet = node->getImageSprite();
    ASSERT_NE(fromSheet, nullptr);
    engine::SpriteFrame* star = engine::SpriteFrameCache::shared().findSpriteFrame("k2vstar");
    ASSERT_NE(star, nullptr) << "the sheet before the \";\" is loaded";
    EXPECT_TRUE(fromSheet->isFrameDisplayed(star));
    EXPECT_EQ(fromSheet->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    EXPECT_EQ(fromSheet->getPosition(), engine::Point(0, 0));

    node->SetTextWithString("file_from_image");
    engine::Sprite* wholeImage = node->getImageSprite();
    ASSERT_NE(wholeImage, nullptr);
    // The sprite from the sheet must be gone, or both images would be drawn on top of each other.
    EXPECT_EQ(node->getChildrenCount(), 1u);
    EXPECT_EQ(wholeImage->getContentSize(), engine::Size(12, 10));
    ASSERT_NE(wholeImage->getTexture(), nullptr);
    // Only part of the path is compared, because the full path also contains the folder in which
    // the assets were found.
    EXPECT_NE(wholeImage->getTexture()->path().find("Sprites/picture.png"), std::string::npos);
    EXPECT_EQ(node->getPosition(), engine::Point(400, 300));
}

TEST_F(CCTextNode, texts_it_cannot_show_are_reported_with_their_id_and_leave_the_node_empty) {
    // Loading now keeps message boxes from the load out of the rows: each row clears the boxes and
    // then expects exactly one. Left to the first text, the load would happen after that clearing.
    qim::TextCache::sharedTextCache()->CacheTextFromFile();
    for (const char* id : {"text_as_image", "file_as_ttf", "file_as_image"}) {
        SCOPED_TRACE(id);
        engine::clearShownMessageBoxes();
        qim::CCText* node = makeNode();
        // A valid text is shown first, so finding no child afterwards proves that the node was
        // emptied and not merely never filled.
        node->SetTextWithString("ttf_plain");
        node->SetTextWithString(id);
        EXPECT_EQ(node->getChildrenCount(), 0u);
        // Checked with ASSERT because the next lines read the first box by index.
        ASSERT_EQ(engine_.messageBoxes().size(), 1u);
        EXPECT_EQ(engine_.messageBoxes()[0].title, "QIMExtensions/QIMCommon/Textbox/CCText");
        EXPECT_EQ(engine_.messageBoxes()[0].message, id);
    }
}

TEST_F(CCTextNode, an_unknown_id_or_a_text_without_formatting_empties_the_node_silently) {
    qim::TextCache::sharedTextCache()->CacheTextFromFile();
    // The boxes are cleared once, before the loop, so the single check at the end covers every id
    // and the null text together.
    engine::clearShownMessageBoxes();
    for (const char* id : {"nosuch", "formatting_missing", ""}) {
        SCOPED_TRACE(id);
        qim::CCText* node = makeNode();
        node->SetTextWithString("bmp_plain");
        ASSERT_EQ(node->getChildrenCount(), 1u);
        node->SetTextWithString(id);
        EXPECT_EQ(node->getChildrenCount(), 0u);
        // The accessors must be null too; a pointer left behind would refer to a child that the
        // node has already removed.
        EXPECT_EQ(node->getTTFLabel(), nullptr);
        EXPECT_EQ(node->getBMFontLabel(), nullptr);
        EXPECT_EQ(node->getImageSprite(), nullptr);
    }
    qim::CCText* node = makeNode();
    // The cast gives the null the type const char*, so the call names the C string form
    // explicitly.
    node->SetTextWithString(static_cast<const char*>(nullptr));
    EXPECT_EQ(node->getChildrenCount(), 0u);
    EXPECT_TRUE(engine_.messageBoxes().empty());
}

TEST_F(CCTextNode, line_breaks_in_the_data_start_new_lines) {
    qim::CCText* node = makeNode();
    node->SetTextWithString("multi_text");
    ASSERT_NE(node->getTTFLabel(), nullptr);
    // The lines are read from the laid-out label, so this checks the break as shown and not just a
    // character in the stored string.
    EXPECT_EQ(node->getTTFLabel()->getLines(), (std::vector<std::string>{"Line one", "Line two"}));
}

TEST_F(CCTextNode, the_first_text_loads_the_caches_once) {
    EXPECT_FALSE(qim::TextCache::sharedTextCache()->isLoaded());
    makeNode()->SetTextWithString("ttf_plain");
    EXPECT_TRUE(qim::TextCache::sharedTextCache()->isLoaded());
    // The number of boxes is remembered, not expected to be zero, since loading the fixture's data
    // may show some itself. The second text goes to a new node, so an unchanged number shows that
    // the loaded state belongs to the shared cache.
    const size_t shown = engine_.messageBoxes().size();
    makeNode()->SetTextWithString("ttf_plain");
    EXPECT_EQ(engine_.messageBoxes().size(), shown);
}

// A new bitmap-font text in the font already shown keeps the label (no font lookup, no new node),
// and the label comes back as a new one would be, whatever its owner did to it in between.
TEST_F(CCTextNode, a_bitmap_font_text_in_the_same_font_reuses_the_label_as_if_it_were_new) {
    // Timers and actions advance only in a running scene, so the check that they were stopped
    // would prove nothing on a loose node.
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    qim::CCText* node = makeNode();
    scene->addChild(node);
    engine_.runScene(scene.get());
    node->SetTextWithString("bmp_LeftMiddle");
    engine::LabelBMFont* label = node->getBMFontLabel();
    ASSERT_NE(label, nullptr);
    // What the table does to a shown word: moves it, scales it, rewrites its string; and more.
    label->setPosition(50, 60);
    label->setScale(0);
    label->setRotation(30);
    label->setVisible(false);
    label->setOpacity(10);
    label->setColor(engine::Color3B{255, 0, 0});
    label->setTag(7);
    label->setString("Bet: 50");
    bool timerFired = false;
    // The lambda writes to a local variable by reference, which is sound because the frames are
    // run further down in this same function.
    label->scheduleOnce([&](float) { timerFired = true; }, "late", 0.1f);
    label->runAction(engine::MoveBy::create(10, engine::Point(100, 0)));
    // Reusing the label must not skip the clearing of the node's other children, and this one
    // shows whether it does.
    node->addChild(engine::Node::create());  // a stray child of the node

    node->SetTextWithString("bmp_RightMiddle");
    // The pointer shows that the label was reused. The checks that follow compare each property
    // changed above with what a new label would have.
    EXPECT_EQ(node->getBMFontLabel(), label) << "the same label";
    ASSERT_EQ(node->getChildrenCount(), 1u);
    EXPECT_EQ(node->getChildren().front(), label);
    EXPECT_EQ(label->getString(), "Hello");
    EXPECT_EQ(label->getAlignment(), TextHAlignment::Right);
    EXPECT_FLOAT_EQ(label->getWidth(), 200);
    EXPECT_EQ(label->getAnchorPoint(), engine::Point(1.0f, 0.5f));
    EXPECT_EQ(label->getPosition(), engine::Point(0, 0));
    // Both axes are read separately, since the scale was set to 0 above and has to return to the
    // font scale on each.
    EXPECT_FLOAT_EQ(label->getScaleX(), 2.5f);
    EXPECT_FLOAT_EQ(label->getScaleY(), 2.5f);
    EXPECT_FLOAT_EQ(label->getRotation(), 0);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->getOpacity(), 255);
    EXPECT_EQ(label->getColor(), engine::kWhite);
    EXPECT_EQ(label->getTag(), engine::kNodeTagInvalid);
    EXPECT_EQ(label->numberOfRunningActions(), 0u);
    EXPECT_EQ(node->getPosition(), engine::Point(500, 300));
    // Thirty frames of 1/60 s make 0.5 s, well past the timer's 0.1 s. In that time a surviving
    // move of 100 over 10 s would also have carried the label 5 units to the right.
    for (int i = 0; i < 30; ++i) engine::Director::shared().tick(1.0f / 60);
    EXPECT_FALSE(timerFired) << "the old label's timers stop as a removed label's would";
    EXPECT_EQ(label->getPosition(), engine::Point(0, 0));

    // The same text again lays nothing out anew and changes nothing.
    node->SetTextWithString("bmp_RightMiddle");
    EXPECT_EQ(node->getBMFontLabel(), label);
    EXPECT_EQ(node->getPosition(), engine::Point(500, 300));
    // Another kind of text replaces the label; the next bitmap-font text gets a new one.
    node->SetTextWithString("ttf_plain");
    // The accessor must drop the old label at once, or the next bitmap-font text could try to
    // reuse a label that is no longer a child.
    EXPECT_EQ(node->getBMFontLabel(), nullptr);
    ASSERT_EQ(node->getChildrenCount(), 1u);
    node->SetTextWithString("bmp_plain");
    ASSERT_NE(node->getBMFontLabel(), nullptr);
    EXPECT_EQ(node->getChildrenCount(), 1u);
    // The node stood at 500 for the right-aligned text; the centred texts since then have taken it
    // back to the middle of the box.
    EXPECT_EQ(node->getPosition(), engine::Point(400, 300));
}

// "The same font" is the description file the name resolves to now: after a change of resource
// folder that finds another file of that name, the text gets a new label in that font.
TEST_F(CCTextNode, a_font_name_that_now_resolves_to_another_file_gets_a_new_label) {
    namespace fs = std::filesystem;
    // A temporary copy is used so that a second resource folder can be added without touching the
    // shared fixtures.
    engine::testing::TempAssets copy;
    const fs::path root = copy.root();
    fs::copy(BJ_SOURCE_DIR "/tests/qim/fixtures", root, fs::copy_options::recursive);
    fs::create_directories(root / "other" / "Fonts");
    // The copied font is identical in content, so only its path can tell the two apart. A
    // comparison by name or by content would wrongly keep the old label.
    fs::copy(root / "Fonts" / "tiny.fnt", root / "other" / "Fonts" / "tiny.fnt");
    fs::copy(root / "Fonts" / "tinyfont.png", root / "other" / "Fonts" / "tinyfont.png");
    // File lookup has to point at the copy before the first text is shown, so that both fonts come
    // from the same root.
    engine::FileUtils::shared().setAssetsRoot(copy.root());

    qim::CCText* node = makeNode();
    node->SetTextWithString("bmp_CenterMiddle");
    engine::LabelBMFont* first = node->getBMFontLabel();
    ASSERT_NE(first, nullptr);
    engine::RefPtr<engine::LabelBMFont> keep(first);  // so a new label cannot take its address
    useTexts("other");  // the texts are loaded; only the font resolves elsewhere now
    node->SetTextWithString("bmp_CenterMiddle");
    engine::LabelBMFont* second = node->getBMFontLabel();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(node->getChildrenCount(), 1u);
    // The font description must be new as well; a fresh label built on the old cached description
    // would still draw with the first font.
    EXPECT_NE(second->getConfiguration(), first->getConfiguration());
    EXPECT_NE(second->getConfiguration()->path().find("other/Fonts/tiny.fnt"), std::string::npos);
}

}  // namespace
