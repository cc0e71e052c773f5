// The offscreen renderer: a scene or the director's scene stack drawn into an RGBA picture with the SDL software renderer.
#include "engine/director/sdl_offscreen_renderer.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/director/view_metrics.h"
#include "engine/scene/node.h"

namespace engine {

namespace {
// Draws into a memory surface through an SDL software renderer and reads the result back as pixels
// or a PNG. The constructor builds surface, renderer and canvas in that order, each on the one
// before, so a non-null canvas_ means that all three exist, and the drawing methods test only
// that. Each drawing runs inside a FrameScope, which makes the shared view metrics fit the
// picture.
constexpr const char* kLogTag = "engine.sdl.offscreen";
// A picture larger than this per side is refused (16k × 16k RGBA is already a gigabyte).
constexpr int kMaxSide = 16384;
}  // namespace

// Makes the view metrics' frame the picture for the length of one drawing, then puts it back.
struct OffscreenRenderer::FrameScope {
    Size saved;
    // Setting the frame size also recomputes scales and viewport, so the scope must be open before
    // either is read.
    explicit FrameScope(int width, int height) : saved(ViewMetrics::shared().getFrameSize()) {
        ViewMetrics::shared().setFrameSize(float(width), float(height));
    }
    ~FrameScope() {
        // A frame that had no size is not put back; the picture's size then stays in the view
        // metrics.
        if (saved.width > 0 && saved.height > 0) ViewMetrics::shared().setFrameSize(saved.width, saved.height);
    }
};

OffscreenRenderer::OffscreenRenderer(int width, int height) : width_(width), height_(height) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        logDebug(kLogTag, "offscreen picture of %dx%d refused: sides must be 1..%d", width, height, kMaxSide);
        return;
    }
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_) {
        logDebug(kLogTag, "offscreen picture of %dx%d cannot be made: %s", width, height, SDL_GetError());
        return;
    }
    // The renderer draws straight into the surface's pixels, so the surface has to outlive it.
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        logDebug(kLogTag, "software renderer cannot start: %s", SDL_GetError());
        SDL_FreeSurface(surface_);
        // Cleared so that the destructor does not free it again and savePng() and pixel() see that
        // there is no picture.
        surface_ = nullptr;
        return;
    }
    canvas_ = std::make_unique<SdlCanvas>(renderer_, surface_->format->format);
}

OffscreenRenderer::~OffscreenRenderer() {
    // Director::drawScene after this must not reach a dead canvas.
    if (canvas_ && Director::shared().getCanvas() == canvas_.get()) Director::shared().setCanvas(nullptr);
    canvas_.reset();  // before the renderer: it frees the textures it decoded
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenRenderer::renderDirector() {
    if (!canvas_) return;
    FrameScope frame(width_, height_);
    Director::shared().drawSceneOn(*canvas_);
}

void OffscreenRenderer::renderScene(Node* root) {
    if (!canvas_) return;
    // The canvas reaches the nodes through visit(); unlike renderDirector(), this leaves the
    // director's installed canvas in place.
    FrameScope scope(width_, height_);
    const ViewMetrics& view = ViewMetrics::shared();
    FrameInfo info;
    info.frameSize = view.getFrameSize();
    info.designSize = view.getDesignResolutionSize();
    if (info.designSize.width <= 0 || info.designSize.height <= 0) info.designSize = info.frameSize;
    info.viewport = view.getViewPortRect();
    info.scaleX = view.getScaleX();
    info.scaleY = view.getScaleY();
    canvas_->beginFrame(info);
    if (root) root->visit(*canvas_, DrawState());
    canvas_->endFrame();
}

bool OffscreenRenderer::savePng(const std::string& path) const {
    if (!surface_) {
        logDebug(kLogTag, "%s not written: there is no picture", path.c_str());
        return false;
    }
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        logDebug(kLogTag, "%s cannot be written: %s", path.c_str(), IMG_GetError());
        return false;
    }
    return true;
}

Color4B OffscreenRenderer::pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return Color4B{0, 0, 0, 0};
    // Rows are pitch bytes apart, which can be more than width * 4. With a pitch of 40, pixel (2,
    // 1) starts at byte 1 * 40 + 2 * 4 = 48.
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + size_t(y) * size_t(surface_->pitch);
    uint32_t value = 0;
    // Copied byte by byte in memory order, which is the form SDL_GetRGBA expects for the surface's
    // format.
    std::copy_n(row + size_t(x) * 4, 4, reinterpret_cast<uint8_t*>(&value));
    Color4B color;
    SDL_GetRGBA(value, surface_->format, &color.r, &color.g, &color.b, &color.a);
    return color;
}

Point OffscreenRenderer::designToPixel(const Point& design) const {
    if (!canvas_) return design;
    return canvas_->mapping().apply(design);
}

Color4B OffscreenRenderer::pixelAtDesign(const Point& design) const {
    const Point p = designToPixel(design);
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return Color4B{0, 0, 0, 0};
    // Clamped first, since converting a float beyond int's range is undefined; both bounds lie
    // outside any picture, so pixel() still answers transparent black. floor() sends -0.5 to -1,
    // outside, where a plain cast would give column 0.
    return pixel(int(std::floor(std::clamp(p.x, -1.0f, 1e8f))), int(std::floor(std::clamp(p.y, -1.0f, 1e8f))));
}

}  // namespace engine
