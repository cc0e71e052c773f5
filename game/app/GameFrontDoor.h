// The game's front door: the one set of calls every host makes. A host turns its own events into
// these calls and nothing else; what the game shows first and how it moves on is decided inside.
//
// Before the first surfaceCreated a host prepares only what is its own: the canvas it draws
// through, the sound engine, the clock, the folder that holds the Resource… folders, and its
// answers to the host functions (asset folders, configuration data, web view, adverts, stored
// integers). Everything else — the engine additions, the key mapper, the resource folder, the
// configuration, handset mode and key map, the language, volumes, frame interval, adverts, the
// configuration data, the override file, the texts and the first screen — is the launch's.
//
// All calls come from the one thread the game runs on (the host's render thread). Calls that need a
// launched game (everything but surfaceCreated, screenOnAndUnlocked and handsetEnabled) made before
// the first surfaceCreated, or after the director ended, write a log line and do nothing else.
#pragma once

namespace game_app {

// The device language as the game numbers it (0 English, 1 Chinese, 2 French, 3 Italian, 4 German,
// 5 Spanish, 6 Russian; any other value is a language the game does not have). Call it before the
// first surfaceCreated; without it the launch takes English.
void setDeviceLanguage(int language);

// The render surface was created, size in pixels. First call: the application object is created
// and the launch runs, ending with the first screen. Later calls: the surface was re-created after
// the graphics were lost; textures reload at their next draw and "event_come_to_foreground" is
// posted; no second application, no second launch.
void surfaceCreated(int widthPixels, int heightPixels);
// Whether the first surfaceCreated has run the launch.
bool isLaunched();

// One frame of the engine's main loop (timers, actions, input already queued, drawing).
void drawFrame();

// The host paused the application (frames stop, sound pauses) / resumed it (frames run again).
void pause();
void resume();

// The window gained or lost focus: at the next frame the music comes back (when the screen is on
// and unlocked) and, over the table, the pause popup opens.
void windowFocusChanged();
// Whether the device screen is on and unlocked (decides the music's return at a focus change).
void screenOnAndUnlocked(bool onAndUnlocked);
// The host's handset switch; handset mode is the configuration's alone, so this changes nothing.
void handsetEnabled(bool enabled);
// The help page's web view has loaded: the open help popup takes keys and touches.
void helpPageReady();
// The interstitial advert failed or was closed: the running screen moves on at the next frame.
void interstitialAdFailed();

// Platform key codes (4 back, 82 menu, the rest through the key map). Return true when handled.
bool keyDown(int platformCode);
bool keyUp(int platformCode);

// Touches in surface pixels (origin top left). count entries of each array are read.
void touchesBegin(int count, const int ids[], const float xs[], const float ys[]);
void touchesMove(int count, const int ids[], const float xs[], const float ys[]);
void touchesEnd(int count, const int ids[], const float xs[], const float ys[]);
void touchesCancel(int count, const int ids[], const float xs[], const float ys[]);

// Whether the game has ended (the main menu's back key, an exit button): the host then closes.
bool hasEnded();

// The host is closing: every scene, the popup background and every cached picture go now, while
// the host's canvas and sound engine still exist. Nothing runs after it.
void shutDown();

}  // namespace game_app
