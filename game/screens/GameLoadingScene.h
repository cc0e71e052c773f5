// The loading screen: the loading layout for 100 frames, then the main menu.
#pragma once

#include "QIMExtensions/QIMCommon/BaseScene.h"

namespace engine {
class Scene;
}

class GameLoadingScene : public BaseScene {
public:
    static engine::Scene* scene();
    static GameLoadingScene* create();

    // Frames counted by every loading screen of the process; never reset.
    static int mLoadPercentage;
    static constexpr int kFramesShown = 100;

    bool init() override;
    void update(float dt) override;
    void keyBackClicked() override;
    void OnOrientationChanged() override;

protected:
    GameLoadingScene() = default;
};
