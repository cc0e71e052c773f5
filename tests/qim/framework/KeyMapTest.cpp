// The key map and the key path: which file is read, what each platform code means, and how keys reach the screens' handlers.
#include <string>
#include <utility>
#include <vector>

#include "engine-additions/key_dispatcher.h"
#include "engine/scene/scene.h"
#include "platform/headless/scratch_folder.h"
#include "tests/qim/framework/FrameworkFixture.h"

namespace {

class KeyMap : public FrameworkFixture {
protected:
    // The fixture's constructor runs first and resets the helper, so the mapper is installed on a
    // fresh state for each test.
    KeyMap() { QIMKeyPadHelper::InstallKeyMapper(); }
    // The resource folder stays on the key fixtures afterwards, so a test that then loads a layout
    // has to switch back to "screens" first.
    void readKeysFrom(const std::string& folder) {
        useResources("keys/" + folder);
        QIMKeyPadHelper::ReadHandSetValues();
    }
};

// A screen that writes down every key it is handed, and otherwise behaves as every screen does.
class KeyRecordingScreen : public RecordingScreen {
public:
    // Hides the inherited create(), which would build a plain RecordingScreen without the key
    // records.
    static KeyRecordingScreen* create() {
        auto* screen = new KeyRecordingScreen();
        screen->init();
        screen->autorelease();
        return screen;
    }
    void keyClicked(int key, bool released) override {
        keys.emplace_back(key, released);
        // Passing the key on keeps the usual focus movement working, which the test with two
        // screens relies on.
        BaseScene::keyClicked(key, released);
    }
    // Back and menu are only counted; the BaseScene handlers are not called.
    void keyBackClicked() override { ++backs; }
    void keyMenuClicked() override { ++menus; }
    // Each pair is the logical key and whether it was a release; a code without a mapping is
    // stored as -1.
    std::vector<std::pair<int, bool>> keys;
    int backs = 0, menus = 0;
};

TEST_F(KeyMap, the_android_file_wins_and_each_logical_key_gets_its_code) {
    readKeysFrom("both");
    // Pairs of logical key and platform code, listed by ascending key because the map is later
    // compared with them as a sequence.
    const std::vector<std::pair<int, int>> expected = {
        {11, 111}, {12, 66},  {13, 21},  {14, 22},  {15, 19},  {16, 20},  {17, 96},  {18, 97},
        {19, 99},  {20, 100}, {21, 109}, {22, 108}, {23, 188}, {24, 189}, {25, 190}, {26, 23},
    };
    const std::vector<std::string> lines = frameworkLines();
    // Stops the test here when lines are missing, since the checks below index up to lines[4].
    ASSERT_GE(lines.size(), 5u);
    // rfind with position 0 can match only at the start, so a result of 0 means the line begins
    // with this text.
    EXPECT_EQ(lines[0].rfind("ReadHandSetValues 11 pathval:<?xml", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find("<key>KeyValues</key>"), std::string::npos) << "the file's text is logged";
    EXPECT_EQ(lines[1], "ReadHandSetValues 22");
    // One line per root key ("Version", "KeyValues"), and the Y code once the map is found.
    EXPECT_EQ(lines[2], "ReadHandSetValues");
    EXPECT_EQ(lines[3], "ReadHandSetValues");
    EXPECT_EQ(lines[4], "ReadHandSetValues YVal:23");
    EXPECT_EQ(lines.size(), 5u) << engine_.log().dump();

    std::vector<std::pair<int, int>> read;
    for (const auto& [key, code] : QIMKeyPadHelper::keyValues) read.emplace_back(key, code);
    EXPECT_EQ(read, expected);
    // The way back works for each pair because no two keys in this table share a code.
    for (const auto& [key, code] : expected) EXPECT_EQ(QIMKeyPadHelper::MapCorrespondingHandSetValues(code), key);
    EXPECT_EQ(QIMKeyPadHelper::MapCorrespondingHandSetValues(1019), -1) << "the other file's codes mean nothing";

}

TEST_F(KeyMap, the_second_file_serves_when_the_first_is_missing_and_neither_leaves_the_map_as_it_was) {
    readKeysFrom("qim-only");
    EXPECT_EQ(QIMKeyPadHelper::keyValues.size(), 16u);
    EXPECT_EQ(QIMKeyPadHelper::MapCorrespondingHandSetValues(1019), kTypeUpDpadClicked);
    // The text of the first file is logged even when that file is missing, so the line ends right
    // after the colon.
    EXPECT_EQ(frameworkLines()[0], "ReadHandSetValues 11 pathval:");

    engine_.log().clear();
    readKeysFrom("none");
    EXPECT_EQ(frameworkLines(), (std::vector<std::string>{"ReadHandSetValues 11 pathval:",
                                                          "Did not find 'Raw/Generic/KeypadValues_QIM.xml'"}));
    // These 16 entries come from the earlier "qim-only" read: a read that finds neither file
    // leaves the map alone instead of emptying it.
    EXPECT_EQ(QIMKeyPadHelper::keyValues.size(), 16u);
    EXPECT_EQ(QIMKeyPadHelper::MapCorrespondingHandSetValues(1019), kTypeUpDpadClicked);
}

TEST_F(KeyMap, missing_or_broken_codes_leave_their_key_unmapped_and_a_shared_code_goes_to_the_lower_key) {
    readKeysFrom("partial");
    EXPECT_EQ(QIMKeyPadHelper::keyValues.count(kTypeJoyXClicked), 0u);
    EXPECT_EQ(QIMKeyPadHelper::keyValues.count(kTypeAClicked), 0u);
    // The 16 keys of a full file less the two checked above.
    EXPECT_EQ(QIMKeyPadHelper::keyValues.size(), 14u);
    EXPECT_EQ(QIMKeyPadHelper::MapCorrespondingHandSetValues(99), kTypeXClicked) << "X (19) before Y (20)";
    // "96x" is refused as a whole; its leading 96 is not taken as the code.
    EXPECT_EQ(QIMKeyPadHelper::MapCorrespondingHandSetValues(96), -1);
    EXPECT_EQ(QIMKeyPadHelper::MapCorrespondingHandSetValues(190), -1);
    EXPECT_EQ(QIMKeyPadHelper::MapCorrespondingHandSetValues(0), -1) << "an absent key has no code, not code 0";
    EXPECT_TRUE(engine_.log().contains("no key code for kTypeJoyXClicked; that key stays unmapped"))
        << engine_.log().dump();
    EXPECT_TRUE(engine_.log().contains("key code of kTypeAClicked is not a whole number (\"96x\")"))
        << engine_.log().dump();
}

TEST_F(KeyMap, mapping_logs_every_key_it_examines_up_to_the_match) {
    readKeysFrom("both");
    engine_.log().clear();
    EXPECT_EQ(QIMKeyPadHelper::MapCorrespondingHandSetValues(21), kTypeLeftDpadClicked);
    // The lookup walks the keys upwards from 11: 111 and 66 do not match, 21 does at key 13, and
    // the walk ends there after three lines.
    EXPECT_EQ(frameworkLines(), (std::vector<std::string>{"In MapCorrespondingHandSetValues keyValues[(EKeyType)i]:111",
                                                          "In MapCorrespondingHandSetValues keyValues[(EKeyType)i]:66",
                                                          "In MapCorrespondingHandSetValues keyValues[(EKeyType)i]:21"}));
    QIMKeyPadHelper::resetForTesting();
    EXPECT_EQ(QIMKeyPadHelper::MapCorrespondingHandSetValues(21), -1) << "an empty map maps nothing";
}

TEST_F(KeyMap, the_key_map_file_reaches_the_log_only_as_its_start_in_printable_text) {
    headless::ScratchFolder folder("keymap-log");
    // Terminal escapes, control and non-ASCII bytes, then far more text than a log line should carry.
    const std::string hostile = std::string("<plist>\x1b]0;title\x07\x1b[2J\x01\xff\xfe\n\t") + std::string(10000, 'k') + "</plist>";
    // This is the name the reader tries first, so with the scratch folder as the assets root the
    // hostile text is what it finds.
    folder.write("Raw/Generic/KeypadValues_Android.xml", hostile);
    engine_.setAssetsRoot(folder.root());
    useResources("");
    QIMKeyPadHelper::ReadHandSetValues();
    const std::string prefix = "ReadHandSetValues 11 pathval:";
    std::string logged;
    for (const std::string& line : frameworkLines()) {
        if (line.rfind(prefix, 0) == 0) logged = line.substr(prefix.size());
    }
    ASSERT_FALSE(logged.empty()) << engine_.log().dump();
    // Each unprintable byte turns into one question mark: the escape, the bell with the escape
    // after it, then 01, ff and fe. The newline and the tab pass unchanged.
    EXPECT_EQ(logged.rfind("<plist>?]0;title??[2J???\n\t", 0), 0u) << logged.substr(0, 40);
    for (const char c : logged) {
        // Where char is signed, 0xFF would otherwise be reported as -1 instead of 255.
        const auto byte = static_cast<unsigned char>(c);
        ASSERT_TRUE((byte >= 0x20 && byte < 0x7F) || c == '\n' || c == '\t') << "byte " << int(byte) << " reached the log";
    }
    EXPECT_LT(logged.size(), 4200u);
    // The size given is that of the whole file text, not of the shortened part that was logged.
    EXPECT_NE(logged.find("[" + std::to_string(hostile.size()) + " bytes in all]"), std::string::npos);
}

TEST_F(KeyMap, a_key_reaches_every_screen_down_then_up_and_the_focus_moves_once_on_release) {
    readKeysFrom("both");
    // readKeysFrom left the resources on "keys/both", where the layout and tab file are not meant
    // to be looked up.
    useResources("screens");
    engine::RefPtr<KeyRecordingScreen> first = KeyRecordingScreen::create();
    first->loadPlist("Layouts/nav.xml", first.get(), true);
    first->loadTabInfo("Layouts/nav.tab");
    // This screen loads no layout, so it shows that keys arrive even where there is no focus to
    // move.
    engine::RefPtr<KeyRecordingScreen> second = KeyRecordingScreen::create();
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    scene->addChild(first.get());
    scene->addChild(second.get());
    engine_.runScene(scene.get());

    engine_.keyDown(22);  // right
    EXPECT_TRUE(first->tab("btn1")->IsHovered()) << "nothing moves on the way down";
    engine_.keyUp(22);
    EXPECT_TRUE(first->tab("btn2")->IsHovered());
    EXPECT_FALSE(first->tab("btn1")->IsHovered());
    const std::vector<std::pair<int, bool>> expected = {{kTypeRightDpadClicked, false}, {kTypeRightDpadClicked, true}};
    EXPECT_EQ(first->keys, expected);
    EXPECT_EQ(second->keys, expected);

    // Back acts when it goes down, and never reaches keyClicked; menu likewise.
    engine_.keyDown(4);
    engine_.keyUp(4);
    engine_.keyDown(82);
    engine_.keyUp(82);
    EXPECT_EQ(first->backs, 1);
    EXPECT_EQ(second->backs, 1);
    EXPECT_EQ(first->menus, 1);
    // Still the two calls from the right key: neither back nor menu added one.
    EXPECT_EQ(first->keys.size(), 2u);
    // A code no key carries arrives as -1.
    engine_.keyUp(5);
    EXPECT_EQ(first->keys.back(), std::make_pair(-1, true));

    // A screen that cleaned up hears no more keys.
    second->cleanUpScene();
    engine_.keyUp(21);
    // Right down, right up and the unmapped release make three; the left release came after the
    // cleanup and is absent. The first screen still hears it and moves from btn2 back to btn1.
    EXPECT_EQ(second->keys.size(), 3u);
    EXPECT_TRUE(first->tab("btn1")->IsHovered());
}

TEST_F(KeyMap, a_key_mapped_to_the_back_keys_own_code_still_only_goes_back) {
    readKeysFrom("partial");
    // The test depends on this mapping: without it, an empty key list at the end would prove
    // nothing about a code that is both back and a mapped key.
    ASSERT_EQ(QIMKeyPadHelper::keyValues.at(kTypeKeyboardBackClicked), 4);
    engine::RefPtr<KeyRecordingScreen> screen = KeyRecordingScreen::create();
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    scene->addChild(screen.get());
    engine_.runScene(scene.get());
    engine_.keyDown(4);
    engine_.keyUp(4);
    EXPECT_EQ(screen->backs, 1);
    // Had code 4 also gone through the key map, a press and a release would be recorded here.
    EXPECT_TRUE(screen->keys.empty());
}

TEST_F(KeyMap, the_default_key_handler_moves_with_the_directions_and_clicks_with_y_and_joystick_y) {
    useResources("screens");
    RecordingScreen* screen = screenWith("Layouts/nav.xml", "Layouts/nav.tab");
    int clicks = 0;
    // Every button shares one counter, so a click that landed on the wrong button would count as
    // well; the focus column tells where the click was made.
    for (int i = 1; i <= 7; ++i)
        screen->ui<engine::ControlButton>("btn" + std::to_string(i))
            ->addTargetWithActionForControlEvents(
                this, [&clicks](engine::Ref*, engine::ControlEvent) { ++clicks; }, engine::kControlEventTouchUpInside);
    // Gives the name from the TabIndex of the hovered node, or "none" when nothing has the focus.
    auto focused = [screen]() -> std::string {
        engine::Node* node = HandSet::FindHoverObject(screen->mUIDictionary.get());
        return node ? dynamic_cast<TabIndex*>(node->getUserObject())->GetName() : "none";
    };
    // focus and clicks are the state expected after the step, with clicks counted from the start
    // of the test.
    struct Step {
        int key;
        bool released;
        const char* focus;
        int clicks;
    };
    // The steps build on each other, so inserting one shifts what follows. Neighbours need not
    // mirror each other: down leads from btn5 to btn6, and down again from btn6 to btn5.
    const Step steps[] = {
        {kTypeRightDpadClicked, false, "btn1", 0},  // nothing on the way down
        {kTypeRightDpadClicked, true, "btn2", 0},
        {kTypeRightDpadClicked, true, "btn3", 0},
        {kTypeDownDpadClicked, true, "btn5", 0},
        {kTypeUpDpadClicked, true, "btn5", 0},  // no neighbour above
        {kTypeDownDpadClicked, true, "btn6", 0},
        {kTypeYClicked, false, "btn6", 0},
        {kTypeYClicked, true, "btn6", 1},
        {kTypeJoyYClicked, true, "btn6", 2},
        {kTypeAClicked, true, "btn6", 2},  // A is no select key on the default screens
        {kTypeJoyAClicked, true, "btn6", 2},
        {kTypeJoyStartClicked, true, "btn6", 2},
        {-1, true, "btn6", 2},
        {kTypeDownDpadClicked, true, "btn5", 2},
        {kTypeLeftDpadClicked, true, "btn5", 2},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::to_string(step.key) + (step.released ? " up" : " down"));
        // Logical keys go straight to the handler, so neither the key map nor the dispatcher plays
        // a part in this test.
        screen->keyClicked(step.key, step.released);
        EXPECT_EQ(focused(), step.focus);
        EXPECT_EQ(clicks, step.clicks);
    }
    screen->keyClicked(kTypeLeftDpadClicked, true);
    // Left does nothing on btn5, where the table ended, so the focus is placed on btn2 by name to
    // show a left move that does have a neighbour.
    HandSet::SetHoverOn(screen->mUIDictionary.get(), "btn2");
    screen->keyClicked(kTypeLeftDpadClicked, true);
    EXPECT_EQ(focused(), "btn1");
}

}  // namespace
