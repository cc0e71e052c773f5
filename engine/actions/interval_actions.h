// Timed actions that change a node: move, scale, rotate and fade, to a value or by an amount, and DelayTime.
#pragma once

#include <algorithm>

#include "engine/actions/action.h"
#include "engine/base/geometry.h"
#include "engine/scheduler/scheduler.h"

namespace engine {

class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Point& position);  // autoreleased
    // Another end, for a move that is kept and run again (set it while the move is not running).
    void setEndPosition(const Point& position) { end_ = position; }
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Point start_, end_;
};

// A move to wherever the node stands when it starts, plus the delta.
class MoveBy : public MoveTo {
public:
    static MoveBy* create(float duration, const Point& delta);
    void startWithTarget(Node* target) override;

protected:
    Point delta_;
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float startX_ = 1, startY_ = 1, endX_ = 1, endY_ = 1;
};

// Multiplies the node's scale by the factors over the duration: a scale to the starting scale
// times the factors.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);
    void startWithTarget(Node* target) override;

protected:
    float factorX_ = 1, factorY_ = 1;
};

// Turns to an angle in degrees (clockwise positive) the short way round.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float start_ = 0, target_angle_ = 0, delta_ = 0;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float start_ = 0, delta_ = 0;
};

// Fades the node's opacity (0..255).
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, unsigned char opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    unsigned char start_ = 255, end_ = 255;
};

// Waits.
class DelayTime final : public ActionInterval {
public:
    static DelayTime* create(float duration);
    // The same time keeping as every timed action, without working out the fraction of the
    // duration for an update that does nothing: a round spends most of its frames in waits.
    double advance(double dt) override { return step(dt); }
    // advance() without the virtual call, for a sequence that knows its part is a wait.
    double step(double dt) {
        if (done_) return dt;
        elapsed_ += dt;
        if (elapsed_ >= duration_ - kTimeEpsilon) {
            done_ = true;
            return std::max(0.0, elapsed_ - duration_);
        }
        return 0;
    }
    void update(float) override {}
};

}  // namespace engine
