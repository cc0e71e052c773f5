// A scene: the root node of one screen, as large as the design area.
#pragma once

#include "engine/scene/node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create();  // autoreleased
    bool init() override;
};

}  // namespace engine
