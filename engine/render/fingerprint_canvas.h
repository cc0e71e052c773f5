// The fingerprint canvas: draws nothing, and sums up each frame (every quad, text run and clip, and the frame's geometry) in one number, so a host can tell an unchanged frame without drawing it.
#pragma once

#include <cstdint>

#include "engine/render/canvas.h"

namespace engine {

// Two frames with the same fingerprint send the same quads, texts and clips in the same order,
// so they show the same picture. A label's text that changes changes its run's revision and lines,
// an action that moves, fades or turns a node changes its corners or tint, a new scene changes
// everything; a timer that fires without changing what is drawn changes nothing here, as it
// changes nothing on screen.
class FingerprintCanvas : public Canvas {
public:
    // `downstream` hears forgetText (labels tell the director's canvas when they go; the canvas
    // that really draws keeps their pictures). Not owned; may be null.
    explicit FingerprintCanvas(Canvas* downstream = nullptr) : downstream_(downstream) {}

    void beginFrame(const FrameInfo& frame) override;
    void endFrame() override;
    void drawQuad(const Quad& quad) override;
    void drawText(const TextRun& text) override;
    void pushClip(const Rect& designRect) override;
    void popClip() override;
    void forgetText(const void* owner) override;

    // The last finished frame's fingerprint, and whether it differs from the frame before it.
    uint64_t fingerprint() const { return last_; }
    bool lastFrameChanged() const { return changed_; }
    // Frames finished so far.
    uint64_t framesDone() const { return frames_; }
    // The next frame counts as changed whatever it holds (the window was exposed or resized).
    void invalidate() { invalid_ = true; }

private:
    void mix(uint64_t value);
    void mixFloat(float value);
    void mixPoint(const Point& p);

    Canvas* downstream_;
    uint64_t current_ = 0;
    uint64_t last_ = 0;
    bool changed_ = true;
    bool invalid_ = true;
    uint64_t frames_ = 0;
};

}  // namespace engine
