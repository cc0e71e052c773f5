// The desktop's web view: the help page laid out by litehtml and drawn over the game at the rectangle the help popup asks for.
#pragma once

#include <litehtml.h>

#include <memory>
#include <string>

#include <SDL.h>

#include "engine/base/geometry.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/HelpPagePainter.h"

namespace desktop_host {

// What a device's web view does for the game, inside the window:
//  - open() reads the page the address names (a file under the assets folder), lays it out at the
//    rectangle's width and from the next frame on draws it over the game; a page that is missing,
//    empty, binary or too large shows a short message in the rectangle instead (and the log says why).
//  - The page is ready once laid out; takeReadyNotice() says so once, for the host to tell the game
//    at the start of the next frame (a device's web view reports its page loaded the same way, later
//    than the call that opened it).
//  - scroll(1) / scroll(2) move a quarter of the view up / down; the mouse wheel moves 60 pixels a
//    notch; PageUp / PageDown move a whole view less one line, Home / End go to the top / bottom;
//    dragging inside the view scrolls it as a finger would. Clicks inside the view are the view's,
//    as touches on a device's web view are: the game under it does not see them.
//  - The rectangle is kept in design coordinates, so when the window changes size the view moves and
//    grows with the game's letterboxed picture and the page is laid out again at the new width.
//  - remove() takes it away; scrolling or removing without an open view does nothing.
class HelpPageView final : public DesktopWebView {
public:
    HelpPageView() = default;
    ~HelpPageView() override;
    HelpPageView(const HelpPageView&) = delete;
    HelpPageView& operator=(const HelpPageView&) = delete;

    // The rectangle in frame pixels from the top left, as the help popup computed it.
    void open(int x, int y, int width, int height, const std::string& address) override;
    void remove() override;
    void scroll(int direction) override;
    bool isOpen() const { return open_; }

    // True once after a page (or the message) has been laid out.
    bool takeReadyNotice();

    // Mouse and keys for the view: wheel, drag and clicks inside it, PageUp/PageDown/Home/End. True
    // when the event was the view's. `pointScale` turns mouse points into frame pixels.
    bool handleEvent(const SDL_Event& event, float pointScaleX, float pointScaleY);

    // Draws the view over what the frame drew (call after the game's frame, before presenting).
    void drawOnto(SDL_Renderer* renderer);
    // Paints the view's current picture into a surface of the view's size (tests, screenshots).
    void paint(SDL_Surface* target);

    // Where the view lies now, in frame pixels from the top left (it follows the game's picture).
    SDL_Rect currentRect() const;
    int scrollOffset() const { return scrollY_; }
    int pageHeight() const;
    // True when the page could not be shown and the message is shown instead.
    bool showsMessage() const { return open_ && document_ == nullptr; }
    // Whether the picture changed since the last drawOnto (a skipped frame must not hide it).
    bool needsRedraw() const { return open_ && dirty_; }
    // The drawing side of the open page (null while the message is shown).
    const HelpPagePainter* painter() const { return document_ ? painter_.get() : nullptr; }

    static constexpr int kWheelStepPixels = 60;
    static constexpr const char* kMessage = "The help page could not be loaded.";

private:
    void load(const std::string& address);
    void layOut(int width, int height);
    void scrollTo(int offset);
    void paintMessage(SDL_Surface* target);

    bool open_ = false;
    bool readyNotice_ = false;
    bool dirty_ = false;
    std::string address_;
    std::string html_;
    std::string pageFile_;
    // The rectangle in design coordinates (x, y of the top-left corner from the top left).
    engine::Rect designRect_;
    int laidOutWidth_ = 0;
    int laidOutHeight_ = 0;
    int scrollY_ = 0;
    bool dragging_ = false;
    float dragLastY_ = 0;

    std::unique_ptr<litehtml::context> context_;
    std::unique_ptr<HelpPagePainter> painter_;
    litehtml::document::ptr document_;
    HelpPageFonts messageFonts_;

    SDL_Renderer* textureRenderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0;
    int textureHeight_ = 0;
};

}  // namespace desktop_host
