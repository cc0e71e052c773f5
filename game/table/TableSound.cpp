// The table's sound effects: "Audio/SFX/<name>.mp3", resolved in the resource folder and played once.
#include "game/table/TableSound.h"

#include <cstdint>
#include <unordered_map>

#include "engine/audio/sound_engine.h"
#include "engine/io/file_utils.h"

namespace {
// The paths of the effects played so far. A round plays a dozen effects, each resolved through
// the name filter and the file lookup; the answer stays the same while the lookup does (another
// language or resource folder, or a file found since, changes its revision). Only effects found on
// disk are kept, so a missing one is looked for (and reported) as before.
struct KnownPaths {
    std::unordered_map<std::string, std::string> byName;
    uint64_t lookupRevision = 0;
};
KnownPaths& knownPaths() {
    static auto* paths = new KnownPaths;
    return *paths;
}
}  // namespace

std::string TableSoundPath(const char* name) {
    const engine::FileUtils& files = engine::FileUtils::shared();
    KnownPaths& known = knownPaths();
    if (known.lookupRevision != files.lookupRevision()) {
        known.byName.clear();
        known.lookupRevision = files.lookupRevision();
    }
    if (auto it = known.byName.find(name); it != known.byName.end()) return it->second;
    std::string relative = "Audio/SFX/";
    relative += name;
    relative += ".mp3";
    std::string path = files.fullPathForFilename(relative);
    // A find just now changes the revision: kept from the next time on.
    if (files.isFileExist(relative) && known.lookupRevision == files.lookupRevision()) known.byName.emplace(name, path);
    return path;
}

void PlayTableSound(const char* name) {
    engine::SoundEngine::shared().playEffect(TableSoundPath(name), false);
}
