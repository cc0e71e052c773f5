// How every screen's scene() is built: a new scene holding the screen's new layer with z-order 1 and tag 1.
#pragma once

#include "engine/scene/scene.h"

namespace screens {

inline constexpr int kScreenLayerZOrder = 1;
inline constexpr int kScreenLayerTag = 1;

// The scene, or null when the layer cannot be made (the flow handler then changes nothing).
template <class Screen>
engine::Scene* makeScreenScene() {
    engine::Scene* scene = engine::Scene::create();
    if (scene == nullptr) return nullptr;
    Screen* layer = Screen::create();
    if (layer == nullptr) return nullptr;
    scene->addChild(layer, kScreenLayerZOrder, kScreenLayerTag);
    return scene;
}

}  // namespace screens
