// The desktop window: an SDL2 window with its renderer, its sizes in points and pixels, presenting and screenshots.
#pragma once

#include <string>

#include <SDL.h>

namespace desktop_host {

class DesktopWindow {
public:
    DesktopWindow() = default;
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Starts SDL's video and opens a resizable window with an accelerated renderer, or the software
    // renderer when no accelerated one opens (the offscreen video driver, a bare X server) or the
    // accelerated one rasterises on the processor itself (SDL_RENDER_DRIVER still chooses). A display
    // that gives GL no way to a graphics card (DirectRendering.h) gets the software one at once. False,
    // after a log line, when no window or renderer opens.
    bool open(const std::string& title, int width, int height);
    // Starts SDL's game-pad support, once: the pads already plugged in arrive as device-added
    // events, as pads plugged in later do. Not needed for the first frame, so the host starts it
    // after that one.
    void startGamePads();

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    Uint32 windowId() const { return window_ != nullptr ? SDL_GetWindowID(window_) : 0; }
    bool hasGamePads() const { return gamePadsStarted_; }

    // The window in points (what mouse events use) and its drawable in pixels (what is drawn).
    void windowSize(int& width, int& height) const;
    void pixelSize(int& width, int& height) const;

    // Desktop fullscreen (the screen's own mode, no mode switch) or back to the window; the frame
    // size follows through the size-change event, and the game's picture keeps its shape with bars.
    // False, after a log line, when the window system refuses.
    bool setFullscreen(bool on);
    bool isFullscreen() const;

    // Saves what has been drawn since the last present (call it before present()).
    bool saveScreenshot(const std::string& path) const;
    void present();
    // Whether what was drawn stays drawn after a present (the software renderer draws into the
    // window's own surface), so that a frame may redraw only a part of it.
    bool keepsPicture() const { return keepsPicture_; }
    // Shows only this rectangle (pixels, y down) of what was drawn; for a window that keeps its picture.
    void presentPart(const SDL_Rect& pixels);
    // Hides the window and forgets it without closing anything: for a process about to end, whose
    // end closes the window, the renderer and SDL's video far sooner than closing them would.
    void abandon();

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool videoStarted_ = false;
    bool gamePadsStarted_ = false;
    bool gamePadsTried_ = false;
    bool keepsPicture_ = false;
    // The window's size before it went fullscreen, given back when it leaves.
    int windowedWidth_ = 0;
    int windowedHeight_ = 0;
};

}  // namespace desktop_host
