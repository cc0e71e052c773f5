// The SDL canvas: the engine's quads and text runs on an SDL_Renderer, flipped to y-down pixels inside the show-all viewport.
#include "engine/render/sdl_canvas.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/base/log.h"
#include "engine/render/sdl_clip_rect.h"
#include "engine/render/sdl_font_metrics.h"
#include "engine/render/sdl_text_renderer.h"

namespace engine {

namespace {
constexpr const char* kLogTag = "engine.sdl.canvas";

uint32_t packTint(const Color4B& c) {
    return (uint32_t(c.r) << 24) | (uint32_t(c.g) << 16) | (uint32_t(c.b) << 8) | c.a;
}

// What a text picture depends on besides its label's revision, so a new label that happens to
// reuse a gone label's address and revision never shows the old picture.
uint64_t textContentHash(const TextRun& text) {
    std::hash<std::string> hashString;
    uint64_t h = hashString(text.fontName);
    auto mix = [&h](uint64_t v) { h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2); };
    for (const std::string& line : text.lines) mix(hashString(line));
    mix(std::hash<float>()(text.fontSize));
    mix(std::hash<float>()(text.lineHeight));
    mix(std::hash<float>()(text.boxSize.width));
    mix(std::hash<float>()(text.boxSize.height));
    mix(uint64_t(text.hAlignment) * 7 + uint64_t(text.vAlignment));
    mix(text.lines.size());
    return h;
}

float axisScale(float x, float y) { return std::sqrt(x * x + y * y); }
}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, Uint32 targetFormat)
    : renderer_(renderer), textures_(renderer), scaled_(renderer) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_RendererInfo info;
    const bool known = SDL_GetRendererInfo(renderer, &info) == 0;
    softwareRenderer_ = known && info.name && std::string(info.name) == "software";
    // The software renderer copies a picture whose format is the target's with a plain memory
    // copy (or the fast blend), and converts every pixel of any other on every frame. A GPU
    // renderer converts once, on upload, into its first texture format.
    if (targetFormat == SDL_PIXELFORMAT_UNKNOWN && softwareRenderer_) {
        if (SDL_Window* window = SDL_RenderGetWindow(renderer)) targetFormat = SDL_GetWindowPixelFormat(window);
    }
    if (targetFormat == SDL_PIXELFORMAT_UNKNOWN && known && !softwareRenderer_ && info.num_texture_formats > 0)
        targetFormat = info.texture_formats[0];
    textures_.setTargetFormat(targetFormat);
    if (known && !softwareRenderer_) {
        std::vector<Uint32> uploads;
        for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
            if (!SDL_ISPIXELFORMAT_FOURCC(info.texture_formats[i])) uploads.push_back(info.texture_formats[i]);
        }
        textures_.setUploadFormats(std::move(uploads));
    }
    textures_.setKeepReadable(softwareRenderer_);
    installSdlFontMetrics();
}

void SdlCanvas::setDrawLimit(const SDL_Rect* pixels) {
    if (pixels) {
        limit_ = *pixels;
    } else {
        limit_.reset();
    }
}

void SdlCanvas::setRecorder(SdlDrawRecorder* recorder) {
    recorder_ = recorder;
    textures_.setDecodeListener(recorder ? [recorder](SDL_Texture* texture, const std::string& path) {
        recorder->pictureMade(texture, path, nullptr);
    } : std::function<void(SDL_Texture*, const std::string&)>());
}

SdlCanvas::~SdlCanvas() {
    for (auto& entry : texts_) {
        if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
    }
}

void SdlCanvas::beginFrame(const FrameInfo& frame) {
    if (inFrame_) endFrame();
    frame_ = frame;
    inFrame_ = true;
    ++frameNumber_;
    stats_ = FrameStats();
    haveRun_ = false;

    int outputWidth = 0, outputHeight = 0;
    if (SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight) != 0) {
        outputWidth = int(frame.frameSize.width);
        outputHeight = int(frame.frameSize.height);
    }
    mapping_ = DesignToPixels::forFrame(frame, outputWidth, outputHeight);

    outputWidth_ = outputWidth;
    outputHeight_ = outputHeight;
    if (recorder_) recorder_->frameBegan(outputWidth, outputHeight);
    // The clear waits for the first picture, which may cover the whole target.
    clearPending_ = true;

    const SDL_Rect target{0, 0, outputWidth, outputHeight};
    clips_.assign(1, clipInside(target, clipToPixels(mapping_.viewportInPixels(frame))));
    applyClip();
}

void SdlCanvas::endFrame() {
    if (inFrame_) clearUnlessCovered(nullptr, nullptr, Color4B{0, 0, 0, 0});
    flushTriangles();
    if (clips_.size() > 1) logDebug(kLogTag, "a frame ended with %zu clip(s) still pushed", clips_.size() - 1);
    // Back to the design area alone (erase rather than resize: GCC 12 at -O3 warns falsely on the latter).
    if (clips_.size() > 1) clips_.erase(clips_.begin() + 1, clips_.end());
    inFrame_ = false;
    // Free the pictures of labels that have not been drawn for a while.
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frameNumber_ - it->second.lastFrame > kTextIdleFrames) {
            auto gone = it++;
            dropText(gone);
        } else {
            ++it;
        }
    }
    scaled_.endFrame(frameNumber_);
    SDL_RenderFlush(renderer_);
}

void SdlCanvas::applyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        clipEmpty_ = false;
    } else {
        drawClip_ = limit_ ? clipInside(clips_.back(), *limit_) : clips_.back();
        clipEmpty_ = drawClip_.w <= 0 || drawClip_.h <= 0;
        SDL_RenderSetClipRect(renderer_, &drawClip_);
        if (recorder_) recorder_->clipped(drawClip_);
    }
    ++clipGeneration_;
}

void SdlCanvas::pushClip(const Rect& designRect) {
    flushTriangles();
    const SDL_Rect wanted = clipToPixels(mapping_.applyToRect(designRect));
    clips_.push_back(clips_.empty() ? wanted : clipInside(clips_.back(), wanted));
    applyClip();
}

void SdlCanvas::popClip() {
    flushTriangles();
    if (clips_.size() <= 1) {
        if (!warnedClipUnderflow_) logDebug(kLogTag, "popClip without a matching pushClip: ignored");
        warnedClipUnderflow_ = true;
        return;
    }
    clips_.pop_back();
    applyClip();
}

void SdlCanvas::countRun(SDL_Texture* texture, const Color4B& color) {
    const RunKey key{texture, packTint(color), clipGeneration_};
    if (!haveRun_ || !(key == lastRun_)) {
        ++stats_.drawCalls;
        lastRun_ = key;
        haveRun_ = true;
    }
}

void SdlCanvas::flushTriangles() {
    if (!triangleBatchOpen_) return;
    if (!indices_.empty()) {
        if (triangleTexture_) {
            // Triangles carry their tint in the vertex colours.
            SDL_SetTextureColorMod(triangleTexture_, 255, 255, 255);
            SDL_SetTextureAlphaMod(triangleTexture_, 255);
        } else {
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        }
        SDL_RenderGeometry(renderer_, triangleTexture_, vertices_.data(), int(vertices_.size()), indices_.data(),
                           int(indices_.size()));
        ++stats_.geometryCalls;
    }
    vertices_.clear();
    indices_.clear();
    triangleBatchOpen_ = false;
    triangleTexture_ = nullptr;
}

bool SdlCanvas::mapToPixels(const Point designCorners[4], Point pixels[4]) const {
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (int i = 0; i < 4; ++i) {
        pixels[i] = mapping_.apply(designCorners[i]);
        if (!std::isfinite(pixels[i].x) || !std::isfinite(pixels[i].y)) return false;
        minX = std::min(minX, pixels[i].x);
        maxX = std::max(maxX, pixels[i].x);
        minY = std::min(minY, pixels[i].y);
        maxY = std::max(maxY, pixels[i].y);
    }
    if (clips_.empty()) return true;
    const SDL_Rect& clip = drawClip_;
    return maxX > float(clip.x) && minX < float(clip.x + clip.w) && maxY > float(clip.y) &&
           minY < float(clip.y + clip.h);
}

std::optional<CopyExPlan> SdlCanvas::planCopy(SDL_Texture* texture, const Point pixels[4], const Point texCoords[4],
                                              bool& coversNothing) const {
    coversNothing = false;
    if (!texture || alwaysTriangles_) return std::nullopt;
    std::optional<CopyExPlan> plan = planCopyEx(pixels, texCoords);
    if (plan && !snapToWholePixels(*plan)) {
        coversNothing = true;  // narrower than a pixel
        return std::nullopt;
    }
    // The software renderer turns a picture a quarter by halving its sides in whole pixels, which
    // drops a row or column of one with an odd side; triangles draw those exactly (and are rare).
    if (plan && softwareRenderer_ && (plan->angleDegrees == 90 || plan->angleDegrees == 270) &&
        ((plan->srcW | plan->srcH | int(plan->dstW) | int(plan->dstH)) & 1)) {
        plan.reset();
    }
    return plan;
}

void SdlCanvas::clearUnlessCovered(const CopyExPlan* plan, const SdlTextureData* tintOwner, const Color4B& color) {
    if (!clearPending_) return;
    clearPending_ = false;
    // An opaque picture at full opacity, upright or half turned, whose rectangle holds the whole
    // target (the felt of a table that fills the window) leaves nothing of the clear to be seen.
    if (plan && tintOwner && tintOwner->opaque() && color.a == 255 &&
        (plan->angleDegrees == 0 || plan->angleDegrees == 180) && plan->dstX <= 0 && plan->dstY <= 0 &&
        plan->dstX + plan->dstW >= float(outputWidth_) && plan->dstY + plan->dstH >= float(outputHeight_) &&
        !clips_.empty() && clips_.back().x <= 0 && clips_.back().y <= 0 &&
        clips_.back().x + clips_.back().w >= outputWidth_ && clips_.back().y + clips_.back().h >= outputHeight_) {
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    if (limit_) {
        // A clear ignores the clip; the letterbox bars inside the limit are cleared too.
        SDL_RenderSetClipRect(renderer_, &*limit_);
        SDL_RenderFillRect(renderer_, &*limit_);
        SDL_RenderSetClipRect(renderer_, &drawClip_);
    } else {
        SDL_RenderClear(renderer_);
    }
    stats_.cleared = true;
    if (recorder_) recorder_->cleared();
}

void SdlCanvas::copyPicture(SDL_Texture* texture, SdlTextureData* tintOwner, const CopyExPlan& plan,
                            const Color4B& color) {
    flushTriangles();
    bool texelForPixel = false;
    const bool smooth = wantsSmoothSampling(plan, texelForPixel);
    if (tintOwner) {
        tintOwner->setTint(color.r, color.g, color.b, color.a);
        // Upright or half turned, an opaque picture at full opacity covers its whole rectangle.
        const bool unblended = color.a == 255 && (plan.angleDegrees == 0 || plan.angleDegrees == 180);
        tintOwner->setUnblended(unblended);
        tintOwner->setSmooth(smooth);
        if (!smooth && texelForPixel) ++stats_.nearestQuads;
        if (unblended && tintOwner->opaque()) ++stats_.unblendedQuads;
    } else {
        SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(texture, color.a);
    }
    const SDL_Rect source{plan.srcX, plan.srcY, plan.srcW, plan.srcH};
    const SDL_FRect destination{plan.dstX, plan.dstY, plan.dstW, plan.dstH};
    if (const SdlScaledPictureCache::Kept* kept = tintOwner ? scaledPicture(texture, *tintOwner, plan, smooth) : nullptr) {
        // Blended unscaled with the source's tint and blend mode: the renderer's own last step.
        // It lands pixel for pixel, so a blended one goes in pieces like any such copy.
        SDL_Texture* scaled = kept->texture;
        SDL_SetTextureColorMod(scaled, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(scaled, color.a);
        if (tintOwner->blendMode() == SDL_BLENDMODE_BLEND && kept->measured) {
            copyPieces(scaled, 0, 0, plan.dstX, plan.dstY, kept->coverage, color, [scaled](bool unblended) {
                SDL_SetTextureBlendMode(scaled, unblended ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            });
        } else {
            SDL_SetTextureBlendMode(scaled, tintOwner->blendMode());
            SDL_RenderCopyF(renderer_, scaled, nullptr, &destination);
        }
        ++stats_.scaledFromCache;
    } else if (tintOwner && !smooth && texelForPixel && copyByCoverage(*tintOwner, plan, color)) {
        // drawn in pieces
    } else {
        SDL_RenderCopyExF(renderer_, texture, &source, &destination, plan.angleDegrees, nullptr,
                          plan.flipHorizontal ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }
    ++stats_.copyExQuads;
    if (recorder_) recorder_->copied(texture, plan, color, tintOwner ? smooth : true, !texelForPixel);
}

bool SdlCanvas::copyByCoverage(SdlTextureData& data, const CopyExPlan& plan, const Color4B& color) {
    // Only where a texel lands on one whole pixel: blending a pixel of alpha 0 leaves the target
    // as it was, and blending a fully opaque one at full opacity writes it as it is, so the
    // pieces give the same pixels as the whole copy.
    if (!softwareRenderer_ || plan.angleDegrees != 0 || plan.flipHorizontal || data.opaque()) return false;
    const SdlTextureData::Coverage* coverage = data.coverage(SDL_Rect{plan.srcX, plan.srcY, plan.srcW, plan.srcH});
    if (!coverage) return false;
    ++stats_.inkTrimmed;
    copyPieces(data.texture(), plan.srcX, plan.srcY, plan.dstX, plan.dstY, *coverage, color, [&data](bool unblended) {
        if (unblended) {
            data.setUnblended(true, true);
        } else {
            data.setUnblended(false);
        }
    });
    return true;
}

void SdlCanvas::copyPieces(SDL_Texture* texture, int srcX, int srcY, float dstX, float dstY,
                           const SdlTextureData::Coverage& coverage, const Color4B& color,
                           const std::function<void(bool unblended)>& setUnblended) {
    const SDL_Rect& ink = coverage.ink;
    if (ink.w <= 0 || ink.h <= 0) return;  // nothing of it shows
    auto copyPart = [&](const SDL_Rect& part) {
        if (part.w <= 0 || part.h <= 0) return;
        const SDL_Rect source{srcX + part.x, srcY + part.y, part.w, part.h};
        const SDL_FRect destination{dstX + float(part.x), dstY + float(part.y), float(part.w), float(part.h)};
        SDL_RenderCopyF(renderer_, texture, &source, &destination);
    };
    const SDL_Rect& core = coverage.core;
    const bool white = color.r == 255 && color.g == 255 && color.b == 255 && color.a == 255;
    // A small middle is not worth the extra copies and state switches.
    if (!white || int64_t(core.w) * core.h * 2 < int64_t(ink.w) * ink.h || core.w * core.h < 256) {
        setUnblended(false);
        copyPart(ink);
        return;
    }
    setUnblended(false);
    copyPart(SDL_Rect{ink.x, ink.y, ink.w, core.y - ink.y});                                  // above
    copyPart(SDL_Rect{ink.x, core.y + core.h, ink.w, ink.y + ink.h - core.y - core.h});       // below
    copyPart(SDL_Rect{ink.x, core.y, core.x - ink.x, core.h});                                // left
    copyPart(SDL_Rect{core.x + core.w, core.y, ink.x + ink.w - core.x - core.w, core.h});     // right
    setUnblended(true);
    copyPart(core);
    ++stats_.opaqueCores;
}

bool SdlCanvas::wantsSmoothSampling(const CopyExPlan& plan, bool& landsTexelForPixel) const {
    landsTexelForPixel = false;
    const bool quarterTurn = std::fmod(plan.angleDegrees, 90.0) == 0;
    // A picture that lands texel for pixel on whole pixels looks the same either way, and nearest
    // sampling is the cheaper one.
    if (quarterTurn) {
        const bool sideways = plan.angleDegrees == 90 || plan.angleDegrees == 270;
        const float shownW = sideways ? plan.dstH : plan.dstW, shownH = sideways ? plan.dstW : plan.dstH;
        const float texelsW = sideways ? float(plan.srcH) : float(plan.srcW);
        const float texelsH = sideways ? float(plan.srcW) : float(plan.srcH);
        const float left = plan.dstX + plan.dstW / 2 - shownW / 2, top = plan.dstY + plan.dstH / 2 - shownH / 2;
        landsTexelForPixel = shownW == texelsW && shownH == texelsH && left == std::floor(left) && top == std::floor(top);
        if (landsTexelForPixel) return false;
    }
    // The software renderer turns a smoothly sampled picture three to four times slower than a
    // nearest-pixel one (while upright scaling is faster smooth): free turns there are sampled by
    // nearest pixel, everything else smoothly.
    return !softwareRenderer_ || quarterTurn || smoothTurns_;
}

const SdlScaledPictureCache::Kept* SdlCanvas::scaledPicture(SDL_Texture* texture, const SdlTextureData& data, const CopyExPlan& plan,
                                      bool smooth) {
    if (!softwareRenderer_ || !data.readable() || !smooth || plan.angleDegrees != 0 || plan.flipHorizontal) return nullptr;
    const int width = int(plan.dstW), height = int(plan.dstH);
    if (width == plan.srcW && height == plan.srcH) return nullptr;  // not scaled
    // Only wholly inside the clip and the target: the renderer scales a cut part differently.
    const SDL_Rect& clip = clips_.back();
    if (plan.dstX < float(clip.x) || plan.dstY < float(clip.y) || plan.dstX + plan.dstW > float(clip.x + clip.w) ||
        plan.dstY + plan.dstH > float(clip.y + clip.h) || plan.dstX < 0 || plan.dstY < 0 ||
        plan.dstX + plan.dstW > float(outputWidth_) || plan.dstY + plan.dstH > float(outputHeight_)) {
        return nullptr;
    }
    SdlScaledPictureCache::Key key;
    key.picture = data.serial();
    key.source = SDL_Rect{plan.srcX, plan.srcY, plan.srcW, plan.srcH};
    key.width = width;
    key.height = height;
    // Cut by the limit, the renderer would stretch only the part inside it, to other pixels: the
    // stretched picture is made at once. Wholly inside it (a pulsing button inside its own damage)
    // the renderer's stretch gives the same pixels, and the patch cache keeps what a pulse comes
    // back to, so the sizes of a pulse are not kept here a second time.
    if (limit_) {
        const bool cutByLimit = plan.dstX < float(limit_->x) || plan.dstY < float(limit_->y) ||
                                plan.dstX + plan.dstW > float(limit_->x + limit_->w) ||
                                plan.dstY + plan.dstH > float(limit_->y + limit_->h);
        return cutByLimit ? scaled_.find(key, texture, frameNumber_, true) : nullptr;
    }
    return scaled_.find(key, texture, frameNumber_);
}

void SdlCanvas::queueTriangles(SDL_Texture* texture, int textureWidth, int textureHeight, SdlTextureData* tintOwner,
                               const Point pixels[4], const Point texCoords[4], const Color4B& color) {
    if (triangleBatchOpen_ && triangleTexture_ != texture) flushTriangles();
    if (tintOwner) {
        tintOwner->setTint(255, 255, 255, 255);  // the vertex colours tint instead
        tintOwner->setUnblended(false);
        tintOwner->setSmooth(true);
    }
    triangleBatchOpen_ = true;
    triangleTexture_ = texture;
    const int first = int(vertices_.size());
    const float invW = textureWidth > 0 ? 1.0f / float(textureWidth) : 0;
    const float invH = textureHeight > 0 ? 1.0f / float(textureHeight) : 0;
    for (int i = 0; i < 4; ++i) {
        SDL_Vertex v;
        v.position = SDL_FPoint{pixels[i].x, pixels[i].y};
        v.color = SDL_Color{color.r, color.g, color.b, color.a};
        v.tex_coord = SDL_FPoint{texCoords[i].x * invW, texCoords[i].y * invH};
        vertices_.push_back(v);
    }
    const int order[6] = {0, 1, 2, 0, 2, 3};
    for (int index : order) indices_.push_back(first + index);
    ++stats_.geometryQuads;
    if (recorder_) recorder_->triangles(texture, pixels, texCoords, textureWidth, textureHeight, color);
}

void SdlCanvas::drawPicture(SDL_Texture* texture, int textureWidth, int textureHeight, SdlTextureData* tintOwner,
                            const Point designCorners[4], const Point texCoords[4], const Color4B& color) {
    if (color.a == 0 || clipEmpty_) return;
    Point pixels[4];
    if (!mapToPixels(designCorners, pixels)) {
        ++stats_.culled;  // outside the clip, or nowhere
        return;
    }
    bool coversNothing = false;
    const std::optional<CopyExPlan> plan = planCopy(texture, pixels, texCoords, coversNothing);
    if (coversNothing) {
        ++stats_.culled;
        return;
    }
    clearUnlessCovered(plan ? &*plan : nullptr, tintOwner, color);
    countRun(texture, color);
    ++stats_.quads;
    if (plan) {
        copyPicture(texture, tintOwner, *plan, color);
    } else {
        // The general affine case: two triangles, batched with the neighbours of the same texture.
        queueTriangles(texture, textureWidth, textureHeight, tintOwner, pixels, texCoords, color);
    }
}

void SdlCanvas::drawQuad(const Quad& quad) {
    if (!inFrame_) return;  // drawing belongs between beginFrame and endFrame
    if (!quad.texture) {
        // An untextured quad is a plain coloured area.
        drawPicture(nullptr, 0, 0, nullptr, quad.corners, quad.texCoords, quad.color);
        return;
    }
    SdlTextureData* data = textures_.dataFor(*quad.texture);
    if (!data || !data->texture()) return;  // logged once when it failed to decode
    drawPicture(data->texture(), data->width(), data->height(), data, quad.corners, quad.texCoords, quad.color);
}

void SdlCanvas::dropText(std::unordered_map<const void*, CachedText>::iterator it) {
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    texts_.erase(it);
}

void SdlCanvas::forgetText(const void* owner) {
    auto it = texts_.find(owner);
    if (it != texts_.end()) dropText(it);
}

void SdlCanvas::drawText(const TextRun& text) {
    if (!inFrame_ || text.lines.empty() || text.color.a == 0) return;
    ++stats_.texts;

    // Render at the pixel density the label is shown with, so text stays sharp when the window
    // or the label is scaled.
    const AffineTransform& t = text.transform;
    const float nodeScale = std::max(axisScale(t.a, t.b), axisScale(t.c, t.d));
    float pixelScale = std::max(mapping_.scaleX, mapping_.scaleY) * (nodeScale > 0 ? nodeScale : 1.0f);
    if (!std::isfinite(pixelScale) || pixelScale <= 0) return;
    pixelScale = std::clamp(pixelScale, 0.05f, 16.0f);

    const uint64_t hash = textContentHash(text);
    auto it = texts_.find(text.owner);
    bool fresh = it != texts_.end() && it->second.revision == text.revision && it->second.contentHash == hash;
    // A label that zooms a little (a pressed button) keeps its picture; a big change re-renders.
    if (fresh) {
        const float ratio = pixelScale / it->second.pixelScale;
        fresh = ratio > 0.8f && ratio < 1.25f;
    }
    if (!fresh) {
        if (it != texts_.end()) {
            dropText(it);
            it = texts_.end();
        }
        SDL_Surface* picture = renderTextPicture(text, pixelScale);
        if (!picture) return;
        SDL_Texture* texture = textures_.textureFromPicture(picture);
        CachedText entry;
        entry.width = picture->w;
        entry.height = picture->h;
        if (texture && recorder_) recorder_->pictureMade(texture, std::string(), picture);
        SDL_FreeSurface(picture);
        if (!texture) {
            logDebug(kLogTag, "text picture cannot become a texture: %s", SDL_GetError());
            return;
        }
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        entry.texture = texture;
        entry.revision = text.revision;
        entry.contentHash = hash;
        entry.pixelScale = pixelScale;
        it = texts_.emplace(text.owner, entry).first;
        ++stats_.textRenders;
    }
    it->second.lastFrame = frameNumber_;

    const float w = float(it->second.width), h = float(it->second.height);
    const Point texCoords[4] = {Point(0, h), Point(w, h), Point(w, 0), Point(0, 0)};
    drawPicture(it->second.texture, it->second.width, it->second.height, nullptr, text.corners, texCoords, text.color);
}

}  // namespace engine
