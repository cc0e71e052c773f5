// The help popup: the host's web view with the localised help page at the rectangle the layout marks, the version number, back and (in handset mode) scroll buttons.
#pragma once

#include <string>

#include "QIMExtensions/QIMCommon/BaseScene.h"
#include "engine/base/geometry.h"

namespace engine {
class LabelTTF;
class Scene;
}  // namespace engine

class HelpPopUpScene : public BaseScene {
public:
    static engine::Scene* scene();
    static HelpPopUpScene* create();

    // Keys stay off until the host reports the page ready (the front door's helpPageReady).
    bool init() override;
    // Asks the host for the web view with the page.
    void onEnter() override;
    void keyBackClicked() override;
    using BaseScene::GetUIReference;
    void SetCCControlButtonSelector(engine::ControlButton* button, const std::string& selector) override;
    void GetUIReference(const std::string& name, float x, float y, float width, float height) override;
    void OnOrientationChanged() override;

    void onBackButtonClicked(engine::Ref* sender, engine::ControlEvent event);
    void onHelpScrollButtonClicked(engine::Ref* sender, engine::ControlEvent event);
    // In handset mode the scroll buttons stay; otherwise they are hidden.
    void CheckScrollButtonVisibility();

    // The page's address for the chosen resource folder, the language and handset mode.
    static std::string PageAddress();

    engine::LabelTTF* mVersionLabel = nullptr;
    // The web view's top-left corner and size in screen pixels, from the top left of the screen; kept
    // from one help popup to the next.
    static engine::Point mViewPoint;
    static engine::Size mViewSize;

protected:
    HelpPopUpScene() = default;

private:
    void close();
};
