// A scroll view: a clipped window of a given view size onto a container that scrolls by drag or by code.
#pragma once

#include "engine/base/ref_ptr.h"
#include "engine/input/touch_delegate.h"
#include "engine/scene/node.h"

namespace engine {

enum class ScrollDirection { Horizontal, Vertical, Both };

// The content offset is the container's position inside the view (its bottom-left corner relative
// to the view's). Valid offsets run from (viewWidth − containerWidth, viewHeight − containerHeight)
// to (0, 0) on each scrolling axis; a drag may pull past them with resistance and the view springs
// back within 0.15 s when the finger lifts. The scroll view's position is its bottom-left corner.
class ScrollView : public Node, public TouchDelegate {
public:
    // The container gets a size of its children's union when its own content size is zero.
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);  // autoreleased
    bool initWithViewSize(const Size& viewSize, Node* container);

    void setViewSize(const Size& size);
    const Size& getViewSize() const { return viewSize_; }
    Node* getContainer() const { return container_; }
    void setContainer(Node* container);
    // The scrolled area's size (the container's content size).
    void setContentSize(const Size& size) override;
    const Size& getContentSize() const;

    void setDirection(ScrollDirection direction) { direction_ = direction; }
    ScrollDirection getDirection() const { return direction_; }

    // Animated: moves there over 0.15 s. Without animation the offset is used as given.
    void setContentOffset(const Point& offset, bool animated = false);
    void setContentOffsetInDuration(const Point& offset, float duration);
    Point getContentOffset() const;
    Point minContainerOffset() const;
    Point maxContainerOffset() const;

    void setClippingToBounds(bool clipping) { clipping_ = clipping; }
    bool isClippingToBounds() const { return clipping_; }
    void setBounceable(bool bounce) { bounceable_ = bounce; }
    bool isBounceable() const { return bounceable_; }
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    bool isDragging() const { return dragging_; }

    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;
    Ref* touchDelegateOwner() override { return this; }

    void onEnter() override;
    void onExit() override;
    void visit(Canvas& canvas, const DrawState& parent) override;

    // The view's rectangle in design coordinates.
    Rect viewRectInWorld() const;

protected:
    ScrollView();
    void relocateContainer(bool animated);
    Node* container_ = nullptr;  // a child
    Size viewSize_;
    ScrollDirection direction_ = ScrollDirection::Both;
    bool clipping_ = true;
    bool bounceable_ = true;
    bool touchEnabled_ = true;
    bool dragging_ = false;
    bool touchMoved_ = false;
    int activeTouchId_ = -1;  // the touch that drags the view, -1 when none
};

}  // namespace engine
