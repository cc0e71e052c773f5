// The popup stack of the screen flow handler: the background's place, the covered scenes, which screen takes keys, touches and presses, a held button's cancel, and the guards against a second popup or table.
#include <string>

#include "AppFixture.h"
#include "engine-additions/key_dispatcher.h"
#include "engine/director/view_metrics.h"
#include "engine/input/touch_dispatcher.h"
#include "QIMExtensions/QIMCommon/TabIndex.h"
#include "engine/scene/control_button.h"
#include "game/app/GameFrontDoor.h"
#include "game/table/TableAmounts.h"

using namespace app_test;

namespace {

// Opens and closes popups over the table through the screen flow handler and checks that only the
// topmost screen takes input. The fixture keeps the table's screen and scene, and takes()
// condenses what a screen accepts into one value that can be compared after a step. Opening a
// popup moves the one background into its scene, records the scenes it covers and blocks the
// screen below; removing it undoes this one level at a time. Scene changes are read after a tick,
// while a held button's cancel is checked at once.
qim::ScreenFlowHandler& flow() { return *qim::ScreenFlowHandler::sharedScreenFlowHandler(); }

// What a screen takes now.
struct Takes {
    // The layer's own touch switch and the state of a button are kept apart, because a screen can
    // take presses through its buttons while its layer's touch is off.
    bool keys, touch, presses;
    bool operator==(const Takes&) const = default;
};
// GoogleTest uses this operator in failure messages, which then name the three flags instead of
// dumping bytes.
std::ostream& operator<<(std::ostream& out, const Takes& t) {
    return out << "{keys " << t.keys << ", touch " << t.touch << ", presses " << t.presses << "}";
}
// Reads the key dispatcher, the layer and one named button. A null object or one that is not a
// ControlButton gives presses false, so a wrong button name looks like a blocked screen. The
// button must be enabled and also running, since an enabled button in a scene that is not running
// takes no presses.
Takes takes(BaseScene* screen, const char* button) {
    auto* control = dynamic_cast<engine::ControlButton*>(screen->mUIDictionary->objectForKey(button));
    return {engine::KeyDispatcher::shared().isRegistered(screen), screen->isTouchEnabled(),
            control != nullptr && control->isEnabled() && control->isRunning()};
}

}  // namespace

class PopUpStack : public OnMainMenu {
protected:
    // The base fixture has to reach the main menu before play() can open the table. Only then is
    // the top screen the table and the last scene its scene.
    void SetUp() override {
        OnMainMenu::SetUp();
        play();
        table = game.topScreen();
        tableScene = game.scenes().back();
    }
    BaseScene* table = nullptr;
    engine::Scene* tableScene = nullptr;
};

TEST_F(PopUpStack, pause_help_back_back_moves_the_background_and_hands_the_input_down_again) {
    // The table takes touches through its buttons; its own layer's touch is switched on when it is
    // unblocked.
    const Takes open{true, true, true}, blocked{false, false, false};
    EXPECT_EQ(takes(table, "btnchip10"), (Takes{true, false, true}));
    EXPECT_EQ(tableScene->getTag(), 1);

    ASSERT_TRUE(flow().SetPausePopUp());
    game.tick();
    BaseScene* pause = game.topScreen();
    engine::Scene* pauseScene = game.scenes().back();
    // There is a single background node, so its parent tells which popup it lies behind.
    EXPECT_EQ(flow().popUpBackground()->getParent(), pauseScene);
    EXPECT_EQ(flow().previousScenes(), (std::vector<engine::Scene*>{tableScene}));
    EXPECT_EQ(takes(table, "btnchip10"), blocked);
    EXPECT_EQ(takes(pause, "btncontinue"), (Takes{true, false, true}));
    EXPECT_NE(pauseScene->getTag(), 1) << "a popup's scene never carries the table's tag";
    EXPECT_EQ(flow().popUpBackground()->getContentSize(), engine::Size(1280, 720));

    ASSERT_TRUE(flow().SetHelpPopUp());
    game.tick();
    BaseScene* help = game.topScreen();
    engine::Scene* helpScene = game.scenes().back();
    EXPECT_EQ(flow().popUpBackground()->getParent(), helpScene);
    // Covered scenes are listed from the bottom up, with the most recently covered one last.
    EXPECT_EQ(flow().previousScenes(), (std::vector<engine::Scene*>{tableScene, pauseScene}));
    EXPECT_EQ(takes(pause, "btncontinue"), blocked);
    EXPECT_EQ(takes(help, "btnback"), (Takes{false, false, true})) << "keys wait for the page; the button works";
    EXPECT_EQ(takes(table, "btnchip10"), blocked);

    flow().RemoveCurrentPopUp(nullptr);
    game.tick();
    EXPECT_EQ(flow().popUpBackground()->getParent(), pauseScene);
    EXPECT_EQ(flow().previousScenes(), (std::vector<engine::Scene*>{tableScene}));
    // Touch was off when the pause popup opened and is on now, because unblocking switches it on
    // here just as it does for the table.
    EXPECT_EQ(takes(pause, "btncontinue"), (Takes{true, true, true}));
    EXPECT_EQ(takes(table, "btnchip10"), blocked);

    flow().RemoveCurrentPopUp(nullptr);
    game.tick();
    // With no popup left the background is detached and does not move into the table's scene.
    EXPECT_EQ(flow().popUpBackground()->getParent(), nullptr);
    EXPECT_TRUE(flow().previousScenes().empty());
    EXPECT_EQ(game.scenes(), (std::vector<engine::Scene*>{tableScene}));
    EXPECT_EQ(takes(table, "btnchip10"), open);
    EXPECT_EQ(engine::Director::shared().getRunningScene(), tableScene);
}

TEST_F(PopUpStack, a_button_held_on_the_table_when_the_pause_popup_opens_is_cancelled_and_does_not_fire) {
    game.runFor(0.6);
    float x = 0, y = 0;
    game.buttonCentrePixels("btnchip50", &x, &y);
    auto* chip = dynamic_cast<engine::ControlButton*>(table->mUIDictionary->objectForKey("btnchip50"));
    int cancels = 0, fired = 0;
    // The address of each counter serves as the target, which gives the removals at the end a key
    // to find these actions by.
    chip->addTargetWithActionForControlEvents(&cancels, [&](engine::Ref*, engine::ControlEvent) { ++cancels; },
                                              engine::kControlEventTouchCancel);
    chip->addTargetWithActionForControlEvents(&fired, [&](engine::Ref*, engine::ControlEvent) { ++fired; },
                                              engine::kControlEventTouchUpInside);
    const int credits = ReadAmount(GameWorldScene::mGameWorldScene->mCreditLabel);
    game.touchDownPixels(x, y);
    ASSERT_TRUE(chip->isPushed());
    ASSERT_TRUE(flow().SetPausePopUp());
    // Checked before any tick: the cancel happens inside SetPausePopUp, not at the next frame.
    EXPECT_FALSE(chip->isPushed());
    EXPECT_GE(cancels, 1);
    EXPECT_EQ(engine::ViewMetrics::shared().activeTouchCount(), 0u) << "the host's touch 0 was ended";
    game.tick();
    // The finger is lifted over the chip only after the popup has opened. This late release must
    // neither fire the button nor place a bet.
    game.touchUpPixels(x, y);
    game.tick();
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(ReadAmount(GameWorldScene::mGameWorldScene->mCreditLabel), credits);
    // The actions refer to local counters and the button can outlive this function, so they are
    // taken off before the counters go.
    chip->removeTargetWithActionForControlEvents(&cancels, engine::kControlEventTouchCancel);
    chip->removeTargetWithActionForControlEvents(&fired, engine::kControlEventTouchUpInside);
}

TEST_F(PopUpStack, a_second_pause_popup_or_table_is_never_opened) {
    ASSERT_TRUE(flow().SetPausePopUp());
    // The second call also returns true, so the result means that the popup is there, not that
    // this call made it.
    ASSERT_TRUE(flow().SetPausePopUp());
    game.tick();
    EXPECT_EQ(game.scenes().size(), 2u);
    EXPECT_EQ(flow().previousScenes().size(), 1u);
    EXPECT_TRUE(flow().SetGameWorldScreen()) << "a table somewhere in the stack";
    ASSERT_TRUE(flow().SetHelpPopUp());
    ASSERT_TRUE(flow().SetHelpPopUp());
    EXPECT_TRUE(flow().SetPausePopUp()) << "the pause popup is still in the stack under the help";
    game.tick();
    // Six calls leave three scenes: the table, the pause popup and the help popup.
    EXPECT_EQ(game.scenes().size(), 3u);
    EXPECT_EQ(screenName(game.scenes()[0]), "table");
}

TEST_F(PopUpStack, popping_the_only_scene_pops_nothing_and_leaves_it_open_for_input) {
    // The table's keys and buttons are switched off by hand, so the check below can tell that the
    // refused pop switched them on again.
    table->setKeypadEnabled(false);
    flow().disableButtons(table->mUIDictionary.get());
    flow().PopCurrentScene();
    game.tick();
    EXPECT_EQ(game.scenes(), (std::vector<engine::Scene*>{tableScene}));
    EXPECT_EQ(takes(table, "btnchip10"), (Takes{true, true, true}));
    EXPECT_FALSE(game_app::hasEnded());
}

TEST(PopUpButtons, disabling_cancels_and_disables_only_buttons_with_a_tab_record_in_dictionary_order) {
    HeadlessGame game;
    game.tick();
    engine::RefPtr<engine::Dictionary> dictionary(engine::Dictionary::create());
    std::string order;
    auto button = [&](const char* name, bool tab) {
        engine::ControlButton* made = engine::ControlButton::create();
        // The TabIndex object is what marks a button as one that disableButtons and enableButtons
        // deal with.
        if (tab) made->setUserObject(TabIndex::create(name));
        made->addTargetWithActionForControlEvents(made, [&order, name](engine::Ref*, engine::ControlEvent) { order += name; },
                                                  engine::kControlEventTouchCancel);
        dictionary->setObject(made, name);
        return made;
    };
    // "b" goes in before "a" so that the expected "ba" tells insertion order from alphabetical
    // order. The missing "x" shows that the button without a record got no cancel.
    engine::ControlButton* b = button("b", true);
    engine::ControlButton* plain = button("x", false);
    engine::ControlButton* a = button("a", true);
    // An entry that is not a button must be passed over without upsetting the walk through the
    // dictionary.
    dictionary->setObject(engine::Node::create(), "a node");
    flow().disableButtons(dictionary.get());
    EXPECT_EQ(order, "ba");
    EXPECT_FALSE(a->isEnabled());
    EXPECT_FALSE(b->isEnabled());
    EXPECT_TRUE(plain->isEnabled());
    flow().enableButtons(dictionary.get());
    EXPECT_TRUE(a->isEnabled() && b->isEnabled());
    // A null dictionary must be accepted by both calls; the test passes by getting through them.
    flow().disableButtons(nullptr);
    flow().enableButtons(nullptr);
}
