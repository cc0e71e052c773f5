// The plain SDL2 program: captured quads drawn with one SDL call each from textures loaded by IMG_LoadTexture.
#include "bench/sdl/PlainProgram.h"

#include <cstdio>

#include <SDL_image.h>

namespace framebench {

// Makes one entry per captured picture, in the same order, so a step's picture number indexes
// pictures_ directly. The renderer and the capture are kept by pointer and reference, not owned,
// and must outlive this object.
PlainProgram::PlainProgram(SDL_Renderer* renderer, const FrameCapture& capture) : renderer_(renderer), capture_(capture) {
    // SDL reads this hint when a texture is created, so it is set before the loading loop.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    for (const CapturedPicture& source : capture.pictures()) {
        Picture picture;
        if (!source.imagePath.empty()) {
            picture.texture = IMG_LoadTexture(renderer, source.imagePath.c_str());
        } else if (source.pixels) {
            picture.texture = SDL_CreateTextureFromSurface(renderer, source.pixels.get());
        }
        if (!picture.texture) {
            std::fprintf(stderr, "plain program: %s cannot be loaded: %s\n",
                         source.imagePath.empty() ? "a text picture" : source.imagePath.c_str(), SDL_GetError());
            ready_ = false;
        } else {
            Uint32 format = 0;
            SDL_QueryTexture(picture.texture, &format, nullptr, nullptr, nullptr);
            picture.hasAlpha = SDL_ISPIXELFORMAT_ALPHA(format);
            // The mode SDL gave the new texture is remembered, so drawFrame can tell when a change
            // is needed.
            SDL_GetTextureBlendMode(picture.texture, &picture.blend);
            SDL_SetTextureScaleMode(picture.texture, SDL_ScaleModeLinear);
        }
        // Pushed even when loading failed: leaving the entry out would shift the number of every
        // later picture.
        pictures_.push_back(picture);
    }
}

PlainProgram::~PlainProgram() {
    for (Picture& picture : pictures_) {
        if (picture.texture) SDL_DestroyTexture(picture.texture);
    }
}

void PlainProgram::drawFrame() {
    // A clip set by the previous frame's steps would otherwise still cut what is drawn before this
    // frame's first clip.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    for (const CapturedStep& step : capture_.steps()) {
        if (step.kind == CapturedStep::Kind::Clip) {
            SDL_RenderSetClipRect(renderer_, &step.clip);
            continue;
        }
        // A step without a known picture has -1 here. Triangles are then drawn in their vertex
        // colours alone, while a copy is skipped.
        Picture* picture = step.picture >= 0 && size_t(step.picture) < pictures_.size() ? &pictures_[step.picture] : nullptr;
        SDL_Texture* texture = picture ? picture->texture : nullptr;
        if (step.kind == CapturedStep::Kind::Triangles) {
            if (texture) {
                // The vertex colours already carry the tint, so the modulation an earlier copy
                // left on this shared texture goes back to neutral.
                SDL_SetTextureColorMod(texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(texture, 255);
                SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
                picture->blend = SDL_BLENDMODE_BLEND;
                if (!picture->smooth) SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
                picture->smooth = true;
            } else {
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            }
            // The corners run around the quad, and both triangles share the diagonal from 0 to 2.
            static const int kOrder[6] = {0, 1, 2, 0, 2, 3};
            SDL_RenderGeometry(renderer_, texture, step.vertices, 4, kOrder, 6);
            continue;
        }
        if (!texture) continue;
        SDL_SetTextureColorMod(texture, step.tint.r, step.tint.g, step.tint.b);
        SDL_SetTextureAlphaMod(texture, step.tint.a);
        // A picture without transparency is copied as it is, unless it is drawn see-through.
        const SDL_BlendMode blend = picture->hasAlpha || step.tint.a < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
        // An opaque picture at alpha 255 needs no blending, but after a triangles step its
        // recorded mode is BLEND, so it is switched back here.
        if (blend != picture->blend) SDL_SetTextureBlendMode(texture, blend);
        picture->blend = blend;
        if (step.smooth != picture->smooth)
            SDL_SetTextureScaleMode(texture, step.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        picture->smooth = step.smooth;
        const engine::CopyExPlan& plan = step.plan;
        const SDL_Rect source{plan.srcX, plan.srcY, plan.srcW, plan.srcH};
        const SDL_FRect destination{plan.dstX, plan.dstY, plan.dstW, plan.dstH};
        // The null centre turns the quad about the middle of its destination.
        SDL_RenderCopyExF(renderer_, texture, &source, &destination, plan.angleDegrees, nullptr,
                          plan.flipHorizontal ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }
    // SDL may batch the calls above; flushing submits them within this call. Presenting is left to
    // the caller.
    SDL_RenderFlush(renderer_);
}

}  // namespace framebench
