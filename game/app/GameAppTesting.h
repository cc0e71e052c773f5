// What a test or tool needs to start the whole game again in one process, as if the process were new.
#pragma once

namespace game_app::testing {

// Drops the application object and every process-wide value the game keeps — the popups and their
// background, the configuration, the resource choice and the host's folder list, the adverts facade,
// handset mode and the key map, the texts, the round controller, the loading screen's frame count,
// the mute switch, the help page's rectangle, and what the host said before the launch — so the next
// surfaceCreated launches as in a fresh process. Engine state (scenes, caches, view) is the caller's.
void resetGame();

}  // namespace game_app::testing
