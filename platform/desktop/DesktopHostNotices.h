// The notices the desktop host hands the game at the start of a frame, as a device's host would post them to the render thread.
#pragma once

namespace desktop_host {

class HelpPageView;

// At the start of each frame: the help page laid out since the last frame (the game's help popup
// then takes keys), and the interstitial advert asked for since the last frame, which the desktop
// cannot show (the splash then moves on).
void deliverHostNotices(HelpPageView& helpView);

}  // namespace desktop_host
