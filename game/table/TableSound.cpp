// The table's sound effects: "Audio/SFX/<name>.mp3", resolved in the resource folder and played once.
#include "game/table/TableSound.h"

#include "engine/audio/sound_engine.h"
#include "engine/io/file_utils.h"

std::string TableSoundPath(const char* name) {
    std::string relative = "Audio/SFX/";
    relative += name;
    relative += ".mp3";
    return engine::FileUtils::shared().fullPathForFilename(relative);
}

void PlayTableSound(const char* name) {
    engine::SoundEngine::shared().playEffect(TableSoundPath(name), false);
}
