// A frame as the SDL canvas sent it to SDL (clear, clips, copies, triangles) and the pictures it drew from, captured to be replayed by a plain SDL program.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "engine/render/sdl_draw_recorder.h"

namespace framebench {

struct CapturedPicture {
    std::string imagePath;  // decoded from this file, or
    std::shared_ptr<SDL_Surface> pixels;  // a copy of a rendered picture (a line of text)
};

struct CapturedStep {
    enum class Kind { Clip, Copy, Triangles } kind = Kind::Copy;
    int picture = -1;
    SDL_Rect clip{};
    engine::CopyExPlan plan;
    engine::Color4B tint;
    bool smooth = true;  // the sampling the picture needs to look as it does (see plainSmooth)
    SDL_Vertex vertices[4]{};
};

// Listens to a canvas: every picture it makes (kept for the whole run), and the steps of the
// frame drawn last.
class FrameCapture : public engine::SdlDrawRecorder {
public:
    const std::vector<CapturedPicture>& pictures() const { return pictures_; }
    const std::vector<CapturedStep>& steps() const { return steps_; }
    int width() const { return width_; }
    int height() const { return height_; }
    bool cleared() const { return cleared_; }
    // Steps that drew a picture the capture never heard of (it was attached too late).
    size_t unknownPictures() const { return unknown_; }

    void pictureMade(SDL_Texture* texture, const std::string& imagePath, SDL_Surface* pixels) override;
    void frameBegan(int outputWidth, int outputHeight) override;
    void cleared() override { cleared_ = true; }
    void clipped(const SDL_Rect& clip) override;
    void copied(SDL_Texture* texture, const engine::CopyExPlan& plan, const engine::Color4B& tint, bool smooth,
                bool smoothLooksDifferent) override;
    void triangles(SDL_Texture* texture, const engine::Point pixels[4], const engine::Point texCoords[4],
                   int textureWidth, int textureHeight, const engine::Color4B& tint) override;

private:
    int pictureOf(SDL_Texture* texture);
    std::unordered_map<SDL_Texture*, int> index_;
    std::vector<CapturedPicture> pictures_;
    std::vector<CapturedStep> steps_;
    int width_ = 0, height_ = 0;
    bool cleared_ = false;
    size_t unknown_ = 0;
};

}  // namespace framebench
