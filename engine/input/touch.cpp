// Touch objects handed to touch handlers.
#include "engine/input/touch.h"

namespace engine {

Touch* Touch::create(int id, const Point& designLocation) {
    auto* touch = new Touch(id, designLocation);
    touch->autorelease();
    return touch;
}

}  // namespace engine
