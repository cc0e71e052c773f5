// Design coordinates to window pixels, and the test that tells when a quad can go through SDL_RenderCopyEx.
#include "engine/render/sdl_quad_mapping.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float lengthOf(const Point& v) { return std::sqrt(v.x * v.x + v.y * v.y); }
float dot(const Point& a, const Point& b) { return a.x * b.x + a.y * b.y; }

bool finite(const Point& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// How far two pixel positions may differ and still count as one: rounding in the node transform
// leaves a few thousandths of a pixel even for exact turns.
constexpr float kPixelSlack = 0.01f;

}  // namespace

DesignToPixels DesignToPixels::forFrame(const FrameInfo& frame, int outputWidth, int outputHeight) {
    DesignToPixels map;
    const float frameW = frame.frameSize.width > 0 ? frame.frameSize.width : float(outputWidth);
    const float frameH = frame.frameSize.height > 0 ? frame.frameSize.height : float(outputHeight);
    const float ratioX = frameW > 0 ? float(outputWidth) / frameW : 1.0f;
    const float ratioY = frameH > 0 ? float(outputHeight) / frameH : 1.0f;
    map.scaleX = (frame.scaleX > 0 ? frame.scaleX : 1.0f) * ratioX;
    map.scaleY = (frame.scaleY > 0 ? frame.scaleY : 1.0f) * ratioY;
    map.viewportX = frame.viewport.origin.x * ratioX;
    map.viewportY = frame.viewport.origin.y * ratioY;
    map.outputHeight = float(outputHeight);
    return map;
}

Rect DesignToPixels::applyToRect(const Rect& design) const {
    const Point a = apply(design.origin);
    const Point b = apply(Point(design.getMaxX(), design.getMaxY()));
    const float left = std::min(a.x, b.x), right = std::max(a.x, b.x);
    const float top = std::min(a.y, b.y), bottom = std::max(a.y, b.y);
    return Rect(left, top, right - left, bottom - top);
}

Rect DesignToPixels::viewportInPixels(const FrameInfo& frame) const {
    if (frame.designSize.width > 0 && frame.designSize.height > 0)
        return applyToRect(Rect(0, 0, frame.designSize.width, frame.designSize.height));
    // Without a design resolution the design area is the whole target.
    return Rect(0, 0, 1e9f, 1e9f);
}

std::optional<CopyExPlan> planCopyEx(const Point pixelCorners[4], const Point texCoords[4]) {
    for (int i = 0; i < 4; ++i) {
        if (!finite(pixelCorners[i]) || !finite(texCoords[i])) return std::nullopt;
    }
    const Point& p0 = pixelCorners[0];
    const Point e1 = pixelCorners[1] - p0;  // along the bottom edge
    const Point e2 = pixelCorners[3] - p0;  // along the left edge
    const Point du = texCoords[1] - texCoords[0];
    const Point dv = texCoords[3] - texCoords[0];

    // Both shapes must be parallelograms (the fourth corner follows from the other three).
    const Point p2 = p0 + e1 + e2;
    if (std::fabs(p2.x - pixelCorners[2].x) > kPixelSlack || std::fabs(p2.y - pixelCorners[2].y) > kPixelSlack)
        return std::nullopt;
    const Point t2 = texCoords[0] + du + dv;
    if (std::fabs(t2.x - texCoords[2].x) > kPixelSlack || std::fabs(t2.y - texCoords[2].y) > kPixelSlack)
        return std::nullopt;

    // The image rectangle must be axis aligned: each edge moves along exactly one image axis.
    const bool straight = std::fabs(du.y) <= kPixelSlack && std::fabs(dv.x) <= kPixelSlack;
    const bool turned = std::fabs(du.x) <= kPixelSlack && std::fabs(dv.y) <= kPixelSlack;
    if (!straight && !turned) return std::nullopt;

    // The linear part A of the map image → pixels: A·du = e1 and A·dv = e2.
    const float det = du.x * dv.y - dv.x * du.y;
    if (std::fabs(det) < 1e-6f) return std::nullopt;
    const float ia = dv.y / det, ib = -dv.x / det, ic = -du.y / det, id = du.x / det;  // inverse of [du dv]
    const Point ax(e1.x * ia + e2.x * ic, e1.y * ia + e2.y * ic);  // where one image pixel along x goes
    const Point ay(e1.x * ib + e2.x * id, e1.y * ib + e2.y * id);  // ... along y
    const float lx = lengthOf(ax), ly = lengthOf(ay);
    if (lx < 1e-6f || ly < 1e-6f) return std::nullopt;
    // Sheared pictures are the general affine case.
    if (std::fabs(dot(ax, ay)) > 1e-3f * lx * ly) return std::nullopt;

    float minX = texCoords[0].x, maxX = minX, minY = texCoords[0].y, maxY = minY;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, texCoords[i].x);
        maxX = std::max(maxX, texCoords[i].x);
        minY = std::min(minY, texCoords[i].y);
        maxY = std::max(maxY, texCoords[i].y);
    }

    CopyExPlan plan;
    plan.srcX = int(std::lround(minX));
    plan.srcY = int(std::lround(minY));
    plan.srcW = int(std::lround(maxX)) - plan.srcX;
    plan.srcH = int(std::lround(maxY)) - plan.srcY;
    if (plan.srcW <= 0 || plan.srcH <= 0) return std::nullopt;

    // Turning the image's y axis (0, 1) clockwise by θ on a y-down target gives (−sin θ, cos θ).
    const Point yDir(ay.x / ly, ay.y / ly);
    double degrees = std::atan2(double(-yDir.x), double(yDir.y)) * 180.0 / M_PI;
    const double quarter = std::round(degrees / 90.0) * 90.0;
    if (std::fabs(degrees - quarter) < 0.01) degrees = quarter;
    degrees = std::fmod(degrees, 360.0);
    if (degrees < 0) degrees += 360.0;
    if (degrees >= 360.0 - 1e-9) degrees = 0;
    plan.angleDegrees = degrees;
    // The image's x axis then points along (cos θ, sin θ), unless the picture is mirrored.
    const double radians = degrees * M_PI / 180.0;
    plan.flipHorizontal = ax.x * std::cos(radians) + ax.y * std::sin(radians) < 0;

    // The destination is the quad itself, not the rounded source mapped back: neighbours cut at a
    // fractional texel (a nine-slice's thirds) must keep the edge they share, or each rounds its
    // own way and a seam opens between them.
    plan.dstW = lx * (maxX - minX);
    plan.dstH = ly * (maxY - minY);
    // The centre of the image rectangle, mapped.
    const Point centreOffset((minX + maxX) / 2 - texCoords[0].x, (minY + maxY) / 2 - texCoords[0].y);
    const Point centre(p0.x + ax.x * centreOffset.x + ay.x * centreOffset.y,
                       p0.y + ax.y * centreOffset.x + ay.y * centreOffset.y);
    plan.dstX = centre.x - plan.dstW / 2;
    plan.dstY = centre.y - plan.dstH / 2;
    return plan;
}

bool snapToWholePixels(CopyExPlan& plan) {
    const bool quarter = plan.angleDegrees == 90 || plan.angleDegrees == 270;
    if (plan.angleDegrees != 0 && plan.angleDegrees != 180 && !quarter) return true;
    // The rectangle as it lands on the target: a quarter turn swaps its sides about its centre.
    const float centreX = plan.dstX + plan.dstW / 2, centreY = plan.dstY + plan.dstH / 2;
    const float shownW = quarter ? plan.dstH : plan.dstW, shownH = quarter ? plan.dstW : plan.dstH;
    const float left = std::round(centreX - shownW / 2), right = std::round(centreX + shownW / 2);
    const float top = std::round(centreY - shownH / 2), bottom = std::round(centreY + shownH / 2);
    if (right <= left || bottom <= top) return false;
    const float w = right - left, h = bottom - top;
    plan.dstW = quarter ? h : w;
    plan.dstH = quarter ? w : h;
    plan.dstX = (left + right) / 2 - plan.dstW / 2;
    plan.dstY = (top + bottom) / 2 - plan.dstH / 2;
    return true;
}

}  // namespace engine
