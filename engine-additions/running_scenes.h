// The director's scene-stack accessor and the drawing of every stacked scene, bottom to top, each frame.
#pragma once

#include <vector>

namespace engine {

class Scene;

// The director's scene stack, bottom first (a copy, so walking it is safe while scenes change).
std::vector<Scene*> GetRunningScenes();

// Makes the director draw every scene of its stack each frame, bottom to top, so a popup is drawn
// over the screens below it.
void installStackedSceneDrawing();

}  // namespace engine
