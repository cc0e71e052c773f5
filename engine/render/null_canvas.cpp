// The null canvas: counts what would be drawn and keeps the draw list of the frame.
#include "engine/render/null_canvas.h"

#include "engine/cache/texture.h"

namespace engine {

// The records themselves stay for reuse, and unbalancedClip_ is not reset, so a fault in one frame
// still shows after later ones.
void NullCanvas::beginFrame(const FrameInfo&) {
    quads_ = texts_ = switches_ = 0;
    lastTexture_ = 0;
    clipDepth_ = 0;
    recordCount_ = 0;
}

// A reused slot still holds an earlier frame's entry, so callers must overwrite every field.
NullCanvas::DrawRecord& NullCanvas::nextRecord() {
    if (recordCount_ == records_.size()) records_.emplace_back();
    return records_[recordCount_++];
}

void NullCanvas::endFrame() {
    if (clipDepth_ != 0) unbalancedClip_ = true;
    ++frames_;
}

void NullCanvas::drawQuad(const Quad& quad) {
    ++quads_;
    uint32_t id = quad.texture ? quad.texture->id() : 0;
    // The first quad counts even when untextured, since its id 0 equals the reset value.
    if (quads_ == 1 || id != lastTexture_) ++switches_;
    lastTexture_ = id;
    if (recording_) {
        DrawRecord& r = nextRecord();
        r.kind = DrawRecord::Kind::Quad;
        r.node = quad.node;
        if (quad.texture) {
            r.texturePath = quad.texture->path();
        } else {
            r.texturePath.clear();
        }
        r.text.clear();
        r.bounds = boundsOfPoints(quad.corners, 4);
    }
}

void NullCanvas::drawText(const TextRun& text) {
    ++texts_;
    // Text breaks a run of quads: texture 5, text, texture 5 counts two switches.
    lastTexture_ = 0;
    if (recording_) {
        DrawRecord& r = nextRecord();
        r.kind = DrawRecord::Kind::Text;
        r.node = text.node;
        r.texturePath.clear();
        r.text.clear();
        for (size_t i = 0; i < text.lines.size(); ++i) {
            if (i) r.text += "\n";
            r.text += text.lines[i];
        }
        r.bounds = boundsOfPoints(text.corners, 4);
    }
}

void NullCanvas::pushClip(const Rect&) { ++clipDepth_; }

void NullCanvas::popClip() {
    if (clipDepth_ == 0) {
        // The depth stays at zero rather than going negative, so an extra pop cannot cancel out a
        // later push.
        unbalancedClip_ = true;
        return;
    }
    --clipDepth_;
}

}  // namespace engine
