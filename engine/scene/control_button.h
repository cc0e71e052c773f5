// A control button: a background picture per state, enable/select/highlight, zoom-on-touch-down and target-action handlers for its touch events.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/base/ref_ptr.h"
#include "engine/cache/sprite_frame.h"
#include "engine/input/touch_delegate.h"
#include "engine/scene/node.h"

namespace engine {

// Button states; Selected has the value 8.
enum ControlState : unsigned {
    kControlStateNormal = 1,
    kControlStateHighlighted = 1 << 1,
    kControlStateDisabled = 1 << 2,
    kControlStateSelected = 1 << 3,
};

// Control events, combinable as a mask.
enum ControlEvent : unsigned {
    kControlEventTouchDown = 1 << 0,
    kControlEventTouchDragInside = 1 << 1,
    kControlEventTouchDragOutside = 1 << 2,
    kControlEventTouchDragEnter = 1 << 3,
    kControlEventTouchDragExit = 1 << 4,
    kControlEventTouchUpInside = 1 << 5,
    kControlEventTouchUpOutside = 1 << 6,
    kControlEventTouchCancel = 1 << 7,
    kControlEventValueChanged = 1 << 8,
};
using ControlEvents = unsigned;

// The touch priority of buttons and menus: before ordinary layers (priority 0).
inline constexpr int kControlTouchPriority = -128;
// The tag of the zoom action that grows a pressed button.
inline constexpr int kZoomActionTag = 0x7A00D001;

// Handlers get the button as sender and the one event that fired.
using ControlHandler = std::function<void(Ref* sender, ControlEvent event)>;

// Touches: a touch that begins inside an enabled button whose ancestors are all visible is
// claimed (and swallowed); the button is highlighted and TouchDown fires. Moves fire DragInside or
// DragOutside (and DragEnter/DragExit on crossing) and highlight only while inside. The end fires
// TouchUpInside or TouchUpOutside; a cancel fires only TouchCancel. A disabled button fires nothing.
// Zoom-on-touch-down (on by default) scales the button to 1.1 while highlighted, back to 1 after.
//
// Size: with background-image adjustment on (the default) the background takes the preferred
// size when one is set; off, the button keeps the picture's own size. Anchor point (0.5, 0.5).
class ControlButton : public Node, public TouchDelegate {
public:
    static ControlButton* create();  // autoreleased; no pictures yet
    // Normal, highlighted and selected pictures from frames (nulls are allowed and skipped).
    static ControlButton* createWithBackgroundFrames(SpriteFrame* normal, SpriteFrame* highlighted,
                                                     SpriteFrame* selected);
    // A picture node for the normal state (a Sprite or NineSliceSprite).
    static ControlButton* createWithBackgroundSprite(Node* background);
    bool init() override;

    // The picture shown in a state; a state without its own picture shows the normal one.
    void setBackgroundSpriteFrameForState(SpriteFrame* frame, ControlState state);
    void setBackgroundSpriteForState(Node* sprite, ControlState state);
    Node* getBackgroundSpriteForState(ControlState state) const;
    // The picture now shown.
    Node* getBackgroundSprite() const { return currentBackground_; }

    void setAdjustBackgroundImage(bool adjust);
    bool doesAdjustBackgroundImage() const { return adjustBackgroundImage_; }
    void setPreferredSize(const Size& size);
    const Size& getPreferredSize() const { return preferredSize_; }

    void setZoomOnTouchDown(bool zoom) { zoomOnTouchDown_ = zoom; }
    bool getZoomOnTouchDown() const { return zoomOnTouchDown_; }

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    virtual void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    virtual void setHighlighted(bool highlighted);
    bool isHighlighted() const { return highlighted_; }
    bool isPushed() const { return pushed_; }
    // Disabled > selected > highlighted > normal.
    ControlState getState() const;

    // Target-action: `target` identifies the registration for removal (any address, may be null).
    void addTargetWithActionForControlEvents(const void* target, ControlHandler handler, ControlEvents events);
    template <class T>
    void addTargetWithActionForControlEvents(T* target, void (T::*method)(Ref*, ControlEvent), ControlEvents events) {
        addTargetWithActionForControlEvents(static_cast<const void*>(target),
            [target, method](Ref* sender, ControlEvent event) { (target->*method)(sender, event); }, events);
    }
    // Removes the target's handlers for those events (a null target: every handler for them).
    void removeTargetWithActionForControlEvents(const void* target, ControlEvents events);
    void removeAllTargets();
    size_t handlerCount(ControlEvents events) const;

    // Runs the handlers of every event in the mask, events in ascending bit order, handlers in
    // registration order, as a touch would. A key press uses this for TouchUpInside.
    void sendActionsForControlEvents(ControlEvents events);

    // Hit testing in the button's own space: the touch is inside its content rectangle.
    bool isTouchInside(const Touch* touch) const;
    bool hitTest(const Point& worldPoint) const;
    bool hasVisibleParents() const;

    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;
    Ref* touchDelegateOwner() override { return this; }

    void onEnter() override;
    void onExit() override;
    void setOpacity(uint8_t opacity) override;

protected:
    ControlButton();
    void needsLayout();
    struct Handler {
        const void* target;
        ControlHandler handler;
        ControlEvents events;
    };
    std::vector<Handler> handlers_;
    std::map<unsigned, RefPtr<Node>> backgrounds_;
    Node* currentBackground_ = nullptr;
    Size preferredSize_;
    bool adjustBackgroundImage_ = true;
    bool zoomOnTouchDown_ = true;
    bool enabled_ = true;
    bool selected_ = false;
    bool highlighted_ = false;
    bool pushed_ = false;
    bool touchInside_ = false;
};

}  // namespace engine
