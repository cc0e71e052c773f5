// The layout loader: which node each kind of entry builds, where it goes, under which key, which hook it reaches, and how faults are forgiven.
#include <algorithm>
#include <string>
#include <vector>

#include "QIMExtensions/QIMCommon/Textbox/CCText.h"
#include "engine/actions/animate.h"
#include "engine/cache/sprite_frame_cache.h"
#include "engine/director/director.h"
#include "engine/scene/label_ttf.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/scene/scene.h"
#include "engine/scene/scroll_view.h"
#include "engine/scene/sprite.h"
#include "tests/qim/framework/FrameworkFixture.h"

namespace {

using LayoutLoader = FrameworkFixture;

// The tests load small layouts into a RecordingScreen and compare three records of the result: the
// node tree, the dictionary that ui<T>() searches by key, and the hook calls that find() and
// trail() give back. A second list, mLoadedNodes, decides what a reload removes, so several tests
// check both whether a node is in it and how many it holds. Frames are compared by pointer through
// the shared frame cache, which works only once the sheet that holds them is loaded. Warnings are
// read from the engine log, which keeps growing within a test unless it is cleared.
engine::SpriteFrame* frame(const char* name) { return engine::SpriteFrameCache::shared().findSpriteFrame(name); }

// Button backgrounds are nine-slice sprites of the state's frame.
bool shows(engine::Node* background, const char* frameName) {
    // A dynamic_cast of a null pointer gives null, so a state without a background simply makes
    // the helper return false.
    auto* sprite = dynamic_cast<engine::NineSliceSprite*>(background);
    // The middle test matters: an unknown frame name gives null, and a sprite without a frame
    // would then compare equal to it and pass.
    return sprite && frame(frameName) && sprite->getSpriteFrame() == frame(frameName);
}

// Counts direct children only, and a class derived from T counts as T. The nine-slice backgrounds
// inside buttons are therefore left out when a screen's own nine-slice sprites are counted.
template <class T>
size_t childrenOfKind(const engine::Node* parent) {
    return static_cast<size_t>(std::count_if(parent->getChildren().begin(), parent->getChildren().end(),
                                             [](engine::Node* n) { return dynamic_cast<T*>(n) != nullptr; }));
}

// The cut leaves a stem to which each state's ending is added: "k2vok_n" becomes "k2vok", then
// "k2vok_h" and "k2vok_d". A state whose frame is missing falls back to the normal frame by
// itself, without affecting the other state.
TEST_F(LayoutLoader, buttons_take_their_state_frames_from_the_name_without_its_last_two_characters) {
    RecordingScreen* screen = screenWith("Layouts/widgets.xml");
    struct Case {
        const char* selector;
        const char* normal;
        const char* highlighted;
        const char* selected;
        const char* logged;  // the line that reports a missing state frame, if any
    };
    // btnhalf shows that the fallback works per state: its highlighted frame exists and is used,
    // while the selected state goes back to "k2vhalf_n". The name "x" has no two characters to
    // cut, so all three states share that one frame.
    const Case cases[] = {
        {"btnok", "k2vok_n", "k2vok_h", "k2vok_d", nullptr},
        {"btnnostate", "k2vnostate_n", "k2vnostate_n", "k2vnostate_n", "frame \"k2vnostate_h\" not found"},
        {"btnhalf", "k2vhalf_n", "k2vhalf_h", "k2vhalf_n", "frame \"k2vhalf_d\" not found"},
        {"btnshort", "x", "x", "x", "name \"x\" is too short"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selector);
        auto* button = screen->ui<engine::ControlButton>(c.selector);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(shows(button->getBackgroundSpriteForState(engine::kControlStateNormal), c.normal));
        EXPECT_TRUE(shows(button->getBackgroundSpriteForState(engine::kControlStateHighlighted), c.highlighted));
        EXPECT_TRUE(shows(button->getBackgroundSpriteForState(engine::kControlStateSelected), c.selected));
        EXPECT_FALSE(button->doesAdjustBackgroundImage());
        // A button is as large as its normal frame. Among these rows only the frame "x" begins
        // with that letter and measures 4 x 4; the others measure 16 x 16.
        EXPECT_EQ(button->getContentSize(), (c.normal[0] == 'x' ? engine::Size(4, 4) : engine::Size(16, 16)));
        EXPECT_EQ(button->getParent(), screen);
        if (c.logged) {
            EXPECT_TRUE(engine_.log().contains(c.logged)) << engine_.log().dump();
        }
    }
    // A button without its normal frame is not made, and says so.
    EXPECT_EQ(screen->ui<engine::Node>("btnmissing"), nullptr);
    // The absence is checked twice because a button could be missing from the dictionary and still
    // have been handed to the hook.
    EXPECT_EQ(screen->find("button", "btnmissing"), nullptr);
    EXPECT_TRUE(engine_.log().contains("frame \"k2vmissing_n\" not found; no button")) << engine_.log().dump();
}

// The selector is the one key shared by the dictionary, the tab record and the hook, so the rest
// of the screen can find a button without knowing its image.
TEST_F(LayoutLoader, buttons_stand_under_their_selector_with_a_tab_record_that_remembers_their_place) {
    RecordingScreen* screen = screenWith("Layouts/widgets.xml");
    EXPECT_EQ(screen->ui<engine::Node>("k2vok_n"), nullptr) << "not under the image name";
    struct Case {
        const char* selector;
        engine::Point position;
    };
    // The braced list lives until the loop ends, so holding its elements by reference is sound.
    // The x of 300.5 shows that positions keep their fractions, unlike nine-slice sizes, which are
    // cut to whole numbers.
    for (const Case& c : {Case{"btnok", {100, 50}}, Case{"btnnostate", {200, 60}}, Case{"btnhalf", {300.5f, 70}}}) {
        SCOPED_TRACE(c.selector);
        auto* button = screen->ui<engine::ControlButton>(c.selector);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getPosition(), c.position);
        TabIndex* tab = screen->tab(c.selector);
        ASSERT_NE(tab, nullptr);
        EXPECT_STREQ(tab->GetName(), c.selector);
        // The tab record holds its own copy of the starting place, which must agree with the
        // node's position right after the load.
        EXPECT_EQ(tab->GetInitialButtonPosition(), c.position);
        // screenWith got no second argument here, so nothing has numbered the buttons and the id
        // keeps its starting value of 0.
        EXPECT_EQ(tab->GetId(), 0) << "no tab file yet";
        EXPECT_FALSE(tab->IsHovered());
        // The hook sees the button before it has a parent, so it cannot put it anywhere else.
        const RecordingScreen::Call* hook = screen->find("button", c.selector);
        ASSERT_NE(hook, nullptr);
        EXPECT_EQ(hook->node, button);
        EXPECT_FALSE(hook->hadParent);
        ASSERT_NE(screen->mLoadedNodes, nullptr);
        // Membership in this list is what makes a later load with the reload flag take the button
        // away.
        EXPECT_TRUE(screen->mLoadedNodes->containsObject(button));
    }
}

// Overlays are children of the button under tag 2, and that tag is how they are found here. They
// have no dictionary key that this test relies on.
TEST_F(LayoutLoader, button_overlays_sit_in_the_middle_as_plain_or_nine_slice_sprites) {
    RecordingScreen* screen = screenWith("Layouts/widgets.xml");

    // The button is 16 x 16, so its middle is (8, 8) in its own coordinates, wherever the button
    // stands on the screen.
    auto* plain = dynamic_cast<engine::Sprite*>(screen->ui<engine::Node>("btnok")->getChildByTag(2));
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(plain->isFrameDisplayed(frame("k2vstar")));
    EXPECT_EQ(plain->getPosition(), engine::Point(8, 8));
    EXPECT_EQ(plain->getZOrder(), 5);

    auto* nine = dynamic_cast<engine::NineSliceSprite*>(screen->ui<engine::Node>("btnpanel")->getChildByTag(2));
    ASSERT_NE(nine, nullptr);
    // The overlay has a size of its own, 40 x 20, larger than the middle point might suggest. Its
    // position is still (8, 8), because centring depends on the button's size and not on the
    // overlay's.
    EXPECT_EQ(nine->getContentSize(), engine::Size(40, 20));
    EXPECT_EQ(nine->getPosition(), engine::Point(8, 8));

    // A missing overlay frame leaves the button without one.
    auto* bare = screen->ui<engine::ControlButton>("btnghostoverlay");
    // The button must survive the fault: a missing overlay costs only the overlay, whereas a
    // missing normal frame costs the whole button.
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getChildByTag(2), nullptr);
    EXPECT_TRUE(engine_.log().contains("overlay frame \"k2vghost\" not found")) << engine_.log().dump();
}

// A mirrored sprite keeps its full name, suffix included, as dictionary key and hook name; only
// the frame lookup uses the shortened name. Mirroring is a scale of -1 on one axis, so code that
// later sets a positive scale also undoes the flip.
TEST_F(LayoutLoader, sprite_suffixes_mirror_the_frame_and_nine_slice_sprites_take_whole_sizes) {
    RecordingScreen* screen = screenWith("Layouts/widgets.xml");
    struct Case {
        const char* name;
        float scaleX, scaleY;
        engine::Point position;
    };
    const Case cases[] = {
        {"k2vstar_fliph", -1, 1, {10, 20}},
        {"k2vstar_flipv", 1, -1, {30, 40}},
        {"k2vwide", 1, 1, {0, 0}},  // no x and y: the origin
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* sprite = screen->ui<engine::Sprite>(c.name);
        ASSERT_NE(sprite, nullptr);
        // For "k2vstar_fliph" find gives 7, and the first seven characters are "k2vstar". For
        // "k2vwide" find gives npos, and substr then returns the whole name, so one expression
        // serves all rows.
        const std::string frameName = std::string(c.name).substr(0, std::string(c.name).find("_flip"));
        EXPECT_TRUE(sprite->isFrameDisplayed(frame(frameName.c_str())));
        EXPECT_FLOAT_EQ(sprite->getScaleX(), c.scaleX);
        EXPECT_FLOAT_EQ(sprite->getScaleY(), c.scaleY);
        EXPECT_EQ(sprite->getPosition(), c.position);
        const RecordingScreen::Call* hook = screen->find("node", c.name);
        ASSERT_NE(hook, nullptr);
        EXPECT_EQ(hook->node, sprite);
        // Sprites are in the tree before their hook runs, the reverse of buttons, so a hook for a
        // sprite may rely on its parent.
        EXPECT_TRUE(hook->hadParent);
    }
    auto* panel = screen->ui<engine::NineSliceSprite>("k2vpanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getContentSize(), engine::Size(120, 60)) << "120.7 is cut to 120";
    EXPECT_EQ(panel->getPosition(), engine::Point(500, 500));

    // An unknown frame makes nothing and calls no hook.
    EXPECT_EQ(screen->ui<engine::Node>("k2vnosuch"), nullptr);
    EXPECT_EQ(screen->find("node", "k2vnosuch"), nullptr);
}

// This calls the sprite builder directly, without a layout, to reach names and sizes that the
// layout file does not contain.
TEST_F(LayoutLoader, load_xml_cc_sprite_reads_the_flip_suffix_only_at_the_end_of_the_name) {
    // No layout is loaded in this test, so nothing else would bring in the sheet; without this
    // line the good names would fail as well.
    engine::SpriteFrameCache::shared().addSpriteFramesWithFile("Sprites/tiny.plist");
    engine::RefPtr<RecordingScreen> screen = RecordingScreen::create();
    // "_fliph" wins over "_flipv"; the six characters are cut from the end, wherever the suffix is.
    struct Case {
        const char* name;
        bool made;
        // The defaults let the rows that expect no sprite leave their scales out.
        float scaleX = 1, scaleY = 1;
    };
    const Case cases[] = {
        {"k2vstar", true, 1, 1},          {"k2vstar_fliph", true, -1, 1}, {"k2vstar_flipv", true, 1, -1},
        {"k2vstar_fliph_flipv", false},  // cut to "k2vstar_fliph", which is no frame
        {"_fliph", false},                {"k2vnosuch", false},           {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second argument chooses a plain or a nine-slice sprite. The size that follows is
        // given as 0 x 0 here, while the nine-slice call below passes 30 x 10 and gets exactly
        // that.
        engine::Node* sprite = screen->loadXmlCCSprite(c.name, false, 0, 0);
        ASSERT_EQ(sprite != nullptr, c.made);
        // Rows that rightly made nothing have no scale to read, so they must stop here.
        if (!sprite) continue;
        EXPECT_FLOAT_EQ(sprite->getScaleX(), c.scaleX);
        EXPECT_FLOAT_EQ(sprite->getScaleY(), c.scaleY);
    }
    auto* nine = dynamic_cast<engine::NineSliceSprite*>(screen->loadXmlCCSprite("k2vpanel_flipv", true, 30, 10));
    ASSERT_NE(nine, nullptr);
    EXPECT_EQ(nine->getContentSize(), engine::Size(30, 10));
    // The flip is applied to nine-slice sprites too, and it leaves the content size positive.
    EXPECT_FLOAT_EQ(nine->getScaleY(), -1);
}

// One name does two jobs: "hello" is the key in the dictionary and the id under which the shown
// string "Hello" is looked up. The tag keeps the number of the layout entry, here 10.
TEST_F(LayoutLoader, text_nodes_show_their_name_as_text_id_and_carry_their_entry_number_as_tag) {
    RecordingScreen* screen = screenWith("Layouts/widgets.xml");
    auto* text = screen->ui<qim::CCText>("hello");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getTag(), 10);
    EXPECT_EQ(text->getPosition(), engine::Point(400, 300));
    EXPECT_EQ(text->getContentSize(), engine::Size(200, 50));
    // The label exists only if the id was found and its formatting asks for TrueType, so this also
    // proves that the text data was loaded.
    ASSERT_NE(text->getTTFLabel(), nullptr);
    EXPECT_EQ(text->getTTFLabel()->getString(), "Hello");
    EXPECT_EQ(text->getParent(), screen);
    EXPECT_TRUE(screen->mLoadedNodes->containsObject(text));
    const RecordingScreen::Call* hook = screen->find("node", "hello");
    ASSERT_NE(hook, nullptr);
    EXPECT_EQ(hook->node, text);
    EXPECT_TRUE(hook->hadParent) << "the text is shown before the hook";
}

// The dictionary key is the path of the animation file. The sprite starts without a frame of its
// own and gets its pictures from the running action.
TEST_F(LayoutLoader, animation_entries_play_their_file_once_on_an_empty_sprite) {
    RecordingScreen* screen = screenWith("Layouts/widgets.xml");
    auto* sprite = screen->ui<engine::Sprite>("Layouts/blink.xml");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getPosition(), engine::Point(640, 250));
    EXPECT_EQ(sprite->getParent(), screen);
    EXPECT_EQ(sprite->numberOfRunningActions(), 1u);
    // Being left out of this list means that a reload does not remove the sprite, so each further
    // load of the layout adds another one.
    EXPECT_FALSE(screen->mLoadedNodes->containsObject(sprite));
    ASSERT_NE(screen->find("node", "Layouts/blink.xml"), nullptr);

    // Three loops of 0.4 s: still running at 1.1 s, done by 1.3 s.
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    // The screen has to be part of the running scene before engine time can move the sprite's
    // action forward.
    scene->addChild(screen);
    engine_.runScene(scene.get());
    engine_.runFor(1.1);
    EXPECT_EQ(sprite->numberOfRunningActions(), 1u);
    // This brings the total to 1.3 s, past the end at 3 x 0.4 = 1.2 s. The two checks together
    // bound the duration from both sides.
    engine_.runFor(0.2);
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
}

// The entry names a centre, but a scroll view is placed by its lower left corner, so the loader
// subtracts half the view size. A 300 x 400 view centred on (100, 200) gets its corner at (100 -
// 150, 200 - 200) = (-50, 0).
TEST_F(LayoutLoader, a_scroll_view_is_centred_on_its_point_and_scrolls_its_content_vertically) {
    RecordingScreen* screen = screenWith("Layouts/widgets.xml");
    engine::ScrollView* view = nullptr;
    // The view has no dictionary key, so it must be found by its type among the children. The loop
    // would keep the last match, and the count of one further down shows that there is no other.
    for (engine::Node* child : screen->getChildren())
        if (auto* v = dynamic_cast<engine::ScrollView*>(child)) view = v;
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getPosition(), engine::Point(-50, 0));
    EXPECT_EQ(view->getViewSize(), engine::Size(300, 400));
    EXPECT_EQ(view->getDirection(), engine::ScrollDirection::Vertical);
    auto* content = dynamic_cast<engine::Sprite*>(view->getContainer());
    ASSERT_NE(content, nullptr);
    EXPECT_TRUE(content->isFrameDisplayed(frame("k2vlist")));
    const RecordingScreen::Call* hook = screen->find("node", "k2vlist");
    ASSERT_NE(hook, nullptr);
    // The hook carries the name of the content frame but receives the view around it, so a screen
    // that wants the content has to ask the view for its container.
    EXPECT_EQ(hook->node, view);
    EXPECT_EQ(screen->ui<engine::Node>("k2vlist"), nullptr) << "scroll views are not kept in the dictionary";
    EXPECT_FALSE(screen->mLoadedNodes->containsObject(view));
    // Missing content: no view at all.
    EXPECT_EQ(childrenOfKind<engine::ScrollView>(screen), 1u);
    EXPECT_EQ(screen->find("node", "k2vnolist"), nullptr);
    EXPECT_TRUE(engine_.log().contains("scroll view content frame \"k2vnolist\" not found")) << engine_.log().dump();
}

TEST_F(LayoutLoader, hooks_arrive_in_entry_order_placeholders_only_as_rectangles_and_the_load_ends_with_on_xml_ui_loaded) {
    RecordingScreen* screen = screenWith("Layouts/widgets.xml");
    // Each item is the kind of hook and the name it was given. Entries that build nothing, such as
    // btnmissing, k2vnosuch and k2vnolist, leave no trace, and the closing item has no name.
    const std::vector<std::string> expected = {
        "button:btnok",      "button:btnnostate", "button:btnhalf",    "button:btnshort",   "node:k2vstar_fliph",
        "node:k2vstar_flipv", "node:k2vpanel",    "node:hello",        "node:Layouts/blink.xml", "node:k2vlist",
        "placeholder:card_node", "button:btnpanel", "node:k2vwide",   "button:btnghostoverlay", "loaded:",
    };
    EXPECT_EQ(screen->trail(), expected);
    const RecordingScreen::Call* placeholder = screen->find("placeholder", "card_node");
    ASSERT_NE(placeholder, nullptr);
    // Comparing the four numbers as one vector prints them all when any of them differs.
    EXPECT_EQ(std::vector<float>({placeholder->x, placeholder->y, placeholder->width, placeholder->height}),
              std::vector<float>({1, 2, 3, 4}));
    // A placeholder only reports a rectangle, so the screen must create whatever belongs there;
    // the dictionary gains nothing from it.
    EXPECT_EQ(screen->ui<engine::Node>("card_node"), nullptr);
    EXPECT_EQ(screen->ui<engine::Node>("stray"), nullptr);
    EXPECT_TRUE(engine_.log().contains("entry 14 has type \"CCLabel\", which builds nothing")) << engine_.log().dump();
    // Buttons, sprites and texts, in creation order, are what a reload takes away.
    EXPECT_EQ(screen->mLoadedNodes->count(), 11u);
}

// A reload clears what mLoadedNodes lists before it builds again. Anything the loader does not
// list there stays in the tree and piles up with each load.
TEST_F(LayoutLoader, a_reload_leaves_one_set_of_buttons_sprites_and_texts_but_keeps_animations_and_scroll_views) {
    RecordingScreen* screen = screenWith("Layouts/widgets.xml");
    // These counts are taken before the reload, so that the later checks compare against this
    // screen and not only against fixed numbers.
    const size_t buttons = childrenOfKind<engine::ControlButton>(screen);
    const size_t texts = childrenOfKind<qim::CCText>(screen);
    const size_t views = childrenOfKind<engine::ScrollView>(screen);
    auto* firstOk = screen->ui<engine::ControlButton>("btnok");
    ASSERT_EQ(buttons, 6u);
    ASSERT_EQ(texts, 1u);

    screen->loadPlist("Layouts/widgets.xml", screen, true);
    EXPECT_EQ(childrenOfKind<engine::ControlButton>(screen), buttons);
    EXPECT_EQ(childrenOfKind<qim::CCText>(screen), texts);
    EXPECT_EQ(childrenOfKind<engine::ScrollView>(screen), 2 * views);
    // Only k2vpanel stands directly on the screen. The buttons' backgrounds are also nine-slice
    // sprites, but they are not children of the screen and do not count.
    EXPECT_EQ(childrenOfKind<engine::NineSliceSprite>(screen), 1u);
    // The eleven are six buttons, four sprites and one text. With two animation sprites and two
    // scroll views that makes 15.
    EXPECT_EQ(screen->getChildrenCount(), 15u) << "11 loaded nodes, and 2 animation sprites and 2 scroll views";
    EXPECT_NE(screen->ui<engine::ControlButton>("btnok"), firstOk) << "the new button replaces the old entry";
    EXPECT_EQ(firstOk->getParent(), nullptr);
    EXPECT_EQ(screen->mLoadedNodes->count(), 11u);

    // Without the reload flag the second load adds to the first.
    screen->loadPlist("Layouts/widgets.xml", screen, false);
    // The second set of buttons stands beside the first, although the dictionary can hold only one
    // button per selector.
    EXPECT_EQ(childrenOfKind<engine::ControlButton>(screen), 2 * buttons);
    EXPECT_EQ(screen->mLoadedNodes->count(), 22u);
}

// The list must own its nodes. With plain pointers the reload would reach for a button that
// neither the tree nor the dictionary keeps alive.
TEST_F(LayoutLoader, a_reload_after_the_screen_took_a_node_out_and_its_key_was_reused_touches_no_freed_node) {
    RecordingScreen* screen = screenWith("Layouts/exit.xml");
    engine::ControlButton* taken = screen->ui<engine::ControlButton>("btnplay");
    // The screen takes the button out of the tree; a second file reuses its key, so neither the
    // tree nor the dictionary holds the first button any more.
    taken->removeFromParentAndCleanup(true);
    screen->loadPlist("Layouts/exit.xml", screen, false);
    // The old button is still held by mLoadedNodes, so the new one cannot have been given the same
    // address and the comparison is meaningful.
    ASSERT_NE(screen->ui<engine::ControlButton>("btnplay"), taken);
    // The reload still finds every node it listed (the list keeps them), and ends with one set.
    screen->loadPlist("Layouts/exit.xml", screen, true);
    EXPECT_EQ(childrenOfKind<engine::ControlButton>(screen), 2u);
    // The list held two nodes after the first load and four after the second. The reload drops all
    // four, including the one already out of the tree, and lists two new ones.
    EXPECT_EQ(screen->mLoadedNodes->count(), 2u);
}

// The parent decides only where nodes are attached. Keys go into the screen's single dictionary
// whichever parent is passed, so layouts loaded together must not share selectors if both nodes
// are to be found.
TEST_F(LayoutLoader, a_second_layout_loads_into_another_parent_and_the_same_dictionary) {
    RecordingScreen* screen = screenWith("Layouts/exit.xml");
    engine::RefPtr<engine::Node> holder = engine::Node::create();
    screen->loadPlist("Layouts/nav.xml", holder.get(), false);
    EXPECT_EQ(screen->ui<engine::Node>("btnexit")->getParent(), screen);
    EXPECT_EQ(screen->ui<engine::Node>("btn3")->getParent(), holder.get());
    EXPECT_EQ(screen->mUIDictionary->count(), 10u);
}

// Placeholders are enough to show the order. The key "5" appears in both log lines: its value is
// not a dictionary, so it is ignored, and number 5 then counts as a gap below the highest entry,
// 6.
TEST_F(LayoutLoader, numbered_entries_are_built_in_number_order_past_gaps_and_stray_keys) {
    RecordingScreen* screen = screenWith("Layouts/gaps.xml");
    const std::vector<std::string> expected = {"placeholder:one", "placeholder:two", "placeholder:four",
                                               "placeholder:six", "loaded:"};
    EXPECT_EQ(screen->trail(), expected);
    const std::vector<std::string> lines = frameworkLines();
    // The two lines below are read by index, so the test must stop here if there are fewer.
    ASSERT_EQ(lines.size(), 2u) << engine_.log().dump();
    EXPECT_EQ(lines[0],
              "Layouts/gaps.xml: \"CCNodes\" entries that are not numbered dictionaries are ignored: \"07\", \"x\", \"5\"");
    EXPECT_EQ(lines[1], "Layouts/gaps.xml: \"CCNodes\" has no entry 3, 5; the 4 entries present are read");
}

TEST_F(LayoutLoader, faulty_files_are_named_in_one_line_and_the_screen_goes_on_with_what_there_is) {
    struct Case {
        const char* file;
        const char* logged;
        std::vector<std::string> trail;
    };
    const Case cases[] = {
        {"Layouts/nosuch.xml", "layout Layouts/nosuch.xml not found", {"loaded:"}},
        {"Layouts/nosheets.xml", "Layouts/nosheets.xml: no \"PlistFiles\"", {"loaded:"}},
        {"Layouts/nonodes.xml", "Layouts/nonodes.xml: no \"CCNodes\"; no node is built", {"loaded:"}},
        // Cut off in its second node: the first is built.
        {"Layouts/broken.xml", "broken.xml", {"node:k2vstar", "loaded:"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The log collects lines across rows, so without clearing it a message from an earlier
        // file could satisfy this row.
        engine_.log().clear();
        RecordingScreen* screen = screenWith(c.file);
        // The closing call arrives even when the layout file does not exist, so a screen's own
        // set-up after the load runs in each of these cases.
        EXPECT_EQ(screen->trail(), c.trail);
        EXPECT_TRUE(engine_.log().contains(c.logged)) << engine_.log().dump();
        ASSERT_NE(screen->mUIDictionary, nullptr) << "the dictionary exists after every load";
    }
}

TEST_F(LayoutLoader, the_exit_button_takes_the_focus_on_touch_down_and_ends_the_game_on_release) {
    // The tab file is what gives the screen an opening focus. Without it no button would be
    // hovered and the move of the focus could not be seen.
    RecordingScreen* screen = screenWith("Layouts/exit.xml", "Layouts/exit.tab");
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    scene->addChild(screen);
    engine_.runScene(scene.get());
    ASSERT_TRUE(screen->tab("btnplay")->IsHovered());

    engine_.touchDown(200, 200);
    EXPECT_TRUE(screen->tab("btnexit")->IsHovered());
    // Taking the focus includes removing it from the previous holder, so two buttons are never lit
    // after the touch.
    EXPECT_FALSE(screen->tab("btnplay")->IsHovered());
    EXPECT_FALSE(engine::Director::shared().isEnded());
    engine_.touchUp(200, 200);
    // The end is checked after one more frame, so the test does not demand that it happen inside
    // the touch call itself.
    engine_.tick();
    EXPECT_TRUE(engine::Director::shared().isEnded());
}

// The exit button gets two handlers, one for touch down that moves the focus and one for release
// that ends the game. The loader looks the button up after a load, so a second file finds the one
// already there and must not add to it.
TEST_F(LayoutLoader, reloading_a_screen_with_an_exit_button_registers_its_focus_handler_once) {
    RecordingScreen* screen = screenWith("Layouts/exit.xml");
    auto* first = screen->ui<engine::ControlButton>("btnexit");
    EXPECT_EQ(first->handlerCount(engine::kControlEventTouchDown), 1u);
    EXPECT_EQ(first->handlerCount(engine::kControlEventTouchUpInside), 1u);
    // A second file into the same screen: the exit button keeps one focus handler.
    screen->loadPlist("Layouts/nav.xml", screen, false);
    EXPECT_EQ(first->handlerCount(engine::kControlEventTouchDown), 1u);
    // Other buttons get no focus handler from the loader, which shows that the registration is
    // tied to the exit button.
    EXPECT_EQ(screen->ui<engine::ControlButton>("btnplay")->handlerCount(engine::kControlEventTouchDown), 0u);
}

TEST_F(LayoutLoader, clean_up_takes_every_child_away_and_switches_keys_and_touches_off) {
    RecordingScreen* screen = screenWith("Layouts/widgets.xml");
    // Touches are switched on by hand so that finding them off later proves something; the keypad
    // is already on after the load.
    screen->setTouchEnabled(true);
    ASSERT_TRUE(screen->isKeypadEnabled());
    // Cleaning up empties the tree but not the dictionary, so nodes can still be reached by key
    // although they are no longer shown.
    screen->cleanUpScene();
    EXPECT_EQ(screen->getChildrenCount(), 0u);
    EXPECT_FALSE(screen->isKeypadEnabled());
    EXPECT_FALSE(screen->isTouchEnabled());
    EXPECT_NE(screen->ui<engine::Node>("btnok"), nullptr) << "the dictionary still holds its nodes";
}

TEST_F(LayoutLoader, orientation_codes_mark_a_relayout_only_when_they_change) {
    engine::RefPtr<RecordingScreen> screen = RecordingScreen::create();
    // The code is static and shared by all screens, so it outlives this test and has to be put
    // back at the end.
    const int saved = BaseScene::m_CurrentOrientation;
    EXPECT_EQ(saved, 2);
    EXPECT_FALSE(screen->mOrientationChanged);
    // The starting code is already 2, so setting 2 again is no change and must not ask for a new
    // layout.
    screen->SetSceneOrientation(2);
    EXPECT_FALSE(screen->mOrientationChanged);
    screen->SetSceneOrientation(1);
    EXPECT_TRUE(screen->mOrientationChanged);
    EXPECT_EQ(BaseScene::m_CurrentOrientation, 1);
    // Handling the change clears the mark; until then the screen still counts as waiting for a new
    // layout.
    screen->OnOrientationChanged();
    EXPECT_FALSE(screen->mOrientationChanged);
    BaseScene::m_CurrentOrientation = saved;
}

}  // namespace
