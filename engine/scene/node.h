// The scene node: children by z-order, tags, a user object, transform, visibility, opacity, actions, timers and the enter/exit life cycle.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/base/ref_ptr.h"
#include "engine/scheduler/scheduler.h"

namespace engine {

class Action;
class Canvas;

inline constexpr int kNodeTagInvalid = -1;

// What a parent hands down while drawing.
struct DrawState {
    AffineTransform transform;  // node space → design space
    uint8_t opacity = 255;      // the node's opacity times its ancestors'
};

// Children are kept ordered by z-order, then by arrival. A node retains its children and its user
// object. onEnter runs when the node joins a running scene (parents before children), onExit when
// it leaves (children before parents); a node that is not running has its timers and actions
// paused. cleanup() stops its actions and timers for good and runs on its children too.
//
// Transform: position is the anchor point's place in the parent; the anchor point is a fraction of
// the content size; scale applies around the anchor point; rotation is in degrees, clockwise
// positive; a negative scale mirrors.
class Node : public Ref {
public:
    static Node* create();  // autoreleased
    virtual bool init();
    ~Node() override;

    // --- tree ---
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    // With cleanup the child's actions and timers stop for good (the usual case).
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeFromParent();                           // with cleanup
    void removeFromParentAndCleanup(bool cleanup);
    void removeAllChildren();                          // with cleanup
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void reorderChild(Node* child, int zOrder);
    // The first child with the tag in drawing order, or null.
    Node* getChildByTag(int tag) const;
    // In drawing order (z-order, then arrival).
    const std::vector<Node*>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }

    int getZOrder() const { return zOrder_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // A retained object carried by the node (the game keeps its tab records here).
    void setUserObject(Ref* object);
    Ref* getUserObject() const { return userObject_.get(); }
    // An unowned pointer carried by the node.
    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }

    // --- geometry ---
    virtual void setPosition(const Point& position);
    void setPosition(float x, float y) { setPosition(Point(x, y)); }
    const Point& getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Point(x, position_.y)); }
    void setPositionY(float y) { setPosition(Point(position_.x, y)); }

    virtual void setAnchorPoint(const Point& anchor);
    const Point& getAnchorPoint() const { return anchorPoint_; }
    Point getAnchorPointInPoints() const;
    // Scenes and layers place their origin, not their anchor, at the position.
    void ignoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }

    virtual void setScale(float scale);
    virtual void setScaleX(float scale);
    virtual void setScaleY(float scale);
    // The horizontal scale (the common one when both are equal).
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }

    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    // Whether this node and all its ancestors are visible.
    bool isVisibleInTree() const;

    // 0..255; drawing multiplies it with the ancestors' opacities.
    virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }
    uint8_t getOpacity() const { return opacity_; }
    virtual void setColor(const Color3B& color) { color_ = color; }
    const Color3B& getColor() const { return color_; }

    // Node space → parent space.
    AffineTransform nodeToParentTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const;
    Point convertToNodeSpace(const Point& worldPoint) const;
    Point convertToWorldSpace(const Point& nodePoint) const;
    // The content rectangle in the parent's space.
    Rect boundingBox() const;

    // --- life cycle ---
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    // Stops actions and timers for good, here and in every descendant.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // --- actions ---
    // Returns the action (the node's action manager runs it). Null is ignored.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t numberOfRunningActions() const;

    // --- timers ---
    // Calls func every `interval` seconds (0: every frame), 1 + repeat times, after `delay`. The key
    // names the timer within this node; scheduling the same key again reschedules it.
    void schedule(SchedulerFunc func, const std::string& key, float interval = 0,
                  unsigned repeat = kRepeatForever, float delay = 0);
    void scheduleOnce(SchedulerFunc func, const std::string& key, float delay);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllSelectors();

    // Member-function forms: the method itself is the key, e.g. schedule(&Table::tick, 0.5f).
    template <class T>
    void schedule(void (T::*method)(float), float interval = 0, unsigned repeat = kRepeatForever,
                  float delay = 0) {
        T* self = static_cast<T*>(this);
        schedule([self, method](float dt) { (self->*method)(dt); }, methodKey(method), interval, repeat, delay);
    }
    template <class T>
    void scheduleOnce(void (T::*method)(float), float delay) {
        T* self = static_cast<T*>(this);
        scheduleOnce([self, method](float dt) { (self->*method)(dt); }, methodKey(method), delay);
    }
    template <class T>
    void unschedule(void (T::*method)(float)) { unschedule(methodKey(method)); }
    template <class M>
    static std::string methodKey(M method) {
        std::string key = "method:";
        unsigned char bytes[sizeof(M)];
        std::memcpy(bytes, &method, sizeof(M));
        static const char* hex = "0123456789abcdef";
        for (unsigned char b : bytes) { key += hex[b >> 4]; key += hex[b & 15]; }
        return key;
    }

    // Per-frame update(dt), lower priorities first.
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt) { (void)dt; }

    // Pauses or resumes this node's timers and actions (not its children's).
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    // --- drawing ---
    // Draws this node and its children: children with negative z-order first, then the node, then
    // the rest. Invisible nodes and their subtrees are skipped.
    virtual void visit(Canvas& canvas, const DrawState& parent);
    // Draws the node itself (nothing for a plain node).
    virtual void draw(Canvas& canvas, const DrawState& state) { (void)canvas; (void)state; }

    // How many nodes exist (for leak checks in tests).
    static int64_t liveNodes();

protected:
    Node();
    void sortChildrenIfNeeded();
    // Called when the content size, anchor or other layout input changes.
    virtual void contentChanged() {}

    std::vector<Node*> children_;  // retained
    Node* parent_ = nullptr;
    Point position_;
    Point anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    bool visible_ = true;
    bool ignoreAnchor_ = false;
    bool running_ = false;
    uint8_t opacity_ = 255;
    Color3B color_ = kWhite;
    int zOrder_ = 0;
    int tag_ = kNodeTagInvalid;
    uint64_t arrival_ = 0;
    RefPtr<Ref> userObject_;
    void* userData_ = nullptr;

private:
    void insertChild(Node* child, int zOrder);
    void detachChild(Node* child, bool cleanup);
    uint64_t nextArrival_ = 0;
    bool detaching_ = false;  // between the start and the end of its removal from the parent
};

// How a node class's create() ends: `fresh` (just made with new) initialised and autoreleased,
// or freed and null when its init() fails.
template <class T>
T* initAndAutorelease(T* fresh) {
    if (!fresh->init()) {
        fresh->release();
        return nullptr;
    }
    fresh->autorelease();
    return fresh;
}

}  // namespace engine
