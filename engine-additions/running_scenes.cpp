// The scene-stack accessor and the drawer that draws every stacked scene, bottom to top.
#include "engine-additions/running_scenes.h"

#include <memory>

#include "engine/director/director.h"
#include "engine/scene/scene.h"

namespace engine {

std::vector<Scene*> GetRunningScenes() {
    std::vector<Scene*> scenes;
    for (const auto& scene : Director::shared().getSceneStack()) scenes.push_back(scene.get());
    return scenes;
}

void installStackedSceneDrawing() {
    // A copy of the pointers keeps every scene alive while it draws. Its storage is kept from
    // frame to frame (emptied after each draw), so drawing allocates nothing.
    auto scenes = std::make_shared<std::vector<RefPtr<Scene>>>();
    Director::shared().setSceneDrawer([scenes](Canvas& canvas, const std::vector<RefPtr<Scene>>& stack) {
        std::shared_ptr<std::vector<RefPtr<Scene>>> held = scenes;  // even if a draw replaces the drawer
        held->assign(stack.begin(), stack.end());
        for (auto& scene : *held) scene->visit(canvas, DrawState{});
        held->clear();
    });
}

}  // namespace engine
