// The fingerprint canvas: each frame's quads, text runs and clips summed up in one number.
#include "engine/render/fingerprint_canvas.h"

#include <cstring>
#include <string_view>

namespace engine {

namespace {
// Reduces a frame's drawing calls to one 64-bit sum, so that two frames can be compared without
// storing them. beginFrame restarts the sum and mixes in the frame's geometry, the draw and clip
// calls add their data in call order, and endFrame compares the result with the previous frame's.
// The same calls in another order give a different sum with near certainty.
constexpr uint64_t kStart = 0xcbf29ce484222325ull;
constexpr uint64_t kMultiplier = 0x100000001b3ull;
// A tag opens the data of each kind of call, keeping equal words from different calls apart. For
// popClip it is the whole contribution.
enum Tag : uint64_t { kFrame = 1, kQuad, kText, kPush, kPop };
}  // namespace

void FingerprintCanvas::mix(uint64_t value) {
    // One multiply-xor round per word: a change anywhere changes the sum with all but certainty.
    current_ = (current_ ^ value) * kMultiplier;
    // Multiplication carries changes towards the high bits; the shift brings them back down to the
    // low ones.
    current_ ^= current_ >> 29;
}

void FingerprintCanvas::mixFloat(float value) {
    uint32_t bits = 0;
    // The raw bits are mixed, so the smallest change counts, and 0.0 differs from -0.0.
    std::memcpy(&bits, &value, sizeof bits);
    mix(bits);
}

void FingerprintCanvas::mixPoint(const Point& p) {
    mixFloat(p.x);
    mixFloat(p.y);
}

void FingerprintCanvas::beginFrame(const FrameInfo& frame) {
    current_ = kStart;
    mix(kFrame);
    mixFloat(frame.frameSize.width);
    mixFloat(frame.frameSize.height);
    mixFloat(frame.designSize.width);
    mixFloat(frame.designSize.height);
    mixPoint(frame.viewport.origin);
    mixFloat(frame.viewport.size.width);
    mixFloat(frame.viewport.size.height);
    mixFloat(frame.scaleX);
    mixFloat(frame.scaleY);
}

void FingerprintCanvas::endFrame() {
    ++frames_;
    // A set invalid_ reports a change even when the sums match, for this one frame.
    changed_ = invalid_ || current_ != last_;
    invalid_ = false;
    last_ = current_;
}

void FingerprintCanvas::drawQuad(const Quad& quad) {
    mix(kQuad);
    // The texture is identified by its address, not its pixels.
    mix(reinterpret_cast<uintptr_t>(quad.texture));
    for (const Point& p : quad.corners) mixPoint(p);
    for (const Point& p : quad.texCoords) mixPoint(p);
    mix((uint64_t(quad.color.r) << 24) | (uint64_t(quad.color.g) << 16) | (uint64_t(quad.color.b) << 8) | quad.color.a);
}

void FingerprintCanvas::drawText(const TextRun& text) {
    mix(kText);
    mix(reinterpret_cast<uintptr_t>(text.owner));
    mix(text.revision);
    for (const std::string& line : text.lines) {
        mix(std::hash<std::string_view>()(line));
    }
    mix(text.lines.size());
    mix(std::hash<std::string_view>()(text.fontName));
    mixFloat(text.fontSize);
    mixFloat(text.lineHeight);
    mixFloat(text.boxSize.width);
    mixFloat(text.boxSize.height);
    // Both alignments run from 0 to 2, so the pair maps to a distinct number from 0 to 8: Right
    // with Center gives 2 * 3 + 1 = 7.
    mix(uint64_t(text.hAlignment) * 3 + uint64_t(text.vAlignment));
    for (const Point& p : text.corners) mixPoint(p);
    mix((uint64_t(text.color.r) << 24) | (uint64_t(text.color.g) << 16) | (uint64_t(text.color.b) << 8) | text.color.a);
}

void FingerprintCanvas::pushClip(const Rect& designRect) {
    mix(kPush);
    mixPoint(designRect.origin);
    mixFloat(designRect.size.width);
    mixFloat(designRect.size.height);
}

void FingerprintCanvas::popClip() { mix(kPop); }

void FingerprintCanvas::forgetText(const void* owner) {
    // Passed on without touching the sum, as nothing is drawn.
    if (downstream_) downstream_->forgetText(owner);
}

}  // namespace engine
