// The offscreen renderer: draws a scene, or the director's whole scene stack, into a picture of a given size with the SDL software renderer, and saves it as PNG. No display needed.
#pragma once

#include <memory>
#include <string>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/render/sdl_canvas.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class Node;

// Usage:
//   engine::OffscreenRenderer r(1280, 720);
//   r.renderDirector();            // or r.renderScene(scene)
//   r.savePng("out.png");
//   Color4B c = r.pixel(10, 20);   // x right, y down from the top left, as in the PNG
//
// While it draws, the view metrics' frame size is the picture's size, so the design resolution
// and its show-all viewport map onto the picture as they would onto a window of that size; the
// frame size is restored afterwards. Build the renderer before the labels you draw (building it
// installs the SDL_ttf font metrics they lay out with).
class OffscreenRenderer {
public:
    OffscreenRenderer(int width, int height);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    // False when the picture could not be made (no memory, a size of zero); every call is then
    // harmless and pixels read as transparent black.
    bool isReady() const { return canvas_ != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }

    // One frame of the director's scene stack through its scene drawer (every stacked scene once
    // the engine additions are installed), without running time.
    void renderDirector();
    // One frame of a node tree (usually a scene) drawn from its root.
    void renderScene(Node* root);

    bool savePng(const std::string& path) const;
    // The pixel at (x, y), top left origin; transparent black outside the picture.
    Color4B pixel(int x, int y) const;
    // The pixel under a design point of the last frame (origin bottom left, y up).
    Color4B pixelAtDesign(const Point& design) const;
    // Where a design point of the last frame lands in the picture (x right, y down).
    Point designToPixel(const Point& design) const;

    SdlCanvas& canvas() { return *canvas_; }
    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Surface* surface() const { return surface_; }

private:
    struct FrameScope;
    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlCanvas> canvas_;
};

}  // namespace engine
