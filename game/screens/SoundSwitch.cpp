// The shared sound switch: the mute flag of every screen, the icon frames and the two volumes.
#include "game/screens/SoundSwitch.h"

#include "QIMExtensions/QIMCommon/BaseScene.h"
#include "engine/audio/sound_engine.h"
#include "engine/cache/sprite_frame_cache.h"
#include "engine/scene/sprite.h"

namespace screens {

namespace {
void setIconFrame(engine::Node* button, const char* frameName) {
    if (button == nullptr) return;
    auto* icon = dynamic_cast<engine::Sprite*>(button->getChildByTag(kButtonIconTag));
    engine::SpriteFrame* frame = engine::SpriteFrameCache::shared().spriteFrameByName(frameName);
    // A missing frame leaves the icon as it is; the sound still switches.
    if (icon != nullptr && frame != nullptr) icon->setDisplayFrame(frame);
}
}  // namespace

void ShowSoundState(engine::Node* soundButton) {
    setIconFrame(soundButton, BaseScene::m_mute ? kSoundOffFrame : kSoundOnFrame);
}

void ToggleSound(engine::Ref* sender) {
    BaseScene::m_mute = !BaseScene::m_mute;
    const float volume = BaseScene::m_mute ? 0.0f : 1.0f;
    setIconFrame(dynamic_cast<engine::Node*>(sender), BaseScene::m_mute ? kSoundOffFrame : kSoundOnFrame);
    engine::SoundEngine& sound = engine::SoundEngine::shared();
    sound.setBackgroundMusicVolume(volume);
    sound.setEffectsVolume(volume);
}

}  // namespace screens
