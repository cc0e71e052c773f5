// What the JNI host prepares itself before the game's first launch: the assets folder, the canvas and the clock.
#pragma once

#include <string>

namespace android_host {

// The folder holding the Resource… folders: $BLACKJACK_ASSETS when it is set and not empty, else
// the folder "assets" beside libblackjack.so. Empty when neither can be had (logged).
std::string assetsFolder();

// Runs once, before the first surface creation reaches the game: the assets root, the null canvas
// (this machine has no GL surface to draw on) and the game clock ($BLACKJACK_CLOCK_START seconds
// makes it virtual, every frame one interval, so a host's run replays exactly; else wall time).
// Later calls do nothing.
void prepareHostOnce();

}  // namespace android_host
