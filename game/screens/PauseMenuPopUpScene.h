// The pause popup over the table: continue, restart, main menu, help, sound and exit; its buttons fly in from both sides.
#pragma once

#include <string>
#include <vector>

#include "QIMExtensions/QIMCommon/BaseScene.h"

namespace engine {
class Scene;
}

class PauseMenuPopUpScene : public BaseScene {
public:
    static engine::Scene* scene();
    static PauseMenuPopUpScene* create();

    // Pauses the sound effects while the popup is open.
    bool init() override;
    void keyBackClicked() override;
    void SetCCControlButtonSelector(engine::ControlButton* button, const std::string& selector) override;
    void OnOrientationChanged() override;

    void OnContinueClicked(engine::Ref* sender, engine::ControlEvent event);
    void OnRestartClicked(engine::Ref* sender, engine::ControlEvent event);
    void OnMenuClicked(engine::Ref* sender, engine::ControlEvent event);
    void OnHelpClicked(engine::Ref* sender, engine::ControlEvent event);
    void OnSoundClicked(engine::Ref* sender, engine::ControlEvent event);

    // The fly-in: the left column from beyond the left edge in 0.8 s, the right column from beyond
    // the right edge in 0.7 s, each eased back out and followed by a rest of 0.1 s.
    void DisplayPausePopButtons();
    static constexpr float kLeftFlyTime = 0.8f;
    static constexpr float kRightFlyTime = 0.7f;
    static constexpr float kRestTime = 0.1f;

    // btnrestart, btnmainmenu, btncontinue / btnhelp, btnsound, btnexit, in layout order.
    std::vector<engine::Node*> mLeftButtons;
    std::vector<engine::Node*> mRightButtons;

protected:
    PauseMenuPopUpScene() = default;
};
