// The base of every screen: a layer that builds itself from a layout file and a tab file, with hooks for the screen and the default key handling.
#pragma once

#include <string>

#include "engine/base/ref_ptr.h"
#include "engine/base/values.h"
#include "engine/scene/control_button.h"
#include "engine/scene/layer.h"

namespace engine {
class Animation;
}  // namespace engine

// A screen subclasses BaseScene, runs BaseScene::init() first in its own init, then
// loadPlist("Layouts/<screen>.xml", this, true) and loadTabInfo("Layouts/<screen>.tab"). It adopts
// the nodes it needs in the hooks, which the loader calls while it builds.
//
// A subclass that overrides one GetUIReference should bring the other into scope
// (`using BaseScene::GetUIReference;`) so it is not hidden.
class BaseScene : public engine::Layer {
public:
    // A bare screen with no layout (tests and throw-away hosts). Autoreleased; null if init fails.
    static BaseScene* create();

    bool init() override;
    ~BaseScene() override;

    // --- hooks, in slot order ---
    // Every button the loader creates, before it has a parent (do not add it anywhere).
    virtual void SetCCControlButtonSelector(engine::ControlButton* button, const std::string& selector);
    // Every sprite, text node, animation sprite and scroll view the loader creates.
    virtual void GetUIReference(engine::Node* node, const std::string& name);
    // Every placeholder ("CCNode") entry: a named rectangle, no node.
    virtual void GetUIReference(const std::string& name, float x, float y, float width, float height);
    // The end of every loadPlist.
    virtual void OnXmlUILoaded();
    // A logical key (EKeyType, or -1). On release the direction keys move the focus and the select
    // keys (Y, joystick Y) click the focused button.
    void keyClicked(int key, bool released) override;
    // Removes every child (stopping their actions and timers) and switches keys and touches off.
    virtual void cleanUpScene();
    // Relayout hook; the base clears mOrientationChanged.
    virtual void OnOrientationChanged();
    // An advert failed to load.
    virtual void OnAdFailed();
    // Records a new orientation code and marks a relayout pending. Nothing reports orientation yet.
    virtual void SetSceneOrientation(int orientation);

    void didAccelerate(const engine::Acceleration& acceleration) override;

    // --- the layout loader ---
    // Reads the layout file, loads its sprite sheets and builds its nodes into `parent`. With
    // `reload` the buttons, sprites and texts of earlier loads are removed first.
    void loadPlist(const std::string& path, engine::Node* parent, bool reload);
    // Builds the "CCNodes" entries of an already read layout.
    void loadPlistNodes(engine::Dictionary* root, engine::Node* parent, bool reload);
    // A sprite (or a nine-slice sprite of width x height) from a frame name with an optional
    // "_fliph" / "_flipv" suffix; null when the frame is not cached.
    engine::Node* loadXmlCCSprite(const std::string& name, bool nineSlice, int width, int height);
    // Reads the tab file: every button's neighbours, and the default focus.
    void loadTabInfo(const std::string& path);
    // Builds (once per "AnimationName") the animation an animation file describes; the shared
    // animation cache owns it. Null without a readable file or without "PlistFiles".
    static engine::Animation* loadCCAnimationXml(const std::string& path);
    // (The reader of the scene-graph editor's node files is left out: no screen uses it.)

    // --- ready-made button handlers ---
    // Ends the director, which closes the application.
    void OnExitButtonClicked(engine::Ref* sender, engine::ControlEvent event);
    // Touch-down: the touched button takes the focus, so touch and keys agree.
    void EnableHoverOnTouch(engine::Ref* sender, engine::ControlEvent event);

    // Sound muted, shared by every screen.
    static bool m_mute;
    // The orientation code last given to SetSceneOrientation.
    static int m_CurrentOrientation;

    // The buttons, sprites and texts the loader created, in creation order, so a reload can take
    // them away. Held retained (not as bare pointers) so that a node a screen took out of the tree
    // and the dictionary replaced cannot dangle here. Null until the first load.
    engine::RefPtr<engine::Array> mLoadedNodes;
    // Relayout pending.
    bool mOrientationChanged = false;
    // Every created node under its key: buttons under their selector, the rest under their name.
    // Null until the first loadPlist.
    engine::RefPtr<engine::Dictionary> mUIDictionary;

protected:
    BaseScene();

private:
    void buildButton(engine::Dictionary& fields, int number, engine::Node* parent);
    void buildSprite(engine::Dictionary& fields, int number, engine::Node* parent);
    void buildText(engine::Dictionary& fields, int number, engine::Node* parent);
    void buildAnimation(engine::Dictionary& fields, int number, engine::Node* parent);
    void buildScrollView(engine::Dictionary& fields, int number, engine::Node* parent);
    void registerLoadedNode(engine::Node* node, const std::string& key);

    // The layout file being read, for log lines.
    std::string mLayoutFileName;
};
