// Captures what the SDL canvas sends to SDL in a frame, for the plain program to replay.
#include "bench/sdl/FrameCapture.h"

namespace framebench {

void FrameCapture::pictureMade(SDL_Texture* texture, const std::string& imagePath, SDL_Surface* pixels) {
    CapturedPicture picture;
    picture.imagePath = imagePath;
    if (pixels) {
        SDL_Surface* copy = SDL_DuplicateSurface(pixels);
        if (copy) picture.pixels.reset(copy, SDL_FreeSurface);
    }
    // A texture address may be reused once its picture is gone: the newest picture wins.
    index_[texture] = int(pictures_.size());
    pictures_.push_back(std::move(picture));
}

void FrameCapture::frameBegan(int outputWidth, int outputHeight) {
    width_ = outputWidth;
    height_ = outputHeight;
    cleared_ = false;
    steps_.clear();
}

void FrameCapture::clipped(const SDL_Rect& clip) {
    CapturedStep step;
    step.kind = CapturedStep::Kind::Clip;
    step.clip = clip;
    steps_.push_back(step);
}

int FrameCapture::pictureOf(SDL_Texture* texture) {
    const auto it = index_.find(texture);
    if (it == index_.end()) {
        ++unknown_;
        return -1;
    }
    return it->second;
}

void FrameCapture::copied(SDL_Texture* texture, const engine::CopyExPlan& plan, const engine::Color4B& tint,
                          bool smooth, bool smoothLooksDifferent) {
    CapturedStep step;
    step.kind = CapturedStep::Kind::Copy;
    step.picture = pictureOf(texture);
    step.plan = plan;
    step.tint = tint;
    // Where nearest sampling was chosen only because the copy lands texel for pixel, a plain
    // program samples smoothly as everywhere else: the pixels are the same.
    step.smooth = smooth || !smoothLooksDifferent;
    steps_.push_back(step);
}

void FrameCapture::triangles(SDL_Texture* texture, const engine::Point pixels[4], const engine::Point texCoords[4],
                             int textureWidth, int textureHeight, const engine::Color4B& tint) {
    CapturedStep step;
    step.kind = CapturedStep::Kind::Triangles;
    step.picture = texture ? pictureOf(texture) : -1;
    step.tint = tint;
    for (int i = 0; i < 4; ++i) {
        step.vertices[i].position = SDL_FPoint{pixels[i].x, pixels[i].y};
        step.vertices[i].color = SDL_Color{tint.r, tint.g, tint.b, tint.a};
        step.vertices[i].tex_coord = SDL_FPoint{textureWidth > 0 ? texCoords[i].x / float(textureWidth) : 0,
                                                textureHeight > 0 ? texCoords[i].y / float(textureHeight) : 0};
    }
    steps_.push_back(step);
}

}  // namespace framebench
