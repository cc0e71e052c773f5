// Layout numbers near the end of the float range: clamped where the loader reads them, logged, and the screen still draws and takes touches.
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "platform/headless/scratch_folder.h"
#include "tests/qim/framework/FrameworkFixture.h"

namespace {

using HostileLayoutNumbers = FrameworkFixture;

// One layout entry of the given type and name, every number set to `value`.
std::string entry(int number, const char* type, const char* name, const char* value, const char* extra = "") {
    // The number becomes the entry's plist key, and it is the number the loader's messages name,
    // as in "entry 1" below.
    std::string text = "<key>" + std::to_string(number) + "</key><dict><key>type</key><string>" + type +
                       "</string><key>name</key><string>" + name + "</string>";
    // All four fields get the same literal, so one pass pushes both the position and the size of
    // an entry to the limit.
    for (const char* key : {"x", "y", "width", "height"}) {
        text += std::string("<key>") + key + "</key><real>" + value + "</real>";
    }
    return text + extra + "</dict>";
}

// Six entry types share the extreme value. Entries 1 and 6 are the ones whose log lines the test
// looks up, so renumbering or reordering them means changing those checks too.
std::string layoutWithNumbers(const char* value) {
    return std::string(R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>)"
                       "<key>PlistFiles</key><dict><key>1</key><string>Sprites/tiny.plist</string></dict>"
                       "<key>CCNodes</key><dict>") +
           entry(1, "CCControlButton", "k2vok_n", value,
                 "<key>selector</key><string>btnok</string><key>btnSpriteName</key><string>k2vstar</string>"
                 "<key>CCScale9</key><integer>1</integer>") +
           entry(2, "CCSprite", "k2vstar", value, "<key>CCScale9</key><integer>1</integer>") +
           entry(3, "CCText", "hello", value) + entry(4, "CCAnimation", "Layouts/blink.xml", value) +
           entry(5, "CCScrollView", "k2vlist", value) + entry(6, "CCNode", "card_node", value) + "</dict></dict></plist>";
}

TEST_F(HostileLayoutNumbers, positions_and_sizes_beyond_any_screen_are_clamped_logged_and_still_drawn_and_touched) {
    headless::ScratchFolder folder("hostile-layout");
    // A float ends near 3.4028e38, so the first two values still fit, one on each side of zero,
    // while 1e39 is already too large for one.
    for (const char* value : {"3e38", "-3.4e38", "1e39"}) {
        SCOPED_TRACE(value);
        const std::string path = folder.write("Layouts/huge.xml", layoutWithNumbers(value));
        // Each pass writes to the same path, and 3e38 and 1e39 clamp to the same number, so
        // messages left from an earlier pass could satisfy the checks of a later one.
        engine_.log().clear();
        RecordingScreen* screen = screenWith(path);
        const float expected = value[0] == '-' ? -100000.0f : 100000.0f;

        auto* button = screen->ui<engine::Node>("btnok");
        ASSERT_NE(button, nullptr) << engine_.log().dump();
        EXPECT_EQ(button->getPosition(), engine::Point(expected, expected));
        auto* sprite = screen->ui<engine::Node>("k2vstar");
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getPosition(), engine::Point(expected, expected));
        EXPECT_TRUE(engine_.log().contains(path + ": entry 1: \"x\" is ")) << engine_.log().dump();
        // The cast to int makes the text "100000"; std::to_string on the float would give
        // "100000.000000".
        EXPECT_TRUE(engine_.log().contains("; " + std::to_string(static_cast<int>(expected)) + " is used"))
            << engine_.log().dump();
        EXPECT_TRUE(engine_.log().contains(path + ": entry 6: \"height\" is ")) << engine_.log().dump();

        // Drawn and touched where the numbers went: nothing on the way may overflow.
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(screen);
        engine_.runScene(scene);
        engine_.ticks(3);
        // The last touch lands on the clamped position itself, -100000 in the negative pass.
        // Floats of that size still tell at + 1 from at, so the move is a real one; near 3e38
        // adding 1 would change nothing.
        for (float at : {0.0f, 640.0f, expected}) {
            engine_.touchDown(at, at);
            engine_.touchMove(at + 1, at - 1);
            engine_.touchUp(at, at);
        }
        engine_.ticks(3);
        // The fixture's screen_ still holds a reference, so the screen outlives its removal until
        // the next pass replaces it.
        screen->removeFromParentAndCleanup(true);
    }
}

}  // namespace
