// The recording sound engine for tests and the headless hosts.
#include "engine/audio/recording_sound_engine.h"

#include <algorithm>

#include "engine/io/file_utils.h"

namespace engine {

// Logs each sound request in events_ with its name and resolved path, and loads or plays nothing.
// A few flags beside the log follow the music, so the questions about playing, paused and looping
// are answered from the calls made so far. A request is logged even when it changes nothing, such
// as a pause with no music on. The questions about effects read the log, so clear() makes them
// forget earlier plays but leaves the music flags and the next effect id alone.
void RecordingSoundEngine::record(const std::string& call, const std::string& name, bool loop) {
    events_.push_back({call, name, name.empty() ? std::string() : FileUtils::shared().fullPathForFilename(name), loop});
}

void RecordingSoundEngine::preloadBackgroundMusic(const std::string& name) { record("preloadBackgroundMusic", name); }

void RecordingSoundEngine::playBackgroundMusic(const std::string& name, bool loop) {
    record("playBackgroundMusic", name, loop);
    currentMusic_ = name;
    musicPlaying_ = true;
    musicPaused_ = false;
    musicLoop_ = loop;
}

void RecordingSoundEngine::stopBackgroundMusic(bool releaseData) {
    // An event has no field for the release flag, so it is told by the call's name.
    record(releaseData ? "stopBackgroundMusicAndRelease" : "stopBackgroundMusic");
    // currentMusic_ and musicLoop_ keep their values, so the last music can still be asked for
    // after a stop.
    musicPlaying_ = false;
    musicPaused_ = false;
}

void RecordingSoundEngine::pauseBackgroundMusic() {
    record("pauseBackgroundMusic");
    if (musicPlaying_) musicPaused_ = true;
}

void RecordingSoundEngine::resumeBackgroundMusic() {
    record("resumeBackgroundMusic");
    musicPaused_ = false;
}

void RecordingSoundEngine::setBackgroundMusicVolume(float volume) {
    // The event tells that a volume was set, not which one.
    record("setBackgroundMusicVolume");
    keepVolume(volume, musicVolume_, "setBackgroundMusicVolume");
}

void RecordingSoundEngine::preloadEffect(const std::string& name) { record("preloadEffect", name); }

void RecordingSoundEngine::unloadEffect(const std::string& name) { record("unloadEffect", name); }

unsigned RecordingSoundEngine::playEffect(const std::string& name, bool loop) {
    record("playEffect", name, loop);
    // Ids count up from 1, and a play gets one whether or not its file exists.
    return nextEffectId_++;
}

// The id is not logged: the events show that a pause was asked for, but not for which effect.
void RecordingSoundEngine::pauseEffect(unsigned) { record("pauseEffect"); }
void RecordingSoundEngine::resumeEffect(unsigned) { record("resumeEffect"); }
void RecordingSoundEngine::stopEffect(unsigned) { record("stopEffect"); }
void RecordingSoundEngine::pauseAllEffects() { record("pauseAllEffects"); }
void RecordingSoundEngine::resumeAllEffects() { record("resumeAllEffects"); }
void RecordingSoundEngine::stopAllEffects() { record("stopAllEffects"); }

void RecordingSoundEngine::setEffectsVolume(float volume) {
    record("setEffectsVolume");
    keepVolume(volume, effectsVolume_, "setEffectsVolume");
}

namespace {
bool endsWith(const std::string& text, const std::string& tail) {
    // The length is tested first, because for a shorter text the unsigned subtraction would wrap
    // and compare() would throw.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}
}  // namespace

size_t RecordingSoundEngine::playCount(const std::string& name) const {
    size_t n = 0;
    // The added slash limits a match to whole path parts: "hit.wav" matches "sounds/hit.wav" but
    // not "sounds/bighit.wav".
    for (const auto& e : events_)
        if (e.call == "playEffect" && (e.name == name || endsWith(e.resolvedPath, "/" + name) || e.resolvedPath == name)) ++n;
    return n;
}

bool RecordingSoundEngine::wasPlayed(const std::string& name) const { return playCount(name) > 0; }

std::vector<std::string> RecordingSoundEngine::effectsPlayed() const {
    std::vector<std::string> names;
    for (const auto& e : events_)
        if (e.call == "playEffect") names.push_back(e.name);
    return names;
}

}  // namespace engine
