// The screen flow handler: the one place that changes screens — full screens replace each other, popups are pushed over the running screen and popped again.
#pragma once

#include <vector>

#include "engine/base/ref_ptr.h"

namespace engine {
class Dictionary;
class Node;
class Ref;
class Scene;
}  // namespace engine
class BaseScene;

namespace qim {

// Every screen is a scene holding one screen layer (a BaseScene) with z-order 1 and tag 1; the
// table's scene itself also carries tag 1, so "the running scene has tag 1" means "the table is on
// top". While a popup is open the screen below stays drawn behind the shared popup background but
// is blocked: its buttons are disabled and its key and touch handling are off.
class ScreenFlowHandler {
public:
    static ScreenFlowHandler* sharedScreenFlowHandler();
    virtual ~ScreenFlowHandler();

    // --- full screens (each false when its scene cannot be built; nothing changes then) ---
    // The first screen of the run: the splash, or what follows when the splash is off.
    bool SetSplashScreen();
    bool SetSplashFullScreenAds();
    // The loading screen, or the main menu when it is off.
    bool SetGameLoadingScreen();
    bool SetMainMenuScreen();
    // The table, unless a table is already in the stack (then true and nothing happens).
    bool SetGameWorldScreen();

    // --- popups (true and nothing happens when one of that kind is already open) ---
    bool SetHelpPopUp();
    bool SetPausePopUp();
    // Closes the top popup; the sender is not used.
    void RemoveCurrentPopUp(engine::Ref* sender);
    // Closes the top popup, then the main menu replaces the screen below it.
    void RemovePopUpAndSetMainMenu(engine::Ref* sender);

    // Moves the popup background into the scene (made once on first use; null only detaches it).
    void AttachPopUpBg(engine::Scene* scene);
    // Pushes a popup scene, blocking the screen below.
    void PushNextScene(engine::Scene* scene);
    // Pops the top scene, unblocking the screen below; the last scene is never popped.
    void PopCurrentScene();
    // Disables (after a touch cancel) / enables every control button of a screen's node dictionary.
    void disableButtons(engine::Dictionary* dictionary);
    void enableButtons(engine::Dictionary* dictionary);

    // The popup background (null until the first popup), and for each open popup, oldest first,
    // the scene that was on top when it was pushed.
    engine::Node* popUpBackground() const { return mPopUpBg.get(); }
    const std::vector<engine::Scene*>& previousScenes() const { return mPreviousScenes; }

    // The screen layer of a scene (its child with tag 1), or null.
    static BaseScene* screenLayerOf(engine::Scene* scene);

    // Forgets the background and the popup list: the host is closing, or a headless run starts the
    // game again.
    void reset();

    engine::RefPtr<engine::Node> mPopUpBg;
    std::vector<engine::Scene*> mPreviousScenes;

private:
    ScreenFlowHandler() = default;
    // Replaces the running scene by `scene`, or runs it as the first one.
    bool showFullScreen(engine::Scene* scene);
    template <class Popup>
    bool openPopUp();
    template <class Screen>
    static bool isInStack();
    void blockScreen(BaseScene* layer);
    void unblockScreen(BaseScene* layer);
};

}  // namespace qim
