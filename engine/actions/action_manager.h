// The action manager: runs every node's actions once per frame in a fixed order.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/ref_ptr.h"

namespace engine {

class Action;
class Ref;
class Node;

// Targets are stepped in the order they first got an action, and each target's actions in the
// order they were run, so callbacks within a frame come in a deterministic order. An action added
// during a frame first steps in the next frame. Removing actions (stopAllActions, cleanup) takes
// effect at once: a removed action never steps again, and its pending callbacks never run.
// A node with running actions is retained until they finish or are removed.
class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);  // the first with that tag
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, Node* target) const;
    size_t numberOfRunningActionsInTarget(const Node* target) const;
    size_t totalRunningActions() const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(float dt);

private:
    struct Entry;
    struct TargetEntry;
    TargetEntry* find(const Node* target) const;
    std::vector<std::unique_ptr<TargetEntry>> targets_;
    // Entries of targets whose actions all ended, kept for the next target (with their list's
    // storage): nodes get and lose actions all through a round.
    std::vector<std::unique_ptr<TargetEntry>> spareTargets_;
    // Storage for the purge after each frame, kept so that purging allocates nothing.
    std::vector<RefPtr<Ref>> releasedScratch_;
    std::vector<RefPtr<Action>> droppedScratch_;
    uint64_t frame_ = 0;
    bool updating_ = false;
    bool purgeNeeded_ = false;  // an entry was marked removed since the last purge
};

}  // namespace engine
