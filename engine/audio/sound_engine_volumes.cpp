// Volume keeping shared by the sound engines: clamped to 0..1, values that are not numbers refused.
#include "engine/audio/sound_engine_volumes.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"

namespace engine {

bool SoundEngineVolumes::keepVolume(float volume, float& kept, const char* call) {
    if (!std::isfinite(volume)) {
        logDebug("engine.sound", "%s(%f): not a volume, ignored", call, double(volume));
        return false;
    }
    kept = std::clamp(volume, 0.0f, 1.0f);
    return true;
}

}  // namespace engine
