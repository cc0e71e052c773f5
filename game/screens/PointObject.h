// A point a node carries as its user object (the main menu's strip keeps its home position this way).
#pragma once

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace screens {

class PointObject : public engine::Ref {
public:
    static PointObject* create(const engine::Point& point) {
        auto* object = new PointObject(point);
        object->autorelease();
        return object;
    }
    const engine::Point& point() const { return point_; }

private:
    explicit PointObject(const engine::Point& point) : point_(point) {}
    engine::Point point_;
};

}  // namespace screens
