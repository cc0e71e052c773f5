// The engine demo's scene: atlas sprites turned, scaled and mirrored, nine-slice panels, TrueType and bitmap-font labels in each alignment, a button in each state and a clipped scroll view.
#pragma once

#include <string>

#include "engine/base/geometry.h"

namespace engine {
class Scene;
}

namespace demo {

// Where things are, in design points (1280 × 720, origin bottom left). The demo's test reads
// pixels at these places.
namespace layout {
inline constexpr float kDesignWidth = 1280, kDesignHeight = 720;
// The sprite row: eight pictures centred on this line, kSpriteStep apart from kFirstSpriteX.
inline constexpr float kSpriteRowY = 565, kFirstSpriteX = 100, kSpriteStep = 150;
// The panel of TrueType labels and the panel of bitmap-font labels (centre and size).
inline const engine::Rect kTrueTypePanel(30, 230, 600, 200);
inline const engine::Rect kBitmapPanel(30, 30, 600, 190);
// The dark boxes the three TrueType labels are laid out in, top to bottom.
inline constexpr float kLabelBoxLeft = 50, kLabelBoxWidth = 560, kLabelBoxHeight = 40;
inline constexpr float kLabelBoxTops[3] = {385, 335, 285};
// The buttons: normal, highlighted, selected, disabled, top to bottom.
inline constexpr float kButtonX = 750;
inline constexpr float kButtonYs[4] = {360, 280, 200, 120};
// The scroll view's window (bottom left and size) and the frame round it.
inline const engine::Rect kScrollWindow(1000, 65, 230, 320);
inline const engine::Rect kScrollFrame(980, 45, 270, 360);
inline constexpr float kScrollContentHeight = 800;
inline constexpr float kScrollOffsetY = -230;  // shows rows cut by both edges
}  // namespace layout

struct DemoOptions {
    // Extra atlas sprites strewn over the table on top of everything (the benchmark's load).
    int fieldSprites = 0;
    // The field's pattern; the same seed lays the same field.
    unsigned seed = 1;
};

// Points the file lookup at `assetsRoot` (the folder holding Resource1280x720/) and loads the
// atlases the demo draws from. False, with one log line, when the table atlas is missing.
bool loadDemoAssets(const std::string& assetsRoot);

// Sets the 1280 × 720 design resolution (show all) and builds the scene. Autoreleased.
engine::Scene* buildDemoScene(const DemoOptions& options = DemoOptions());

}  // namespace demo
