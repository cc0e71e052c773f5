// The advert splash screen: a title and a "Close" item that goes on to the loading screen.
#pragma once

#include "QIMExtensions/QIMCommon/BaseScene.h"

namespace engine {
class Scene;
}

class SplashAdsScene : public BaseScene {
public:
    static engine::Scene* scene();
    static SplashAdsScene* create();

    bool init() override;
    void menuCloseCallback(engine::Ref* sender);
    void keyBackClicked() override;

    // The title's tag.
    static constexpr int kTitleTag = 10;

protected:
    SplashAdsScene() = default;
};
