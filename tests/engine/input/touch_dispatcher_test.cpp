// Tests of touch dispatching: priorities, claiming, swallowing, standard handlers and changes during a dispatch.
#include <gtest/gtest.h>

#include "engine/director/director.h"
#include "engine/input/touch.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/director/view_metrics.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "platform/headless/headless_engine.h"

namespace engine {
namespace {

// Layers that write each touch callback, prefixed with their name, into a log shared by the whole
// test, so that one vector shows who was asked and in which order. The tests put such layers into
// a running scene, send touches through the headless engine or the view metrics, and compare the
// log. Whether a layer claims a touch is fixed when it is made, and a hook run while a touch
// begins lets a test change the registrations in the middle of a dispatch.
class Recording : public Layer {
public:
    // The log pointer is borrowed and must outlive every callback of the layer. The result is
    // autoreleased, so a caller that wants to keep the layer has to hand it to an owner, which the
    // tests do with addChild.
    static Recording* make(std::string name, std::vector<std::string>* log, bool claims) {
        auto* r = new Recording;
        r->init();
        r->name_ = std::move(name);
        r->log_ = log;
        r->claims_ = claims;
        r->autorelease();
        return r;
    }
    std::function<void()> onBegan;
    bool touchBegan(Touch*) override {
        log_->push_back(name_ + " began");
        // Runs after the log entry and before the claim is returned, so whatever the hook changes
        // happens while the dispatcher is still handing out this touch.
        if (onBegan) onBegan();
        return claims_;
    }
    void touchEnded(Touch* t) override {
        log_->push_back(name_ + " ended");
        last = t->getLocation();
    }
    void touchCancelled(Touch*) override { log_->push_back(name_ + " cancelled"); }
    void touchesBegan(const std::vector<Touch*>& touches) override {
        log_->push_back(name_ + " all began " + std::to_string(touches.size()));
    }
    Point last;

private:
    std::string name_;
    std::vector<std::string>* log_ = nullptr;
    bool claims_ = false;
};

class TouchDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override { engine.runScene(scene); }
    // Declared before the scene so that the engine is already built when the scene's initialiser
    // calls Scene::create(), since members are initialised in declaration order.
    testing::HeadlessEngine engine;
    Scene* scene = Scene::create();
    std::vector<std::string> log;
};

TEST_F(TouchDispatcherTest, lower_priorities_are_asked_first_and_a_swallowed_touch_goes_no_further) {
    Recording* back = Recording::make("back", &log, true);
    Recording* front = Recording::make("front", &log, true);
    Recording* passer = Recording::make("passer", &log, false);
    back->setTouchPriority(10);
    front->setTouchPriority(-10);
    passer->setTouchPriority(-20);
    for (Layer* l : {static_cast<Layer*>(back), static_cast<Layer*>(front), static_cast<Layer*>(passer)}) {
        l->setTouchEnabled(true);
        scene->addChild(l);
    }
    engine.touchDown(100, 100);
    engine.touchUp(100, 100);
    // The passer at -20 is asked first but does not claim, so it gets no "ended". The front layer
    // at -10 claims and swallows the touch, so the back layer at 10 is not even asked.
    EXPECT_EQ(log, (std::vector<std::string>{"passer began", "front began", "front ended"}));
}

TEST_F(TouchDispatcherTest, standard_handlers_get_the_touches_nobody_swallowed) {
    Recording* targeted = Recording::make("targeted", &log, false);
    Recording* all = Recording::make("all", &log, false);
    targeted->setTouchEnabled(true);
    all->setTouchMode(TouchMode::AllAtOnce);
    all->setTouchEnabled(true);
    scene->addChild(targeted);
    scene->addChild(all);
    engine.touchDown(5, 5);
    // The targeted layer is asked first and declines, which leaves the touch for the layer in
    // all-at-once mode. That layer gets it as a list, hence the count of 1 in its entry.
    EXPECT_EQ(log, (std::vector<std::string>{"targeted began", "all all began 1"}));
}

TEST_F(TouchDispatcherTest, a_handler_added_during_a_dispatch_joins_after_it) {
    Recording* first = Recording::make("first", &log, false);
    Recording* late = Recording::make("late", &log, false);
    first->setTouchEnabled(true);
    scene->addChild(first);
    scene->addChild(late);
    first->onBegan = [&] { late->setTouchEnabled(true); };
    engine.touchDown(1, 1, 0);
    EXPECT_EQ(log, std::vector<std::string>{"first began"});
    first->onBegan = nullptr;
    log.clear();
    // Releasing the first touch logs nothing because no layer claimed it. The next touch uses id 1
    // and is a new dispatch, so by then the late layer has joined.
    engine.touchUp(1, 1, 0);
    engine.touchDown(1, 1, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"first began", "late began"}));
}

TEST_F(TouchDispatcherTest, a_handler_removed_during_a_dispatch_gets_nothing_more_from_it) {
    Recording* first = Recording::make("first", &log, false);
    Recording* second = Recording::make("second", &log, true);
    first->setTouchEnabled(true);
    second->setTouchEnabled(true);
    scene->addChild(first);
    scene->addChild(second);
    // The second layer is already registered when the touch starts and would claim it. Switching
    // it off from the first layer's callback must take it out of the dispatch in progress, not
    // just out of later ones.
    first->onBegan = [&] { second->setTouchEnabled(false); };
    engine.touchDown(1, 1);
    EXPECT_EQ(log, std::vector<std::string>{"first began"});
}

TEST_F(TouchDispatcherTest, removing_all_delegates_leaves_nothing_registered) {
    Recording* layer = Recording::make("layer", &log, true);
    layer->setTouchEnabled(true);
    scene->addChild(layer);
    Director::shared().getTouchDispatcher().removeAllDelegates();
    EXPECT_EQ(Director::shared().getTouchDispatcher().delegateCount(), 0u);
    // The layer itself still has touch enabled and is still in the scene; with the registration
    // gone, the touch finds nobody.
    engine.touchDown(1, 1);
    EXPECT_TRUE(log.empty());
}

TEST_F(TouchDispatcherTest, a_cancel_from_the_view_ends_a_claimed_touch_as_cancelled) {
    Recording* layer = Recording::make("layer", &log, true);
    layer->setTouchEnabled(true);
    scene->addChild(layer);
    engine.touchDown(1, 1, 0);
    int id = 0;
    float zero = 0;
    // The id matches the touch put down above, which is how the view finds the touch to cancel.
    // The coordinates are zeros but still need real arrays, because null ones are refused.
    ViewMetrics::shared().handleTouchesCancel(1, &id, &zero, &zero);
    engine.touchUp(1, 1, 0);  // already over: nothing more
    EXPECT_EQ(log, (std::vector<std::string>{"layer began", "layer cancelled"}));
}

}  // namespace
}  // namespace engine
