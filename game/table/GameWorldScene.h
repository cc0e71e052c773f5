// The table screen: built from "Layouts/gameworld.xml", it holds the hands' nodes, the chip panel, the amount labels and the play buttons, and hands itself to the round controller.
#pragma once

#include <string>

#include "QIMExtensions/QIMCommon/BaseScene.h"
#include "QIMExtensions/QIMCommon/Textbox/CCText.h"
#include "engine/base/ref_ptr.h"
#include "engine/scene/control_button.h"
#include "engine/scene/label_bmfont.h"

namespace engine {
class Scene;
}

// Meanings of the two play buttons (mBtnTxtState).
inline constexpr int kBtnTxtBetting = 11;   // Deal / Clear
inline constexpr int kBtnTxtPlaying = 12;   // Stand / Hit
inline constexpr int kBtnTxtQuestion = 13;  // Yes / No

// The largest bet of a round, except while doubling.
inline constexpr int kMaxBet = 500;

// Tags of the table's nodes.
inline constexpr int kTagBtnDeal = 53;
inline constexpr int kTagBtnBet = 54;
inline constexpr int kTagBetLabel = 101;
inline constexpr int kTagWinLabel = 102;
inline constexpr int kTagCreditLabel = 103;
inline constexpr int kTagDealerScoreNode = 104;
inline constexpr int kTagPlayerScoreNode = 106;
inline constexpr int kTagDealerCardNode = 108;
inline constexpr int kTagPlayerCardNode = 109;
inline constexpr int kTagStackLabel = 111;
inline constexpr int kTagAvatarNode = 112;
inline constexpr int kTagSliderNode = 116;

// The chip panel slides out to this x and back to 0 in this time.
inline constexpr float kSliderOutX = 500;
inline constexpr float kSliderSlideTime = 0.5f;

// The key under which the application shell schedules its one-shot focus-change task on the
// table's layer; the back key cancels it before it opens the pause popup itself.
inline constexpr const char* kWindowsFocusChangedTaskKey = "ScheduleOnWindowsFocusChanged";

class GameWorldScene : public BaseScene {
public:
    // A scene (tag 1) holding a new table layer (z-order 1, tag 1), which becomes mGameWorldScene.
    static engine::Scene* scene();
    // A new, initialised table, autoreleased; null when initialisation fails.
    static GameWorldScene* create();
    // The table layer most recently made by scene(); the pause popup resets it.
    static GameWorldScene* mGameWorldScene;

    bool init() override;
    ~GameWorldScene() override;

    // Clears the references and loads the table atlas.
    void initAttributes();
    // Creates the holder nodes and the amount labels.
    void Intialize();
    // Puts the labels on the table, hands the table to the round controller, focuses the first chip.
    void startGamePlay();
    // The pause menu's restart: every pending action and timer stops, the round restarts and the
    // credits go back to 1000.
    void Reset();
    void OnOrientationChanged() override;

    // --- layout hooks ---
    using BaseScene::GetUIReference;
    void SetCCControlButtonSelector(engine::ControlButton* button, const std::string& selector) override;
    void GetUIReference(engine::Node* node, const std::string& name) override;
    void GetUIReference(const std::string& name, float x, float y, float width, float height) override;

    // --- betting controls and play buttons ---
    void SetBtnTxt(int code);
    void SetPlayButtonsVisibility(bool visible);
    void ToggleSlider(bool show);
    void sliderCallBack(engine::Node* node, void* data);
    void setChipButton(engine::ControlButton* button, int value);
    void chipClick(engine::Ref* sender, engine::ControlEvent event);
    void btn1Click(engine::Ref* sender, engine::ControlEvent event);
    void btn2Click(engine::Ref* sender, engine::ControlEvent event);
    void ShowPauseMenuPopUp(engine::Ref* sender, engine::ControlEvent event);
    void keyClicked(int key, bool released) override;
    void keyBackClicked() override;

    // Shows a message of the chip panel by text id.
    void ShowSliderMessage(const char* textId);

    int mBtnTxtState = 0;
    engine::ControlButton* mBtnDeal = nullptr;
    engine::ControlButton* mBtnBet = nullptr;
    qim::CCText* mDealText = nullptr;
    qim::CCText* mBetText = nullptr;
    qim::CCText* mAmountCondition = nullptr;
    engine::RefPtr<engine::LabelBMFont> mBetLabel;
    engine::RefPtr<engine::LabelBMFont> mWinLabel;
    engine::RefPtr<engine::LabelBMFont> mCreditLabel;
    engine::RefPtr<engine::LabelBMFont> mStackLabel;
    qim::CCText* mSliderText = nullptr;
    engine::Node* mPlayerName = nullptr;
    engine::RefPtr<engine::Node> mSliderNode;
    engine::RefPtr<engine::Node> mAvatarNode;
    engine::RefPtr<engine::Node> mPlayerCardNode;
    engine::RefPtr<engine::Node> mPlayerScoreNode;
    engine::RefPtr<engine::Node> mDealerCardNode;
    engine::RefPtr<engine::Node> mDealerScoreNode;
    engine::Point mMsgBoxPosition;
    engine::Point mSplitScorePosition;
    engine::Point mSplitCardPosition;
    engine::Size mAnimDistance;
    engine::ControlButton* mBtnChip10 = nullptr;
    engine::ControlButton* mBtnChip20 = nullptr;
    engine::ControlButton* mBtnChip50 = nullptr;
    engine::ControlButton* mBtnChip100 = nullptr;
    int mDoubleBaseBet = 0;

protected:
    GameWorldScene() = default;

private:
    // True, after a log line, when the round is settled and waits for its restart: presses do nothing then.
    bool ignoresPressWhileSettled(const char* button);
    void openPausePopUp();
    void moveInto(engine::Node* node, engine::Node* parent, int zOrder);
    void placeAmountLabel(engine::LabelBMFont* label, float x, float y, float width);
    // The chips take presses only while the panel is in (or coming in).
    void setChipsEnabled(bool enabled);
};
