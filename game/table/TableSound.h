// The table's sound effects: "Audio/SFX/<name>.mp3", resolved in the resource folder and played once.
#pragma once

#include <string>

// The full path of "Audio/SFX/<name>.mp3" in the selected resource folder.
std::string TableSoundPath(const char* name);
// Plays the effect once, without looping.
void PlayTableSound(const char* name);
