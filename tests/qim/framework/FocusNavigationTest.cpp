// Tab records, the tab file and the focus: its pulse, its moves along the tab order past hidden and disabled buttons, clicks by key and by touch.
#include <string>
#include <vector>

#include "engine/actions/action.h"
#include "engine/scene/scene.h"
#include "tests/qim/framework/FrameworkFixture.h"

namespace {

using FocusNavigation = FrameworkFixture;

// Works on bare records, with no engine or screen. Slot 0 holds the id and slots 1 to 4 the
// neighbours, so GetIndex(0) and GetId read the same number.
TEST(TabIndexRecord, the_five_argument_form_takes_the_tab_files_order_and_stores_up_left_down_right) {
    // adoptRef takes over the reference that new creates, so the record goes away with the RefPtr
    // and needs no release.
    engine::RefPtr<TabIndex> record = engine::adoptRef(new TabIndex("btndeal"));
    // Slots not yet set read 0, the number that stands for no neighbour when the focus moves.
    for (int type = 0; type < 5; ++type) EXPECT_EQ(record->GetIndex(type), 0);
    EXPECT_FALSE(record->IsHovered());
    EXPECT_EQ(record->GetInitialButtonPosition(), engine::Point(0, 0));
    EXPECT_STREQ(record->GetName(), "btndeal");

    // The arguments are id, up, down, left, right, but down and left change places in storage: 5
    // goes to slot 3 and 2 to slot 2. Reading the slots back in argument order would mix up those
    // two directions.
    record->SetTabIndex(3, 1, 5, 2, 4);
    EXPECT_EQ(record->GetId(), 3);
    EXPECT_EQ(record->GetIndex(kTabTypeUp), 1);
    EXPECT_EQ(record->GetIndex(kTabTypeLeft), 2);
    EXPECT_EQ(record->GetIndex(kTabTypeDown), 5);
    EXPECT_EQ(record->GetIndex(kTabTypeRight), 4);

    // The short form sets id, up and down only. Left stays 2 and right stays 4 from the call
    // before, which gives 7, 8, 2, 9, 4.
    record->SetTabIndex(7, 8, 9);
    EXPECT_EQ(std::vector<int>({record->GetIndex(0), record->GetIndex(1), record->GetIndex(2), record->GetIndex(3),
                                record->GetIndex(4)}),
              std::vector<int>({7, 8, 2, 9, 4}));
    // Here the value comes first and the slot second; with one argument the value goes to the id.
    record->SetTabIndex(6, kTabTypeLeft);
    EXPECT_EQ(record->GetIndex(kTabTypeLeft), 6);
    record->SetTabIndex(11);
    EXPECT_EQ(record->GetId(), 11);
    // Out-of-range slots neither write nor read past the record.
    record->SetTabIndex(99, static_cast<TabType>(5));
    EXPECT_EQ(record->GetIndex(5), 0);
    EXPECT_EQ(record->GetIndex(-1), 0);

    // The cast picks the constructor that takes a C string. GetName then returns null and not "",
    // so a caller has to check it before making a std::string of it.
    engine::RefPtr<TabIndex> nameless = engine::adoptRef(new TabIndex(static_cast<const char*>(nullptr)));
    EXPECT_EQ(nameless->GetName(), nullptr);
    EXPECT_EQ(engine::adoptRef(new TabIndex())->GetName(), nullptr);
}

TEST_F(FocusNavigation, the_tab_file_sets_every_buttons_neighbours_and_the_default_focus) {
    RecordingScreen* screen = screenWith("Layouts/nav.xml", "Layouts/nav.tab");
    // In slot order, so it can be compared directly with GetIndex(0) to GetIndex(4).
    struct Case {
        const char* selector;
        std::vector<int> stored;  // id, up, left, down, right
    };
    // A zero means no button in that direction. btn4 points right to 9, an id that none of the
    // seven has, and btn5 and btn6 point down at each other; the direction key test uses both.
    const Case cases[] = {
        {"btn1", {1, 0, 0, 0, 2}}, {"btn2", {2, 0, 1, 0, 3}}, {"btn3", {3, 0, 2, 5, 4}},
        {"btn4", {4, 0, 3, 0, 9}},
        {"btn5", {5, 0, 0, 6, 0}},  // numbers past the fifth are ignored
        {"btn6", {6, 0, 0, 5, 0}},  // blanks around numbers, missing trailing numbers
        {"btn7", {7, 0, 0, 0, 0}},  // an integer element
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selector);
        TabIndex* tab = screen->tab(c.selector);
        ASSERT_NE(tab, nullptr);
        std::vector<int> stored;
        for (int type = 0; type < 5; ++type) stored.push_back(tab->GetIndex(type));
        EXPECT_EQ(stored, c.stored);
        // The mark belongs to exactly one button, the default named in the tab file.
        EXPECT_EQ(tab->IsHovered(), std::string(c.selector) == "btn1");
    }
    // The focus has two parts: the mark in the button's TabIndex record and the pulse, an action
    // on the node found by its tag. Both must be in place after loading.
    EXPECT_NE(screen->ui<engine::Node>("btn1")->getActionByTag(kHoverActionTag), nullptr);
    // Entries for a button the screen lacks, and for a node that is no button, change nothing.
    EXPECT_TRUE(engine_.log().contains("no button \"btnnosuch\" on this screen")) << engine_.log().dump();
    // The record is kept as the node's user object. A node that is no button must not gain one
    // just because the tab file names it.
    EXPECT_EQ(screen->ui<engine::Node>("k2vstar")->getUserObject(), nullptr);
}

// The screen itself must still be built in all three cases; it merely starts without a focus.
TEST_F(FocusNavigation, tab_files_without_tabs_or_with_an_unknown_default_give_no_focus) {
    for (const char* file : {"Layouts/nav-nobuttontabs.tab", "Layouts/nav-unknownhover.tab", "Layouts/nosuch.tab"}) {
        SCOPED_TRACE(file);
        RecordingScreen* screen = screenWith("Layouts/nav.xml", file);
        EXPECT_EQ(HandSet::FindHoverObject(screen->mUIDictionary.get()), nullptr);
        EXPECT_EQ(screen->ui<engine::Node>("btn1")->getActionByTag(kHoverActionTag), nullptr);
    }
    RecordingScreen* screen = screenWith("Layouts/nav.xml", "Layouts/nav-nobuttontabs.tab");
    // The button has a record even though the file gave it no numbers, so callers can read its
    // slots and get zeros.
    EXPECT_EQ(screen->tab("btn1")->GetId(), 0);
}

TEST_F(FocusNavigation, direction_keys_walk_the_tab_order_skipping_hidden_and_disabled_buttons) {
    RecordingScreen* screen = screenWith("Layouts/nav.xml", "Layouts/nav.tab");
    engine::Dictionary* ui = screen->mUIDictionary.get();
    // The cast result is used unchecked because FindHoverObject finds nodes by the mark in their
    // TabIndex, so a node it returns has one.
    auto focused = [ui]() -> std::string {
        engine::Node* node = HandSet::FindHoverObject(ui);
        return node ? dynamic_cast<TabIndex*>(node->getUserObject())->GetName() : "none";
    };
    auto place = [&](const char* selector) { HandSet::SetHoverOn(ui, selector); };
    // result tells whether the move could be followed, not whether the focus changed: it is true
    // as well when there is no neighbour and the focus stays.
    struct Case {
        const char* from;
        int direction;
        const char* hidden;    // made invisible first
        const char* disabled;  // switched off first
        bool result;
        const char* to;
    };
    // A button passed over hands on to its own neighbour in the same direction: with btn2 hidden,
    // right from btn1 reads 2, then btn2's right, 3. From btn3 down with both 5 and 6 out, the
    // walk would circle between them, so it has to end and leave the focus on btn3. An id without
    // a button gives false, also when it is met after a skip.
    const Case cases[] = {
        {"btn1", kTabTypeRight, nullptr, nullptr, true, "btn2"},
        {"btn2", kTabTypeLeft, nullptr, nullptr, true, "btn1"},
        {"btn1", kTabTypeRight, "btn2", nullptr, true, "btn3"},     // hidden B between A and C
        {"btn1", kTabTypeRight, nullptr, "btn2", true, "btn3"},     // disabled B
        {"btn1", kTabTypeRight, "btn2", "btn3", true, "btn4"},      // two in a row
        {"btn1", kTabTypeUp, nullptr, nullptr, true, "btn1"},       // no neighbour: the focus stays
        {"btn7", kTabTypeDown, nullptr, nullptr, true, "btn7"},     // a lone id
        {"btn4", kTabTypeRight, nullptr, nullptr, false, "btn4"},   // id 9 is no button's
        {"btn3", kTabTypeRight, "btn4", nullptr, false, "btn3"},    // past a hidden button to id 9
        {"btn3", kTabTypeDown, "btn5", "btn6", true, "btn3"},       // 5 -> 6 -> 5 ... all passed over: it stops
        {"btn3", kTabTypeDown, "btn5", nullptr, true, "btn6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " direction " + std::to_string(c.direction));
        // All seven buttons are set in each row, which also undoes what the row before hid or
        // switched off.
        for (int i = 1; i <= 7; ++i) {
            auto* button = screen->ui<engine::ControlButton>("btn" + std::to_string(i));
            button->setVisible(!c.hidden || button != screen->ui<engine::Node>(c.hidden));
            button->setEnabled(!c.disabled || button != screen->ui<engine::Node>(c.disabled));
        }
        place(c.from);
        ASSERT_EQ(focused(), c.from);
        // Cleared after the focus is placed, so the lines checked below come from the move alone.
        engine_.log().clear();
        EXPECT_EQ(HandSet::SetHighLightOn(ui, c.direction), c.result);
        EXPECT_EQ(focused(), c.to);
        if (!c.result) {
            // Each failing row runs into btn4's right neighbour, id 9, so the message is the same
            // for all.
            EXPECT_EQ(frameworkLines(), std::vector<std::string>{"Error unable to find a widget with tab index 9"});
        }
        // Exactly one button pulses: the focused one.
        int pulsing = 0;
        // Hidden and disabled buttons are counted too, so a pulse left behind on one passed over
        // would be noticed.
        for (int i = 1; i <= 7; ++i)
            pulsing += screen->ui<engine::Node>("btn" + std::to_string(i))->getActionByTag(kHoverActionTag) != nullptr;
        EXPECT_EQ(pulsing, 1);
    }
}

TEST_F(FocusNavigation, without_a_focus_or_without_handset_mode_nothing_moves) {
    // This tab file names a default that matches no button, so the screen starts with nothing to
    // move from.
    RecordingScreen* screen = screenWith("Layouts/nav.xml", "Layouts/nav-unknownhover.tab");
    engine::Dictionary* ui = screen->mUIDictionary.get();
    EXPECT_FALSE(HandSet::SetHighLightOn(ui, kTabTypeRight));
    EXPECT_EQ(frameworkLines(), std::vector<std::string>{"Error unable to find a highlighted control widget"});
    // A null dictionary is a valid argument and means that there is nothing to move.
    EXPECT_FALSE(HandSet::SetHighLightOn(nullptr, kTabTypeRight));

    // Has to be off before the screen is built, because the default focus and its pulse are
    // applied while the tab file is read.
    HandSet::mEnabled = false;
    RecordingScreen* off = screenWith("Layouts/nav.xml", "Layouts/nav.tab");
    EXPECT_EQ(off->ui<engine::Node>("btn1")->getActionByTag(kHoverActionTag), nullptr) << "nothing pulses";
    EXPECT_FALSE(off->tab("btn1")->IsHovered());
    EXPECT_EQ(off->tab("btn1")->GetIndex(kTabTypeRight), 2) << "the tab order is still read";
    // Sets the mark by hand, so that only the mode can be the reason why nothing moves.
    off->tab("btn1")->SetHovered(true);
    EXPECT_FALSE(HandSet::SetHighLightOn(off->mUIDictionary.get(), kTabTypeRight));
    // With the mode off no focus is reported even though btn1 carries the mark. The mark itself
    // stays where it was put.
    EXPECT_EQ(HandSet::FindHoverObject(off->mUIDictionary.get()), nullptr);
    EXPECT_TRUE(off->tab("btn1")->IsHovered());
    EXPECT_FALSE(off->tab("btn2")->IsHovered());
}

TEST_F(FocusNavigation, the_focus_pulses_between_large_and_small_only_on_buttons_that_zoom_when_touched) {
    RecordingScreen* screen = screenWith("Layouts/nav.xml", "Layouts/nav.tab");
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    scene->addChild(screen);
    // The pulse is timed by the running scene; without one, runFor would not change the scale.
    engine_.runScene(scene.get());
    auto* first = screen->ui<engine::ControlButton>("btn1");
    ASSERT_TRUE(first->getZoomOnTouchDown());
    engine::Action* pulse = first->getActionByTag(kHoverActionTag);
    ASSERT_NE(pulse, nullptr);
    EXPECT_EQ(first->numberOfRunningActions(), 1u);
    // One cycle takes 0.4 seconds: up to 1.1 in the first half, down to 0.9 in the second. After
    // another 0.4 the button is back at 0.9, which a pulse that ran once and ended at scale 1
    // would not give.
    engine_.runFor(0.2);
    EXPECT_NEAR(first->getScale(), 1.1f, 1e-3);
    engine_.runFor(0.2);
    EXPECT_NEAR(first->getScale(), 0.9f, 1e-3);
    engine_.runFor(0.4);
    EXPECT_NEAR(first->getScale(), 0.9f, 1e-3) << "it repeats";

    // A second look on the same button replaces the first instead of fighting it.
    HandSet::SetHoverOn(first);
    // Two pulses at once would both write the scale, so the old one must be gone when the new one
    // starts.
    EXPECT_EQ(first->numberOfRunningActions(), 1u);

    // Moving away takes the look off: scale 1, no pulse, not highlighted.
    first->setHighlighted(true);
    // The pulse can stop at any size, so the scale must be set back to 1 and not left where it
    // was.
    ASSERT_TRUE(HandSet::SetHighLightOn(screen->mUIDictionary.get(), kTabTypeRight));
    EXPECT_EQ(first->getActionByTag(kHoverActionTag), nullptr);
    EXPECT_FLOAT_EQ(first->getScale(), 1.0f);
    EXPECT_FALSE(first->isHighlighted());

    // A button that does not zoom can hold the focus, but does not pulse.
    auto* still = screen->ui<engine::ControlButton>("btn3");
    // Switched off before the focus arrives, since the pulse is decided at that moment. The next
    // move starts from btn2, where the last one ended.
    still->setZoomOnTouchDown(false);
    ASSERT_TRUE(HandSet::SetHighLightOn(screen->mUIDictionary.get(), kTabTypeRight));
    EXPECT_TRUE(screen->tab("btn3")->IsHovered());
    EXPECT_EQ(still->getActionByTag(kHoverActionTag), nullptr);
}

TEST_F(FocusNavigation, set_hover_on_with_a_previous_button_moves_the_mark_and_the_look) {
    RecordingScreen* screen = screenWith("Layouts/nav.xml", "Layouts/nav.tab");
    auto* one = screen->ui<engine::Node>("btn1");
    auto* two = screen->ui<engine::Node>("btn2");
    // The button that gains the focus comes first and the one that loses it second.
    HandSet::SetHoverOn(two, one);
    EXPECT_TRUE(screen->tab("btn2")->IsHovered());
    EXPECT_FALSE(screen->tab("btn1")->IsHovered());
    EXPECT_EQ(one->getActionByTag(kHoverActionTag), nullptr);
    // Onto the button that has it: the focus stays.
    HandSet::SetHoverOn(two, two);
    EXPECT_TRUE(screen->tab("btn2")->IsHovered());
    EXPECT_NE(two->getActionByTag(kHoverActionTag), nullptr);
    // Nodes without a tab record are no buttons.
    HandSet::SetHoverOn(screen->ui<engine::Node>("k2vstar"), two);
    EXPECT_EQ(HandSet::FindHoverObject(screen->mUIDictionary.get()), nullptr);
    // Both null must be harmless. The cast chooses the form that takes nodes.
    HandSet::SetHoverOn(static_cast<engine::Node*>(nullptr), nullptr);
    // Looks a button up by its id, not by its name or place. An unknown id gives null.
    EXPECT_EQ(HandSet::FindObjectWithTab(screen->mUIDictionary.get(), 4), screen->ui<engine::Node>("btn4"));
    EXPECT_EQ(HandSet::FindObjectWithTab(screen->mUIDictionary.get(), 42), nullptr);
}

// No name leaves the focus where it is; an empty name is a name, one that no button has, so it takes
// the focus away and gives it to nobody.
TEST_F(FocusNavigation, set_hover_on_by_name_without_a_name_keeps_the_focus_and_with_an_empty_name_clears_it) {
    RecordingScreen* screen = screenWith("Layouts/nav.xml", "Layouts/nav.tab");
    engine::Dictionary* buttons = screen->mUIDictionary.get();
    auto* one = screen->ui<engine::Node>("btn1");
    ASSERT_EQ(HandSet::FindHoverObject(buttons), one);

    // The cast picks the form that takes a C string, in which null and "" mean different things.
    HandSet::SetHoverOn(buttons, static_cast<const char*>(nullptr));
    EXPECT_EQ(HandSet::FindHoverObject(buttons), one);
    EXPECT_NE(one->getActionByTag(kHoverActionTag), nullptr);

    HandSet::SetHoverOn(buttons, "");
    EXPECT_EQ(HandSet::FindHoverObject(buttons), nullptr);
    EXPECT_EQ(one->getActionByTag(kHoverActionTag), nullptr);
    EXPECT_FALSE(HandSet::SetHighLightOn(buttons, kTabTypeRight));  // nothing to move from

    // Giving the focus by name needs no earlier focus, so this brings it back after it was
    // cleared.
    HandSet::SetHoverOn(buttons, std::string("btn2"));
    EXPECT_EQ(HandSet::FindHoverObject(buttons), screen->ui<engine::Node>("btn2"));
}

TEST_F(FocusNavigation, the_select_key_clicks_the_focused_button_only_when_it_is_shown_and_on) {
    RecordingScreen* screen = screenWith("Layouts/nav.xml", "Layouts/nav.tab");
    auto* one = screen->ui<engine::ControlButton>("btn1");
    int clicks = 0;
    // Counts clicks through the same event a finger lifted on the button sends, so the key must
    // take the path that ordinary click handlers listen on.
    one->addTargetWithActionForControlEvents(
        this, [&clicks](engine::Ref*, engine::ControlEvent) { ++clicks; }, engine::kControlEventTouchUpInside);
    HandSet::SetClickOnHoveredButton(screen->mUIDictionary.get());
    EXPECT_EQ(clicks, 1);

    // Takes one condition at a time: first hidden but enabled, then visible but disabled. Either
    // alone must stop the click.
    for (bool hide : {true, false}) {
        SCOPED_TRACE(hide ? "hidden" : "disabled");
        one->setVisible(!hide);
        one->setEnabled(hide);
        engine_.log().clear();
        HandSet::SetClickOnHoveredButton(screen->mUIDictionary.get());
        EXPECT_EQ(clicks, 1);
        // A focused button that cannot be clicked is reported just like a missing focus.
        EXPECT_EQ(frameworkLines(), std::vector<std::string>{"Error unable to find a highlighted control widget"});
    }
    // Takes the focus off every button, leaving the select key nothing to act on.
    HandSet::ResetHover(screen->mUIDictionary.get());
    engine_.log().clear();
    HandSet::SetClickOnHoveredButton(screen->mUIDictionary.get());
    EXPECT_EQ(frameworkLines(), std::vector<std::string>{"Error unable to find a highlighted control widget"});
}

TEST_F(FocusNavigation, touching_a_button_moves_the_focus_to_it_before_its_click_handler_runs) {
    RecordingScreen* screen = screenWith("Layouts/nav.xml", "Layouts/nav.tab");
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    scene->addChild(screen);
    engine_.runScene(scene.get());
    auto* three = screen->ui<engine::ControlButton>("btn3");
    // Screens register the focus handler on their buttons' touch-down, as the exit button has it.
    three->addTargetWithActionForControlEvents(static_cast<BaseScene*>(screen), &BaseScene::EnableHoverOnTouch,
                                               engine::kControlEventTouchDown);
    // Written by the click handler, so it records the state at the moment of the click and not
    // after it.
    bool focusedWhenClicked = false;
    three->addTargetWithActionForControlEvents(
        this,
        [&](engine::Ref*, engine::ControlEvent) { focusedWhenClicked = screen->tab("btn3")->IsHovered(); },
        engine::kControlEventTouchUpInside);

    // The point has to lie on btn3. The focus is checked before the finger lifts, so the move must
    // come from touch-down and not from the click.
    engine_.touchDown(300, 100);
    EXPECT_TRUE(screen->tab("btn3")->IsHovered());
    EXPECT_FALSE(screen->tab("btn1")->IsHovered());
    // Lifted at the same point, so it counts as inside the button and runs the click handler.
    engine_.touchUp(300, 100);
    EXPECT_TRUE(focusedWhenClicked);
    EXPECT_EQ(HandSet::FindHoverObject(screen->mUIDictionary.get()), three);
}

}  // namespace
