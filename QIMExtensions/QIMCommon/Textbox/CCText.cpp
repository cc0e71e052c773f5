// The formatted text node: builds a TrueType label, a bitmap-font label or an image sprite from a text id's cache entries.
#include "QIMExtensions/QIMCommon/Textbox/CCText.h"

#include <cstring>
#include <utility>
#include <vector>

#include "QIMExtensions/QIMCommon/Textbox/Data.h"
#include "QIMExtensions/QIMCommon/Textbox/Text.h"
#include "QIMExtensions/QIMCommon/Textbox/TextCache.h"
#include "QIMExtensions/QIMCommon/Textbox/TextFormatting.h"
#include "engine/cache/sprite_frame_cache.h"
#include "engine/base/message_box.h"
#include "engine/scene/bmfont_configuration.h"
#include "engine/scene/label_bmfont.h"
#include "engine/scene/label_ttf.h"
#include "engine/scene/sprite.h"

namespace qim {
namespace {

// The alignment keyword of the string file; anything else (or none, or another case) is centred.
std::pair<engine::TextHAlignment, engine::TextVAlignment> alignmentFor(const char* keyword) {
    using H = engine::TextHAlignment;
    using V = engine::TextVAlignment;
    struct Keyword {
        const char* name;
        H horizontal;
        V vertical;
    };
    static const Keyword kKeywords[] = {
        {"LeftTop", H::Left, V::Top},         {"LeftMiddle", H::Left, V::Center},
        {"LeftBottom", H::Left, V::Bottom},   {"CenterTop", H::Center, V::Top},
        {"CenterMiddle", H::Center, V::Center}, {"CenterBottom", H::Center, V::Bottom},
        {"RightTop", H::Right, V::Top},       {"RightMiddle", H::Right, V::Center},
        {"RightBottom", H::Right, V::Bottom},
    };
    if (keyword) {
        for (const Keyword& k : kKeywords)
            if (std::strcmp(keyword, k.name) == 0) return {k.horizontal, k.vertical};
    }
    return {H::Center, V::Center};
}

void reportUnshowable(const std::string& id) { engine::showMessageBox(id, kCCTextTitle); }

}  // namespace

CCText::CCText() = default;

bool CCText::canReuseBMFontLabel(const std::string& font) const {
    if (!mBMFontLabel || mBMFontLabel->getParent() != this || !mBMFontLabel->getChildren().empty()) return false;
    // The same description file as the language and resource folder resolve it now.
    // Looked up without loading: a font that is not loaded gets a new label, which reports it.
    engine::BMFontConfiguration* config = mBMFontLabel->getConfiguration();
    return config && config == engine::BMFontConfiguration::findCached(font);
}

// Everything a fresh label would have that an owner may have changed on the shown one (the result
// box moves and scales it, the insurance line rewrites its string): its actions and timers stop as
// a removed child's would, and the node properties go back to a new label's. The caller sets the
// text, scale, anchor and position afterwards as for a new label.
void CCText::resetReusedLabel(engine::LabelBMFont& label) {
    label.cleanup();
    label.setRotation(0);
    label.setVisible(true);
    label.setOpacity(255);
    label.setColor(engine::kWhite);
    label.ignoreAnchorPointForPosition(false);
    label.setTag(engine::kNodeTagInvalid);
    label.setUserObject(nullptr);
    label.setUserData(nullptr);
    if (label.getZOrder() != 0) reorderChild(&label, 0);
}

CCText::~CCText() = default;

CCText* CCText::create() {
    auto* node = new CCText();
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

void CCText::SetTextWithString(const char* id) {
    SetTextWithString(std::string(id ? id : ""));
}

void CCText::SetTextWithString(const std::string& id) {
    engine::RefPtr<engine::String> text = engine::adoptRef(new engine::String(id));
    SetTextWithString(*text);
}

void CCText::SetTextWithString(const engine::String& id) {
    TextCache* cache = TextCache::sharedTextCache();
    cache->CacheTextFromFile();
    Text* entry = cache->searchTextForID(id);

    engine::RefPtr<engine::LabelBMFont> reused = reusableLabelFor(entry);
    takeOffShownText(reused.get());
    if (!entry || !entry->getFormatting() || !entry->getData()) return;

    const Data& data = *entry->getData();
    const TextFormatting& formatting = *entry->getFormatting();
    const auto [horizontal, vertical] = alignmentFor(entry->getAlignment());
    if (data.getKind() != Data::kText) {
        showPicture(formatting, id.str());
    } else if (formatting.getKind() == TextFormatting::kTTF) {
        showTTFText(data.getValue()->str(), formatting, horizontal, vertical);
    } else if (formatting.getKind() == TextFormatting::kBMP) {
        showBMFontText(data.getValue()->str(), formatting, horizontal, reused.get());
    } else {
        reportUnshowable(id.str());
    }
}

engine::RefPtr<engine::LabelBMFont> CCText::reusableLabelFor(const Text* entry) const {
    // A bitmap-font text in the font the node already shows keeps its label: building a new one
    // would resolve and look up the font and its pages again on every change of a score or amount.
    if (entry && entry->getFormatting() && entry->getData() && entry->getData()->getKind() == Data::kText &&
        entry->getFormatting()->getKind() == TextFormatting::kBMP && canReuseBMFontLabel(entry->getFormatting()->getFont()->str()))
        return engine::RefPtr<engine::LabelBMFont>(mBMFontLabel);
    return nullptr;
}

void CCText::takeOffShownText(engine::LabelBMFont* kept) {
    if (kept) {
        std::vector<engine::RefPtr<engine::Node>> others;
        for (engine::Node* child : getChildren())
            if (child != kept) others.emplace_back(child);
        for (const auto& child : others) removeChild(child.get(), true);
        resetReusedLabel(*kept);
    } else {
        removeAllChildrenWithCleanup(true);
    }
    mTTFLabel = nullptr;
    mImageSprite = nullptr;
    mBMFontLabel = nullptr;
    // Back to the box centre: a left- or right-aligned text set before moved the node off it. A
    // node its owner has moved since then stands where the owner wants its box.
    if (mAlignmentShiftX != 0 && getPosition() == mShiftedPosition)
        setPosition(getPositionX() - mAlignmentShiftX, getPositionY());
    mAlignmentShiftX = 0;
}

void CCText::showTTFText(const std::string& shown, const TextFormatting& formatting, engine::TextHAlignment horizontal,
                         engine::TextVAlignment vertical) {
    engine::LabelTTF* label = engine::LabelTTF::create(shown, formatting.getFont()->str(), formatting.getSize(),
                                                       getContentSize(), horizontal, vertical);
    if (!label) return;
    label->setAnchorPoint(engine::Point(0.5f, 0.5f));
    label->setPosition(0, 0);
    addChild(label);
    mTTFLabel = label;
}

void CCText::showBMFontText(const std::string& shown, const TextFormatting& formatting,
                            engine::TextHAlignment horizontal, engine::LabelBMFont* reused) {
    const float boxWidth = getContentSize().width;
    engine::LabelBMFont* label = reused;
    if (label) {
        label->setStringWidthAndAlignment(shown, boxWidth, horizontal);
    } else {
        label = engine::LabelBMFont::create(shown, formatting.getFont()->str(), boxWidth, horizontal);
        if (!label) return;  // the engine reports a font it cannot load
    }
    label->setScale(formatting.getSize());
    // The text starts or ends at the box's edge: the node moves there, the label hangs off it.
    switch (horizontal) {
        case engine::TextHAlignment::Right:
            label->setAnchorPoint(engine::Point(1.0f, 0.5f));
            mAlignmentShiftX = boxWidth / 2;
            break;
        case engine::TextHAlignment::Left:
            label->setAnchorPoint(engine::Point(0.0f, 0.5f));
            mAlignmentShiftX = -boxWidth / 2;
            break;
        case engine::TextHAlignment::Center:
            label->setAnchorPoint(engine::Point(0.5f, 0.5f));
            break;
    }
    if (mAlignmentShiftX != 0) {
        setPosition(getPositionX() + mAlignmentShiftX, getPositionY());
        mShiftedPosition = getPosition();
    }
    label->setPosition(0, 0);
    if (!reused) addChild(label);
    mBMFontLabel = label;
}

void CCText::showPicture(const TextFormatting& formatting, const std::string& id) {
    // A file text: the formatting's font names the picture, "sheet.plist;frame" or an image file.
    if (formatting.getKind() != TextFormatting::kBMP) {
        reportUnshowable(id);
        return;
    }
    const std::string& reference = formatting.getFont()->str();
    engine::Sprite* sprite = nullptr;
    if (size_t separator = reference.find(';'); separator != std::string::npos) {
        engine::SpriteFrameCache::shared().addSpriteFramesWithFile(reference.substr(0, separator));
        sprite = engine::Sprite::createWithSpriteFrameName(reference.substr(separator + 1));
    } else {
        sprite = engine::Sprite::create(reference);
    }
    if (!sprite) return;
    sprite->setAnchorPoint(engine::Point(0.5f, 0.5f));
    sprite->setPosition(0, 0);
    addChild(sprite);
    mImageSprite = sprite;
}

}  // namespace qim
