// The action manager: steps actions per target in a fixed order, with removals that take effect at once.
#include "engine/actions/action_manager.h"

#include <algorithm>
#include <cstdint>

#include "engine/actions/action.h"
#include "engine/scene/node.h"

namespace engine {

namespace {
constexpr size_t kMaxSpareTargets = 32;
}  // namespace

// Sixteen bytes, and one comparison per step: the frame mark of a removed entry is past every frame.
struct ActionManager::Entry {
    static constexpr uint64_t kRemoved = UINT64_MAX;
    RefPtr<Action> action;
    uint64_t addedFrame = 0;  // the frame it was added in (0 between frames), or kRemoved
    bool removed() const { return addedFrame == kRemoved; }
    void markRemoved() { addedFrame = kRemoved; }
};

struct ActionManager::TargetEntry {
    Node* target = nullptr;
    RefPtr<Ref> keepAlive;  // the node stays alive while it has actions
    std::vector<Entry> actions;
    bool paused = false;
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() { removeAllActions(); }

ActionManager::TargetEntry* ActionManager::find(const Node* target) const {
    for (const auto& t : targets_)
        if (t->target == target) return t.get();
    return nullptr;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    TargetEntry* entry = find(target);
    if (!entry) {
        std::unique_ptr<TargetEntry> fresh;
        if (spareTargets_.empty()) {
            fresh = std::make_unique<TargetEntry>();
        } else {
            fresh = std::move(spareTargets_.back());
            spareTargets_.pop_back();
        }
        fresh->target = target;
        fresh->keepAlive = target;
        fresh->paused = paused;
        entry = fresh.get();
        targets_.push_back(std::move(fresh));
    }
    // Added during a frame: it starts stepping in the next frame.
    entry->actions.push_back({RefPtr<Action>(action), updating_ ? frame_ : 0});
    action->startWithTarget(target);
}

namespace {
void stopEntry(Action* action) {
    // stop() clears the action's target, which is how a running sequence notices that it was
    // removed by one of its own call-backs.
    if (action->getTarget()) action->stop();
}
}  // namespace

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (auto& t : targets_) {
        for (auto& e : t->actions) {
            if (!e.removed() && e.action.get() == action) {
                e.markRemoved();
                purgeNeeded_ = true;
                stopEntry(action);
                if (!updating_) update(-1.0f);
                return;
            }
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    TargetEntry* entry = find(target);
    if (!entry) return;
    for (auto& e : entry->actions) {
        if (!e.removed() && e.action->getTag() == tag) {
            e.markRemoved();
            purgeNeeded_ = true;
            stopEntry(e.action.get());
            break;
        }
    }
    if (!updating_) update(-1.0f);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    TargetEntry* entry = find(target);
    if (!entry) return;
    for (auto& e : entry->actions) {
        if (!e.removed()) {
            e.markRemoved();
            purgeNeeded_ = true;
            stopEntry(e.action.get());
        }
    }
    if (!updating_) update(-1.0f);
}

void ActionManager::removeAllActions() {
    for (auto& t : targets_)
        for (auto& e : t->actions)
            if (!e.removed()) {
                e.markRemoved();
                purgeNeeded_ = true;
                stopEntry(e.action.get());
            }
    if (!updating_) update(-1.0f);
}

Action* ActionManager::getActionByTag(int tag, Node* target) const {
    TargetEntry* entry = find(target);
    if (!entry) return nullptr;
    for (auto& e : entry->actions)
        if (!e.removed() && e.action->getTag() == tag) return e.action.get();
    return nullptr;
}

size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    TargetEntry* entry = find(target);
    if (!entry) return 0;
    return static_cast<size_t>(std::count_if(entry->actions.begin(), entry->actions.end(),
                                             [](const Entry& e) { return !e.removed(); }));
}

size_t ActionManager::totalRunningActions() const {
    size_t n = 0;
    for (const auto& t : targets_) n += numberOfRunningActionsInTarget(t->target);
    return n;
}

void ActionManager::pauseTarget(Node* target) {
    if (TargetEntry* entry = find(target)) entry->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (TargetEntry* entry = find(target)) entry->paused = false;
}

// A negative dt only purges removed entries (used after removals between frames).
void ActionManager::update(float dt) {
    if (dt >= 0) {
        ++frame_;
        updating_ = true;
        // Targets and actions added during the frame are appended and skipped by their frame mark.
        const uint64_t frame = frame_;
        for (size_t ti = 0; ti < targets_.size(); ++ti) {
            TargetEntry* t = targets_[ti].get();
            if (t->paused) continue;
            for (size_t ai = 0; ai < t->actions.size(); ++ai) {
                const Entry& entry = t->actions[ai];
                // Removed, or added during this frame (it steps from the next one).
                if (entry.addedFrame >= frame) continue;
                // No extra reference for the step: an entry removed during it keeps its action
                // until the purge after the frame, and entries only move (never go) before that.
                Action* action = entry.action.get();
                action->advance(dt);
                // The vector may have grown while the action ran; index again.
                Entry& e = t->actions[ai];
                if (!e.removed() && action->isDone()) {
                    e.markRemoved();
                    purgeNeeded_ = true;
                    stopEntry(action);
                }
                if (t->paused) break;
            }
        }
        updating_ = false;
    }
    // Nothing was removed (most frames): nothing to purge.
    if (!purgeNeeded_) return;
    // Cleared first: a removal while the purge releases nodes asks for a purge of its own.
    purgeNeeded_ = false;
    // Purge: drop removed actions, then targets without actions. Releasing a node may delete it,
    // and its destructor may call back into this manager, so collect first and release after.
    // The two lists borrow storage kept from frame to frame (a nested purge finds it taken and
    // grows its own).
    std::vector<RefPtr<Ref>> released;
    std::vector<RefPtr<Action>> droppedActions;
    released.swap(releasedScratch_);
    droppedActions.swap(droppedScratch_);
    for (auto& t : targets_) {
        auto& list = t->actions;
        for (auto& e : list)
            if (e.removed()) droppedActions.push_back(std::move(e.action));
        list.erase(std::remove_if(list.begin(), list.end(), [](const Entry& e) { return e.removed(); }), list.end());
    }
    for (auto it = targets_.begin(); it != targets_.end();) {
        if ((*it)->actions.empty()) {
            released.push_back(std::move((*it)->keepAlive));
            if (spareTargets_.size() < kMaxSpareTargets) spareTargets_.push_back(std::move(*it));
            it = targets_.erase(it);
        } else {
            ++it;
        }
    }
    droppedActions.clear();
    released.clear();
    if (droppedScratch_.capacity() < droppedActions.capacity()) droppedScratch_.swap(droppedActions);
    if (releasedScratch_.capacity() < released.capacity()) releasedScratch_.swap(released);
}

}  // namespace engine
