// The recording sound engine: plays nothing and remembers every call, so tests can ask what was played.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/sound_engine_volumes.h"

namespace engine {

class RecordingSoundEngine : public SoundEngineVolumes {
public:
    struct Event {
        std::string call;          // "playEffect", "playBackgroundMusic", "pauseAllEffects", ...
        std::string name;          // the name as given ("" for calls without one)
        std::string resolvedPath;  // the name through FileUtils
        bool loop = false;
    };

    void preloadBackgroundMusic(const std::string& name) override;
    void playBackgroundMusic(const std::string& name, bool loop) override;
    void stopBackgroundMusic(bool releaseData = false) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override { return musicPlaying_; }
    void setBackgroundMusicVolume(float volume) override;

    void preloadEffect(const std::string& name) override;
    void unloadEffect(const std::string& name) override;
    unsigned playEffect(const std::string& name, bool loop = false) override;
    void pauseEffect(unsigned id) override;
    void resumeEffect(unsigned id) override;
    void stopEffect(unsigned id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;

    const std::vector<Event>& events() const { return events_; }
    // Whether an effect of that name (as given, or the end of its resolved path) was played.
    bool wasPlayed(const std::string& name) const;
    size_t playCount(const std::string& name) const;
    // The effect names played, in order.
    std::vector<std::string> effectsPlayed() const;
    const std::string& currentMusic() const { return currentMusic_; }
    bool isMusicPaused() const { return musicPaused_; }
    bool isMusicLooping() const { return musicLoop_; }
    void clear() { events_.clear(); }

private:
    void record(const std::string& call, const std::string& name = {}, bool loop = false);
    std::vector<Event> events_;
    std::string currentMusic_;
    bool musicPlaying_ = false;
    bool musicPaused_ = false;
    bool musicLoop_ = false;
    unsigned nextEffectId_ = 1;
};

}  // namespace engine
