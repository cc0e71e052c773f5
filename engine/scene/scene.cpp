// A scene: the root node of a screen, sized to the design area.
#include "engine/scene/scene.h"

#include "engine/scene/node_services.h"

namespace engine {

Scene* Scene::create() { return initAndAutorelease(new Scene); }

bool Scene::init() {
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Point(0.5f, 0.5f));
    setContentSize(NodeServices::current().getWinSize());
    return true;
}

}  // namespace engine
