// Scroll views: a clipped view onto a container, moved by drags with a spring back, or by code.
#include "engine/scene/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/interval_actions.h"
#include "engine/input/touch.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/render/canvas.h"
#include "engine/scene/node_services.h"

namespace engine {
namespace {
// Keeps one container child and scrolls by changing its position, which is itself the stored
// offset. The view registers for touches when it enters a running scene. A touch that begins
// inside the view is claimed by id, moves the container once it has travelled far enough, and on
// release hands over to a short move action that brings the offset back into range. Offsets set by
// code share that action's tag, so a new scroll replaces the one in progress. Drawing clips to the
// view rectangle.
constexpr float kRelocateSeconds = 0.15f;
// A finger must move this far before a touch counts as a drag (so taps stay taps).
constexpr float kDragThreshold = 7.0f;
// Marks the scrolling move, so it can be stopped without touching other actions on the container.
constexpr int kOffsetActionTag = 0x5C011;
}  // namespace

ScrollView::ScrollView() = default;

// Spelled out because initAndAutorelease() calls init() without arguments.
ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    auto* view = new ScrollView;
    if (!view->initWithViewSize(viewSize, container)) {
        view->release();
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    setContainer(container ? container : Node::create());
    setViewSize(viewSize);
    return true;
}

void ScrollView::setContainer(Node* container) {
    if (!container) return;
    if (container_) removeChild(container_, true);
    container_ = container;
    // No cleanup here: the container's own actions and timers survive the change of parent.
    if (container->getParent()) container->removeFromParentAndCleanup(false);
    container->ignoreAnchorPointForPosition(false);
    container->setAnchorPoint(Point(0, 0));
    container->setPosition(Point(0, 0));
    addChild(container);
}

void ScrollView::setViewSize(const Size& size) {
    viewSize_ = size;
    // The qualified call sizes the view itself; the override below would resize the container.
    Node::setContentSize(size);
}

void ScrollView::setContentSize(const Size& size) {
    if (container_) container_->setContentSize(size);
}

// Node's getter is not virtual, so the same call through a Node pointer returns the view size
// instead.
const Size& ScrollView::getContentSize() const {
    static const Size kNone;
    return container_ ? container_->getContentSize() : kNone;
}

Point ScrollView::minContainerOffset() const {
    Size content = getContentSize();
    float w = content.width * (container_ ? container_->getScaleX() : 1);
    float h = content.height * (container_ ? container_->getScaleY() : 1);
    // A view 320 wide over content 200 wide at scale 2 gives 320 - 400 = -80. Content narrower
    // than the view gives 0, which also keeps the minimum at or below the maximum, as std::clamp
    // requires.
    return Point(std::min(0.0f, viewSize_.width - w), std::min(0.0f, viewSize_.height - h));
}

Point ScrollView::maxContainerOffset() const { return Point(0, 0); }

Point ScrollView::getContentOffset() const { return container_ ? container_->getPosition() : Point(); }

void ScrollView::setContentOffset(const Point& offset, bool animated) {
    if (!container_) return;
    if (animated) {
        setContentOffsetInDuration(offset, kRelocateSeconds);
        return;
    }
    // A move still running would overwrite the new position on its next step.
    container_->stopActionByTag(kOffsetActionTag);
    container_->setPosition(offset);
}

void ScrollView::setContentOffsetInDuration(const Point& offset, float duration) {
    if (!container_) return;
    container_->stopActionByTag(kOffsetActionTag);
    Action* move = MoveTo::create(duration, offset);
    move->setTag(kOffsetActionTag);
    container_->runAction(move);
}

void ScrollView::relocateContainer(bool animated) {
    Point offset = getContentOffset();
    Point lo = minContainerOffset(), hi = maxContainerOffset();
    Point fixed(std::clamp(offset.x, lo.x, hi.x), std::clamp(offset.y, lo.y, hi.y));
    // An axis that doesn't scroll keeps its offset, even one outside the range.
    if (direction_ == ScrollDirection::Vertical) fixed.x = offset.x;
    if (direction_ == ScrollDirection::Horizontal) fixed.y = offset.y;
    if (fixed != offset) setContentOffset(fixed, animated);
}

void ScrollView::setTouchEnabled(bool enabled) {
    if (touchEnabled_ == enabled) return;
    touchEnabled_ = enabled;
    if (!enabled) {
        activeTouchId_ = -1;
        dragging_ = false;
    }
}

Rect ScrollView::viewRectInWorld() const {
    return nodeToWorldTransform().apply(Rect(0, 0, viewSize_.width, viewSize_.height));
}

bool ScrollView::touchBegan(Touch* touch) {
    // A second finger is refused while one is being followed.
    if (!touch || !visible_ || !touchEnabled_ || activeTouchId_ >= 0 || !isVisibleInTree()) return false;
    if (!viewRectInWorld().containsPoint(touch->getLocation())) return false;
    activeTouchId_ = touch->getId();
    dragging_ = false;
    touchMoved_ = false;
    if (container_) container_->stopActionByTag(kOffsetActionTag);
    return true;
}

void ScrollView::touchMoved(Touch* touch) {
    if (!touch || touch->getId() != activeTouchId_ || !container_) return;
    if (!touchMoved_) {
        if (touch->getLocation().distance(touch->getStartLocation()) < kDragThreshold) return;
        touchMoved_ = true;
        dragging_ = true;
    }
    // Converting both points gives the movement in the view's own units: at scale 2, 10 units of
    // finger travel become 5. Travel before the threshold was reached is not made up.
    Point delta = convertToNodeSpace(touch->getLocation()) - convertToNodeSpace(touch->getPreviousLocation());
    if (direction_ == ScrollDirection::Vertical) delta.x = 0;
    if (direction_ == ScrollDirection::Horizontal) delta.y = 0;
    Point offset = getContentOffset();
    Point lo = minContainerOffset(), hi = maxContainerOffset();
    // Past the ends the content follows the finger at half speed, or not at all without bounce.
    auto step = [&](float value, float d, float min, float max) {
        float next = value + d;
        if (next < min || next > max) {
            if (!bounceable_) return std::clamp(next, min, max);
            // The whole step is halved, also on the way back: with a minimum of -80, -80 moved by
            // -10 gives -85, and -100 moved by 10 gives -95.
            return value + d / 2;
        }
        return next;
    };
    container_->setPosition(Point(step(offset.x, delta.x, lo.x, hi.x), step(offset.y, delta.y, lo.y, hi.y)));
}

void ScrollView::touchEnded(Touch* touch) {
    if (!touch || touch->getId() != activeTouchId_) return;
    activeTouchId_ = -1;
    dragging_ = false;
    if (touchMoved_) relocateContainer(true);
}

void ScrollView::touchCancelled(Touch* touch) {
    // A null touch cancels whichever touch is active.
    if (touch && touch->getId() != activeTouchId_) return;
    activeTouchId_ = -1;
    dragging_ = false;
    if (touchMoved_) relocateContainer(true);
}

void ScrollView::onEnter() {
    Node::onEnter();
    NodeServices::current().getTouchDispatcher().addTargetedDelegate(this, 0, false);
}

void ScrollView::onExit() {
    NodeServices::current().getTouchDispatcher().removeDelegate(this);
    // A leftover id would make touchBegan() refuse every touch after the view enters again.
    activeTouchId_ = -1;
    dragging_ = false;
    Node::onExit();
}

void ScrollView::visit(Canvas& canvas, const DrawState& parent) {
    // Returning before pushClip() keeps pushes and pops paired.
    if (!visible_) return;
    if (!clipping_) {
        Node::visit(canvas, parent);
        return;
    }
    AffineTransform toWorld = nodeToParentTransform().concat(parent.transform);
    canvas.pushClip(toWorld.apply(Rect(0, 0, viewSize_.width, viewSize_.height)));
    Node::visit(canvas, parent);
    canvas.popClip();
}

}  // namespace engine
