// The scene node: tree, transform, life cycle, and its actions and timers through the director's managers.
#include "engine/scene/node.h"

#include <algorithm>
#include <atomic>

#include "engine/actions/action.h"
#include "engine/actions/action_manager.h"
#include "engine/base/log.h"
#include "engine/render/canvas.h"
#include "engine/scene/node_services.h"

namespace engine {
namespace {
// The children as a walk (enter, exit, cleanup) starts, each held for the walk: a callback may
// add or remove children. Most nodes have none or a few, held here without an allocation.
class ChildrenSnapshot {
public:
    // Holds a tree of reference-counted nodes and carries their life cycle, transforms and drawing
    // through it. A parent owns one reference to each child and keeps the list sorted by z-order,
    // which drawing depends on. Entering resumes a node's timers and actions and then goes down
    // the tree; exiting pauses them, and cleanup removes them. Walks that run callbacks work on a
    // held copy of the child list, because a callback may change the tree.
    explicit ChildrenSnapshot(const std::vector<Node*>& children) : size_(children.size()) {
        if (size_ > kInline) more_.assign(children.begin(), children.end());
        Node** held = data();
        for (size_t i = 0; i < size_; ++i) {
            held[i] = children[i];
            held[i]->retain();
        }
    }
    // Gives back the references taken at the start, so a child removed during the walk may be
    // destroyed here.
    ~ChildrenSnapshot() {
        Node** held = data();
        for (size_t i = 0; i < size_; ++i) held[i]->release();
    }
    // A copy would release the same children a second time.
    ChildrenSnapshot(const ChildrenSnapshot&) = delete;
    ChildrenSnapshot& operator=(const ChildrenSnapshot&) = delete;
    Node* const* begin() const { return size_ > kInline ? more_.data() : inline_; }
    Node* const* end() const { return begin() + size_; }

private:
    // Up to eight children fit in the inline array; a ninth moves the whole list to the vector.
    // Only the first size_ inline entries are set.
    static constexpr size_t kInline = 8;
    Node** data() { return size_ > kInline ? more_.data() : inline_; }
    size_t size_;
    Node* inline_[kInline];
    std::vector<Node*> more_;
};
constexpr const char* kLogTag = "engine.node";
std::atomic<int64_t> gLiveNodes{0};
uint64_t gNextArrival = 0;
}  // namespace

Node::Node() { ++gLiveNodes; }

Node::~Node() {
    --gLiveNodes;
    // Timers of this node hold its bare pointer, so they have to go before the object does.
    NodeServices::current().getScheduler().unscheduleAllForTarget(this);
    for (Node* child : children_) {
        // A child that others still hold lives on, and must not keep a pointer to a dead parent.
        child->parent_ = nullptr;
        child->release();
    }
    children_.clear();
}

int64_t Node::liveNodes() { return gLiveNodes.load(); }

Node* Node::create() { return initAndAutorelease(new Node); }

bool Node::init() { return true; }

// Keeps the child's own z-order and tag. The null tests are needed because the arguments are read
// before the full version rejects a null child.
void Node::addChild(Node* child) { addChild(child, child ? child->zOrder_ : 0, child ? child->tag_ : kNodeTagInvalid); }

void Node::addChild(Node* child, int zOrder) { addChild(child, zOrder, child ? child->tag_ : kNodeTagInvalid); }

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child) {
        logDebug(kLogTag, "addChild: null child ignored");
        return;
    }
    if (child->parent_) {
        logDebug(kLogTag, "addChild: the child already has a parent; ignored");
        return;
    }
    if (child == this) {
        logDebug(kLogTag, "addChild: a node cannot be its own child; ignored");
        return;
    }
    // A node placed under its own descendant would close a loop, and walks up or down the tree
    // would not end.
    for (Node* p = parent_; p; p = p->parent_) {
        if (p == child) {
            logDebug(kLogTag, "addChild: the child is an ancestor of this node; ignored");
            return;
        }
    }
    child->retain();
    child->tag_ = tag;
    insertChild(child, zOrder);
    // Set before onEnter(), so the child's callbacks can already reach their parent.
    child->parent_ = this;
    // A parent that runs brings the child in at once; otherwise the child waits for the parent's
    // own onEnter().
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child, int zOrder) {
    child->zOrder_ = zOrder;
    child->arrival_ = ++gNextArrival;
    // Kept sorted: by z-order, and among equals by arrival (the new child goes last).
    auto position = std::upper_bound(children_.begin(), children_.end(), zOrder,
                                     [](int z, const Node* n) { return z < n->zOrder_; });
    // With children at z 0, 0 and 2, a new child at z 0 goes in at index 2, after its equals and
    // before the 2.
    children_.insert(position, child);
}

// Has nothing to sort, as insertChild() puts a child straight into its place.
void Node::sortChildrenIfNeeded() {}

// The child is taken out before its z-order changes, since the binary search in insertChild()
// needs a sorted list. It goes last among its equals, even when the z-order stays the same. The
// parent's reference is kept, and no exit or enter takes place.
void Node::reorderChild(Node* child, int zOrder) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    children_.erase(it);
    insertChild(child, zOrder);
}

void Node::detachChild(Node* child, bool cleanup) {
    // An onExit or cleanup that removes the child again (itself, or through its parent) finds it
    // already on its way out and leaves the rest to this call.
    if (child->detaching_) return;
    child->detaching_ = true;
    RefPtr<Node> keep(child);  // onExit and cleanup may drop the last other reference
    // Exit and cleanup run while the child is still in the list and has its parent, so their
    // callbacks see the tree as it was.
    if (running_) child->onExit();
    if (cleanup) child->cleanup();
    // Searched for only now, as those callbacks may have added or removed siblings and shifted the
    // positions.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) children_.erase(it);
    child->parent_ = nullptr;
    child->detaching_ = false;
    // Returns the reference taken in addChild(). If no one else holds the child, it is destroyed
    // when keep goes out of scope.
    child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

// With cleanup false, actions and timers stay paused and resume when the node enters again, which
// suits a move to another parent. The caller must hold a reference meanwhile, or the node may be
// destroyed.
void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // Detach one by one from the end, so callbacks that look at the tree see a consistent one.
    while (!children_.empty()) detachChild(children_.back(), cleanup);
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_)
        if (child->tag_ == tag) return child;
    return nullptr;
}

void Node::setUserObject(Ref* object) { userObject_ = object; }

void Node::setPosition(const Point& position) { position_ = position; }

void Node::setAnchorPoint(const Point& anchor) {
    anchorPoint_ = anchor;
    contentChanged();
}

Point Node::getAnchorPointInPoints() const {
    return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

void Node::ignoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; }

void Node::setContentSize(const Size& size) {
    contentSize_ = size;
    contentChanged();
}

void Node::setScale(float scale) {
    scaleX_ = scale;
    scaleY_ = scale;
}

void Node::setScaleX(float scale) { scaleX_ = scale; }

void Node::setScaleY(float scale) { scaleY_ = scale; }

void Node::setRotation(float degrees) { rotation_ = degrees; }

// A hidden ancestor hides the node as well, because visit() skips the whole subtree of a hidden
// node.
bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

// Moves the anchor to the origin, scales and rotates about it, then moves it into place. A 40 by
// 20 node with anchor (0.5, 0.5) at (100, 50) puts its corner (0, 0) at (80, 40). With the anchor
// ignored, the offset (20, 10) is added back and the corner lands on (100, 50).
AffineTransform Node::nodeToParentTransform() const {
    Point anchor = getAnchorPointInPoints();
    float x = position_.x, y = position_.y;
    if (ignoreAnchor_) {
        x += anchor.x;
        y += anchor.y;
    }
    AffineTransform t = AffineTransform::translation(-anchor.x, -anchor.y);
    if (scaleX_ != 1 || scaleY_ != 1) t = t.concat(AffineTransform::scaling(scaleX_, scaleY_));
    if (rotation_ != 0) t = t.concat(AffineTransform::rotationClockwise(rotation_));
    return t.concat(AffineTransform::translation(x, y));
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    // Applied from the inside out: the node's own transform first, then those of its ancestors up
    // to the root.
    for (const Node* p = parent_; p; p = p->parent_) t = t.concat(p->nodeToParentTransform());
    return t;
}

AffineTransform Node::worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }

Point Node::convertToNodeSpace(const Point& worldPoint) const { return worldToNodeTransform().apply(worldPoint); }

Point Node::convertToWorldSpace(const Point& nodePoint) const { return nodeToWorldTransform().apply(nodePoint); }

Rect Node::boundingBox() const {
    return nodeToParentTransform().apply(Rect(0, 0, contentSize_.width, contentSize_.height));
}

void Node::onEnter() {
    // Set before the walk, so a child added by a callback is entered by addChild() itself.
    running_ = true;
    resumeSchedulerAndActions();
    // A copy: an onEnter may add or remove children.
    const ChildrenSnapshot children(children_);
    // Skips children that a callback has removed or that have already been entered, so onEnter()
    // does not run twice for one entry.
    for (Node* child : children)
        if (child->parent_ == this && !child->running_) child->onEnter();
}

void Node::onEnterTransitionDidFinish() {
    const ChildrenSnapshot children(children_);
    for (Node* child : children)
        if (child->parent_ == this) child->onEnterTransitionDidFinish();
}

void Node::onExit() {
    pauseSchedulerAndActions();
    // Cleared before the walk, so a child added by a callback meanwhile is not entered.
    running_ = false;
    const ChildrenSnapshot children(children_);
    for (Node* child : children)
        if (child->parent_ == this && child->running_) child->onExit();
}

// Unlike exit, this drops actions and timers for good, and through the whole subtree. The children
// themselves stay attached.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    const ChildrenSnapshot children(children_);
    for (Node* child : children) child->cleanup();
}

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // An action given to a node that is not running starts paused, and onEnter() sets it going.
    // The timers below follow the same rule.
    NodeServices::current().getActionManager().addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() { NodeServices::current().getActionManager().removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) { NodeServices::current().getActionManager().removeAction(action); }

void Node::stopActionByTag(int tag) { NodeServices::current().getActionManager().removeActionByTag(tag, this); }

Action* Node::getActionByTag(int tag) const { return NodeServices::current().getActionManager().getActionByTag(tag, const_cast<Node*>(this)); }

size_t Node::numberOfRunningActions() const {
    return NodeServices::current().getActionManager().numberOfRunningActionsInTarget(this);
}

void Node::schedule(SchedulerFunc func, const std::string& key, float interval, unsigned repeat, float delay) {
    NodeServices::current().getScheduler().schedule(std::move(func), this, key, interval, repeat, delay, !running_);
}

void Node::scheduleOnce(SchedulerFunc func, const std::string& key, float delay) {
    NodeServices::current().getScheduler().scheduleOnce(std::move(func), this, key, delay, !running_);
}

void Node::unschedule(const std::string& key) { NodeServices::current().getScheduler().unschedule(this, key); }

bool Node::isScheduled(const std::string& key) const { return NodeServices::current().getScheduler().isScheduled(this, key); }

void Node::unscheduleAllSelectors() { NodeServices::current().getScheduler().unscheduleAllForTarget(this); }

void Node::scheduleUpdate() { scheduleUpdateWithPriority(0); }

void Node::scheduleUpdateWithPriority(int priority) {
    // The function captures the bare pointer and does not keep the node alive; it relies on the
    // destructor's unscheduling.
    NodeServices::current().getScheduler().scheduleUpdate([this](float dt) { update(dt); }, this, priority, !running_);
}

void Node::unscheduleUpdate() { NodeServices::current().getScheduler().unscheduleUpdate(this); }

void Node::pauseSchedulerAndActions() {
    NodeServices::current().getScheduler().pauseTarget(this);
    NodeServices::current().getActionManager().pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    NodeServices::current().getScheduler().resumeTarget(this);
    NodeServices::current().getActionManager().resumeTarget(this);
}

void Node::visit(Canvas& canvas, const DrawState& parent) {
    if (!visible_) return;
    DrawState state;
    state.transform = nodeToParentTransform().concat(parent.transform);
    // Adding 127 rounds to the nearest step: 128 under a parent opacity of 127 gives (16256 + 127)
    // / 255 = 64, where plain division would give 63. Full opacity on both stays 255.
    state.opacity = static_cast<uint8_t>((static_cast<unsigned>(opacity_) * parent.opacity + 127) / 255);
    size_t i = 0;
    // The sorted list lets one index serve both loops: children with a negative z-order are drawn
    // behind the node's own content, and the second loop goes on from there with the rest in
    // front. For z -1, 0 and 3, draw() runs after the first child.
    for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i) children_[i]->visit(canvas, state);
    draw(canvas, state);
    for (; i < children_.size(); ++i) children_[i]->visit(canvas, state);
}

}  // namespace engine
