// Menus of label items: press an item, lift on it, and its callback runs.
#include "engine/scene/menu.h"

#include <algorithm>

#include "engine/actions/interval_actions.h"
#include "engine/input/touch.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/scene/control_button.h"
#include "engine/scene/node_services.h"

namespace engine {
namespace {
// Turns touches into item callbacks. A menu registers with the touch dispatcher while it runs,
// claims a touch that begins on an item and follows it: the item under the finger is zoomed up,
// and the one left behind shrinks back. Lifting the finger activates the item selected at that
// time, if there is one. Only one touch is tracked at a time, and the item found at its last begin
// or move is the one that counts.
constexpr int kItemZoomTag = 0x4E0001;
constexpr float kSelectedZoom = 1.2f;
}

MenuItemLabel::MenuItemLabel() { anchorPoint_ = Point(0.5f, 0.5f); }

MenuItemLabel* MenuItemLabel::create(Node* label, Callback callback) {
    if (!label) return nullptr;
    auto* item = new MenuItemLabel;
    item->callback_ = std::move(callback);
    item->setLabel(label);
    item->autorelease();
    return item;
}

void MenuItemLabel::setLabel(Node* label) {
    if (!label) return;
    if (label_) removeChild(label_, true);
    label_ = label;
    if (label->getParent()) label->removeFromParentAndCleanup(false);
    // The label's lower left corner sits on the item's own, so the content size copied below
    // covers the label exactly.
    label->setAnchorPoint(Point(0, 0));
    label->setPosition(Point(0, 0));
    addChild(label);
    setContentSize(label->getContentSize());
}

void MenuItemLabel::activate() {
    if (!enabled_) return;
    // touchEnded() has just started the shrinking zoom through unselected(); it is dropped here
    // and the scale set at once, so the callback sees the item at rest.
    stopActionByTag(kItemZoomTag);
    setScale(originalScale_);
    // The callback may remove the item from its menu; this reference keeps the item and the
    // running callback_ alive until it returns.
    RefPtr<Ref> keep(this);
    if (callback_) callback_(this);
}

void MenuItemLabel::selected() {
    if (!enabled_) return;
    if (!selected_) originalScale_ = getScale();
    selected_ = true;
    // Growing and shrinking share one tag, so a new zoom replaces the one in progress instead of
    // both working on the scale.
    stopActionByTag(kItemZoomTag);
    Action* zoom = ScaleTo::create(0.1f, originalScale_ * kSelectedZoom);
    zoom->setTag(kItemZoomTag);
    runAction(zoom);
}

void MenuItemLabel::unselected() {
    if (!selected_) return;
    selected_ = false;
    stopActionByTag(kItemZoomTag);
    Action* zoom = ScaleTo::create(0.1f, originalScale_);
    zoom->setTag(kItemZoomTag);
    runAction(zoom);
}

// At position (100, 50) with size 80 by 20 and anchor (0.5, 0.5) the origin is (60, 40). The scale
// is not counted, so the touch area stays put during the zoom.
Rect MenuItemLabel::rect() const {
    Point anchor = getAnchorPointInPoints();
    return Rect(position_.x - anchor.x, position_.y - anchor.y, contentSize_.width, contentSize_.height);
}

Menu::Menu() = default;

Menu* Menu::create(std::initializer_list<MenuItemLabel*> items) {
    return createWithItems(std::vector<MenuItemLabel*>(items));
}

Menu* Menu::createWithItems(const std::vector<MenuItemLabel*>& items) {
    Menu* menu = initAndAutorelease(new Menu);
    if (!menu) return nullptr;
    for (MenuItemLabel* item : items) menu->addItem(item);
    return menu;
}

bool Menu::init() {
    Size win = NodeServices::current().getWinSize();
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Point(0.5f, 0.5f));
    setContentSize(win);
    // With the anchor ignored, the menu's own (0, 0) lands here, at the centre of the area. Item
    // positions are therefore offsets from the centre, which the align methods rely on.
    setPosition(Point(win.width / 2, win.height / 2));
    return true;
}

void Menu::addItem(MenuItemLabel* item) {
    if (item) addChild(item);
}

void Menu::alignItemsVertically(float padding) {
    // Starts one padding short, since n items have n - 1 gaps. Three items of height 20 with
    // padding 5 give 70, and centres at 25, 0 and -25.
    float height = -padding;
    for (Node* child : children_) height += child->getContentSize().height * child->getScaleY() + padding;
    float y = height / 2;
    for (Node* child : children_) {
        float h = child->getContentSize().height * child->getScaleY();
        child->setPosition(Point(0, y - h / 2));
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontally(float padding) {
    float width = -padding;
    for (Node* child : children_) width += child->getContentSize().width * child->getScaleX() + padding;
    float x = -width / 2;
    for (Node* child : children_) {
        float w = child->getContentSize().width * child->getScaleX();
        child->setPosition(Point(x + w / 2, 0));
        x += w + padding;
    }
}

MenuItemLabel* Menu::itemForTouch(const Touch* touch) const {
    if (!touch) return nullptr;
    Point local = convertToNodeSpace(touch->getLocation());
    // Later children are drawn on top, so the search runs backwards and the topmost item wins.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        auto* item = dynamic_cast<MenuItemLabel*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->rect().containsPoint(local)) return item;
    }
    return nullptr;
}

bool Menu::touchBegan(Touch* touch) {
    if (tracking_ || !enabled_ || !isVisibleInTree()) return false;
    selectedItem_ = itemForTouch(touch);
    if (!selectedItem_) return false;
    selectedItem_->selected();
    tracking_ = true;
    return true;
}

void Menu::touchMoved(Touch* touch) {
    if (!tracking_) return;
    MenuItemLabel* current = itemForTouch(touch);
    // Off the items both can be null. Tracking goes on, so sliding back onto an item selects it
    // again.
    if (current == selectedItem_) return;
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = current;
    if (selectedItem_) selectedItem_->selected();
}

void Menu::touchEnded(Touch*) {
    if (!tracking_) return;
    tracking_ = false;
    // The state is cleared before the callback runs, because the callback may take the menu off
    // the scene, and onExit() must then find nothing selected.
    RefPtr<MenuItemLabel> item = selectedItem_;
    selectedItem_ = nullptr;
    if (item) {
        item->unselected();
        item->activate();
    }
}

void Menu::touchCancelled(Touch*) {
    if (!tracking_) return;
    tracking_ = false;
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = nullptr;
}

void Menu::onEnter() {
    Node::onEnter();
    NodeServices::current().getTouchDispatcher().addTargetedDelegate(this, kControlTouchPriority, true);
}

void Menu::onExit() {
    NodeServices::current().getTouchDispatcher().removeDelegate(this);
    // Done before Node::onExit(), which pauses the zoom started here along with the item's other
    // actions.
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = nullptr;
    tracking_ = false;
    Node::onExit();
}

}  // namespace engine
