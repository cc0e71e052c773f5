// The splash screen: a picture (the configured one, or the loading layout) for the configured seconds, then the loading screen or an interstitial advert.
#pragma once

#include "QIMExtensions/QIMCommon/BaseScene.h"

namespace engine {
class Scene;
}

// The interstitial advert unit the splash asks for when adverts are on.
inline constexpr const char* kInterstitialAdUnit = "pVqRt5NwXzKe8LsHdMcYuJfGbQo3TiWnZa";

class SplashScene : public BaseScene {
public:
    static engine::Scene* scene();
    static SplashScene* create();

    bool init() override;
    // The splash time is over: the loading screen, or (adverts on) the interstitial advert, after
    // which the host's failure or close notice moves on through OnAdFailed.
    void NextScene(float dt);
    void OnAdFailed() override;
    // The splash ignores the back key: the first one switches its keys off.
    void keyBackClicked() override;

protected:
    SplashScene() = default;
};
