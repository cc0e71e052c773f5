// The sound switch the main menu and the pause popup share: one mute flag, its button icon, both volumes.
#pragma once

namespace engine {
class Node;
class Ref;
}  // namespace engine

namespace screens {

inline constexpr const char* kSoundOnFrame = "k2vicaud";
inline constexpr const char* kSoundOffFrame = "k2vicmute";
// The icon the layout loader lays over a button (its "btnSpriteName").
inline constexpr int kButtonIconTag = 2;

// Gives the sound button's icon the frame that shows BaseScene::m_mute (when the frame exists).
void ShowSoundState(engine::Node* soundButton);
// Flips BaseScene::m_mute, swaps the icon of `sender` and sets music and effects to 0.0 or 1.0.
void ToggleSound(engine::Ref* sender);

}  // namespace screens
