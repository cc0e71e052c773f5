// Opens and closes the SDL2 window and renderer of the desktop host.
#include "platform/desktop/DesktopWindow.h"

#include <cstring>

#include "engine/base/log.h"
#include "engine/render/sdl_screenshot.h"
#include "platform/desktop/DirectRendering.h"

namespace desktop_host {

namespace {
constexpr const char* kLogTag = "desktop.Window";

// The GL renderer's rasteriser when it is a program on the processor (Mesa's, under a bare X
// server or without a graphics driver), else null. Such a renderer redraws the whole window every
// frame, slower than the software renderer, which can also redraw and show just what changed.
const char* processorRasteriser(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0)
        return nullptr;
    using GetString = const unsigned char* (*)(unsigned int);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const char* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
    if (!name) return nullptr;
    for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"}) {
        if (std::strstr(name, software)) return name;
    }
    return nullptr;
}

SDL_Renderer* createSoftwareRenderer(SDL_Window* window) {
    // The window's surface in the X server's shared memory, not in a GL texture that the processor
    // would draw whole onto the screen at every present (unless SDL_FRAMEBUFFER_ACCELERATION says so).
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}
}  // namespace

DesktopWindow::~DesktopWindow() {
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    if (gamePadsStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void DesktopWindow::abandon() {
    if (window_ != nullptr) SDL_HideWindow(window_);
    renderer_ = nullptr;
    window_ = nullptr;
    gamePadsStarted_ = false;
    videoStarted_ = false;
}

bool DesktopWindow::open(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        engine::logDebug(kLogTag, "SDL video cannot start: %s", SDL_GetError());
        return false;
    }
    videoStarted_ = true;
    // A card game waits on the player for minutes at a time: the screen saver may come on as it
    // would over any other window (SDL keeps it off unless told).
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) {
        engine::logDebug(kLogTag, "Window %dx%d cannot open: %s", width, height, SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 320, 180);
    const bool rendererChosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    if (!rendererChosen && directRenderingFor(window_) == DirectRendering::Unavailable) {
        // GL would draw on the processor: software at once, without loading the GL driver to find out.
        engine::logDebug(kLogTag, "The display offers no GL on a graphics card; drawing in software");
        renderer_ = createSoftwareRenderer(window_);
    } else {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    }
    if (renderer_ != nullptr && !rendererChosen) {
        if (const char* rasteriser = processorRasteriser(renderer_)) {
            engine::logDebug(kLogTag, "The accelerated renderer draws on the processor (%s); drawing in software", rasteriser);
            SDL_DestroyRenderer(renderer_);
            renderer_ = createSoftwareRenderer(window_);
        }
    }
    if (renderer_ == nullptr) {
        engine::logDebug(kLogTag, "No accelerated renderer (%s); drawing in software", SDL_GetError());
        renderer_ = createSoftwareRenderer(window_);
    }
    if (renderer_ == nullptr) {
        engine::logDebug(kLogTag, "No renderer for the window: %s", SDL_GetError());
        return false;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        keepsPicture_ = info.name != nullptr && std::strcmp(info.name, "software") == 0;
        int pixelWidth = 0, pixelHeight = 0;
        pixelSize(pixelWidth, pixelHeight);
        engine::logDebug(kLogTag, "Window %dx%d (%dx%d pixels), video driver %s, renderer %s", width, height,
                         pixelWidth, pixelHeight, SDL_GetCurrentVideoDriver(), info.name);
    }
    return true;
}

void DesktopWindow::startGamePads() {
    if (gamePadsTried_ || !videoStarted_) return;
    gamePadsTried_ = true;
    // A game without a pad still plays: pads are a bonus, so their failure is only logged.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
        gamePadsStarted_ = true;
    } else {
        engine::logDebug(kLogTag, "Game pads are not available: %s", SDL_GetError());
    }
}

void DesktopWindow::windowSize(int& width, int& height) const {
    width = height = 0;
    if (window_ != nullptr) SDL_GetWindowSize(window_, &width, &height);
}

void DesktopWindow::pixelSize(int& width, int& height) const {
    width = height = 0;
    if (renderer_ == nullptr || SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) windowSize(width, height);
}

bool DesktopWindow::setFullscreen(bool on) {
    if (window_ == nullptr) return false;
    if (on == isFullscreen()) return true;
    if (on) SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        engine::logDebug(kLogTag, "Fullscreen %s refused: %s", on ? "on" : "off", SDL_GetError());
        return false;
    }
    // Back to the window's own size: a window manager restores it by itself, a bare X server does not.
    if (!on && windowedWidth_ > 0 && windowedHeight_ > 0) SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
    int width = 0, height = 0;
    pixelSize(width, height);
    engine::logDebug(kLogTag, "Fullscreen %s: %dx%d pixels", on ? "on" : "off", width, height);
    return true;
}

bool DesktopWindow::isFullscreen() const {
    return window_ != nullptr && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

bool DesktopWindow::saveScreenshot(const std::string& path) const {
    if (renderer_ == nullptr) return false;
    const bool saved = engine::saveRendererPng(renderer_, path);
    if (saved) engine::logDebug(kLogTag, "Screenshot saved as %s", path.c_str());
    return saved;
}

void DesktopWindow::present() {
    if (renderer_ != nullptr) SDL_RenderPresent(renderer_);
}

void DesktopWindow::presentPart(const SDL_Rect& pixels) {
    if (renderer_ == nullptr) return;
    if (!keepsPicture_) {
        present();
        return;
    }
    // What the software renderer's present does, for one rectangle of the window's surface (the
    // window server refuses one reaching out of it).
    SDL_RenderFlush(renderer_);
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    const SDL_Rect whole{0, 0, surface ? surface->w : 0, surface ? surface->h : 0};
    SDL_Rect inside{0, 0, 0, 0};
    if (!SDL_IntersectRect(&pixels, &whole, &inside)) return;
    if (SDL_UpdateWindowSurfaceRects(window_, &inside, 1) != 0) {
        engine::logDebug(kLogTag, "Part of the window cannot be shown (%s); showing all of it", SDL_GetError());
        present();
    }
}

}  // namespace desktop_host
