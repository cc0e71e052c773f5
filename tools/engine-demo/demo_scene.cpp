// The engine demo's scene, built from the table atlas, the felt, the game's bitmap fonts and system TrueType fonts.
#include "tools/engine-demo/demo_scene.h"

#include <cstdint>

#include "engine/audio/sound_engine.h"
#include "engine/base/log.h"
#include "engine/cache/sprite_frame_cache.h"
#include "engine/director/view_metrics.h"
#include "engine/io/file_utils.h"
#include "engine/scene/control_button.h"
#include "engine/scene/label_bmfont.h"
#include "engine/scene/label_ttf.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/scene/scene.h"
#include "engine/scene/scroll_view.h"
#include "engine/scene/sprite.h"

namespace demo {

using namespace engine;

namespace {

// Lays out one fixed screen of sprites, nine-slice panels, labels, buttons and a scroll view, with
// an optional field of scattered sprites on top. loadDemoAssets has to come first, because it
// points the file lookup at the assets and fills the shared frame cache from which pictures are
// fetched by name. buildDemoScene then sets the design resolution, creates the scene and passes it
// to one function per area. A missing picture does not stop the build: frame gives an empty
// sprite, and panel gives null, which its callers test before adding.
constexpr const char* kLogTag = "engine-demo";
constexpr const char* kElements = "Sprites/k2velements.plist";
constexpr const char* kTable = "Sprites/k2vtable.plist";
// "Arial" resolves through fontconfig to a metric-compatible face (or the bundled fallback).
constexpr const char* kFont = "Arial";
const Color3B kCaptionColour{235, 225, 190};

// A picture from the atlas; an empty sprite (and the lookup's log line) when the frame is missing,
// so a damaged atlas shows gaps rather than stopping the demo.
Sprite* frame(const std::string& name) {
    if (Sprite* sprite = Sprite::createWithSpriteFrameName(name)) return sprite;
    return Sprite::create();
}

// Returns null when the frame is missing or the slices cannot be made. The area is given by its
// lower left corner and size, while the node is placed by the middle of that area.
NineSliceSprite* panel(const std::string& frameName, const Rect& capInsets, const Rect& area) {
    SpriteFrame* picture = SpriteFrameCache::shared().spriteFrameByName(frameName);
    NineSliceSprite* slices = picture ? NineSliceSprite::createWithSpriteFrame(picture, capInsets) : nullptr;
    if (!slices) return nullptr;
    slices->setContentSize(area.size);
    slices->setPosition(area.getMidX(), area.getMidY());
    return slices;
}

// Adds the label to the parent itself, so callers must not add it again; the label is returned
// only for further changes, such as the anchor set in addButtons.
LabelTTF* caption(Node* parent, const std::string& text, float x, float y, float size = 16) {
    LabelTTF* label = LabelTTF::create(text, kFont, size);
    label->setColor(kCaptionColour);
    label->setPosition(x, y);
    parent->addChild(label);
    return label;
}

// A card face assembled from the atlas: a blank card with its rank in the corner and a big suit.
Node* cardFace(const std::string& rank, const std::string& suit) {
    Sprite* card = frame("k2vcard");
    Sprite* corner = frame(rank);
    // The corner rank and the big suit are children of the card, so these offsets are in the
    // card's own space and stay right wherever the card is put.
    corner->setPosition(20, 120);
    card->addChild(corner);
    Sprite* big = frame(suit);
    big->setPosition(50, 62);
    card->addChild(big);
    return card;
}

void addSpriteRow(Scene* scene) {
    using namespace layout;
    struct Item {
        const char* caption;
        Node* node;
    };
    Sprite* arrowTurned = frame("k2vindicator");
    arrowTurned->setScale(2);
    arrowTurned->setRotation(90);
    Sprite* arrowMirrored = frame("k2vindicator");
    arrowMirrored->setScale(2);
    arrowMirrored->setFlipX(true);
    Sprite* arrow = frame("k2vindicator");
    arrow->setScale(2);
    Sprite* back = frame("k2vdeck");
    Sprite* backScaled = frame("k2vdeck");
    backScaled->setScale(1.25f);
    Node* turnedFace = cardFace("k2vreda", "k2vheart_big");
    turnedFace->setRotation(-15);  // its corner and suit turn with it
    Sprite* shoe = frame("k2vshoe");
    shoe->setScale(0.6f);
    Sprite* shoeMirrored = frame("k2vshoe");
    // A negative x scale mirrors the shoe and sizes it in one step, whereas the arrow above is
    // mirrored by a flip flag and scaled separately.
    shoeMirrored->setScaleX(-0.6f);
    shoeMirrored->setScaleY(0.6f);
    // The order here, not the order of creation above, is the order on screen: entry i lands at
    // kFirstSpriteX + i × kSpriteStep, so the third picture stands two steps from the first.
    const Item items[] = {
        {"upright", back},          {"scaled 1.25", backScaled}, {"turned 15\u00b0", turnedFace},
        {"arrow \u00d7 2", arrow},  {"turned 90\u00b0", arrowTurned}, {"flipX", arrowMirrored},
        {"shoe", shoe},             {"scale x \u22120.6", shoeMirrored},
    };
    float x = kFirstSpriteX;
    for (const Item& item : items) {
        item.node->setPosition(x, kSpriteRowY);
        scene->addChild(item.node);
        // A dark plate under each caption keeps it readable over the felt's printing.
        if (NineSliceSprite* plate = panel("k2vscorebg", Rect(12, 12, 36, 14), Rect(x - 62, kSpriteRowY - 113, 124, 26))) {
            plate->setOpacity(210);
            scene->addChild(plate);
        }
        // The plate reaches from 113 to 87 below the row's centre line, so a caption at 100 below
        // sits on its middle. It is added after the plate so that the text lies over it.
        caption(scene, item.caption, x, kSpriteRowY - 100);
        x += kSpriteStep;
    }
}

void addTrueTypePanel(Scene* scene) {
    using namespace layout;
    if (NineSliceSprite* back = panel("k2vslider", Rect(24, 24, 452, 80), kTrueTypePanel)) scene->addChild(back);
    LabelTTF* title = LabelTTF::create("TrueType labels (Arial \u2192 fontconfig)", kFont, 18,
                                       Size(kLabelBoxWidth, 24), TextHAlignment::Left);
    title->setColor(kCaptionColour);
    // The label is placed by its middle, so half the box width is added to bring its left edge in
    // line with the text boxes below.
    title->setPosition(kLabelBoxLeft + kLabelBoxWidth / 2, kTrueTypePanel.getMaxY() - 22);
    scene->addChild(title);
    struct Line {
        const char* text;
        TextHAlignment h;
        TextVAlignment v;
    } lines[] = {
        {"Left, top", TextHAlignment::Left, TextVAlignment::Top},
        {"Centre, middle \u2660\u2665", TextHAlignment::Center, TextVAlignment::Center},
        {"Right, bottom", TextHAlignment::Right, TextVAlignment::Bottom},
    };
    for (int i = 0; i < 3; ++i) {
        // kLabelBoxTops holds upper edges, but y grows upwards and a Rect starts at its lower
        // edge, hence the subtraction.
        const Rect box(kLabelBoxLeft, kLabelBoxTops[i] - kLabelBoxHeight, kLabelBoxWidth, kLabelBoxHeight);
        if (NineSliceSprite* dark = panel("k2vscorebg", Rect(12, 12, 36, 14), box)) scene->addChild(dark);
        // The label gets the whole box as its size, so that both alignments act within the dark
        // panel; sized to its text alone, it would show no difference between them.
        LabelTTF* label = LabelTTF::create(lines[i].text, kFont, 22, box.size, lines[i].h, lines[i].v);
        label->setPosition(box.getMidX(), box.getMidY());
        scene->addChild(label);
    }
}

void addBitmapPanel(Scene* scene) {
    using namespace layout;
    if (NineSliceSprite* back = panel("k2vslider", Rect(24, 24, 452, 80), kBitmapPanel)) scene->addChild(back);
    caption(scene, "Bitmap-font labels", kBitmapPanel.getMinX() + 100, kBitmapPanel.getMaxY() - 20, 18);
    struct Line {
        const char* text;
        const char* font;
        TextHAlignment alignment;
    } lines[] = {
        {"LEFT 21:07", "Localization/EN/k2vfnt1.fnt", TextHAlignment::Left},
        {"Centre $100", "Localization/EN/k2vfnt4.fnt", TextHAlignment::Center},
        {"Right 3 to 2", "Localization/EN/k2vfnt5.fnt", TextHAlignment::Right},
    };
    // The three lines are centred 62, 108 and 154 below the panel's top, so a fourth would need
    // room at 200.
    float y = kBitmapPanel.getMaxY() - 62;
    for (const Line& line : lines) {
        LabelBMFont* label = LabelBMFont::create(line.text, line.font, kLabelBoxWidth, line.alignment);
        if (label) {
            label->setPosition(kLabelBoxLeft + kLabelBoxWidth / 2, y);
            scene->addChild(label);
        }
        // The step is taken even when a font could not be loaded, so the remaining lines keep
        // their places and the gap shows which one failed.
        y -= 46;
    }
}

void addButtons(Scene* scene) {
    using namespace layout;
    caption(scene, "Buttons", kButtonX + 40, 420, 18);
    SpriteFrameCache& frames = SpriteFrameCache::shared();
    const char* states[] = {"normal", "highlighted", "selected", "disabled"};
    // The same button is built four times and the index picks the state it shows. Only the first
    // is left in its normal state with a sound attached, to be tried by hand.
    for (int i = 0; i < 4; ++i) {
        ControlButton* button = ControlButton::createWithBackgroundFrames(
            frames.spriteFrameByName("k2vbtndeal_n"), frames.spriteFrameByName("k2vbtndeal_h"),
            frames.spriteFrameByName("k2vbtnbet_n"));
        // The disabled picture is not among the three given at creation, so it is set on its own.
        button->setBackgroundSpriteFrameForState(frames.spriteFrameByName("k2vbtndeal_d"), kControlStateDisabled);
        if (i > 0) button->setZoomOnTouchDown(false);  // the shown states stay still
        if (i == 0) {
            // No target is needed, since the function captures nothing and ignores both of its
            // arguments.
            button->addTargetWithActionForControlEvents(
                nullptr, [](Ref*, ControlEvent) { SoundEngine::shared().playEffect("Audio/SFX/blhit.mp3"); },
                kControlEventTouchUpInside);
        }
        // The states are forced from code so that all four can be seen side by side without a
        // touch.
        if (i == 1) button->setHighlighted(true);
        if (i == 2) button->setSelected(true);
        if (i == 3) button->setEnabled(false);
        button->setPosition(kButtonX, kButtonYs[i]);
        LabelTTF* title = LabelTTF::create("DEAL", kFont, 24);
        // Child positions count from the button's lower left corner, so half its content size
        // centres the title.
        title->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
        button->addChild(title, 1);
        scene->addChild(button);
        LabelTTF* state = caption(scene, states[i], kButtonX + 95, kButtonYs[i]);
        // Anchored at the middle of the left edge, the state names all start at the same x,
        // whether short like "normal" or long like "highlighted".
        state->setAnchorPoint(Point(0, 0.5f));
    }
}

void addScrollView(Scene* scene) {
    using namespace layout;
    if (NineSliceSprite* back = panel("k2vslider", Rect(24, 24, 452, 80), kScrollFrame)) scene->addChild(back);
    caption(scene, "Scroll view (drag it)", kScrollFrame.getMidX(), kScrollFrame.getMaxY() + 15, 18);
    Node* container = Node::create();
    // The content is as wide as the window and has a height of its own, so there is nothing to
    // scroll sideways.
    container->setContentSize(Size(kScrollWindow.size.width, kScrollContentHeight));
    const char* chips[] = {"k2vchip10_n", "k2vchip20_n", "k2vchip50_n", "k2vchip100_n"};
    // y grows upwards, so rows are counted down from the top of the content: row 1 is 50 below it
    // and row 8 is 750 below. Eight rows of 100 take 800 in all, so a change to the count or the
    // spacing has to be matched in kScrollContentHeight.
    for (int row = 0; row < 8; ++row) {
        const float y = kScrollContentHeight - 50 - 100 * float(row);
        // The four chips repeat, so row 5 shows the same picture as row 1.
        Sprite* chip = frame(chips[row % 4]);
        chip->setPosition(55, y);
        container->addChild(chip);
        LabelTTF* label = LabelTTF::create("Row " + std::to_string(row + 1), kFont, 22);
        label->setColor(kCaptionColour);
        label->setPosition(160, y);
        container->addChild(label);
    }
    ScrollView* view = ScrollView::create(kScrollWindow.size, container);
    view->setDirection(ScrollDirection::Vertical);
    view->setPosition(kScrollWindow.origin);
    view->setContentOffset(Point(0, kScrollOffsetY));
    scene->addChild(view);
}

// Atlas sprites strewn over the table from a small fixed generator, so a seed always lays the
// same field. All come from one atlas, so the field is one run of one texture.
void addField(Scene* scene, const DemoOptions& options) {
    // A count of zero or less leaves the scene without a field.
    if (options.fieldSprites <= 0) return;
    // Seed 0 gives a starting state of 1. The state is an unsigned 32-bit number, so the products
    // here and in next wrap around by rule rather than overflow.
    uint32_t state = options.seed * 2654435761u + 1;
    auto next = [&state](uint32_t range) {
        state = state * 1664525u + 1013904223u;
        // The low bits of such a generator repeat quickly: multiplier and increment are both odd,
        // so the lowest bit simply alternates. Without the shift, next(2) would follow that
        // pattern. The result runs from 0 to range − 1, and range must not be 0.
        return (state >> 8) % range;
    };
    const char* names[] = {"k2vdeck", "k2vcard", "k2vchip10_n", "k2vchip20_n", "k2vchip50_n", "k2vchip100_n"};
    Node* field = Node::create();
    for (int i = 0; i < options.fieldSprites; ++i) {
        // Each sprite takes six numbers from the generator, so adding or removing a draw changes
        // every later sprite for the same seed.
        Sprite* sprite = frame(names[next(6)]);
        sprite->setPosition(float(next(1280)), float(next(720)));
        sprite->setRotation(float(next(24)) * 15.0f);
        // Six steps of 0.1 give scales from 0.6 to 1.1, as the 24 steps of 15 degrees above give
        // turns from 0 to 345.
        sprite->setScale(0.6f + 0.1f * float(next(6)));
        if (next(2)) sprite->setFlipX(true);
        field->addChild(sprite);
    }
    // Order 10 puts the field over the rest of the scene, which is added at −1 or with no order
    // given.
    scene->addChild(field, 10);
}

}  // namespace

bool loadDemoAssets(const std::string& assetsRoot) {
    FileUtils& files = FileUtils::shared();
    files.setAssetsRoot(assetsRoot);
    files.setResourceDirectory("Resource1280x720");
    // The root and the resource folder must be set before this check, because kElements is a path
    // relative to them. On failure the frame cache is left as it was.
    if (!files.isFileExist(kElements)) {
        logDebug(kLogTag, "%s not found under %s: run the demo with --assets pointing at the game's assets folder",
                 kElements, assetsRoot.c_str());
        return false;
    }
    SpriteFrameCache::shared().addSpriteFramesWithFile(kElements);
    SpriteFrameCache::shared().addSpriteFramesWithFile(kTable);
    return true;
}

Scene* buildDemoScene(const DemoOptions& options) {
    // The design size comes from the same constants as the layout, so positions can be written in
    // design units whatever the window measures.
    ViewMetrics::shared().setDesignResolutionSize(layout::kDesignWidth, layout::kDesignHeight,
                                                  ResolutionPolicy::ShowAll);
    Scene* scene = Scene::create();
    Sprite* felt = frame("k2vtable");
    // With the anchor at its lower left corner the felt starts at the scene's origin without a
    // position, and order −1 keeps it behind everything added later.
    felt->setAnchorPoint(Point(0, 0));
    scene->addChild(felt, -1);
    LabelTTF* title = LabelTTF::create("Engine demo", kFont, 30);
    title->setPosition(layout::kDesignWidth / 2, layout::kDesignHeight - 28);
    scene->addChild(title);
    addSpriteRow(scene);
    addTrueTypePanel(scene);
    addBitmapPanel(scene);
    addButtons(scene);
    addScrollView(scene);
    addField(scene, options);
    return scene;
}

}  // namespace demo
