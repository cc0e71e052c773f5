// Where nodes find their services: the registered provider (the director), or standalone ones when none is registered.
#include "engine/scene/node_services.h"

#include "engine/actions/action_manager.h"
#include "engine/base/log.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/scheduler/scheduler.h"

namespace engine {
namespace {
constexpr const char* kLogTag = "engine.node";

// Constant-initialised, so a provider registered during static initialisation is never lost.
NodeServices::Provider gProvider = nullptr;

class StandaloneNodeServices final : public NodeServices {
public:
    Scheduler& getScheduler() override { return scheduler_; }
    ActionManager& getActionManager() override { return actions_; }
    TouchDispatcher& getTouchDispatcher() override { return touches_; }
    KeypadDispatcherHook* getKeypadDispatcher() const override { return nullptr; }
    Canvas* getCanvas() const override { return nullptr; }
    Size getWinSize() const override { return Size(); }

private:
    Scheduler scheduler_;
    ActionManager actions_;
    TouchDispatcher touches_;
};
}  // namespace

void NodeServices::setProvider(Provider provider) { gProvider = provider; }

NodeServices& NodeServices::current() {
    if (gProvider) return gProvider();
    // Never destroyed, like the director: nodes released during exit still find it.
    static NodeServices* standalone = [] {
        logDebug(kLogTag, "no director in this program: nodes use standalone timers, actions and touches");
        return static_cast<NodeServices*>(new StandaloneNodeServices);
    }();
    return *standalone;
}

}  // namespace engine
