// The formatted text node: TrueType, bitmap-font and image texts laid out in the node's box, and the texts it cannot show.
#include <string>

#include "QIMExtensions/QIMCommon/Textbox/CCText.h"
#include "engine/cache/sprite_frame_cache.h"
#include "engine/scene/label_bmfont.h"
#include "engine/scene/label_ttf.h"
#include "engine/scene/sprite.h"
#include "tests/qim/textbox/TextFixture.h"

namespace {

using engine::TextHAlignment;
using engine::TextVAlignment;

class CCTextNode : public TextFixture {
protected:
    // A node as the layout loader makes it: a 200 x 50 box centred on (400, 300).
    qim::CCText* makeNode() {
        node_ = qim::CCText::create();
        node_->setPosition(400, 300);
        node_->setContentSize(engine::Size(200, 50));
        return node_.get();
    }
    engine::RefPtr<qim::CCText> node_;
};

TEST_F(CCTextNode, TrueTypeTextsAreLaidOutByTheLabelInTheBoxCentredOnTheNode) {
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

TEST_F(CCTextNode, BitmapFontTextsMoveTheNodeToTheBoxEdgeTheyAreAlignedTo) {
    struct Case {
        const char* id;
        TextHAlignment horizontal;
        float nodeX;
        engine::Point anchor;
    };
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
        EXPECT_FLOAT_EQ(label->getWidth(), 200);
        EXPECT_EQ(label->getAlignment(), c.horizontal);
        EXPECT_FLOAT_EQ(label->getScale(), 2.5f);
        EXPECT_EQ(label->getAnchorPoint(), c.anchor);
        EXPECT_EQ(label->getPosition(), engine::Point(0, 0));
        EXPECT_EQ(node->getPosition(), engine::Point(c.nodeX, 300));
    }
}

TEST_F(CCTextNode, ChangingTextsNeverMovesTheNodeOffItsBoxTwice) {
    qim::CCText* node = makeNode();
    node->SetTextWithString("bmp_LeftMiddle");
    node->SetTextWithString("bmp_LeftMiddle");
    EXPECT_EQ(node->getPosition(), engine::Point(300, 300));
    node->SetTextWithString("bmp_RightMiddle");
    EXPECT_EQ(node->getPosition(), engine::Point(500, 300));
    node->SetTextWithString("ttf_CenterMiddle");
    EXPECT_EQ(node->getPosition(), engine::Point(400, 300));
}

TEST_F(CCTextNode, AnOwnerThatMovesTheNodeBetweenTextsSetsTheNewBoxCentre) {
    qim::CCText* node = makeNode();
    node->SetTextWithString("bmp_LeftMiddle");
    ASSERT_EQ(node->getPosition(), engine::Point(300, 300));
    // The owner puts the box back where it wants it, as a screen that re-places its texts does.
    node->setPosition(400, 300);
    node->SetTextWithString("bmp_LeftMiddle");
    EXPECT_EQ(node->getPosition(), engine::Point(300, 300));
    node->setPosition(600, 100);
    node->SetTextWithString("bmp_RightMiddle");
    EXPECT_EQ(node->getPosition(), engine::Point(700, 100));
}

TEST_F(CCTextNode, FileTextsShowAFrameOfASheetOrAWholeImageCentredOnTheNode) {
    qim::CCText* node = makeNode();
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
    EXPECT_EQ(node->getChildrenCount(), 1u);
    EXPECT_EQ(wholeImage->getContentSize(), engine::Size(12, 10));
    ASSERT_NE(wholeImage->getTexture(), nullptr);
    EXPECT_NE(wholeImage->getTexture()->path().find("Sprites/picture.png"), std::string::npos);
    EXPECT_EQ(node->getPosition(), engine::Point(400, 300));
}

TEST_F(CCTextNode, TextsItCannotShowAreReportedWithTheirIdAndLeaveTheNodeEmpty) {
    qim::TextCache::sharedTextCache()->CacheTextFromFile();
    for (const char* id : {"text_as_image", "file_as_ttf", "file_as_image"}) {
        SCOPED_TRACE(id);
        engine::clearShownMessageBoxes();
        qim::CCText* node = makeNode();
        node->SetTextWithString("ttf_plain");
        node->SetTextWithString(id);
        EXPECT_EQ(node->getChildrenCount(), 0u);
        ASSERT_EQ(engine_.messageBoxes().size(), 1u);
        EXPECT_EQ(engine_.messageBoxes()[0].title, "QIMExtensions/QIMCommon/Textbox/CCText");
        EXPECT_EQ(engine_.messageBoxes()[0].message, id);
    }
}

TEST_F(CCTextNode, AnUnknownIdOrATextWithoutFormattingEmptiesTheNodeSilently) {
    qim::TextCache::sharedTextCache()->CacheTextFromFile();
    engine::clearShownMessageBoxes();
    for (const char* id : {"nosuch", "formatting_missing", ""}) {
        SCOPED_TRACE(id);
        qim::CCText* node = makeNode();
        node->SetTextWithString("bmp_plain");
        ASSERT_EQ(node->getChildrenCount(), 1u);
        node->SetTextWithString(id);
        EXPECT_EQ(node->getChildrenCount(), 0u);
        EXPECT_EQ(node->getTTFLabel(), nullptr);
        EXPECT_EQ(node->getBMFontLabel(), nullptr);
        EXPECT_EQ(node->getImageSprite(), nullptr);
    }
    qim::CCText* node = makeNode();
    node->SetTextWithString(static_cast<const char*>(nullptr));
    EXPECT_EQ(node->getChildrenCount(), 0u);
    EXPECT_TRUE(engine_.messageBoxes().empty());
}

TEST_F(CCTextNode, LineBreaksInTheDataStartNewLines) {
    qim::CCText* node = makeNode();
    node->SetTextWithString("multi_text");
    ASSERT_NE(node->getTTFLabel(), nullptr);
    EXPECT_EQ(node->getTTFLabel()->getLines(), (std::vector<std::string>{"Line one", "Line two"}));
}

TEST_F(CCTextNode, TheFirstTextLoadsTheCachesOnce) {
    EXPECT_FALSE(qim::TextCache::sharedTextCache()->isLoaded());
    makeNode()->SetTextWithString("ttf_plain");
    EXPECT_TRUE(qim::TextCache::sharedTextCache()->isLoaded());
    const size_t shown = engine_.messageBoxes().size();
    makeNode()->SetTextWithString("ttf_plain");
    EXPECT_EQ(engine_.messageBoxes().size(), shown);
}

}  // namespace
