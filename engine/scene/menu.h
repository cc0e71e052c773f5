// A menu with label items: touching an item and lifting the finger on it activates its callback.
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/base/ref_ptr.h"
#include "engine/input/touch_delegate.h"
#include "engine/scene/node.h"

namespace engine {

// An item showing a label node (a LabelTTF or LabelBMFont). Selected items grow to 1.2 × scale.
class MenuItemLabel : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;
    static MenuItemLabel* create(Node* label, Callback callback = {});  // autoreleased; null without a label

    Node* getLabel() const { return label_; }
    void setLabel(Node* label);
    void setCallback(Callback callback) { callback_ = std::move(callback); }
    // Runs the callback when enabled.
    virtual void activate();
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return selected_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // The item's rectangle in its parent's space.
    Rect rect() const;

protected:
    MenuItemLabel();
    Node* label_ = nullptr;  // a child
    Callback callback_;
    float originalScale_ = 1;
    bool selected_ = false;
    bool enabled_ = true;
};

// Holds items; claims touches that begin on an enabled, visible item (priority -128, swallowing).
// Placed at the design area's centre with anchor (0.5, 0.5) ignored, like a layer.
class Menu : public Node, public TouchDelegate {
public:
    static Menu* create(std::initializer_list<MenuItemLabel*> items = {});  // autoreleased
    static Menu* createWithItems(const std::vector<MenuItemLabel*>& items);
    bool init() override;

    void addItem(MenuItemLabel* item);
    void alignItemsVertically(float padding = 5);
    void alignItemsHorizontally(float padding = 5);
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    MenuItemLabel* itemForTouch(const Touch* touch) const;

    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;
    Ref* touchDelegateOwner() override { return this; }

    void onEnter() override;
    void onExit() override;

protected:
    Menu();
    MenuItemLabel* selectedItem_ = nullptr;
    bool tracking_ = false;
    bool enabled_ = true;
};

}  // namespace engine
