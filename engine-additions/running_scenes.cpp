// The scene-stack accessor and the drawer that draws every stacked scene, bottom to top.
#include "engine-additions/running_scenes.h"

#include "engine/director/director.h"
#include "engine/scene/scene.h"

namespace engine {

std::vector<Scene*> GetRunningScenes() {
    std::vector<Scene*> scenes;
    for (const auto& scene : Director::shared().getSceneStack()) scenes.push_back(scene.get());
    return scenes;
}

void installStackedSceneDrawing() {
    Director::shared().setSceneDrawer([](Canvas& canvas, const std::vector<RefPtr<Scene>>& stack) {
        // A copy of the pointers keeps every scene alive while it draws.
        std::vector<RefPtr<Scene>> scenes(stack);
        for (auto& scene : scenes) scene->visit(canvas, DrawState{});
    });
}

}  // namespace engine
