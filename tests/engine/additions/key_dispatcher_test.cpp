// Tests of the key dispatcher: back and menu on the way down, mapped keys down and up, registration order and changes deferred while busy.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine-additions/key_dispatcher.h"
#include "engine/director/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "platform/headless/headless_engine.h"

namespace engine {
namespace {

// A layer that writes every key it gets into a shared journal, and may run a hook on a key.
class KeyLayer : public Layer {
public:
    // Sends host key codes through the key dispatcher and checks which layers hear them, as what
    // and in which order. The layers write into one journal that the fixture owns, so a single
    // list shows the order across layers. A layer takes keys once its keypad is enabled and it is
    // in the running scene, and its onKey hook lets a test change registrations in the middle of a
    // dispatch. Layers keep only a pointer to the journal, so it must exist whenever a key is
    // sent.
    static KeyLayer* make(const std::string& name, std::vector<std::string>* journal) {
        auto* layer = new KeyLayer;
        layer->init();
        layer->name_ = name;
        layer->journal_ = journal;
        layer->autorelease();
        return layer;
    }
    std::function<void()> onKey;
    void keyBackClicked() override { note("back"); }
    void keyMenuClicked() override { note("menu"); }
    void keyClicked(int key, bool released) override {
        note(std::to_string(key) + (released ? " up" : " down"));
    }

private:
    void note(const std::string& what) {
        journal_->push_back(name_ + ": " + what);
        // The hook runs after the entry is written, so the key is on record even when the hook
        // removes this layer.
        if (onKey) onKey();
    }
    std::string name_;
    std::vector<std::string>* journal_ = nullptr;
};

class KeyDispatcherTest : public ::testing::Test {
protected:
    // The key map sits on the shared dispatcher and one test replaces it, so it is set here before
    // each test. Codes the map does not know become -1.
    void SetUp() override {
        scene = Scene::create();
        engine.runScene(scene);
        // The key map of a remote: 19 is up (15), 23 is select (20).
        keys.setKeyMapper([](int code) { return code == 19 ? 15 : code == 23 ? 20 : -1; });
    }
    // The keypad is enabled before the layer enters the scene, so layers take their places in the
    // order of these calls.
    KeyLayer* addLayer(const std::string& name) {
        KeyLayer* layer = KeyLayer::make(name, &journal);
        layer->setKeypadEnabled(true);
        scene->addChild(layer);
        return layer;
    }
    // Declared first, so the engine is up before the shared dispatcher is fetched and is torn down
    // after the scene's reference is dropped.
    testing::HeadlessEngine engine;
    KeyDispatcher& keys = KeyDispatcher::shared();
    RefPtr<Scene> scene;
    std::vector<std::string> journal;
};

TEST_F(KeyDispatcherTest, each_host_key_reaches_every_layer_in_registration_order_as_the_rules_say) {
    addLayer("table");
    addLayer("hud");
    struct Case {
        const char* label;
        int code;
        bool down;
        std::vector<std::string> expected;
    } cases[] = {
        {"mapped key down", 19, true, {"table: 15 down", "hud: 15 down"}},
        {"mapped key up", 19, false, {"table: 15 up", "hud: 15 up"}},
        {"unmapped key", 50, false, {"table: -1 up", "hud: -1 up"}},
        {"back acts going down", 4, true, {"table: back", "hud: back"}},
        {"back release does nothing", 4, false, {}},
        {"menu acts going down", 82, true, {"table: menu", "hud: menu"}},
        {"menu release does nothing", 82, false, {}},
        {"platform code 1 is the back message", 1, true, {"table: back", "hud: back"}},
        {"platform code 2 is the menu message", 2, true, {"table: menu", "hud: menu"}},
    };
    for (const Case& c : cases) {
        journal.clear();
        // The result is true in every row, even for the releases of back and menu that reach no
        // layer.
        EXPECT_TRUE(c.down ? keys.keyDown(c.code) : keys.keyUp(c.code));
        EXPECT_EQ(journal, c.expected) << c.label;
    }
}

TEST_F(KeyDispatcherTest, a_code_mapped_to_back_or_menu_never_reaches_the_mapper) {
    int mapped = 0;
    // This mapper answers 15 for any code and counts its calls, so a back or menu code passed to
    // it would show in the count.
    keys.setKeyMapper([&](int) { ++mapped; return 15; });
    addLayer("screen");
    keys.keyDown(4);
    keys.keyUp(82);
    EXPECT_EQ(mapped, 0);
    keys.keyUp(23);
    EXPECT_EQ(mapped, 1);  // once per event, not once per layer
}

TEST_F(KeyDispatcherTest, layers_switched_on_or_off_during_a_dispatch_join_or_leave_after_it) {
    KeyLayer* first = addLayer("first");
    // It stands after "first", so it is switched off before its own turn comes, yet it must still
    // hear the key being sent.
    KeyLayer* second = addLayer("second");
    KeyLayer* late = KeyLayer::make("late", &journal);
    scene->addChild(late);
    first->onKey = [&] {
        EXPECT_TRUE(keys.isBusy());
        late->setKeypadEnabled(true);     // joins after this dispatch
        second->setKeypadEnabled(false);  // leaves after this dispatch
        first->onKey = nullptr;
    };
    keys.keyUp(19);
    EXPECT_FALSE(keys.isBusy());
    EXPECT_EQ(journal, (std::vector<std::string>{"first: 15 up", "second: 15 up"}));

    journal.clear();
    // The second key finds the changes made: "second" is gone and "late" stands at the end.
    keys.keyUp(19);
    EXPECT_EQ(journal, (std::vector<std::string>{"first: 15 up", "late: 15 up"}));
}

TEST_F(KeyDispatcherTest, a_layer_joins_at_the_end_when_it_enters_and_leaves_when_it_exits) {
    KeyLayer* a = addLayer("a");
    addLayer("b");
    // No dispatch is running, so both changes act at once and the layer loses its old place ahead
    // of "b".
    a->setKeypadEnabled(false);
    a->setKeypadEnabled(true);  // back on: now after b
    keys.keyDown(4);
    EXPECT_EQ(journal, (std::vector<std::string>{"b: back", "a: back"}));

    journal.clear();
    a->removeFromParent();
    keys.keyDown(4);
    EXPECT_EQ(journal, std::vector<std::string>{"b: back"});
    EXPECT_EQ(keys.delegateCount(), 1u);
}

TEST_F(KeyDispatcherTest, a_layer_removed_from_the_scene_by_its_own_key_handler_is_freed_after_the_dispatch) {
    // Counted before the popup is made, so an equal count at the end means that the popup was
    // freed.
    int64_t before = Node::liveNodes();
    KeyLayer* popup = addLayer("popup");
    // The layer leaves the scene while the dispatcher is still calling it, so it has to stay alive
    // until that call has returned.
    popup->onKey = [&] { popup->removeFromParent(); };
    keys.keyDown(4);
    EXPECT_EQ(journal, std::vector<std::string>{"popup: back"});
    // The tick gives a release put off during the dispatch the chance to happen before nodes are
    // counted.
    engine.tick();
    EXPECT_EQ(Node::liveNodes(), before);
    EXPECT_EQ(keys.delegateCount(), 0u);
}

}  // namespace
}  // namespace engine
