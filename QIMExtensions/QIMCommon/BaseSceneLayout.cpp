// The layout loader of the screen base: sprite sheets, then buttons, sprites, texts, animations, scroll views and placeholders from a layout file.
#include <cmath>
#include <climits>

#include "QIMExtensions/QIMCommon/BaseScene.h"
#include "QIMExtensions/QIMCommon/BaseSceneNumberedEntries.h"
#include "QIMExtensions/QIMCommon/TabIndex.h"
#include "QIMExtensions/QIMCommon/Textbox/CCText.h"
#include "engine/actions/animate.h"
#include "engine/base/log.h"
#include "engine/cache/sprite_frame_cache.h"
#include "engine/io/file_utils.h"
#include "engine/io/plist_reader.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/scene/scroll_view.h"
#include "engine/scene/sprite.h"

namespace {
// Turns a layout file into nodes. loadPlist caches the sprite sheets, then loadPlistNodes walks
// the numbered entries in order and hands each to the builder for its type. The builders share
// mLoadedNodes, which a reload uses to take nodes away, and mUIDictionary, which finds nodes by
// key. Screens receive their nodes through the hooks during the walk, and OnXmlUILoaded follows
// once the walk is over. A missing file, table or frame is logged and costs only the nodes that
// need it.
constexpr const char* kLogTag = "BaseScene";
constexpr const char* kExitSelector = "btnexit";
constexpr int kButtonOverlayTag = 2;
constexpr int kButtonOverlayZOrder = 5;

// Screens are a few thousand points across; a position or size beyond this is a broken file, and a
// number near the float range's end would overflow the first integer it meets (pixels, wrap widths).
constexpr float kLayoutNumberLimit = 100000.0f;

// A position or size of a layout entry, clamped to the limit with a log line naming the file and entry.
float numberOf(const engine::Dictionary& fields, const char* key, const std::string& file, int entry) {
    // A value of 250000 comes back as 100000 and -250000 as -100000. NaN fails both comparisons
    // and the test for a positive value, so it takes the negative limit.
    const float value = fields.valueForKey(key)->floatValue();
    if (value >= -kLayoutNumberLimit && value <= kLayoutNumberLimit) return value;
    const float clamped = value > 0 ? kLayoutNumberLimit : -kLayoutNumberLimit;
    engine::logDebug(kLogTag, "%s: entry %d: \"%s\" is %g, beyond %g either way; %g is used", file.c_str(), entry, key,
                     static_cast<double>(value), static_cast<double>(kLayoutNumberLimit), static_cast<double>(clamped));
    return clamped;
}

// The numbers of one entry, read as above.
struct EntryNumbers {
    // References, not copies: the reader must not outlive the entry's dictionary or the file name
    // it was made from.
    const engine::Dictionary& fields;
    const std::string& file;
    int entry;
    float operator()(const char* key) const { return numberOf(fields, key, file, entry); }
};

// Sizes of nine-slice sprites are whole numbers; a value beyond int (or not a number) must not
// turn into undefined behaviour on the way.
int wholeNumber(float value) {
    if (std::isnan(value)) return 0;
    // INT_MAX has no exact float and rounds up to 2147483648, so the test must be >= to keep that
    // value away from the cast. Values in range lose their fraction: 12.7 gives 12 and -12.7 gives
    // -12.
    if (value >= static_cast<float>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<float>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

engine::SpriteFrame* cachedFrame(const std::string& name) {
    return engine::SpriteFrameCache::shared().findSpriteFrame(name);
}

// A separate target for the hover-on-touch registration of "btnexit", so a second layout file
// loaded into the same screen neither doubles it nor removes a screen's own touch-down handlers.
const void* exitHoverTarget(const BaseScene* scene) { return &scene->mUIDictionary; }
}  // namespace

void BaseScene::loadPlist(const std::string& path, engine::Node* parent, bool reload) {
    // Kept across loads, so a second layout adds its nodes to those of the first and replaces only
    // equal keys.
    if (!mUIDictionary) mUIDictionary = engine::adoptRef(new engine::Dictionary());
    mLayoutFileName = path;

    engine::Dictionary* root = nullptr;
    if (engine::FileUtils::shared().isFileExist(path)) {
        root = engine::PlistReader::dictionaryFromFile(path);
    } else {
        engine::logDebug(kLogTag, "layout %s not found (%s); the screen has none of its nodes", path.c_str(),
                         engine::FileUtils::shared().fullPathForFilename(path).c_str());
        // An empty dictionary lets the rest run as usual: a reload still removes the old nodes,
        // and OnXmlUILoaded is still called. Being empty, it also keeps the later "no PlistFiles"
        // and "no CCNodes" lines out of the log.
        root = engine::Dictionary::create();
    }

    // Every sheet is in the cache before the first node asks for a frame.
    if (engine::Dictionary* sheets = root->dictionaryForKey("PlistFiles")) {
        for (const auto& sheet : *sheets) {
            if (auto* sheetPath = dynamic_cast<engine::String*>(sheet.object.get()))
                engine::SpriteFrameCache::shared().addSpriteFramesWithFile(sheetPath->str());
            else
                engine::logDebug(kLogTag, "%s: \"PlistFiles\" entry \"%s\" is not a path; skipped", path.c_str(),
                                 sheet.key.c_str());
        }
    } else if (!root->empty()) {
        engine::logDebug(kLogTag, "%s: no \"PlistFiles\"; only frames already cached can be used", path.c_str());
    }

    loadPlistNodes(root, parent, reload);

    // Looked up after the nodes are built, because buildButton is what enters the button under
    // this key. The cast gives null when the key is absent or holds another kind of node.
    if (auto* exitButton = dynamic_cast<engine::ControlButton*>(mUIDictionary->objectForKey(kExitSelector))) {
        // Removing before adding leaves one registration however often this runs. A second layout
        // without its own "btnexit" finds the first layout's button here again, and without the
        // removal that button would call the handler twice per touch.
        exitButton->removeTargetWithActionForControlEvents(exitHoverTarget(this), engine::kControlEventTouchDown);
        exitButton->addTargetWithActionForControlEvents(
            exitHoverTarget(this), [this](engine::Ref* sender, engine::ControlEvent event) { EnableHoverOnTouch(sender, event); },
            engine::kControlEventTouchDown);
    }

    // Last, so a screen can rely on all nodes and the exit button's touch handler being in place.
    OnXmlUILoaded();
}

void BaseScene::loadPlistNodes(engine::Dictionary* root, engine::Node* parent, bool reload) {
    if (!mUIDictionary) mUIDictionary = engine::adoptRef(new engine::Dictionary());
    if (!parent) parent = this;
    // The two branches differ in kind, so the result is a temporary string that the reference
    // keeps alive to the end of the method. It is a copy, and a hook that starts another loadPlist
    // does not change the name used here.
    const std::string& fileName = mLayoutFileName.empty() ? std::string("layout") : mLayoutFileName;

    if (reload && mLoadedNodes) {
        // Dictionary entries stay until a new node of the same key replaces them.
        for (const auto& node : *mLoadedNodes) static_cast<engine::Node*>(node.get())->removeFromParentAndCleanup(true);
        // Dropped only after the loop: the array's references keep each node alive while it is
        // detached. Animation sprites and scroll views are not in this array, so a reload leaves
        // them in the tree.
        mLoadedNodes = nullptr;
    }
    // Created before the table is checked, so the array exists after a load even when the layout
    // builds nothing.
    if (!mLoadedNodes) mLoadedNodes = engine::adoptRef(new engine::Array());

    engine::Dictionary* table = root ? root->dictionaryForKey("CCNodes") : nullptr;
    if (!table) {
        if (root && !root->empty()) engine::logDebug(kLogTag, "%s: no \"CCNodes\"; no node is built", fileName.c_str());
        return;
    }

    // Entries come back in rising number order, whatever order the dictionary holds them in.
    // Siblings are therefore added in that order, and hooks can count on a lower number having
    // been handled first.
    for (const auto& entry : qim::detail::numberedEntries(*table, fileName, "CCNodes", kLogTag)) {
        engine::Dictionary& fields = *entry.fields;
        const std::string& type = fields.textForKey("type");
        if (type == "CCControlButton") {
            buildButton(fields, entry.number, parent);
        } else if (type == "CCSprite") {
            buildSprite(fields, entry.number, parent);
        } else if (type == "CCText") {
            buildText(fields, entry.number, parent);
        } else if (type == "CCAnimation") {
            buildAnimation(fields, entry.number, parent);
        } else if (type == "CCScrollView") {
            buildScrollView(fields, entry.number, parent);
        } else if (type == "CCNode") {
            // No node is made, so nothing goes into mLoadedNodes or mUIDictionary; the hook is the
            // one place where a screen can pick the rectangle up.
            const EntryNumbers read{fields, fileName, entry.number};
            GetUIReference(fields.textForKey("name"), read("x"), read("y"), read("width"), read("height"));
        } else {
            engine::logDebug(kLogTag, "%s: entry %d has type \"%s\", which builds nothing", fileName.c_str(),
                             entry.number, type.c_str());
        }
    }
}

void BaseScene::registerLoadedNode(engine::Node* node, const std::string& key) {
    // The array keeps each node, while the dictionary keeps the latest per key. Of two buttons
    // with the same selector, both are removed on reload but only the second can be found by key.
    mLoadedNodes->addObject(node);
    mUIDictionary->setObject(node, key);
}

void BaseScene::buildButton(engine::Dictionary& fields, int number, engine::Node* parent) {
    const EntryNumbers read{fields, mLayoutFileName, number};
    const std::string& name = fields.textForKey("name");
    const std::string& selector = fields.textForKey("selector");
    // Here "name" is the frame and "selector" the key; the other node types use "name" for both.
    engine::SpriteFrame* normal = cachedFrame(name);
    if (!normal) {
        engine::logDebug(kLogTag, "%s: entry %d (button %s): frame \"%s\" not found; no button", mLayoutFileName.c_str(),
                         number, selector.c_str(), name.c_str());
        return;
    }
    // The state frames share the normal frame's name up to its last two characters.
    engine::SpriteFrame* highlighted = normal;
    // Both states start as the normal frame, so a lookup that fails below needs no further
    // handling.
    engine::SpriteFrame* selected = normal;
    if (name.size() < 2) {
        engine::logDebug(kLogTag, "%s: entry %d (button %s): name \"%s\" is too short for state frames; the normal frame serves every state",
                         mLayoutFileName.c_str(), number, selector.c_str(), name.c_str());
    } else {
        // For the name "play_n" the base is "play", and the loop looks for "play_h" (highlighted)
        // and "play_d" (selected). The last two characters are cut without being checked, so a
        // frame named "play" would give "pl" and look for "pl_h".
        const std::string base = name.substr(0, name.size() - 2);
        // Each pair carries the address of the local pointer to fill, so one body serves both
        // states.
        for (auto [suffix, frame] : {std::pair{"_h", &highlighted}, std::pair{"_d", &selected}}) {
            if (engine::SpriteFrame* found = cachedFrame(base + suffix)) {
                *frame = found;
            } else {
                engine::logDebug(kLogTag, "%s: entry %d (button %s): frame \"%s%s\" not found; the normal frame stands in",
                                 mLayoutFileName.c_str(), number, selector.c_str(), base.c_str(), suffix);
            }
        }
    }

    engine::ControlButton* button = engine::ControlButton::createWithBackgroundFrames(normal, highlighted, selected);
    if (!button) return;
    button->setAdjustBackgroundImage(false);

    const std::string& overlayName = fields.textForKey("btnSpriteName");
    if (!overlayName.empty()) {
        // The frame is looked up by the full name first, so an overlay whose name carries a flip
        // suffix is built only if a frame of that full name is cached too.
        engine::Node* overlay = cachedFrame(overlayName)
                                    ? loadXmlCCSprite(overlayName, fields.valueForKey("CCScale9")->intValue() != 0,
                                                      wholeNumber(read("width")),
                                                      wholeNumber(read("height")))
                                    : nullptr;
        if (overlay) {
            // The overlay is a child, so its position counts from the button's own corner: a
            // button of 120 x 40 puts it at (60, 20). The size must be read after the button has
            // its background frames.
            const engine::Size& size = button->getContentSize();
            overlay->setPosition(size.width / 2, size.height / 2);
            button->addChild(overlay, kButtonOverlayZOrder, kButtonOverlayTag);
        } else {
            engine::logDebug(kLogTag, "%s: entry %d (button %s): overlay frame \"%s\" not found", mLayoutFileName.c_str(),
                             number, selector.c_str(), overlayName.c_str());
        }
    }

    button->setPosition(read("x"), read("y"));
    TabIndex* tab = TabIndex::create(selector);
    // Must follow setPosition, since the tab record takes the button's position as it is at this
    // moment. The record travels with the button as its user object.
    tab->SetInitialButtonPosition(button->getPosition());
    button->setUserObject(tab);
    // The exit action is wired by selector alone, so any layout with a "btnexit" entry gets a
    // working exit button without code in the screen.
    if (selector == kExitSelector)
        button->addTargetWithActionForControlEvents(this, &BaseScene::OnExitButtonClicked,
                                                    engine::kControlEventTouchUpInside);

    // The button is complete at this point, with its position, overlay and tab record, but a
    // lookup in mUIDictionary does not find it until after the hook. Adding it to a parent in the
    // hook would clash with the addChild below.
    SetCCControlButtonSelector(button, selector);
    parent->addChild(button);
    registerLoadedNode(button, selector);
}

void BaseScene::buildSprite(engine::Dictionary& fields, int number, engine::Node* parent) {
    const EntryNumbers read{fields, mLayoutFileName, number};
    const std::string& name = fields.textForKey("name");
    // Width and height matter only when "CCScale9" is not 0; a plain sprite keeps the size of its
    // frame.
    engine::Node* sprite = loadXmlCCSprite(name, fields.valueForKey("CCScale9")->intValue() != 0,
                                           wholeNumber(read("width")), wholeNumber(read("height")));
    if (!sprite) {
        engine::logDebug(kLogTag, "%s: entry %d: sprite frame \"%s\" not found; no sprite", mLayoutFileName.c_str(), number,
                         name.c_str());
        return;
    }
    parent->addChild(sprite);
    mLoadedNodes->addObject(sprite);
    sprite->setPosition(read("x"), read("y"));
    // Unlike a button, the sprite already has its parent and position when the hook sees it. The
    // dictionary follows, so during the hook a lookup by this name still gives an earlier node, if
    // there is one.
    GetUIReference(sprite, name);
    // The key is the name as written, flip suffix included: "arrow_fliph" is found under that name
    // and not under "arrow".
    mUIDictionary->setObject(sprite, name);
}

void BaseScene::buildText(engine::Dictionary& fields, int number, engine::Node* parent) {
    const EntryNumbers read{fields, mLayoutFileName, number};
    const std::string& name = fields.textForKey("name");
    qim::CCText* text = qim::CCText::create();
    if (!text) return;
    text->setPosition(read("x"), read("y"));
    text->setContentSize(engine::Size(read("width"), read("height")));
    // The entry number becomes the tag, which tells apart texts that start with the same string
    // and so share one dictionary key.
    text->setTag(number);
    parent->addChild(text);
    mLoadedNodes->addObject(text);
    // The name is both the text shown and the key. The key stays as it is when the screen later
    // changes the text.
    text->SetTextWithString(name);
    GetUIReference(text, name);
    mUIDictionary->setObject(text, name);
}

void BaseScene::buildAnimation(engine::Dictionary& fields, int number, engine::Node* parent) {
    const EntryNumbers read{fields, mLayoutFileName, number};
    const std::string& name = fields.textForKey("name");
    // Here "name" is the path of an animation file. If no animation comes from it, the sprite is
    // still created, placed and handed to the screen, just without frames to show.
    engine::Sprite* sprite = engine::Sprite::create();
    if (!sprite) return;
    // Run once: the animation's own loop count decides how often its frames repeat.
    if (engine::Animation* animation = loadCCAnimationXml(name)) sprite->runAction(engine::Animate::create(animation));
    sprite->setPosition(read("x"), read("y"));
    parent->addChild(sprite);
    // Entered before the hook, so the screen can already find the sprite by name there.
    mUIDictionary->setObject(sprite, name);
    GetUIReference(sprite, name);
}

void BaseScene::buildScrollView(engine::Dictionary& fields, int number, engine::Node* parent) {
    const EntryNumbers read{fields, mLayoutFileName, number};
    const std::string& name = fields.textForKey("name");
    // The content is built as a plain sprite at its frame's own size; the entry's width and height
    // describe the window over it.
    engine::Node* content = loadXmlCCSprite(name, false, 0, 0);
    if (!content) {
        // Nothing to scroll: no view, rather than an empty window on the screen.
        engine::logDebug(kLogTag, "%s: entry %d: scroll view content frame \"%s\" not found; no scroll view",
                         mLayoutFileName.c_str(), number, name.c_str());
        return;
    }
    // Kept in locals because both the window size and the shift from centre to corner need them. A
    // 300 x 200 view centred on (400, 240) is placed at (250, 140).
    const float width = read("width");
    const float height = read("height");
    engine::ScrollView* view = engine::ScrollView::create(engine::Size(width, height), content);
    if (!view) return;
    // (x, y) is the centre of the view; the view is placed by its bottom-left corner.
    view->setPosition(read("x") - width / 2, read("y") - height / 2);
    view->setDirection(engine::ScrollDirection::Vertical);
    // The offset follows from the content's height: content 600 high starts at -300.
    view->setContentOffset(engine::Point(0, -content->getContentSize().height / 2), false);
    parent->addChild(view);
    // The hook is the screen's way to get hold of the view, which is entered in neither
    // mLoadedNodes nor mUIDictionary.
    GetUIReference(view, name);
}

engine::Node* BaseScene::loadXmlCCSprite(const std::string& name, bool nineSlice, int width, int height) {
    constexpr size_t kFlipSuffixLength = 6;  // "_fliph", "_flipv"
    float scaleX = 1, scaleY = 1;
    // The horizontal suffix is tested first and rules out the other, so a sprite is mirrored along
    // one axis at most.
    if (name.find("_fliph") != std::string::npos)
        scaleX = -1;
    else if (name.find("_flipv") != std::string::npos)
        scaleY = -1;
    // The suffix ends the name.
    const bool flipped = scaleX < 0 || scaleY < 0;
    // "arrow_fliph" loads the frame "arrow" with a horizontal scale of -1. The cut always takes
    // six characters from the end, so nothing may follow the suffix in a name.
    const std::string frameName = flipped ? name.substr(0, name.size() - kFlipSuffixLength) : name;

    engine::SpriteFrame* frame = cachedFrame(frameName);
    if (!frame) return nullptr;
    engine::Node* sprite = nullptr;
    if (nineSlice) {
        engine::NineSliceSprite* nine = engine::NineSliceSprite::createWithSpriteFrame(frame);
        if (nine) nine->setContentSize(engine::Size(static_cast<float>(width), static_cast<float>(height)));
        sprite = nine;
    } else {
        sprite = engine::Sprite::createWithSpriteFrame(frame);
    }
    if (!sprite) return nullptr;
    // The mirroring lives in the sign of the scale: a screen that later sets a positive scale on
    // this axis undoes the flip.
    sprite->setScaleX(scaleX);
    sprite->setScaleY(scaleY);
    return sprite;
}
