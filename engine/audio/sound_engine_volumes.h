// The part both sound engines share: the music and effects volumes, kept between 0 and 1.
#pragma once

#include "engine/audio/sound_engine.h"

namespace engine {

// Holds the two volumes and reads them back. An engine's setter calls keepVolume and, when it
// returns true, passes the kept value on (to the mixer, or nowhere for the recording engine). A
// value that is not a number (NaN, ±infinity) is refused with one log line naming the call, and
// the volume stays as it was: a settings file or a host with a broken slider cannot silence or
// blast the game by accident.
class SoundEngineVolumes : public SoundEngine {
public:
    float getBackgroundMusicVolume() const override { return musicVolume_; }
    float getEffectsVolume() const override { return effectsVolume_; }

protected:
    // Stores `volume` clamped to 0..1 into `kept`; false (and a log line) when it is not a number.
    static bool keepVolume(float volume, float& kept, const char* call);
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
};

}  // namespace engine
