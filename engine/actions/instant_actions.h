// Instant actions: call backs (plain, with the node, with node and data), show, hide, place.
#pragma once

#include <functional>

#include "engine/actions/action.h"
#include "engine/base/geometry.h"

namespace engine {

class Node;

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> callback);  // autoreleased
    void execute() override;

private:
    std::function<void()> callback_;
};

// Calls back with the node that runs the action.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> callback);
    void execute() override;

private:
    std::function<void(Node*)> callback_;
};

// Calls back with the node and a pointer given when the action was made (not owned).
class CallFuncND : public ActionInstant {
public:
    static CallFuncND* create(std::function<void(Node*, void*)> callback, void* data);
    void execute() override;

private:
    std::function<void(Node*, void*)> callback_;
    void* data_ = nullptr;
};

class Show : public ActionInstant {
public:
    static Show* create();
    void execute() override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    void execute() override;
};

class Place : public ActionInstant {
public:
    static Place* create(const Point& position);
    void execute() override;

private:
    Point position_;
};

}  // namespace engine
