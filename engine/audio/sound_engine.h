// The sound engine interface: effects and background music with volumes, and the process-wide instance.
#pragma once

#include <memory>
#include <string>

namespace engine {

// Names are resolved through FileUtils by the implementation (so "Audio/SFX/blhit.mp3" is found
// in the resource folder). Volumes are clamped to 0..1.
class SoundEngine {
public:
    virtual ~SoundEngine() = default;

    virtual void preloadBackgroundMusic(const std::string& name) = 0;
    virtual void playBackgroundMusic(const std::string& name, bool loop) = 0;
    // With releaseData the music's data is unloaded too.
    virtual void stopBackgroundMusic(bool releaseData = false) = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    virtual bool isBackgroundMusicPlaying() const = 0;
    virtual float getBackgroundMusicVolume() const = 0;
    virtual void setBackgroundMusicVolume(float volume) = 0;

    virtual void preloadEffect(const std::string& name) = 0;
    virtual void unloadEffect(const std::string& name) = 0;
    // Plays once (or looped); returns an id for the effect calls below, 0 when it cannot play.
    virtual unsigned playEffect(const std::string& name, bool loop = false) = 0;
    virtual void pauseEffect(unsigned id) = 0;
    virtual void resumeEffect(unsigned id) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void stopAllEffects() = 0;
    virtual float getEffectsVolume() const = 0;
    virtual void setEffectsVolume(float volume) = 0;

    // The process-wide engine; a recording engine until one is installed.
    static SoundEngine& shared();
    static void setShared(std::unique_ptr<SoundEngine> engine);
};

}  // namespace engine
