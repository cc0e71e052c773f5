// Installs the game's four engine additions: stacked-scene drawing, the key dispatcher, the language prefix and its path substitution.
#pragma once

namespace engine {

// Hosts call this once before the first scene; the headless fixture calls it for every test.
void installEngineAdditions();

}  // namespace engine
