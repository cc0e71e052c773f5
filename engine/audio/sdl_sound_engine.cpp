// The SDL_mixer sound engine: effects on mixer channels and one background music; silent but safe without an audio device.
#include "engine/audio/sdl_sound_engine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/log.h"
#include "engine/io/file_utils.h"

namespace engine {

namespace {
// Plays effects on mixer channels and one music at a time, loading a file on first use and keeping
// it by resolved path. Until openDevice() has been tried, the latest music request and the
// preloads are held back, then carried out if the device opens; effects asked for in that time are
// dropped. audible_ is set only once the device is open, and the calls that reach the mixer depend
// on it. Callers hold effect ids, which channelIds_ ties to channels, so an old id does not reach
// a newer sound on the same channel.
constexpr const char* kLogTag = "engine.sdl.sound";
// Holds the volume to 0..1 and scales it to the mixer's whole steps, where MIX_MAX_VOLUME is 128:
// 0.5 gives 64.
int mixerVolume(float volume) { return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
// Checked first so a missing file is logged as such rather than as the mixer's "NULL src".
bool isReadableFile(const std::string& path) {
    // With an error_code a failed query comes back as false instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// An effect or a music by resolved path: loaded on first use and kept; a path that would not load
// is logged once and not tried again.
// An effect is decoded whole into memory (several times its file's size), so its file is bounded; the
// game's own are a few kilobytes. Music is streamed and needs no bound of this kind.
constexpr std::uintmax_t kMaxEffectFileBytes = 2 * 1024 * 1024;
// No file size is greater than this, so the size test in loadOnce() does not refuse music.
constexpr std::uintmax_t kNoFileBound = UINTMAX_MAX;

// The map keeps ownership of the returned item, so callers must not free it. Effects and music
// pass the same failed set, so a path refused as one kind is not tried as the other.
template <class T, class Load>
T* loadOnce(std::map<std::string, T*>& loaded, std::set<std::string>& failed, const std::string& name,
            const char* kind, std::uintmax_t maxBytes, Load load) {
    // The resolved path is the key, so two names that lead to the same file share one loaded item.
    const std::string path = FileUtils::shared().fullPathForFilename(name);
    if (auto it = loaded.find(path); it != loaded.end()) return it->second;
    if (failed.count(path)) return nullptr;
    const bool readable = isReadableFile(path);
    std::error_code sizeError;
    const std::uintmax_t bytes = readable ? std::filesystem::file_size(path, sizeError) : 0;
    // The bound itself is allowed: an effect of 2097152 bytes loads, one byte more does not.
    if (readable && !sizeError && bytes > maxBytes) {
        logDebug(kLogTag, "%s %s (%s) is %ju bytes, over the bound of %ju; not loaded", kind, name.c_str(), path.c_str(),
                 bytes, maxBytes);
        failed.insert(path);
        return nullptr;
    }
    T* item = readable ? load(path.c_str()) : nullptr;
    if (!item) {
        // The mixer is asked for its error only if the loader ran; otherwise the text could belong
        // to an earlier failure.
        logDebug(kLogTag, "%s %s (%s) cannot be loaded: %s", kind, name.c_str(), path.c_str(), readable ? Mix_GetError() : "no such file");
        failed.insert(path);
        return nullptr;
    }
    loaded[path] = item;
    return item;
}
}  // namespace

SdlSoundEngine::SdlSoundEngine(DeviceOpening opening) {
    if (opening == DeviceOpening::Now) openDevice();
}

void SdlSoundEngine::openDevice() {
    if (deviceTried_) return;
    // Set before anything can fail, so the device is tried once, and the calls made further down
    // do not queue themselves again.
    deviceTried_ = true;
    // What was asked before is taken now, whether or not the device opens.
    std::optional<PendingMusic> music = std::move(pendingMusic_);
    const std::vector<std::string> musicPreloads = std::move(pendingMusicPreloads_);
    const std::vector<std::string> effectPreloads = std::move(pendingEffectPreloads_);
    // A moved-from optional still counts as holding a value, so it has to be reset by hand.
    pendingMusic_.reset();
    pendingMusicPreloads_.clear();
    pendingEffectPreloads_.clear();
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            logDebug(kLogTag, "no audio device (%s): the game goes on silent", SDL_GetError());
            return;
        }
        // Remembers that the audio subsystem was started here, so that one started elsewhere is
        // not shut down by this engine.
        startedAudio_ = true;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    // 512 sample frames at 44100 Hz are about 12 ms of sound, so an effect is heard soon after it
    // is asked for.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 512) != 0) {
        logDebug(kLogTag, "no audio device (%s): the game goes on silent", Mix_GetError());
        // Undoes the steps so far. audible_ stays false, so the destructor returns early and does
        // not undo them twice.
        Mix_Quit();
        if (startedAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        startedAudio_ = false;
        return;
    }
    Mix_AllocateChannels(kChannels);
    // SDL_mixer marks a paused channel with the tick count at the pause, and a count of 0 reads as
    // "not paused": a pause in the first millisecond after the audio starts would be lost. Let the
    // clock pass 0 first (at most a millisecond or two).
    for (int wait = 0; wait < 5 && SDL_GetTicks() == 0; ++wait) SDL_Delay(1);
    // Applies volumes chosen before the device opened; −1 means every channel.
    Mix_Volume(-1, mixerVolume(effectsVolume_));
    Mix_VolumeMusic(mixerVolume(musicVolume_));
    // Must come before the held-back music is played, since playBackgroundMusic() and
    // pauseBackgroundMusic() do nothing without it.
    audible_ = true;
    for (const std::string& name : musicPreloads) musicFor(name);
    for (const std::string& name : effectPreloads) effectFor(name);
    if (music) {
        playBackgroundMusic(music->name, music->loop);
        // The pause has to follow the play, because pausing is ignored while no music is on.
        if (music->paused) pauseBackgroundMusic();
    }
}

SdlSoundEngine::~SdlSoundEngine() {
    if (!audible_) return;
    // Playback stops first, then the chunks and music are freed, and only then is the mixer
    // closed.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& entry : effects_) Mix_FreeChunk(entry.second);
    for (auto& entry : musics_) Mix_FreeMusic(entry.second);
    Mix_CloseAudio();
    Mix_Quit();
    if (startedAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// --- effects ---

Mix_Chunk* SdlSoundEngine::effectFor(const std::string& name) {
    return loadOnce(effects_, failed_, name, "effect", kMaxEffectFileBytes,
                    [](const char* path) { return Mix_LoadWAV(path); });
}

void SdlSoundEngine::preloadEffect(const std::string& name) {
    // Once an opening has failed, neither branch applies and the preload is dropped.
    if (!deviceTried_) pendingEffectPreloads_.push_back(name);
    if (audible_) effectFor(name);
}

void SdlSoundEngine::unloadEffect(const std::string& name) {
    // Takes back every held-back preload of this name. Names are compared as given here, not by
    // resolved path.
    if (!deviceTried_) std::erase(pendingEffectPreloads_, name);
    if (!audible_) return;
    const std::string path = FileUtils::shared().fullPathForFilename(name);
    auto it = effects_.find(path);
    if (it == effects_.end()) return;
    // A chunk must not be freed while a channel plays it.
    for (int channel = 0; channel < kChannels; ++channel) {
        // Mix_GetChunk() can also name the chunk a channel played last, so Mix_Playing() is needed
        // to tell whether it is still in use.
        if (Mix_GetChunk(channel) == it->second && Mix_Playing(channel)) Mix_HaltChannel(channel);
    }
    Mix_FreeChunk(it->second);
    effects_.erase(it);
}

unsigned SdlSoundEngine::playEffect(const std::string& name, bool loop) {
    if (!deviceTried_) logDebug(kLogTag, "effect %s asked for before the sound device opened: not played", name.c_str());
    if (!audible_) return 0;
    Mix_Chunk* chunk = effectFor(name);
    if (!chunk) return 0;
    // Channel −1 asks for any free one. The last argument counts repeats, so 0 plays once, while
    // Mix_PlayMusic() needs 1 for that.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    // With all channels busy the result is −1, which must not be used as an index into
    // channelIds_.
    if (channel < 0 || channel >= kChannels) {
        logDebug(kLogTag, "effect %s not played: %s", name.c_str(), Mix_GetError());
        return 0;
    }
    Mix_Volume(channel, mixerVolume(effectsVolume_));
    const unsigned id = nextId_++;
    if (nextId_ == 0) nextId_ = 1;  // 0 means "not played"
    // Replaces the id of the effect that had this channel before, so the old id is no longer
    // found.
    channelIds_[channel] = id;
    return id;
}

// Gives −1 for 0, for an unknown id and for an effect that has ended. If id 5 ends on channel 2
// and id 9 starts there, 5 finds nothing. A paused channel still counts as playing, so a paused
// effect can be found and resumed.
int SdlSoundEngine::channelOf(unsigned id) const {
    if (!audible_ || id == 0) return -1;
    for (int channel = 0; channel < kChannels; ++channel) {
        if (channelIds_[channel] == id) return Mix_Playing(channel) ? channel : -1;
    }
    return -1;
}

void SdlSoundEngine::pauseEffect(unsigned id) {
    if (const int channel = channelOf(id); channel >= 0) Mix_Pause(channel);
}

void SdlSoundEngine::resumeEffect(unsigned id) {
    if (const int channel = channelOf(id); channel >= 0) Mix_Resume(channel);
}

void SdlSoundEngine::stopEffect(unsigned id) {
    if (const int channel = channelOf(id); channel >= 0) Mix_HaltChannel(channel);
}

void SdlSoundEngine::pauseAllEffects() {
    if (audible_) Mix_Pause(-1);
}

void SdlSoundEngine::resumeAllEffects() {
    if (audible_) Mix_Resume(-1);
}

void SdlSoundEngine::stopAllEffects() {
    if (audible_) Mix_HaltChannel(-1);
}

void SdlSoundEngine::setEffectsVolume(float volume) {
    // On false the mixer is left as it is. Otherwise the kept volume is applied now, or by
    // openDevice() if the device is not open yet.
    if (!keepVolume(volume, effectsVolume_, "setEffectsVolume")) return;
    if (audible_) Mix_Volume(-1, mixerVolume(effectsVolume_));
}

bool SdlSoundEngine::isEffectPlaying(unsigned id) const { return channelOf(id) >= 0; }

bool SdlSoundEngine::isEffectPaused(unsigned id) const {
    const int channel = channelOf(id);
    return channel >= 0 && Mix_Paused(channel);
}

// --- music ---

Mix_Music* SdlSoundEngine::musicFor(const std::string& name) {
    return loadOnce(musics_, failed_, name, "music", kNoFileBound, [](const char* path) { return Mix_LoadMUS(path); });
}

void SdlSoundEngine::preloadBackgroundMusic(const std::string& name) {
    if (!deviceTried_) pendingMusicPreloads_.push_back(name);
    if (audible_) musicFor(name);
}

void SdlSoundEngine::playBackgroundMusic(const std::string& name, bool loop) {
    // A later request replaces the earlier one and clears its pause, so at most one music waits
    // for the device.
    if (!deviceTried_) pendingMusic_ = PendingMusic{name, loop, false};
    if (!audible_) return;
    Mix_Music* music = musicFor(name);
    // If the new music cannot be loaded, the one now playing goes on.
    if (!music) return;
    Mix_VolumeMusic(mixerVolume(musicVolume_));
    // Mix_PlayMusic counts plays: 1 is once, −1 forever.
    if (Mix_PlayMusic(music, loop ? -1 : 1) != 0) {
        logDebug(kLogTag, "music %s not played: %s", name.c_str(), Mix_GetError());
        return;
    }
    // Recorded only after the start succeeded, so a failed play leaves these fields as they were.
    music_ = music;
    musicName_ = name;
    musicPath_ = FileUtils::shared().fullPathForFilename(name);
    musicPaused_ = false;
}

// Called after the music is halted. The map entry goes together with the music, so the next play
// loads the file again instead of finding a freed pointer.
void SdlSoundEngine::releaseCurrentMusic() {
    if (!music_) return;
    auto it = musics_.find(musicPath_);
    if (it != musics_.end()) {
        Mix_FreeMusic(it->second);
        musics_.erase(it);
    }
    music_ = nullptr;
    musicName_.clear();
    musicPath_.clear();
}

void SdlSoundEngine::stopBackgroundMusic(bool releaseData) {
    // Drops the waiting music but not the held-back preloads.
    if (!deviceTried_) pendingMusic_.reset();
    if (!audible_) return;
    Mix_HaltMusic();
    musicPaused_ = false;
    if (releaseData) releaseCurrentMusic();
}

void SdlSoundEngine::pauseBackgroundMusic() {
    if (!deviceTried_ && pendingMusic_) pendingMusic_->paused = true;
    if (!audible_ || !Mix_PlayingMusic()) return;
    Mix_PauseMusic();
    musicPaused_ = true;
}

void SdlSoundEngine::resumeBackgroundMusic() {
    if (!deviceTried_ && pendingMusic_) pendingMusic_->paused = false;
    // Resumes only what pauseBackgroundMusic() paused.
    if (!audible_ || !musicPaused_) return;
    Mix_ResumeMusic();
    musicPaused_ = false;
}

bool SdlSoundEngine::isBackgroundMusicPlaying() const {
    // Mix_PlayingMusic() is also true for paused music, so the pause is asked for separately.
    return audible_ && Mix_PlayingMusic() && !Mix_PausedMusic();
}

bool SdlSoundEngine::isBackgroundMusicPaused() const {
    return audible_ && musicPaused_ && Mix_PlayingMusic();
}

void SdlSoundEngine::setBackgroundMusicVolume(float volume) {
    if (!keepVolume(volume, musicVolume_, "setBackgroundMusicVolume")) return;
    if (audible_) Mix_VolumeMusic(mixerVolume(musicVolume_));
}

bool SdlSoundEngine::isMusicLoaded(const std::string& name) const {
    // False for a preload that is still held back or has failed, as only loaded music is in the
    // map.
    return musics_.count(FileUtils::shared().fullPathForFilename(name)) > 0;
}

}  // namespace engine
