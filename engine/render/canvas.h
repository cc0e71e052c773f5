// The canvas: what nodes draw through — textured quads, TrueType text runs and clip rectangles, one frame at a time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace engine {

class Node;
class Texture;

// The frame's geometry, so a backend can map design coordinates to window pixels.
struct FrameInfo {
    Size frameSize;          // window pixels
    Size designSize;         // design resolution
    Rect viewport;           // where the design area lands in the window, in pixels (origin bottom left)
    float scaleX = 1;        // window pixels per design point
    float scaleY = 1;
};

// One textured quad. Coordinates are design coordinates (origin bottom left, y up).
struct Quad {
    // Corners after the full affine transform: bottom left, bottom right, top right, top left.
    Point corners[4];
    // The matching texture coordinates in image pixels (x right, y down from the top left).
    Point texCoords[4];
    const Texture* texture = nullptr;
    // The source rectangle in the image (pixels, from the top left) and whether it is stored
    // turned 90° clockwise; with `transform` and `localRect` a backend can take a fast path for
    // quads that are only moved, scaled, flipped or turned.
    Rect sourceRect;
    bool sourceRotated = false;
    AffineTransform transform;  // node space → design space
    Rect localRect;             // the quad in node space, before `transform`
    Color4B color;              // tint with the opacity in `a`
    const Node* node = nullptr; // who drew it (for tests and debugging)
};

enum class TextHAlignment { Left = 0, Center = 1, Right = 2 };
enum class TextVAlignment { Top = 0, Center = 1, Bottom = 2 };

// A TrueType label to be drawn. The backend renders the lines into a texture of `boxSize`
// (design points) with the given alignments and maps it onto `corners`. `owner` and `revision`
// identify the rendering: the same owner with the same revision draws the same picture, so a
// backend renders once per change and caches it until the revision changes or
// Canvas::forgetText(owner) is called.
struct TextRun {
    const void* owner = nullptr;
    uint64_t revision = 0;
    std::string fontName;   // "Arial", a .ttf path, ...
    float fontSize = 12;
    std::vector<std::string> lines;  // already broken into lines by the label
    float lineHeight = 0;            // distance between baselines, design points
    Size boxSize;
    TextHAlignment hAlignment = TextHAlignment::Left;
    TextVAlignment vAlignment = TextVAlignment::Top;
    Point corners[4];               // box corners after the transform: bl, br, tr, tl
    AffineTransform transform;      // node space → design space
    Color4B color;
    const Node* node = nullptr;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void beginFrame(const FrameInfo& frame) = 0;
    virtual void endFrame() = 0;
    virtual void drawQuad(const Quad& quad) = 0;
    virtual void drawText(const TextRun& text) = 0;
    // Clip rectangles in design coordinates; nested clips intersect.
    virtual void pushClip(const Rect& designRect) = 0;
    virtual void popClip() = 0;
    // The text rendering of `owner` will not be drawn again (its label is gone).
    virtual void forgetText(const void* owner) { (void)owner; }
};

}  // namespace engine
