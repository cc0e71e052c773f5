// Tests of where nodes find their services: the director once it is linked in, standalone ones (and a log line) in a program without it.
#include <gtest/gtest.h>

#include "engine/base/autorelease_pool.h"
#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/scene/node.h"
#include "engine/scene/node_services.h"
#include "engine/scheduler/scheduler.h"
#include "platform/headless/headless_engine.h"

namespace engine {
namespace {

// Checks which scheduler, canvas and keypad a node is given, with a director provided and without
// one. The provider is shared by the whole program, so the second test clears it, works with the
// standalone services and then hands this function back to restore the director.
NodeServices& directorServices() { return Director::shared(); }

TEST(NodeServices, a_node_schedules_on_the_directors_scheduler_without_anyone_registering_it) {
    testing::HeadlessEngine engine;
    EXPECT_EQ(&NodeServices::current(), static_cast<NodeServices*>(&Director::shared()));
    RefPtr<Node> node = Node::create();
    node->schedule([](float) {}, "tick", 1.0f);
    EXPECT_TRUE(Director::shared().getScheduler().isScheduled(node.get(), "tick"));
    node->unscheduleAllSelectors();
}

TEST(NodeServices, without_a_director_nodes_get_standalone_services_and_one_log_line) {
    testing::HeadlessEngine engine;
    LogCapture log;
    // From here until the provider is restored the checks are EXPECTs, which carry on after a
    // failure; an ASSERT would return early and leave later tests without a director.
    NodeServices::setProvider(nullptr);
    {
        RefPtr<Node> node = Node::create();
        node->schedule([](float) {}, "tick", 1.0f);
        NodeServices& standalone = NodeServices::current();
        EXPECT_NE(&standalone, static_cast<NodeServices*>(&Director::shared()));
        EXPECT_TRUE(standalone.getScheduler().isScheduled(node.get(), "tick"));
        EXPECT_FALSE(Director::shared().getScheduler().isScheduled(node.get(), "tick"));
        EXPECT_EQ(standalone.getCanvas(), nullptr);
        EXPECT_EQ(standalone.getKeypadDispatcher(), nullptr);
        // The count is compared with its own earlier value, so other timers on the shared
        // standalone scheduler do not matter.
        const size_t timersWithNode = standalone.getScheduler().timerCount();
        node = nullptr;
        AutoreleasePool::current().drain();  // the node ends, taking its timers with it
        EXPECT_EQ(standalone.getScheduler().timerCount(), timersWithNode - 1);
    }
    NodeServices::setProvider(&directorServices);
    // The services were asked for several times above, yet the notice may appear once.
    EXPECT_EQ(log.count("no director in this program"), 1u) << log.dump();
    EXPECT_EQ(&NodeServices::current(), static_cast<NodeServices*>(&Director::shared()));
}

}  // namespace
}  // namespace engine
