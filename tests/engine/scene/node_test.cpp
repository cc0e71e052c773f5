// Tests of the scene node: child order, tags, user objects, removal with and without cleanup, the enter/exit life cycle and the world transform.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/base/autorelease_pool.h"
#include "engine/base/values.h"
#include "engine/director/director.h"
#include "engine/scene/scene.h"
#include "platform/headless/headless_engine.h"

namespace engine {
namespace {

// Builds small node trees and checks their order, lifetime, life cycle and transforms. The fixture
// keeps a scene running, since nodes enter, run timers and leave as they join or quit a running
// tree. Lifetime tests compare live counts before and after, and must let the autorelease pool
// drain first, because newly created nodes are also held by it.
class NodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        engine.runScene(scene);
    }
    testing::HeadlessEngine engine;
    RefPtr<Scene> scene;
};

// Tags stand in for identity, so the order of the children can be compared as a list of numbers.
std::vector<int> tagsOf(const Node* parent) {
    std::vector<int> tags;
    for (const Node* child : parent->getChildren()) tags.push_back(child->getTag());
    return tags;
}

TEST_F(NodeTest, children_are_ordered_by_z_order_then_by_arrival) {
    Node* parent = Node::create();
    parent->addChild(Node::create(), 5, 1);
    parent->addChild(Node::create(), -1, 2);
    parent->addChild(Node::create(), 5, 3);
    parent->addChild(Node::create(), 0, 4);
    parent->addChild(Node::create(), -1, 5);
    // Order -1 holds 2 and 5, order 0 holds 4, and order 5 holds 1 and 3, each group in arrival
    // order. The sorting shows at once, without a frame.
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{2, 5, 4, 1, 3}));
    parent->reorderChild(parent->getChildByTag(2), 5);  // moves behind the others of z-order 5
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{5, 4, 1, 3, 2}));
    EXPECT_EQ(parent->getChildByTag(3)->getZOrder(), 5);
    EXPECT_EQ(parent->getChildByTag(42), nullptr);
}

TEST_F(NodeTest, a_user_object_and_children_live_as_long_as_the_node_holds_them) {
    int64_t before = Ref::liveObjects();
    {
        RefPtr<Node> node = Node::create();
        node->setUserObject(String::create("tab record"));
        node->addChild(Node::create(), 0, 7);
        // Draining drops the references left by creation, so from here the string and the child
        // live through the node alone.
        AutoreleasePool::current().drain();
        ASSERT_NE(node->getUserObject(), nullptr);
        EXPECT_EQ(static_cast<String*>(node->getUserObject())->str(), "tab record");
        EXPECT_NE(node->getChildByTag(7), nullptr);
        node->setUserObject(nullptr);
    }
    AutoreleasePool::current().drain();
    EXPECT_EQ(Ref::liveObjects(), before);
}

TEST_F(NodeTest, removing_with_cleanup_stops_timers_and_actions_for_good_without_cleanup_they_resume) {
    struct Case {
        bool cleanup;
        bool expectRunsAfterReAdd;
    } cases[] = {{true, false}, {false, true}};
    for (const Case& c : cases) {
        Node* node = Node::create();
        scene->addChild(node);
        int runs = 0;
        // An interval of zero runs the timer once a frame, so the single tick below gives one run.
        node->schedule([&](float) { ++runs; }, "tick", 0);
        node->runAction(MoveBy::create(1.0f, Point(100, 0)));
        engine.tick();
        ASSERT_EQ(runs, 1);

        // The scene's reference goes with the removal, so this one keeps the node alive until it
        // is added again.
        RefPtr<Node> keep = node;
        scene->removeChild(node, c.cleanup);
        EXPECT_FALSE(node->isRunning());
        engine.runFor(0.5);
        EXPECT_EQ(runs, 1) << "a removed node's timer must not run; cleanup " << c.cleanup;

        scene->addChild(node);
        engine.runFor(2.0);
        // Comparing two truth values lets one line cover both cases. With cleanup the count stays
        // at 1 and the move never reaches 100; without it the one-second move has two seconds to
        // finish.
        EXPECT_EQ(runs > 1, c.expectRunsAfterReAdd) << "cleanup " << c.cleanup;
        EXPECT_EQ(node->getPositionX() == 100.0f, c.expectRunsAfterReAdd) << "cleanup " << c.cleanup;
        // The timer holds this round's counter by reference, so the node must stop running before
        // the round ends.
        node->removeFromParent();
    }
}

TEST_F(NodeTest, enter_runs_parents_first_and_exit_children_first) {
    std::vector<std::string> calls;
    struct Probe : Node {
        std::vector<std::string>* calls = nullptr;
        std::string name;
        void onEnter() override {
            // The base call brings the children in, so the child's record lands ahead of the
            // parent's.
            Node::onEnter();
            calls->push_back("enter " + name);
        }
        void onExit() override {
            // Recording ahead of the base call puts the parent's exit before the child's, since
            // the base is what takes the children out.
            calls->push_back("exit " + name);
            Node::onExit();
        }
    };
    auto make = [&](const char* name) {
        auto* p = new Probe;
        p->calls = &calls;
        p->name = name;
        // Hands the first reference to the pool, so the parent becomes the owner.
        p->autorelease();
        return p;
    };
    Probe* parent = make("parent");
    Probe* child = make("child");
    parent->addChild(child);
    EXPECT_TRUE(calls.empty());  // not in a running scene yet
    scene->addChild(parent);
    EXPECT_TRUE(child->isRunning());
    parent->removeFromParent();
    // Node::onEnter marks running before the children enter; the probe records after its base.
    EXPECT_EQ(calls, (std::vector<std::string>{"enter child", "enter parent", "exit parent", "exit child"}));
}

TEST_F(NodeTest, a_node_that_removes_itself_while_leaving_is_released_once) {
    struct SelfRemover : Node {
        void onExit() override {
            Node::onExit();
            // This asks the holder to remove the node while its removeAllChildren is still under
            // way, so the removal is entered a second time for the same child.
            removeFromParent();
        }
    };
    int64_t before = Node::liveNodes();
    Node* holder = Node::create();
    scene->addChild(holder);
    auto* node = new SelfRemover;
    node->autorelease();
    holder->addChild(node);
    holder->removeAllChildren();
    EXPECT_EQ(holder->getChildrenCount(), 0u);
    holder->removeFromParent();
    // The frame also lets the pool release the nodes it still holds; before that the count could
    // not return to its start.
    engine.tick();
    EXPECT_EQ(Node::liveNodes(), before);
}

TEST_F(NodeTest, the_world_transform_applies_anchor_scale_rotation_and_position_of_every_ancestor) {
    Node* parent = Node::create();
    parent->setPosition(100, 50);
    parent->setScale(2);
    Node* child = Node::create();
    child->setContentSize(Size(10, 20));
    // Half of 10×20 makes (5, 10) the point that sits at the position and about which the child
    // turns and scales.
    child->setAnchorPoint(Point(0.5f, 0.5f));
    child->setPosition(10, 10);
    child->setRotation(90);  // clockwise
    parent->addChild(child);
    scene->addChild(parent);
    // The child's centre sits at its position: (10, 10) in the parent, (120, 70) in the world.
    Point centre = child->convertToWorldSpace(Point(5, 10));
    EXPECT_NEAR(centre.x, 120, 1e-4);
    EXPECT_NEAR(centre.y, 70, 1e-4);
    // Its top-centre (5, 20) turns clockwise to the right of the centre.
    Point top = child->convertToWorldSpace(Point(5, 20));
    // Ten units above the centre become ten to the right, and the parent's scale doubles them: 120
    // + 20 = 140.
    EXPECT_NEAR(top.x, 140, 1e-4);
    EXPECT_NEAR(top.y, 70, 1e-4);
    Point back = child->convertToNodeSpace(top);
    EXPECT_NEAR(back.x, 5, 1e-4);
    EXPECT_NEAR(back.y, 20, 1e-4);
    // A negative scale mirrors.
    child->setRotation(0);
    child->setScaleX(-1);
    Point left = child->convertToWorldSpace(Point(0, 10));
    // The point lies five units left of the centre. Mirrored, it lies five to the right, doubled
    // to ten: 120 + 10 = 130, where an unmirrored child would give 110.
    EXPECT_NEAR(left.x, 130, 1e-4);
}

}  // namespace
}  // namespace engine
