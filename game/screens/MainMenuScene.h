// The main menu: play, help and a settings button that folds out a strip with help, sound and difficulty; the menu music and the banner advert.
#pragma once

#include <string>
#include <vector>

#include "QIMExtensions/QIMCommon/BaseScene.h"

namespace engine {
class Scene;
}

// The banner advert unit shown on the menu.
inline constexpr const char* kBannerAdUnit = "9e3ad07c5f26e1b9";
inline constexpr const char* kMenuMusic = "Audio/Music/blopen.mp3";

class MainMenuScene : public BaseScene {
public:
    // The scene with a new menu; the menu music starts (looping) every time one is built.
    static engine::Scene* scene();
    static MainMenuScene* create();

    bool init() override;
    // The back key leaves the game: adverts off, keys off, the director ends.
    void keyBackClicked() override;
    using BaseScene::GetUIReference;
    void SetCCControlButtonSelector(engine::ControlButton* button, const std::string& selector) override;
    void GetUIReference(engine::Node* node, const std::string& name) override;
    void GetUIReference(const std::string& name, float x, float y, float width, float height) override;
    void OnXmlUILoaded() override;
    void OnOrientationChanged() override;

    // --- buttons ---
    void NextScene(engine::Ref* sender, engine::ControlEvent event);
    void OnSettingClicked(engine::Ref* sender, engine::ControlEvent event);
    void OnHelpClicked(engine::Ref* sender, engine::ControlEvent event);
    void OnSoundClicked(engine::Ref* sender, engine::ControlEvent event);
    void OnDifficultyClicked(engine::Ref* sender, engine::ControlEvent event);

    // Shows or hides the strip and the setting buttons: animated from or to `sender` (the settings
    // button), or at once without one.
    void DisplayControlButtons(bool show, engine::Ref* sender);
    void EndOfSettingClicked();
    void EndOfBaseAnimation();

    // The strip's moves: out 0.7 s, in 0.55 s; the buttons' 0.7 s, then a rest of 0.1 s.
    static constexpr float kStripInTime = 0.55f;
    static constexpr float kStripOutTime = 0.7f;
    static constexpr float kButtonMoveTime = 0.7f;
    static constexpr float kRestTime = 0.1f;

    bool mSettingsOpen = false;
    // btnhelp, btnsound, btndiffculty in layout order; the layer's children own them.
    std::vector<engine::Node*> mSettingButtons;
    // "k2vbstrip", the strip behind them; its home position is its user object.
    engine::Node* mBaseStrip = nullptr;

protected:
    MainMenuScene() = default;
};
