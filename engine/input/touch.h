// A touch: one finger's id and its start, previous and current location in design coordinates.
#pragma once

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace engine {

class Touch : public Ref {
public:
    static Touch* create(int id, const Point& designLocation);  // autoreleased

    int getId() const { return id_; }
    const Point& getLocation() const { return location_; }
    const Point& getPreviousLocation() const { return previous_; }
    const Point& getStartLocation() const { return start_; }
    Point getDelta() const { return location_ - previous_; }
    void moveTo(const Point& designLocation) { previous_ = location_; location_ = designLocation; }

    Touch(int id, const Point& designLocation) : id_(id), location_(designLocation), previous_(designLocation), start_(designLocation) {}

private:
    int id_;
    Point location_, previous_, start_;
};

}  // namespace engine
