// Installs the four engine additions.
#include "engine-additions/engine_additions.h"

#include "engine-additions/key_dispatcher.h"
#include "engine-additions/resource_lookup.h"
#include "engine-additions/running_scenes.h"

namespace engine {

// Hands the shared director its scene drawer and key dispatcher, and the shared file utilities
// their language name filter.
void installEngineAdditions() {
    installStackedSceneDrawing();
    installKeyDispatcher();
    installLanguageSubstitution();
}

}  // namespace engine
