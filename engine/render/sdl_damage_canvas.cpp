// The damage canvas: each frame's drawings kept and compared with the frame before, down to the rectangle of pixels that changed.
#include "engine/render/sdl_damage_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <string_view>

#include "engine/cache/texture.h"
#include "engine/render/sdl_clip_rect.h"
#include "engine/render/sdl_scaled_picture_cache.h"

namespace engine {

namespace {
constexpr uint64_t kStart = 0xcbf29ce484222325ull;
constexpr uint64_t kMultiplier = 0x100000001b3ull;
enum Tag : uint64_t { kFrame = 1, kQuad, kText, kClip };

// One multiply-xor round per word: a change anywhere changes the sum with all but certainty.
struct Sum {
    uint64_t value = kStart;
    void mix(uint64_t v) {
        value = (value ^ v) * kMultiplier;
        value ^= value >> 29;
    }
    void mixFloat(float f) {
        uint32_t bits = 0;
        std::memcpy(&bits, &f, sizeof bits);
        mix(bits);
    }
    void mixPoint(const Point& p) {
        mixFloat(p.x);
        mixFloat(p.y);
    }
    void mixColor(const Color4B& c) {
        mix((uint64_t(c.r) << 24) | (uint64_t(c.g) << 16) | (uint64_t(c.b) << 8) | c.a);
    }
};

bool isEmpty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

SDL_Rect intersection(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{0, 0, 0, 0};
    if (!SDL_IntersectRect(&a, &b, &out)) out = SDL_Rect{0, 0, 0, 0};
    return out;
}

SDL_Rect unionOf(const SDL_Rect& a, const SDL_Rect& b) {
    if (isEmpty(a)) return b;
    if (isEmpty(b)) return a;
    SDL_Rect out;
    SDL_UnionRect(&a, &b, &out);
    return out;
}

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}


void mixRect(Sum& sum, const SDL_Rect& r) {
    sum.mix(uint64_t(uint32_t(r.x)) << 32 | uint32_t(r.y));
    sum.mix(uint64_t(uint32_t(r.w)) << 32 | uint32_t(r.h));
}

// A float pixel rectangle widened to whole pixels, and by `margin` more on every side.
SDL_Rect outwards(float left, float top, float right, float bottom, int margin) {
    const auto edge = [](float v) { return std::clamp(v, -1e8f, 1e8f); };
    const int x0 = int(std::floor(edge(left))) - margin, y0 = int(std::floor(edge(top))) - margin;
    const int x1 = int(std::ceil(edge(right))) + margin, y1 = int(std::ceil(edge(bottom))) + margin;
    return SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}
}  // namespace

void DamageCanvas::setTargetSize(int width, int height) {
    targetWidth_ = std::max(0, width);
    targetHeight_ = std::max(0, height);
}

void DamageCanvas::beginFrame(const FrameInfo& frame) {
    if (inFrame_) endFrame();
    inFrame_ = true;
    outputWidth_ = targetWidth_ > 0 ? targetWidth_ : int(std::max(0.0f, frame.frameSize.width));
    outputHeight_ = targetHeight_ > 0 ? targetHeight_ : int(std::max(0.0f, frame.frameSize.height));
    mapping_ = DesignToPixels::forFrame(frame, outputWidth_, outputHeight_);

    Sum geometry;
    geometry.mix(kFrame);
    geometry.mix(uint64_t(outputWidth_) << 32 | uint32_t(outputHeight_));
    geometry.mixFloat(frame.frameSize.width);
    geometry.mixFloat(frame.frameSize.height);
    geometry.mixFloat(frame.designSize.width);
    geometry.mixFloat(frame.designSize.height);
    geometry.mixPoint(frame.viewport.origin);
    geometry.mixFloat(frame.viewport.size.width);
    geometry.mixFloat(frame.viewport.size.height);
    geometry.mixFloat(frame.scaleX);
    geometry.mixFloat(frame.scaleY);
    geometry_ = geometry.value;

    // The design area, as the SDL canvas clips to it (one pixel wider: its edges round to nearest).
    const Rect viewport = mapping_.viewportInPixels(frame);
    const SDL_Rect target{0, 0, outputWidth_, outputHeight_};
    clips_.assign(1, Clip{intersection(target, outwards(viewport.getMinX(), viewport.getMinY(), viewport.getMaxX(),
                                                        viewport.getMaxY(), 1)),
                          0, clipInside(target, clipToPixels(viewport))});
    drawings_.clear();
}

void DamageCanvas::endFrame() {
    if (!inFrame_) return;
    inFrame_ = false;
    ++frames_;
    findDamage();
    invalid_ = false;
    lastGeometry_ = geometry_;
    std::swap(drawings_, lastDrawings_);
    drawings_.clear();
}

void DamageCanvas::pushClip(const Rect& designRect) {
    if (!inFrame_) return;
    const Clip& outer = clips_.back();
    const Rect pixels = mapping_.applyToRect(designRect);
    Sum what;
    what.mix(outer.what);
    what.mix(kClip);
    what.mixPoint(designRect.origin);
    what.mixFloat(designRect.size.width);
    what.mixFloat(designRect.size.height);
    clips_.push_back(Clip{intersection(outer.pixels, outwards(pixels.getMinX(), pixels.getMinY(), pixels.getMaxX(),
                                                              pixels.getMaxY(), 1)),
                          what.value, clipInside(outer.drawn, clipToPixels(pixels))});
}

void DamageCanvas::popClip() {
    if (clips_.size() > 1) clips_.pop_back();
}

void DamageCanvas::add(uint64_t what, uint64_t pixelWhat, const Point corners[4], bool exact) {
    float left = 1e30f, top = 1e30f, right = -1e30f, bottom = -1e30f;
    for (int i = 0; i < 4; ++i) {
        if (!std::isfinite(corners[i].x) || !std::isfinite(corners[i].y)) return;  // drawn nowhere
        left = std::min(left, corners[i].x);
        right = std::max(right, corners[i].x);
        top = std::min(top, corners[i].y);
        bottom = std::max(bottom, corners[i].y);
    }
    const SDL_Rect bounds = intersection(clips_.back().pixels, outwards(left, top, right, bottom, kMargin));
    if (isEmpty(bounds)) return;  // it shows nowhere
    drawings_.push_back(Drawing{what, pixelWhat, bounds, exact});
}

uint64_t DamageCanvas::copyPlanSum(uint64_t kind, uint64_t picture, const Color4B& color, const Point pixels[4],
                                   const Point texCoords[4], uint64_t fallback) const {
    // The SDL canvas draws an upright or half-turned copy from its plan in whole pixels alone;
    // anything else (turned, sheared, triangles) from its exact corners.
    std::optional<CopyExPlan> plan = planCopyEx(pixels, texCoords);
    if (!plan || !snapToWholePixels(*plan) || (plan->angleDegrees != 0 && plan->angleDegrees != 180)) return fallback;
    Sum sum;
    sum.mix(kind);
    sum.mix(picture);
    mixRect(sum, clips_.back().drawn);
    mixRect(sum, SDL_Rect{plan->srcX, plan->srcY, plan->srcW, plan->srcH});
    sum.mixFloat(plan->dstX);
    sum.mixFloat(plan->dstY);
    sum.mixFloat(plan->dstW);
    sum.mixFloat(plan->dstH);
    sum.mix(uint64_t(plan->angleDegrees == 180) * 2 + uint64_t(plan->flipHorizontal));
    sum.mixColor(color);
    return sum.value;
}

bool DamageCanvas::cutsExactly(const Quad& quad, const Point pixels[4]) const {
    // The SDL canvas's own plan: an upright, unmirrored copy whose texels land one on each whole
    // pixel is a plain copy, and any part of it is that part of the whole.
    if (!quad.texture) return false;
    std::optional<CopyExPlan> plan = planCopyEx(pixels, quad.texCoords);
    if (!plan || !snapToWholePixels(*plan) || plan->angleDegrees != 0 || plan->flipHorizontal) return false;
    if (plan->dstW == float(plan->srcW) && plan->dstH == float(plan->srcH) && plan->dstX == std::floor(plan->dstX) &&
        plan->dstY == std::floor(plan->dstY))
        return true;
    // As the SDL canvas decides to copy a stretched picture it keeps (SdlCanvas::scaledPicture).
    const SDL_Rect& clip = clips_.back().drawn;
    return stretchesCutExactly_ && plan->dstX >= float(clip.x) && plan->dstY >= float(clip.y) &&
           plan->dstX + plan->dstW <= float(clip.x + clip.w) && plan->dstY + plan->dstH <= float(clip.y + clip.h) &&
           plan->dstX >= 0 && plan->dstY >= 0 && plan->dstX + plan->dstW <= float(outputWidth_) &&
           plan->dstY + plan->dstH <= float(outputHeight_) &&
           int64_t(plan->dstW) * int64_t(plan->dstH) <= int64_t(SdlScaledPictureCache::kMaxPixels);
}

void DamageCanvas::drawQuad(const Quad& quad) {
    if (!inFrame_ || quad.color.a == 0) return;
    Sum what;
    what.mix(kQuad);
    what.mix(clips_.back().what);
    what.mix(reinterpret_cast<uintptr_t>(quad.texture));
    for (const Point& p : quad.corners) what.mixPoint(p);
    for (const Point& p : quad.texCoords) what.mixPoint(p);
    what.mixColor(quad.color);
    Point pixels[4];
    for (int i = 0; i < 4; ++i) pixels[i] = mapping_.apply(quad.corners[i]);
    const uint64_t pixelWhat =
        quad.texture ? copyPlanSum(kQuad, quad.texture->id(), quad.color, pixels, quad.texCoords, what.value) : what.value;
    add(what.value, pixelWhat, pixels, cutsExactly(quad, pixels));
}

void DamageCanvas::drawText(const TextRun& text) {
    if (!inFrame_ || text.lines.empty() || text.color.a == 0) return;
    // The picture: the label and what it shows.
    Sum picture;
    picture.mix(kText);
    picture.mix(reinterpret_cast<uintptr_t>(text.owner));
    picture.mix(text.revision);
    for (const std::string& line : text.lines) picture.mix(std::hash<std::string_view>()(line));
    picture.mix(text.lines.size());
    picture.mix(std::hash<std::string_view>()(text.fontName));
    picture.mixFloat(text.fontSize);
    picture.mixFloat(text.lineHeight);
    picture.mixFloat(text.boxSize.width);
    picture.mixFloat(text.boxSize.height);
    picture.mix(uint64_t(text.hAlignment) * 3 + uint64_t(text.vAlignment));
    Sum what;
    what.mix(picture.value);
    what.mix(clips_.back().what);
    for (const Point& p : text.corners) what.mixPoint(p);
    what.mixColor(text.color);
    Point pixels[4];
    for (int i = 0; i < 4; ++i) pixels[i] = mapping_.apply(text.corners[i]);
    // Where the picture lands does not depend on its size in texels.
    constexpr float kAnySize = 1024;
    const Point texCoords[4] = {Point(0, kAnySize), Point(kAnySize, kAnySize), Point(kAnySize, 0), Point(0, 0)};
    const uint64_t pixelWhat = copyPlanSum(kText, picture.value, text.color, pixels, texCoords, what.value);
    // A text picture's size is the text renderer's to choose: it may be scaled, so never cut.
    add(what.value, pixelWhat, pixels, false);
}

void DamageCanvas::forgetText(const void* owner) {
    if (downstream_) downstream_->forgetText(owner);
}

void DamageCanvas::findDamage() {
    const SDL_Rect target{0, 0, outputWidth_, outputHeight_};
    whole_ = invalid_ || geometry_ != lastGeometry_;
    patchKey_ = 0;
    if (whole_) {
        damage_ = target;
        return;
    }
    const auto same = [](const Drawing& a, const Drawing& b) {
        return a.what == b.what && a.bounds.x == b.bounds.x && a.bounds.y == b.bounds.y && a.bounds.w == b.bounds.w &&
               a.bounds.h == b.bounds.h;
    };
    const std::vector<Drawing>& now = drawings_;
    const std::vector<Drawing>& before = lastDrawings_;
    // The drawings both frames begin and end with are the same ones in the same order.
    size_t first = 0;
    while (first < now.size() && first < before.size() && same(now[first], before[first])) ++first;
    size_t last = 0;
    while (last < now.size() - first && last < before.size() - first &&
           same(now[now.size() - 1 - last], before[before.size() - 1 - last]))
        ++last;
    SDL_Rect damage{0, 0, 0, 0};
    const size_t nowEnd = now.size() - last, beforeEnd = before.size() - last;
    if (nowEnd - first == beforeEnd - first) {
        // As many in between: one that did not change keeps its place in the order.
        for (size_t i = first; i < nowEnd; ++i) {
            if (same(now[i], before[i])) continue;
            damage = unionOf(damage, now[i].bounds);
            damage = unionOf(damage, before[i].bounds);
        }
    } else {
        for (size_t i = first; i < nowEnd; ++i) damage = unionOf(damage, now[i].bounds);
        for (size_t i = first; i < beforeEnd; ++i) damage = unionOf(damage, before[i].bounds);
    }
    damage_ = intersection(damage, target);
    if (!isEmpty(damage_)) growOverCutDrawings();
    damage_ = intersection(damage_, target);
    whole_ = contains(damage_, target) && !isEmpty(target);
    if (whole_ || isEmpty(damage_)) return;
    Sum key;
    key.mix(geometry_);
    mixRect(key, damage_);
    for (const Drawing& drawing : drawings_) {
        SDL_Rect overlap;
        if (SDL_IntersectRect(&damage_, &drawing.bounds, &overlap)) key.mix(drawing.pixels);
    }
    patchKey_ = key.value;
}

void DamageCanvas::growOverCutDrawings() {
    // Each growth may reach another drawing; every round takes at least one in whole, so this ends.
    for (bool grew = true; grew;) {
        grew = false;
        for (const Drawing& drawing : drawings_) {
            if (drawing.exact || contains(damage_, drawing.bounds)) continue;
            SDL_Rect overlap;
            if (!SDL_IntersectRect(&damage_, &drawing.bounds, &overlap)) continue;
            damage_ = unionOf(damage_, drawing.bounds);
            grew = true;
        }
    }
}

}  // namespace engine
