// The in-window help page: loading the page the address names, laying it out, scrolling, and drawing it over the game at its rectangle.
#include "platform/desktop/HelpPageView.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/base/log.h"
#include "engine/director/view_metrics.h"
#include "engine/io/file_utils.h"
#include "platform/desktop/HelpPageAddress.h"
#include "platform/desktop/HelpPageStyle.h"

namespace desktop_host {
namespace {

// Shows one help page as a scrollable picture over the game. Opening a view stores its rectangle
// in design units, loads the page and lays it out; a page that fails leaves no document, and the
// view then shows a message instead. Each frame, drawOnto works out the rectangle in pixels, lays
// the page out again if its size changed, repaints only when the dirty flag is set, and copies the
// texture to the renderer. Scrolling and input events just move the offset and set that flag.
constexpr const char* kLogTag = "desktop.HelpPage";
// A help page is a few kilobytes; anything near this is not one.
constexpr std::streamsize kMaxPageBytes = 1024 * 1024;
// Rectangles outside this are no view a window can show.
constexpr int kMaxViewSide = 16384;

// The design area's place in the frame: its scale and its top-left corner in pixels from the top left.
struct DesignPlacement {
    float scaleX = 1, scaleY = 1, left = 0, top = 0;
};

// Read anew for each use, so a resized window is followed. A scale that is not positive becomes 1,
// because open divides by it.
DesignPlacement currentPlacement() {
    const engine::ViewMetrics& view = engine::ViewMetrics::shared();
    DesignPlacement placement;
    placement.scaleX = view.getScaleX() > 0 ? view.getScaleX() : 1;
    placement.scaleY = view.getScaleY() > 0 ? view.getScaleY() : 1;
    const engine::Rect& viewport = view.getViewPortRect();
    // With a frame 720 high and a viewport 600 high whose origin is 40 from the bottom, the top
    // comes to 720 - 40 - 600 = 80.
    placement.left = viewport.origin.x;
    // The viewport's origin is its bottom left; the view's rectangle is counted from the top.
    placement.top = view.getFrameSize().height - viewport.origin.y - viewport.size.height;
    if (viewport.size.height <= 0) placement.top = 0;
    return placement;
}

// Reads the page; "" with `why` set when it is not a page the view can show.
std::string readPage(const std::string& file, std::string& why) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        why = "it cannot be opened";
        return {};
    }
    // Asking for one byte beyond the limit tells a page of exactly 1 MiB, which passes, from a
    // larger one without reading the rest.
    std::string html(static_cast<size_t>(kMaxPageBytes) + 1, '\0');
    in.read(html.data(), kMaxPageBytes + 1);
    html.resize(static_cast<size_t>(in.gcount()));
    if (static_cast<std::streamsize>(html.size()) > kMaxPageBytes) {
        why = "it is larger than 1 MiB";
        return {};
    }
    // The page is later handed over as a C string, which would end at the first NUL.
    if (html.find('\0') != std::string::npos) {
        why = "it holds NUL bytes (not a text page)";
        return {};
    }
    if (html.find_first_not_of(" \t\r\n") == std::string::npos) {
        why = "it is empty";
        return {};
    }
    return html;
}

}  // namespace

// The texture outlives remove, so that a later view can reuse it, and is therefore destroyed here.
// Its renderer must still exist at that point, since SDL frees a renderer's textures along with
// it.
HelpPageView::~HelpPageView() {
    remove();
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
}

void HelpPageView::open(int x, int y, int width, int height, const std::string& address) {
    remove();
    if (width <= 0 || height <= 0 || width > kMaxViewSide || height > kMaxViewSide) {
        engine::logDebug(kLogTag, "initWebView: a view of %dx%d pixels cannot be shown; no view opened", width, height);
        // Nothing to show, but the popup that asked must not wait for ever for its keys.
        readyNotice_ = true;
        return;
    }
    const DesignPlacement placement = currentPlacement();
    // Turns frame pixels into design units: with the design area's left edge at 100 and a scale of
    // 2, x 200 becomes 50 and a width of 400 becomes 200. currentRect does the reverse, so the
    // view keeps its place in the design when the window changes.
    designRect_ = engine::Rect((float(x) - placement.left) / placement.scaleX, (float(y) - placement.top) / placement.scaleY,
                               float(width) / placement.scaleX, float(height) / placement.scaleY);
    open_ = true;
    // Loading comes before layout, which needs the painter. When loading fails the view stays open
    // with its message, and the ready notice is still raised.
    load(address);
    layOut(width, height);
    readyNotice_ = true;
    engine::logDebug(kLogTag, "Web view at %d,%d size %dx%d: %s%s", x, y, width, height, address.c_str(),
                     document_ ? "" : " (showing the message)");
}

// Each early return leaves the painter null, which is how layOut knows that there is no page. It
// counts on remove having cleared the previous page.
void HelpPageView::load(const std::string& address) {
    address_ = address;
    const std::string& assetsRoot = engine::FileUtils::shared().getAssetsRoot();
    const HelpPageLocation location = locateHelpPage(address, assetsRoot);
    if (location.file.empty()) {
        engine::logDebug(kLogTag, "Help page %s cannot be shown: %s", address.c_str(), location.error.c_str());
        return;
    }
    std::string why;
    html_ = readPage(location.file, why);
    if (html_.empty()) {
        engine::logDebug(kLogTag, "Help page %s cannot be shown: %s", location.file.c_str(), why.c_str());
        return;
    }
    pageFile_ = location.file;
    context_ = std::make_unique<litehtml::context>();
    context_->load_master_stylesheet(helpPageMasterStyleSheet());
    painter_ = std::make_unique<HelpPagePainter>(pageFile_, assetsRoot);
}

// The size is noted even without a page; otherwise drawOnto would see a difference and call this
// again on every frame.
void HelpPageView::layOut(int width, int height) {
    laidOutWidth_ = width;
    laidOutHeight_ = height;
    dirty_ = true;
    if (!painter_) return;
    painter_->setViewSize(width, height);
    // A new document for each width: litehtml lays a document out once per render call, but its
    // fonts and media queries follow the view's size.
    document_ = litehtml::document::createFromString(html_.c_str(), painter_.get(), context_.get());
    if (document_ == nullptr) {
        engine::logDebug(kLogTag, "Help page %s cannot be laid out", pageFile_.c_str());
        return;
    }
    document_->render(width);
    if (document_->height() <= 0) {
        engine::logDebug(kLogTag, "Help page %s has nothing to show", pageFile_.c_str());
        document_.reset();
        return;
    }
    // Brings the old offset within the new height: at offset 900, a page now 1000 high in a view
    // of 400 goes to 600.
    scrollTo(scrollY_);
}

// The document goes first because it refers to the painter and the context. Calling this on a
// closed view does nothing.
void HelpPageView::remove() {
    if (!open_) return;
    open_ = false;
    readyNotice_ = false;
    dragging_ = false;
    document_.reset();
    painter_.reset();
    context_.reset();
    html_.clear();
    pageFile_.clear();
    scrollY_ = 0;
}

// Reading the notice clears it, so each one is reported once.
bool HelpPageView::takeReadyNotice() {
    const bool notice = readyNotice_;
    readyNotice_ = false;
    return notice;
}

int HelpPageView::pageHeight() const {
    return document_ ? document_->height() : 0;
}

// Keeps the offset between 0 and the page height less the view height: with 1000 and 400, a
// request for 700 ends at 600. A page shorter than the view stays at 0. Only a real change causes
// a repaint.
void HelpPageView::scrollTo(int offset) {
    const int bottom = std::max(0, pageHeight() - laidOutHeight_);
    const int clamped = std::clamp(offset, 0, bottom);
    if (clamped != scrollY_) dirty_ = true;
    scrollY_ = clamped;
}

void HelpPageView::scroll(int direction) {
    if (!open_) return;
    // A quarter of the view, 100 pixels for a height of 400, and at least 1 for a tiny view.
    const int step = std::max(1, laidOutHeight_ / 4);
    if (direction == 1) {
        scrollTo(scrollY_ - step);
    } else if (direction == 2) {
        scrollTo(scrollY_ + step);
    } else {
        engine::logDebug(kLogTag, "scrollWebView(%d): 1 (up) or 2 (down) expected; ignored", direction);
    }
}

// Rounds the edges and derives the size from them: from 10.4 to 110.6 gives x 10 and width 101,
// where rounding the width of 100.2 alone would give 100. The size is at least 1, since a texture
// cannot be empty.
SDL_Rect HelpPageView::currentRect() const {
    const DesignPlacement placement = currentPlacement();
    const float left = designRect_.origin.x * placement.scaleX + placement.left;
    const float top = designRect_.origin.y * placement.scaleY + placement.top;
    const float right = (designRect_.origin.x + designRect_.size.width) * placement.scaleX + placement.left;
    const float bottom = (designRect_.origin.y + designRect_.size.height) * placement.scaleY + placement.top;
    const int x = int(std::lround(left)), y = int(std::lround(top));
    return SDL_Rect{x, y, std::max(1, int(std::lround(right)) - x), std::max(1, int(std::lround(bottom)) - y)};
}

// Mouse positions arrive in window points and are scaled to frame pixels, so with a factor of 2
// point 150 is pixel 300. True means that the view used the event.
bool HelpPageView::handleEvent(const SDL_Event& event, float pointScaleX, float pointScaleY) {
    if (!open_) return false;
    const SDL_Rect rect = currentRect();
    auto inside = [&](int pointX, int pointY) {
        const SDL_Point pixel{int(float(pointX) * pointScaleX), int(float(pointY) * pointScaleY)};
        return SDL_PointInRect(&pixel, &rect) == SDL_TRUE;
    };
    switch (event.type) {
        case SDL_MOUSEWHEEL: {
            // One thing on screen scrolls: the page, wherever the pointer is.
            const int notches = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
            scrollTo(scrollY_ - notches * kWheelStepPixels);
            return true;
        }
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT || !inside(event.button.x, event.button.y)) return false;
            dragging_ = true;
            dragLastY_ = float(event.button.y) * pointScaleY;
            return true;
        case SDL_MOUSEMOTION:
            // Once a drag has begun inside the view it follows the pointer anywhere until the left
            // button is released. The page moves with the pointer: 10 pixels up adds 10 to the
            // offset.
            if (!dragging_) return false;
            {
                const float y = float(event.motion.y) * pointScaleY;
                scrollTo(scrollY_ - int(std::lround(y - dragLastY_)));
                dragLastY_ = y;
            }
            return true;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT || !dragging_) return false;
            dragging_ = false;
            return true;
        case SDL_KEYDOWN: {
            // Page keys move by the view's height less one line, so that a strip of the previous
            // text stays in sight.
            const int line = kWheelStepPixels / 3;
            switch (event.key.keysym.sym) {
                case SDLK_PAGEUP:
                    scrollTo(scrollY_ - std::max(line, laidOutHeight_ - line));
                    return true;
                case SDLK_PAGEDOWN:
                    scrollTo(scrollY_ + std::max(line, laidOutHeight_ - line));
                    return true;
                case SDLK_HOME:
                    scrollTo(0);
                    return true;
                case SDLK_END:
                    // Asks for more than is possible and lets scrollTo stop at the bottom.
                    scrollTo(pageHeight());
                    return true;
                default:
                    return false;
            }
        }
        default:
            return false;
    }
}

void HelpPageView::paintMessage(SDL_Surface* target) {
    SDL_FillRect(target, nullptr, SDL_MapRGBA(target->format, 255, 255, 255, 255));
    // The text grows with the view within limits: a height of 280 gives 20, 140 gives 12 and 560
    // gives 28. The same number is the margin left on each side when the lines are wrapped.
    const int size = std::clamp(target->h / 14, 12, 28);
    TTF_Font* font = messageFonts_.open("sans-serif", size, 400, false);
    if (font == nullptr) return;
    SDL_Surface* text = TTF_RenderUTF8_Blended_Wrapped(font, kMessage, SDL_Color{60, 60, 60, 255},
                                                       Uint32(std::max(1, target->w - 2 * size)));
    if (text == nullptr) return;
    SDL_SetSurfaceBlendMode(text, SDL_BLENDMODE_BLEND);
    SDL_Rect destination{(target->w - text->w) / 2, (target->h - text->h) / 2, text->w, text->h};
    SDL_SetClipRect(target, nullptr);
    SDL_BlitSurface(text, nullptr, target, &destination);
    SDL_FreeSurface(text);
}

void HelpPageView::paint(SDL_Surface* target) {
    if (target == nullptr || !open_) return;
    SDL_SetClipRect(target, nullptr);
    if (!document_) {
        paintMessage(target);
        return;
    }
    // A web view's page is white until the page paints its own background.
    SDL_FillRect(target, nullptr, SDL_MapRGBA(target->format, 255, 255, 255, 255));
    const SDL_Rect visible{0, 0, target->w, target->h};
    painter_->beginDraw(visible);
    const litehtml::position clip(0, 0, target->w, target->h);
    // The negative offset moves the page up, so that the part at scrollY_ lands at the top of the
    // surface.
    document_->draw(HelpPagePainter::asHdc(target), 0, -scrollY_, &clip);
    SDL_SetClipRect(target, nullptr);
}

void HelpPageView::drawOnto(SDL_Renderer* renderer) {
    if (!open_ || renderer == nullptr) return;
    const SDL_Rect rect = currentRect();
    if (rect.w != laidOutWidth_ || rect.h != laidOutHeight_) layOut(rect.w, rect.h);

    // A texture belongs to one renderer and has a fixed size, so a change in either calls for a
    // new one.
    if (texture_ != nullptr && (textureRenderer_ != renderer || textureWidth_ != rect.w || textureHeight_ != rect.h)) {
        SDL_DestroyTexture(texture_);
        texture_ = nullptr;
    }
    if (texture_ == nullptr) {
        texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, rect.w, rect.h);
        if (texture_ == nullptr) {
            engine::logDebug(kLogTag, "No texture for the web view (%dx%d): %s", rect.w, rect.h, SDL_GetError());
            return;
        }
        textureRenderer_ = renderer;
        textureWidth_ = rect.w;
        textureHeight_ = rect.h;
        // A new texture has no defined content and must be painted before it is copied.
        dirty_ = true;
    }
    if (dirty_) {
        SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, rect.w, rect.h, 32, SDL_PIXELFORMAT_RGBA32);
        // The dirty flag stays set here, so the next frame tries again.
        if (picture == nullptr) return;
        paint(picture);
        SDL_UpdateTexture(texture_, nullptr, picture->pixels, picture->pitch);
        SDL_FreeSurface(picture);
        dirty_ = false;
    }
    // The game's canvas leaves its own viewport and clip behind; the view is placed in whole-frame pixels.
    SDL_Rect oldViewport{}, oldClip{};
    SDL_RenderGetViewport(renderer, &oldViewport);
    // Whether clipping was on is asked separately, because putting it back as off takes a null and
    // not a rectangle.
    const bool clipped = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
    if (clipped) SDL_RenderGetClipRect(renderer, &oldClip);
    float oldScaleX = 1, oldScaleY = 1;
    SDL_RenderGetScale(renderer, &oldScaleX, &oldScaleY);
    SDL_RenderSetScale(renderer, 1, 1);
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderCopy(renderer, texture_, nullptr, &rect);
    SDL_RenderSetViewport(renderer, &oldViewport);
    SDL_RenderSetClipRect(renderer, clipped ? &oldClip : nullptr);
    SDL_RenderSetScale(renderer, oldScaleX, oldScaleY);
}

}  // namespace desktop_host
