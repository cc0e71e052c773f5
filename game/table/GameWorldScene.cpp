// The table screen's construction: the holder nodes and labels, the layout hooks that sort the layout's nodes into them, and the pause menu's reset.
#include "game/table/GameWorldScene.h"

#include "QIMExtensions/QIMCommon/HandSet.h"
#include "engine/audio/sound_engine.h"
#include "engine/base/log.h"
#include "engine/cache/sprite_frame_cache.h"
#include "engine/scene/scene.h"
#include "game/app/ScreenFlowHandler.h"
#include "game/table/Rules.h"
#include "game/table/TableAmounts.h"
#include "game/table/TableSound.h"

namespace {
constexpr const char* kLogTag = "game.table";
constexpr const char* kTableLayout = "Layouts/gameworld.xml";
constexpr const char* kTableTabs = "Layouts/gameworld.tab";
constexpr const char* kCardPositions = "Layouts/card_position.xml";
constexpr const char* kTableAtlas = "Sprites/k2velements.plist";
constexpr const char* kStackFont = "Localization/EN/k2vfnt4.fnt";
constexpr const char* kAmountFont = "Localization/EN/k2vfnt3.fnt";
// Must match the text Intialize gives the credit label, because a new table starts from that text
// and Reset from this number.
constexpr int kStartCredits = 1000;
constexpr int kHolderZ = 3;
constexpr int kPanelZ = 4;
constexpr int kLabelZ = 4;
// Far above the holders at 3 and the panels and labels at 4, so the shoe is drawn over them.
constexpr int kShoeZ = 500;
constexpr int kSliderTextZ = 10;

// Preloaded when the table opens, in this order.
constexpr const char* kTableSounds[] = {"blbet", "bldraw", "blclick", "blhit",   "bllose", "blno",  "blstand",
                                        "blwin", "blwinbj", "blyes",  "bllosebj", "blpush", "blpopup"};

// Stops the actions and timers of a node and of everything below it.
void stopEverythingBelow(engine::Node* node) {
    // The node itself is stopped first, then each child in the same way, down to the leaves.
    node->stopAllActions();
    node->unscheduleAllSelectors();
    for (engine::Node* child : node->getChildren()) stopEverythingBelow(child);
}

// Returns null when the font cannot be loaded, so users of the four amount labels have to allow
// for a missing one. A new label has no parent until startGamePlay adds it.
engine::LabelBMFont* makeLabel(const char* text, const char* font) {
    engine::LabelBMFont* label = engine::LabelBMFont::create(text, font);
    if (!label) engine::logDebug(kLogTag, "the table: no bitmap font \"%s\"; this amount cannot be shown or kept (it reads 0)", font);
    return label;
}
}  // namespace

// Set by scene() and cleared by the destructor of the table it points to.
GameWorldScene* GameWorldScene::mGameWorldScene = nullptr;

// Wraps a new table in a scene of its own. If the table cannot be built, the scene is still
// returned, but empty, and the current-table pointer becomes null.
engine::Scene* GameWorldScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (!scene) return nullptr;
    scene->setTag(1);
    GameWorldScene* table = create();
    // Assigned after create() returns, so code that runs during the table's init() still sees the
    // previous value.
    mGameWorldScene = table;
    if (table) scene->addChild(table, 1, 1);
    return scene;
}

// A table whose init() fails is released at once and never reaches the caller. A good one is
// handed out autoreleased, so the caller must add it to a parent to keep it.
GameWorldScene* GameWorldScene::create() {
    auto* table = new GameWorldScene();
    if (!table->init()) {
        table->release();
        return nullptr;
    }
    table->autorelease();
    return table;
}

GameWorldScene::~GameWorldScene() {
    // The controller is shared and outlives the table, so it is told to let go before the table's
    // nodes are gone.
    if (Rules::mRules) Rules::mRules->DetachScene(this);
    // A newer table may already have taken over the pointer; it must not be cleared when the older
    // one is destroyed.
    if (mGameWorldScene == this) {
        // Its parent scene no longer holds it (or it would not be going away): only the children
        // are left to stop and release.
        removeAllChildrenWithCleanup(true);
        mGameWorldScene = nullptr;
    }
}

// The order matters: pointers are cleared, holders and labels created, the layout sorted into
// them, the chips wired, and the round controller started last on a complete table.
bool GameWorldScene::init() {
    if (!BaseScene::init()) return false;
    engine::SoundEngine::shared().stopAllEffects();
    setKeypadEnabled(true);

    initAttributes();
    Intialize();

    // The holders must exist by now, because moveInto does nothing without a target and would
    // leave the layout's nodes where they were.
    loadPlist(kTableLayout, this, true);
    loadTabInfo(kTableTabs);

    // The card-face points are read once per process, by the table that creates the controller.
    engine::Node* cardPositions = engine::Node::create();
    // The controller has to be created before the points are loaded: the layout hook stores them
    // in it and drops them when there is none. Later tables find the controller with its points
    // already set.
    if (!Rules::mRules) {
        Rules::mRules = new Rules();
        loadPlist(kCardPositions, cardPositions, false);
    }

    // Loaded ahead so that the first play of a sound does not have to wait for its file.
    for (const char* name : kTableSounds) engine::SoundEngine::shared().preloadEffect(TableSoundPath(name));

    // The layout hook has only noted the chip buttons so far; here they get their values and
    // handlers and move into the panel.
    setChipButton(mBtnChip10, 10);
    setChipButton(mBtnChip20, 20);
    setChipButton(mBtnChip50, 50);
    setChipButton(mBtnChip100, 100);

    startGamePlay();
    return true;
}

// Clears pointers without releasing anything, so it is meant for a fresh table and must run before
// Intialize creates the nodes.
void GameWorldScene::initAttributes() {
    mSliderNode = nullptr;
    mAvatarNode = nullptr;
    mPlayerCardNode = nullptr;
    mPlayerScoreNode = nullptr;
    mDealerCardNode = nullptr;
    mDealerScoreNode = nullptr;
    mBetLabel = nullptr;
    mWinLabel = nullptr;
    mCreditLabel = nullptr;
    mStackLabel = nullptr;
    mBtnChip10 = mBtnChip20 = mBtnChip50 = mBtnChip100 = nullptr;
    mMsgBoxPosition = engine::Point();
    mSplitScorePosition = engine::Point();
    mSplitCardPosition = engine::Point();
    mAnimDistance = engine::Size();
    // Loaded before the layout and before the controller starts, so that the frames are ready for
    // both.
    engine::SpriteFrameCache::shared().addSpriteFramesWithFile(kTableAtlas);
}

// The holders join the table at once, while the labels are only created here. The layout hooks
// position them, and startGamePlay adds them afterwards.
void GameWorldScene::Intialize() {
    mSliderNode = engine::Node::create();
    addChild(mSliderNode, kPanelZ, kTagSliderNode);
    mAvatarNode = engine::Node::create();
    addChild(mAvatarNode, kPanelZ, kTagAvatarNode);

    mStackLabel = nullptr;
    mCreditLabel = nullptr;
    mWinLabel = nullptr;
    mBetLabel = nullptr;
    mStackLabel = makeLabel("0", kStackFont);
    // The text is the player's actual starting credit, since amounts are read back from the
    // labels; keep it equal to kStartCredits.
    mCreditLabel = makeLabel("1000", kAmountFont);
    mWinLabel = makeLabel("0", kAmountFont);
    mBetLabel = makeLabel("0", kAmountFont);

    mDealerCardNode = engine::Node::create();
    addChild(mDealerCardNode, kHolderZ, kTagDealerCardNode);
    mPlayerCardNode = engine::Node::create();
    addChild(mPlayerCardNode, kHolderZ, kTagPlayerCardNode);
    mPlayerScoreNode = engine::Node::create();
    addChild(mPlayerScoreNode, kHolderZ, kTagPlayerScoreNode);
    mDealerScoreNode = engine::Node::create();
    addChild(mDealerScoreNode, kHolderZ, kTagDealerScoreNode);
}

void GameWorldScene::startGamePlay() {
    // A label whose font was missing is null and is left out. Sharing a z order with the panels,
    // the labels are added later and so are drawn over them.
    if (mStackLabel) addChild(mStackLabel, kLabelZ, kTagStackLabel);
    if (mCreditLabel) addChild(mCreditLabel, kLabelZ, kTagCreditLabel);
    if (mWinLabel) addChild(mWinLabel, kLabelZ, kTagWinLabel);
    if (mBetLabel) addChild(mBetLabel, kLabelZ, kTagBetLabel);
    if (!Rules::mRules) Rules::mRules = new Rules();
    // Comes after the labels are in place, because the controller receives the table ready for
    // play.
    Rules::mRules->init(this);
    HandSet::SetHoverOn(mUIDictionary, "btnchip10");
}

// Everything is stopped before the restart, so that no leftover action of the old round fires into
// the new one and nothing the restart begins is cut off. The credit is written last, so it stands
// whatever the restart did to it.
void GameWorldScene::Reset() {
    unscheduleAllSelectors();
    stopEverythingBelow(this);
    if (Rules::mRules) Rules::mRules->Restart();
    WriteAmount(mCreditLabel, kStartCredits);
}

void GameWorldScene::OnOrientationChanged() {
    // The reload replaces every button, sprite and text of the layout. What the round has made of
    // them is carried over to the new ones: the chips' handlers and panel, the controller's message
    // line, and the play buttons' meaning and visibility (a reload would otherwise leave dead chips
    // and say Deal / Clear in the middle of a round).
    const int state = mBtnTxtState;
    // Both values must be saved before the reload: when the Bet text arrives, its hook switches to
    // the betting state, which also sets the base to 0.
    const int doubleBaseBet = mDoubleBaseBet;
    auto shown = [](const engine::Node* node) { return node && node->isVisible(); };
    const bool dealShown = shown(mBtnDeal), dealTextShown = shown(mDealText);
    const bool betShown = shown(mBtnBet), betTextShown = shown(mBetText);
    // A missing button counts as enabled, so that its replacement is not left dead.
    const bool dealEnabled = !mBtnDeal || mBtnDeal->isEnabled(), betEnabled = !mBtnBet || mBtnBet->isEnabled();
    // One chip speaks for the four, because the panel code shows, hides, enables and disables them
    // together.
    const bool chipsShown = shown(mBtnChip10);
    const bool chipsEnabled = !mBtnChip10 || mBtnChip10->isEnabled();

    BaseScene::OnOrientationChanged();
    // The holders and amount labels are not part of the layout, so they keep their cards and
    // amounts and are merely moved to the new points.
    loadPlist(kTableLayout, this, true);
    loadTabInfo(kTableTabs);  // the new buttons need their tab records

    setChipButton(mBtnChip10, 10);
    setChipButton(mBtnChip20, 20);
    setChipButton(mBtnChip50, 50);
    setChipButton(mBtnChip100, 100);
    for (engine::ControlButton* chip : {mBtnChip10, mBtnChip20, mBtnChip50, mBtnChip100}) {
        if (!chip) continue;
        chip->setVisible(chipsShown);
        chip->setEnabled(chipsEnabled);
    }
    SetBtnTxt(state);
    // Restored after SetBtnTxt, which zeroes it in the betting state. Without this, turning the
    // screen during a double of 50 would lose the base and with it the limit on added chips.
    mDoubleBaseBet = doubleBaseBet;
    if (mBtnDeal) {
        mBtnDeal->setVisible(dealShown);
        mBtnDeal->setEnabled(dealEnabled);
    }
    if (mBtnBet) {
        mBtnBet->setVisible(betShown);
        mBtnBet->setEnabled(betEnabled);
    }
    if (mDealText) mDealText->setVisible(dealTextShown);
    if (mBetText) mBetText->setVisible(betTextShown);
    // The controller may by now serve another table, whose message line must not be replaced by
    // this one's.
    if (Rules::mRules && Rules::mRules->mScene == this) Rules::mRules->AdoptConditionText(mAmountCondition);
    HandSet::SetHoverOn(mUIDictionary, chipsShown ? "btnchip10" : "btnbet");
}

// Moving a node: out of its parent (its actions and timers stopped), into the new one. The node is
// held across the move, since its old parent may be its only owner.
void GameWorldScene::moveInto(engine::Node* node, engine::Node* parent, int zOrder) {
    if (!node || !parent) return;
    node->retain();
    node->removeFromParentAndCleanup(true);
    parent->addChild(node, zOrder);
    node->release();
}

// Sorts the layout's named nodes into the holders, notes the ones needed later, and removes those
// that are not shown directly. A node with an unlisted name stays where the layout put it.
void GameWorldScene::GetUIReference(engine::Node* node, const std::string& name) {
    if (!node) return;
    if (name == "Deal") {
        mDealText = dynamic_cast<qim::CCText*>(node);
        node->setVisible(false);
    } else if (name == "Bet") {
        mBetText = dynamic_cast<qim::CCText*>(node);
        node->setVisible(false);
        // Sets the captions for a new round. This also happens on a reload, which is why
        // OnOrientationChanged puts the earlier state back.
        SetBtnTxt(kBtnTxtBetting);
    } else if (name == "k2vshoe") {
        moveInto(node, this, kShoeZ);
    } else if (name == "k2vslider") {
        moveInto(node, mSliderNode, node->getZOrder());
    } else if (name == "SliderTxt") {
        mSliderText = dynamic_cast<qim::CCText*>(node);
        // Above the chips, which sit in the same panel at 5.
        moveInto(node, mSliderNode, kSliderTextZ);
    } else if (name == "k2vavt00") {
        moveInto(node, mAvatarNode, node->getZOrder());
    } else if (name == "PlayerName") {
        mPlayerName = node;
        moveInto(node, mAvatarNode, node->getZOrder());
    } else if (name == "k2vscorebg" || name == "k2vwinner" || name == "k2vpush" || name == "k2vbust" ||
               name == "k2vblackjack") {
        // The hands draw their own score backgrounds and result boxes from these frames.
        node->setVisible(false);
        // The parent may have been the last owner, so the node must not be used after this.
        node->removeFromParentAndCleanup(true);
    } else if (name == "amountcondition") {
        // The round controller shows it inside its message box.
        mAmountCondition = dynamic_cast<qim::CCText*>(node);
        node->removeFromParentAndCleanup(true);
    }
}

void GameWorldScene::placeAmountLabel(engine::LabelBMFont* label, float x, float y, float width) {
    if (!label) return;
    // The amount starts at the left edge of its box, centred vertically.
    label->setAnchorPoint(engine::Point(0, 0.5f));
    // The given x is the middle of the box: with x 100 and width 60 the text starts at 70, and
    // longer amounts grow to the right.
    label->setPosition(x - width / 2, y);
}

// Handles layout entries that mark a place rather than a picture. It runs again on a reload, which
// moves the existing holders and labels to the new points.
void GameWorldScene::GetUIReference(const std::string& name, float x, float y, float width, float height) {
    const engine::Point point(x, y);
    if (name == "bigicon_node" || name == "smallicon_node" || name == "number_node") {
        if (!Rules::mRules) return;
        if (name == "bigicon_node") Rules::mRules->mBigIconPos = point;
        else if (name == "smallicon_node") Rules::mRules->mSmallIconPos = point;
        else Rules::mRules->mNumberPos = point;
    } else if (name == "creditvalue_node") {
        placeAmountLabel(mCreditLabel, x, y, width);
    } else if (name == "winvalue_node") {
        placeAmountLabel(mWinLabel, x, y, width);
    } else if (name == "betvalue_node") {
        placeAmountLabel(mBetLabel, x, y, width);
    } else if (name == "stackvalue_node") {
        // Unlike the other three amounts, this one is put on the point itself and keeps its own
        // anchor.
        if (mStackLabel) mStackLabel->setPosition(point);
    } else if (name == "k2vplcard_node") {
        if (mPlayerCardNode) mPlayerCardNode->setPosition(point);
    } else if (name == "k2vdlcard_node") {
        if (mDealerCardNode) mDealerCardNode->setPosition(point);
    } else if (name == "k2vplscore_node") {
        if (mPlayerScoreNode) mPlayerScoreNode->setPosition(point);
    } else if (name == "k2vdlscore_node") {
        if (mDealerScoreNode) mDealerScoreNode->setPosition(point);
    } else if (name == "k2vmsgbox_node") {
        mMsgBoxPosition = point;
    } else if (name == "k2vanimdist_node") {
        // The size of this entry is what counts; its position is ignored.
        mAnimDistance = engine::Size(width, height);
    } else if (name == "k2vsplitscore_node") {
        mSplitScorePosition = point;
    } else if (name == "k2vsplitcard_node") {
        mSplitCardPosition = point;
    }
}

// Connects the layout's buttons by selector name; a name not listed here gets no handler from this
// method.
void GameWorldScene::SetCCControlButtonSelector(engine::ControlButton* button, const std::string& selector) {
    if (!button) return;
    if (selector == "btnpause") {
        button->addTargetWithActionForControlEvents(this, &GameWorldScene::ShowPauseMenuPopUp,
                                                    engine::kControlEventTouchUpInside);
    } else if (selector == "btndeal") {
        mBtnDeal = button;
        button->setTag(kTagBtnDeal);
        button->addTargetWithActionForControlEvents(this, &GameWorldScene::btn1Click, engine::kControlEventTouchUpInside);
        button->addTargetWithActionForControlEvents(static_cast<BaseScene*>(this), &BaseScene::EnableHoverOnTouch, engine::kControlEventTouchDown);
        // Stays hidden until there is something to play; chipClick shows it with the first
        // accepted chip.
        button->setVisible(false);
    } else if (selector == "btnbet") {
        mBtnBet = button;
        button->setTag(kTagBtnBet);
        button->setVisible(false);
        button->addTargetWithActionForControlEvents(this, &GameWorldScene::btn2Click, engine::kControlEventTouchUpInside);
        button->addTargetWithActionForControlEvents(static_cast<BaseScene*>(this), &BaseScene::EnableHoverOnTouch, engine::kControlEventTouchDown);
    } else if (selector == "btnchip10") {
        // Chips are only noted here. They get their handlers and their place in the panel from
        // setChipButton, once the layout has finished loading.
        mBtnChip10 = button;
    } else if (selector == "btnchip20") {
        mBtnChip20 = button;
    } else if (selector == "btnchip50") {
        mBtnChip50 = button;
    } else if (selector == "btnchip100") {
        mBtnChip100 = button;
    }
}

void GameWorldScene::ShowPauseMenuPopUp(engine::Ref* sender, engine::ControlEvent event) {
    (void)sender;
    (void)event;
    openPausePopUp();
}

void GameWorldScene::keyBackClicked() {
    // The application may have armed the focus-change task that opens the popup itself; one
    // popup is enough.
    unschedule(kWindowsFocusChangedTaskKey);
    openPausePopUp();
}

// The pause button comes here directly, while the back key and the pad's start button come through
// keyBackClicked, so they all open the same popup.
void GameWorldScene::openPausePopUp() { qim::ScreenFlowHandler::sharedScreenFlowHandler()->SetPausePopUp(); }
