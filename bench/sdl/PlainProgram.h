// The plain SDL2 program the canvas is measured against: it loads each picture the straightforward way and draws a captured frame's quads with one SDL call each.
#pragma once

#include <vector>

#include <SDL.h>

#include "bench/sdl/FrameCapture.h"

namespace framebench {

// What a game written straight on SDL does: IMG_LoadTexture for every image (SDL picks the
// texture format), smooth scaling, blending wherever a picture has transparency or is drawn
// see-through, a clear to black at the start of every frame, then one SDL_RenderCopyExF per
// quad (SDL_RenderGeometry for the sheared ones), in the canvas's order and with its clips.
class PlainProgram {
public:
    PlainProgram(SDL_Renderer* renderer, const FrameCapture& capture);
    ~PlainProgram();
    PlainProgram(const PlainProgram&) = delete;
    PlainProgram& operator=(const PlainProgram&) = delete;

    // False (with the reason on stderr) when a picture could not be loaded.
    bool ready() const { return ready_; }
    // Draws the capture's last frame.
    void drawFrame();

private:
    struct Picture {
        SDL_Texture* texture = nullptr;
        bool hasAlpha = false;
        bool smooth = true;
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    };
    SDL_Renderer* renderer_;
    const FrameCapture& capture_;
    std::vector<Picture> pictures_;
    bool ready_ = true;
};

}  // namespace framebench
