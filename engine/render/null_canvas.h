// The null canvas: draws nothing, counts quads, text runs and texture switches, and keeps the last frame's draw list.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/render/canvas.h"

namespace engine {

class NullCanvas : public Canvas {
public:
    // One entry per quad or text run of the current (or last finished) frame, in drawing order.
    struct DrawRecord {
        enum class Kind { Quad, Text } kind = Kind::Quad;
        const Node* node = nullptr;
        std::string texturePath;  // quads
        std::string text;         // text runs: the lines joined by "\n"
        Rect bounds;              // bounding box of the corners, design coordinates
    };

    void beginFrame(const FrameInfo& frame) override;
    void endFrame() override;
    void drawQuad(const Quad& quad) override;
    void drawText(const TextRun& text) override;
    void pushClip(const Rect& designRect) override;
    void popClip() override;

    // Counts for the current (or last finished) frame.
    size_t quadCount() const { return quads_; }
    size_t textCount() const { return texts_; }
    // How often consecutive quads changed texture (the first quad of a frame counts as one).
    size_t textureSwitches() const { return switches_; }
    size_t framesDrawn() const { return frames_; }
    int clipDepth() const { return clipDepth_; }
    // Whether a pushClip was still open at the end of a frame (a drawing fault).
    bool unbalancedClip() const { return unbalancedClip_; }
    std::span<const DrawRecord> records() const { return {records_.data(), recordCount_}; }
    // Keep the draw list (on by default); switch off for benchmarks.
    void setRecording(bool on) { recording_ = on; }

private:
    size_t quads_ = 0, texts_ = 0, switches_ = 0, frames_ = 0;
    uint32_t lastTexture_ = 0;
    int clipDepth_ = 0;
    bool unbalancedClip_ = false;
    bool recording_ = true;
    // Records are overwritten in place from frame to frame (their strings keep their storage);
    // only the first recordCount_ belong to the frame.
    std::vector<DrawRecord> records_;
    size_t recordCount_ = 0;
    DrawRecord& nextRecord();
};

}  // namespace engine
