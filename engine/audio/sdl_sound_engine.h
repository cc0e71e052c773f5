// The SDL_mixer sound engine: effects on mixer channels and one background music, with volumes, pause and preload; silent but safe when no audio device opens.
#pragma once

#include <map>
#include <set>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/sound_engine_volumes.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

// Effects are decoded once per name (preloadEffect or the first playEffect) and played on one of
// kChannels mixer channels; the id playEffect returns stays tied to that one playing, so an old id
// never pauses or stops a later sound that reuses its channel. Music is streamed by SDL_mixer
// (MP3, OGG, WAV); preloading keeps it open so the first play starts at once.
//
// Opening the audio device may fail (no sound card, SDL_AUDIODRIVER naming a driver that does not
// exist): the engine then logs one line and stays silent. Every call is still safe, volumes still
// read back what was set, and nothing reports playing.
//
// A window host opens the device after its first frame (DeviceOpening::Later, then openDevice()),
// so the device's start does not hold that frame up. Until then the volumes, the music asked for
// (playing, paused or stopped) and the preloads are kept and applied when it opens; an effect asked
// to play is dropped, as its moment has passed by then.
class SdlSoundEngine : public SoundEngineVolumes {
public:
    enum class DeviceOpening { Now, Later };
    explicit SdlSoundEngine(DeviceOpening opening = DeviceOpening::Now);
    ~SdlSoundEngine() override;
    SdlSoundEngine(const SdlSoundEngine&) = delete;
    SdlSoundEngine& operator=(const SdlSoundEngine&) = delete;

    // Whether an audio device is open.
    bool isAudible() const { return audible_; }
    // Opens the audio device of an engine made with DeviceOpening::Later, once.
    void openDevice();

    void preloadBackgroundMusic(const std::string& name) override;
    void playBackgroundMusic(const std::string& name, bool loop) override;
    void stopBackgroundMusic(bool releaseData = false) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    // Playing and not paused.
    bool isBackgroundMusicPlaying() const override;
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

    // Read-backs for hosts and tests.
    bool isBackgroundMusicPaused() const;
    const std::string& currentMusic() const { return musicName_; }
    bool isEffectPlaying(unsigned id) const;  // sounding or paused
    bool isEffectPaused(unsigned id) const;
    size_t loadedEffectCount() const { return effects_.size(); }
    bool isMusicLoaded(const std::string& name) const;

    static constexpr int kChannels = 16;

private:
    Mix_Chunk* effectFor(const std::string& name);
    Mix_Music* musicFor(const std::string& name);
    int channelOf(unsigned id) const;  // −1 when that playing is over
    void releaseCurrentMusic();

    bool audible_ = false;
    bool startedAudio_ = false;
    bool deviceTried_ = false;
    // What was asked before the device opened.
    struct PendingMusic {
        std::string name;
        bool loop = false;
        bool paused = false;
    };
    std::optional<PendingMusic> pendingMusic_;
    std::vector<std::string> pendingMusicPreloads_;
    std::vector<std::string> pendingEffectPreloads_;
    std::map<std::string, Mix_Chunk*> effects_;  // by resolved path
    std::map<std::string, Mix_Music*> musics_;   // by resolved path: the current one and preloads
    std::set<std::string> failed_;               // paths that would not load, logged once each
    Mix_Music* music_ = nullptr;                 // the current music (one of musics_)
    std::string musicName_;                      // as given
    std::string musicPath_;                      // resolved
    bool musicPaused_ = false;
    unsigned nextId_ = 1;
    unsigned channelIds_[kChannels] = {};         // which playing each channel carries
};

}  // namespace engine
