// Design coordinates to window pixels, and the test that tells when a quad can go through SDL_RenderCopyEx (moved, scaled, turned or mirrored, never sheared).
#pragma once

#include <optional>

#include "engine/base/geometry.h"
#include "engine/render/canvas.h"

namespace engine {

// Maps the engine's design coordinates (origin bottom left, y up) to the render target's pixels
// (origin top left, y down): the show-all viewport, its scale, and the flip of the y axis.
struct DesignToPixels {
    float scaleX = 1, scaleY = 1;
    float viewportX = 0, viewportY = 0;  // bottom-left corner of the design area, y up, pixels
    float outputHeight = 0;

    // The mapping for a frame drawn into a target of outputWidth × outputHeight pixels. A frame
    // size that differs from the target (a high-density window, an offscreen picture of another
    // size) scales everything by the ratio; an empty frame means "the target itself".
    static DesignToPixels forFrame(const FrameInfo& frame, int outputWidth, int outputHeight);

    Point apply(const Point& design) const {
        return {viewportX + design.x * scaleX, outputHeight - (viewportY + design.y * scaleY)};
    }
    // A design rectangle as a pixel rectangle (x, y of its top-left corner, y down).
    Rect applyToRect(const Rect& design) const;
    // The design area in pixels (unbounded without a design resolution; callers clip to the target).
    Rect viewportInPixels(const FrameInfo& frame) const;
};

// What SDL_RenderCopyEx needs: the source rectangle in the image, the destination rectangle
// before turning, the clockwise angle about its centre and whether the source is mirrored first.
struct CopyExPlan {
    int srcX = 0, srcY = 0, srcW = 0, srcH = 0;
    float dstX = 0, dstY = 0, dstW = 0, dstH = 0;
    double angleDegrees = 0;  // in [0, 360); multiples of 90 are exact
    bool flipHorizontal = false;
};

// `pixelCorners` are the quad's corners in target pixels (bottom left, bottom right, top right,
// top left of the picture as the node sees it) and `texCoords` the matching image pixels. Nothing
// when the image rectangle is not axis aligned in the image, the corners are not a rectangle, or
// the quad is degenerate: such quads need triangles.
std::optional<CopyExPlan> planCopyEx(const Point pixelCorners[4], const Point texCoords[4]);

// Rounds the edges of a plan that lands as an axis-aligned rectangle (upright, half or quarter
// turned) to whole pixels, each edge on its own, so that pictures laid edge to edge at fractional
// positions (the nine cells of a stretched panel, a row of atlas tiles) share their border pixel:
// renderers that truncate a float rectangle's origin and size separately would otherwise leave
// one-pixel gaps between them. Free turns are left as they are. False when the snapped picture
// covers no whole pixel (nothing to draw).
bool snapToWholePixels(CopyExPlan& plan);

}  // namespace engine
