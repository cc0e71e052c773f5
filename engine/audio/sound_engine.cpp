// The process-wide sound engine.
#include "engine/audio/sound_engine.h"

#include "engine/audio/recording_sound_engine.h"

namespace engine {
namespace {
// Holds the process-wide engine behind a heap pointer that is never deleted, so shared() still
// works while other statics are being destroyed.
std::unique_ptr<SoundEngine>& instance() {
    static auto* engine = new std::unique_ptr<SoundEngine>(std::make_unique<RecordingSoundEngine>());
    return *engine;
}
}  // namespace

SoundEngine& SoundEngine::shared() { return *instance(); }

void SoundEngine::setShared(std::unique_ptr<SoundEngine> engine) {
    // Replacing destroys the previous engine, so references obtained from shared() earlier end
    // here.
    instance() = engine ? std::move(engine) : std::make_unique<RecordingSoundEngine>();
}

}  // namespace engine
