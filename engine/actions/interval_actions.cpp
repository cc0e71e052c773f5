// Moves, scales, rotations, fades and waits, linear in time with exact end values.
#include "engine/actions/interval_actions.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/scheduler/scheduler.h"

namespace engine {
namespace {
// Timed changes to a node's position, scale, rotation and opacity, plus a plain wait.
// startWithTarget() needs a node and reads its present value, so it must come before update(), and
// an action run again begins from where the node then stands. update() sets the value for the
// fraction t outright instead of adding a step, so uneven frames build up no error. MoveBy and
// ScaleBy work out an end value at the start and reuse the update() of MoveTo and ScaleTo.
template <class T>
T* make(T* action) {
    action->autorelease();
    return action;
}
// Exactly b at the end; eased times beyond 1 overshoot.
float lerp(float a, float b, float t) { return t == 1.0f ? b : a + (b - a) * t; }
}  // namespace

MoveTo* MoveTo::create(float duration, const Point& position) {
    auto* a = new MoveTo;
    a->initWithDuration(duration);
    a->end_ = position;
    return make(a);
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveTo::update(float t) {
    if (!target_) return;
    target_->setPosition(Point(lerp(start_.x, end_.x, t), lerp(start_.y, end_.y, t)));
}

MoveBy* MoveBy::create(float duration, const Point& delta) {
    auto* a = new MoveBy;
    a->initWithDuration(duration);
    a->delta_ = delta;
    return make(a);
}

void MoveBy::startWithTarget(Node* target) {
    MoveTo::startWithTarget(target);
    // Needs start_, so the base start runs first. The end is worked out at each start: a delta of
    // 5 takes a node from 10 to 15, and a second run takes it to 20.
    end_ = Point(start_.x + delta_.x, start_.y + delta_.y);
}

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    auto* a = new ScaleTo;
    a->initWithDuration(duration);
    a->endX_ = scaleX;
    a->endY_ = scaleY;
    return make(a);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!target_) return;
    target_->setScaleX(lerp(startX_, endX_, t));
    target_->setScaleY(lerp(startY_, endY_, t));
}

ScaleBy* ScaleBy::create(float duration, float factor) { return create(duration, factor, factor); }

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    auto* a = new ScaleBy;
    a->initWithDuration(duration);
    a->factorX_ = factorX;
    a->factorY_ = factorY;
    return make(a);
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    endX_ = startX_ * factorX_;
    endY_ = startY_ * factorY_;
}

RotateTo* RotateTo::create(float duration, float degrees) {
    auto* a = new RotateTo;
    a->initWithDuration(duration);
    a->target_angle_ = degrees;
    return make(a);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // fmod keeps the sign and drops whole turns: 725 becomes 5, and −90 stays −90.
    start_ = std::fmod(target->getRotation(), 360.0f);
    delta_ = target_angle_ - start_;
    // The short way round.
    if (delta_ > 180) delta_ -= 360;
    // From 350 to 10 the difference is −340, which becomes 20 here. The last value set is then
    // 370, not 10, so the node turns on through 360 instead of jumping back.
    if (delta_ < -180) delta_ += 360;
}

void RotateTo::update(float t) {
    if (!target_) return;
    target_->setRotation(t == 1.0f ? start_ + delta_ : start_ + delta_ * t);
}

RotateBy* RotateBy::create(float duration, float degrees) {
    auto* a = new RotateBy;
    a->initWithDuration(duration);
    a->delta_ = degrees;
    return make(a);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Whole turns are kept here, unlike in RotateTo, so a delta of 720 turns the node twice.
    start_ = target->getRotation();
}

void RotateBy::update(float t) {
    if (!target_) return;
    target_->setRotation(lerp(start_, start_ + delta_, t));
}

FadeTo* FadeTo::create(float duration, unsigned char opacity) {
    auto* a = new FadeTo;
    a->initWithDuration(duration);
    a->end_ = opacity;
    return make(a);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (!target_) return;
    // Eased times outside 0..1 are held at the ends, so a back easing does not carry a fade past
    // its start or end opacity.
    float value = lerp(start_, end_, std::clamp(t, 0.0f, 1.0f));
    target_->setOpacity(static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f))));
}

DelayTime* DelayTime::create(float duration) {
    auto* a = new DelayTime;
    a->initWithDuration(duration);
    return make(a);
}

}  // namespace engine
