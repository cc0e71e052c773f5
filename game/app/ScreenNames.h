// Names a screen by its class, for tests and probes that say which screen is up.
#pragma once

class BaseScene;

namespace game_app::testing {

// "splash", "advert splash", "loading", "main menu", "table", "pause" or "help" for the game's
// screens; nullptr for no screen or one of another class (the caller says what it calls those).
const char* screenClassName(BaseScene* layer);

}  // namespace game_app::testing
