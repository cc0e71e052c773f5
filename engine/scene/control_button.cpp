// Control buttons: per-state pictures, the press/drag/release state machine and target-action handlers.
#include "engine/scene/control_button.h"

#include <algorithm>

#include "engine/actions/interval_actions.h"
#include "engine/input/touch.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/scene/node_services.h"
#include "engine/scene/sprite.h"

namespace engine {
namespace {
// Keeps one background picture per state, shows the one that fits the current flags, and turns
// touches into control events for registered handlers. The setters for pictures, sizes and flags
// store their value and run needsLayout at once, which works out the state, switches the visible
// picture and sizes the button to it. Between onEnter and onExit the touch dispatcher delivers
// touches. The touch methods update pushed_ and the highlight first, then pass one event bit to
// sendActionsForControlEvents, so handlers find the button already in its new state. That call may
// run code that changes the handler list or takes the button out of the scene.
constexpr float kZoomScale = 1.1f;
constexpr float kZoomSeconds = 0.05f;

// The size of a picture before any stretching. needsLayout overwrites the content size of the
// picture it shows, so reading that back for a nine-slice or a framed sprite would return an
// earlier preferred size instead of the picture's own. A sprite without a frame has only its
// content size to offer.
Size naturalSize(Node* picture) {
    if (auto* nine = dynamic_cast<NineSliceSprite*>(picture)) return nine->getOriginalSize();
    if (auto* sprite = dynamic_cast<Sprite*>(picture))
        return sprite->displayFrame() ? sprite->displayFrame()->getOriginalSize() : sprite->getContentSize();
    return picture->getContentSize();
}
}  // namespace

ControlButton::ControlButton() { anchorPoint_ = Point(0.5f, 0.5f); }

ControlButton* ControlButton::create() { return initAndAutorelease(new ControlButton); }

ControlButton* ControlButton::createWithBackgroundFrames(SpriteFrame* normal, SpriteFrame* highlighted,
                                                         SpriteFrame* selected) {
    ControlButton* button = create();
    if (!button) return nullptr;
    button->setBackgroundSpriteFrameForState(normal, kControlStateNormal);
    button->setBackgroundSpriteFrameForState(highlighted, kControlStateHighlighted);
    button->setBackgroundSpriteFrameForState(selected, kControlStateSelected);
    return button;
}

ControlButton* ControlButton::createWithBackgroundSprite(Node* background) {
    ControlButton* button = create();
    if (button) button->setBackgroundSpriteForState(background, kControlStateNormal);
    return button;
}

bool ControlButton::init() { return Node::init(); }

void ControlButton::setBackgroundSpriteFrameForState(SpriteFrame* frame, ControlState state) {
    // A null frame leaves the state's present picture in place, while a null node passed to
    // setBackgroundSpriteForState removes it.
    if (!frame) return;
    setBackgroundSpriteForState(NineSliceSprite::createWithSpriteFrame(frame), state);
}

void ControlButton::setBackgroundSpriteForState(Node* sprite, ControlState state) {
    auto it = backgrounds_.find(state);
    if (it != backgrounds_.end() && it->second) {
        // currentBackground_ is a plain pointer and the map may hold the last reference, so it is
        // cleared before the old picture goes. needsLayout sets it again below.
        if (currentBackground_ == it->second.get()) currentBackground_ = nullptr;
        it->second->removeFromParent();
    }
    if (!sprite) {
        backgrounds_.erase(state);
    } else {
        backgrounds_[state] = sprite;
        if (sprite->getParent()) sprite->removeFromParentAndCleanup(false);
        // Behind anything else the button carries (its overlay picture, a label).
        addChild(sprite, -1);
        // Hidden until needsLayout picks it: a selected picture added to an unselected button must
        // not show over the normal one.
        sprite->setVisible(false);
    }
    needsLayout();
}

Node* ControlButton::getBackgroundSpriteForState(ControlState state) const {
    // With pictures for normal and selected only, asking for highlighted returns the normal one.
    // Without a normal picture the result is null, which needsLayout has to handle.
    auto it = backgrounds_.find(state);
    if (it != backgrounds_.end()) return it->second.get();
    auto normal = backgrounds_.find(kControlStateNormal);
    return normal != backgrounds_.end() ? normal->second.get() : nullptr;
}

void ControlButton::setAdjustBackgroundImage(bool adjust) {
    adjustBackgroundImage_ = adjust;
    needsLayout();
}

void ControlButton::setPreferredSize(const Size& size) {
    preferredSize_ = size;
    needsLayout();
}

ControlState ControlButton::getState() const {
    // The flags are independent and only ranked here. A selected button that gets disabled reports
    // Disabled, and reports Selected again once enabled, because selected_ was never cleared.
    if (!enabled_) return kControlStateDisabled;
    if (selected_) return kControlStateSelected;
    if (highlighted_) return kControlStateHighlighted;
    return kControlStateNormal;
}

void ControlButton::needsLayout() {
    Node* shown = getBackgroundSpriteForState(getState());
    for (auto& [state, picture] : backgrounds_) picture->setVisible(picture.get() == shown);
    currentBackground_ = shown;
    // With no picture to show, the button keeps the content size it had, and with it its touch
    // area.
    if (!shown) return;
    Size size = naturalSize(shown);
    // Both sides must be above 0 for the preferred size to count: 100x0 still gives the picture's
    // natural size.
    if (adjustBackgroundImage_ && preferredSize_.width > 0 && preferredSize_.height > 0) size = preferredSize_;
    shown->setContentSize(size);
    setContentSize(size);
    shown->setAnchorPoint(Point(0.5f, 0.5f));
    // The picture is centred by its middle: at 120x40 it sits at (60, 20) in the button's space.
    shown->setPosition(Point(size.width / 2, size.height / 2));
}

void ControlButton::setEnabled(bool enabled) {
    // The table sets its buttons' enabled state many times a round, mostly to what it already is.
    // The layout depends only on the state, the pictures and the sizes, and each of their setters
    // lays out again itself; the pictures are the button's own (nothing else resizes them). So an
    // unchanged state leaves the layout as it is.
    if (enabled == enabled_) return;
    enabled_ = enabled;
    needsLayout();
}

void ControlButton::setSelected(bool selected) {
    selected_ = selected;
    needsLayout();
}

void ControlButton::setHighlighted(bool highlighted) {
    highlighted_ = highlighted;
    needsLayout();
    if (zoomOnTouchDown_) {
        // Only a press that can show as highlighted grows the button; a selected or disabled one
        // goes to scale 1 even while highlighted_ is true.
        float scale = highlighted_ && enabled_ && !selected_ ? kZoomScale : 1.0f;
        // The tag finds the zoom still running from the last change. Without this stop, a quick
        // press and release would leave two scale actions pulling the button to different sizes.
        stopActionByTag(kZoomActionTag);
        Action* zoom = ScaleTo::create(kZoomSeconds, scale);
        zoom->setTag(kZoomActionTag);
        runAction(zoom);
    }
}

void ControlButton::addTargetWithActionForControlEvents(const void* target, ControlHandler handler, ControlEvents events) {
    // An empty std::function would throw when called, and a zero mask could never match.
    // Registering the same target twice is allowed and runs its handler twice.
    if (!handler || events == 0) return;
    handlers_.push_back({target, std::move(handler), events});
}

void ControlButton::removeTargetWithActionForControlEvents(const void* target, ControlEvents events) {
    // Clears only the given bits. A handler registered for TouchDown and TouchUpInside (mask 0x21)
    // that loses TouchUpInside (0x20) stays with 0x01; entries left with no bits are erased
    // afterwards.
    for (auto& h : handlers_)
        if (!target || h.target == target) h.events &= ~events;
    handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(), [](const Handler& h) { return h.events == 0; }),
                    handlers_.end());
}

void ControlButton::removeAllTargets() { handlers_.clear(); }

size_t ControlButton::handlerCount(ControlEvents events) const {
    // Counts registrations, not bits: a handler matching several events of the mask counts once.
    return static_cast<size_t>(
        std::count_if(handlers_.begin(), handlers_.end(), [&](const Handler& h) { return (h.events & events) != 0; }));
}

void ControlButton::sendActionsForControlEvents(ControlEvents events) {
    RefPtr<Ref> keep(this);  // a handler may remove the button from the scene
    // One pass per event bit, from 1 up to 256 (ValueChanged); higher bits in the mask are
    // ignored. Mask 0x21 runs all TouchDown handlers before the first TouchUpInside handler.
    for (unsigned bit = 1; bit != 0 && bit <= kControlEventValueChanged; bit <<= 1) {
        if (!(events & bit)) continue;
        // Most events of a press have no handler at all: no copy then.
        if (std::none_of(handlers_.begin(), handlers_.end(), [bit](const Handler& h) { return (h.events & bit) != 0; }))
            continue;
        // A copy of this event's handlers: handlers may add or remove handlers.
        std::vector<ControlHandler> handlers;
        for (const Handler& h : handlers_)
            if (h.events & bit) handlers.push_back(h.handler);
        // The copy is made anew for each event. A handler removed during this pass still runs in
        // it, so its target has to outlive the pass, but it is gone for later bits.
        for (const ControlHandler& handler : handlers) handler(this, static_cast<ControlEvent>(bit));
    }
}

bool ControlButton::hitTest(const Point& worldPoint) const {
    // The test happens in node space, so it follows the button's scale. Zoomed to 1.1, a button
    // 100 wide accepts touches over 110 units of an unscaled parent.
    Point local = convertToNodeSpace(worldPoint);
    return Rect(0, 0, contentSize_.width, contentSize_.height).containsPoint(local);
}

bool ControlButton::isTouchInside(const Touch* touch) const { return touch && hitTest(touch->getLocation()); }

bool ControlButton::hasVisibleParents() const {
    // Starts at the parent; touchBegan checks the button's own visible_ separately. A button
    // without a parent passes.
    for (const Node* p = parent_; p; p = p->getParent())
        if (!p->isVisible()) return false;
    return true;
}

bool ControlButton::touchBegan(Touch* touch) {
    // Returning false leaves the touch to other delegates. A selected button still accepts the
    // press.
    if (!isTouchInside(touch) || !enabled_ || !visible_ || !hasVisibleParents()) return false;
    pushed_ = true;
    touchInside_ = true;
    setHighlighted(true);
    sendActionsForControlEvents(kControlEventTouchDown);
    return true;
}

void ControlButton::touchMoved(Touch* touch) {
    // A button disabled or selected in mid-press loses its highlight and sends no drag events for
    // the rest of the touch.
    if (!enabled_ || !pushed_ || selected_) {
        if (highlighted_) setHighlighted(false);
        return;
    }
    bool inside = isTouchInside(touch);
    // highlighted_ remembers whether the previous move was inside, so each move sends one event.
    // Dragging out, further out and back in gives DragExit, DragOutside, DragEnter.
    if (inside && !highlighted_) {
        setHighlighted(true);
        sendActionsForControlEvents(kControlEventTouchDragEnter);
    } else if (inside) {
        sendActionsForControlEvents(kControlEventTouchDragInside);
    } else if (highlighted_) {
        setHighlighted(false);
        sendActionsForControlEvents(kControlEventTouchDragExit);
    } else {
        sendActionsForControlEvents(kControlEventTouchDragOutside);
    }
    touchInside_ = inside;
}

void ControlButton::touchEnded(Touch* touch) {
    // Read before it is cleared, since the check below needs to know whether this touch was still
    // a live press.
    bool wasPushed = pushed_;
    pushed_ = false;
    setHighlighted(false);
    // A press that was cancelled, or a button disabled meanwhile, fires nothing.
    if (!wasPushed || !enabled_) return;
    sendActionsForControlEvents(isTouchInside(touch) ? kControlEventTouchUpInside : kControlEventTouchUpOutside);
}

void ControlButton::touchCancelled(Touch*) {
    // With pushed_ cleared, a touchEnded that still arrived would send nothing.
    pushed_ = false;
    setHighlighted(false);
    sendActionsForControlEvents(kControlEventTouchCancel);
}

void ControlButton::onEnter() {
    Node::onEnter();
    // The final true asks the dispatcher to swallow claimed touches, so a press does not also
    // reach the layers behind.
    NodeServices::current().getTouchDispatcher().addTargetedDelegate(this, kControlTouchPriority, true);
}

void ControlButton::onExit() {
    NodeServices::current().getTouchDispatcher().removeDelegate(this);
    // A press under way when the button leaves the scene is dropped and cannot finish as a
    // TouchUpInside later.
    pushed_ = false;
    Node::onExit();
}

void ControlButton::setOpacity(uint8_t opacity) { Node::setOpacity(opacity); }

}  // namespace engine
