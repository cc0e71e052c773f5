// Call-backs and the other instant actions.
#include "engine/actions/instant_actions.h"

#include "engine/scene/node.h"

namespace engine {

// Actions that do their whole work in one execute() call: they call a stored function, or set the
// node's visibility or position. Each create() fills a new object and autoreleases it, so whoever
// keeps it must hold a reference. Without a target_ execute() does nothing, and the call-backs
// also skip an empty std::function, which would throw if called.
CallFunc* CallFunc::create(std::function<void()> callback) {
    auto* a = new CallFunc;
    a->callback_ = std::move(callback);
    a->autorelease();
    return a;
}

void CallFunc::execute() {
    // The callback takes no node, yet it too is skipped when there is no target.
    if (callback_ && target_) callback_();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> callback) {
    auto* a = new CallFuncN;
    a->callback_ = std::move(callback);
    a->autorelease();
    return a;
}

void CallFuncN::execute() {
    if (callback_ && target_) callback_(target_);
}

CallFuncND* CallFuncND::create(std::function<void(Node*, void*)> callback, void* data) {
    auto* a = new CallFuncND;
    a->callback_ = std::move(callback);
    a->data_ = data;
    a->autorelease();
    return a;
}

void CallFuncND::execute() {
    if (callback_ && target_) callback_(target_, data_);
}

Show* Show::create() {
    auto* a = new Show;
    a->autorelease();
    return a;
}

void Show::execute() {
    if (target_) target_->setVisible(true);
}

Hide* Hide::create() {
    auto* a = new Hide;
    a->autorelease();
    return a;
}

void Hide::execute() {
    if (target_) target_->setVisible(false);
}

Place* Place::create(const Point& position) {
    auto* a = new Place;
    a->position_ = position;
    a->autorelease();
    return a;
}

void Place::execute() {
    if (target_) target_->setPosition(position_);
}

}  // namespace engine
