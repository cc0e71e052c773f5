// Geometry helpers: rectangle tests, affine transforms and the "{x,y}" text forms of atlases.
#include "engine/base/geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace engine {

// Rectangles are compared and combined through their min and max edges, and a rectangle is
// transformed by mapping its corners and boxing the results. The text parsers share one number
// scanner and differ only in how many numbers they need. Nothing is kept between calls.
bool Point::fuzzyEquals(const Point& o, float epsilon) const {
    return std::fabs(x - o.x) <= epsilon && std::fabs(y - o.y) <= epsilon;
}

float Point::length() const { return std::sqrt(x * x + y * y); }

bool Rect::containsPoint(const Point& p) const {
    return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
}

bool Rect::intersectsRect(const Rect& r) const {
    // Rectangles that only share an edge count as meeting: x spans 0..10 and 10..20 pass here,
    // while intersection() gives them zero size.
    return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
             r.getMaxY() < getMinY());
}

// Empty rectangles still count: (5,5,2,2) joined with a default Rect gives (0,0,7,7).
Rect Rect::unionWith(const Rect& r) const {
    float minX = std::min(getMinX(), r.getMinX());
    float minY = std::min(getMinY(), r.getMinY());
    float maxX = std::max(getMaxX(), r.getMaxX());
    float maxY = std::max(getMaxY(), r.getMaxY());
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

Rect Rect::intersection(const Rect& r) const {
    float minX = std::max(getMinX(), r.getMinX());
    float minY = std::max(getMinY(), r.getMinY());
    float maxX = std::min(getMaxX(), r.getMaxX());
    float maxY = std::min(getMaxY(), r.getMaxY());
    // Without this, rectangles that lie apart would get a negative width or height.
    if (maxX <= minX || maxY <= minY) return Rect(minX, minY, 0, 0);
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

AffineTransform AffineTransform::translation(float x, float y) { return {1, 0, 0, 1, x, y}; }

AffineTransform AffineTransform::scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }

AffineTransform AffineTransform::rotationClockwise(float degrees) {
    // y grows upwards, so a clockwise turn on screen is a negative mathematical angle.
    double radians = -degrees * M_PI / 180.0;
    float c = static_cast<float>(std::cos(radians));
    float s = static_cast<float>(std::sin(radians));
    // For 90 degrees c is about 0 and s is -1, so (1,0) lands on (0,-1): right turns to down.
    return {c, s, -s, c, 0, 0};
}

Point AffineTransform::apply(const Point& p) const {
    return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
}

Rect AffineTransform::apply(const Rect& r) const {
    Point corners[4] = {apply(Point(r.getMinX(), r.getMinY())), apply(Point(r.getMaxX(), r.getMinY())),
                        apply(Point(r.getMaxX(), r.getMaxY())), apply(Point(r.getMinX(), r.getMaxY()))};
    return boundsOfPoints(corners, 4);
}

Rect boundsOfPoints(const Point* points, size_t count) {
    // Starting from the first point rather than zero keeps the origin out of the box, but requires
    // at least one point.
    float minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
    for (size_t i = 1; i < count; ++i) {
        minX = std::min(minX, points[i].x);
        maxX = std::max(maxX, points[i].x);
        minY = std::min(minY, points[i].y);
        maxY = std::max(maxY, points[i].y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

// Order matters: scaling by 2 then moving by 5 takes x=1 to 7, the reverse takes it to 12.
AffineTransform AffineTransform::concat(const AffineTransform& t) const {
    // Apply *this first, then t.
    return {a * t.a + b * t.c,         a * t.b + b * t.d,         c * t.a + d * t.c,
            c * t.b + d * t.d,         tx * t.a + ty * t.c + t.tx, tx * t.b + ty * t.d + t.ty};
}

AffineTransform AffineTransform::inverse() const {
    float det = a * d - b * c;
    if (det == 0) return identity();  // a collapsed node maps nothing back; identity keeps callers sane
    float inv = 1.0f / det;
    // The offset is undone after the linear part: scale 2 with tx 10 inverts to scale 0.5 with tx
    // -5, so 14 returns to 2.
    return {inv * d, -inv * b, -inv * c, inv * a, inv * (c * ty - d * tx), inv * (b * tx - a * ty)};
}

bool AffineTransform::isIdentity() const { return *this == identity(); }

// Exact comparison: a 360 degree rotation is not the identity, because its sine rounds to a tiny
// non-zero value.
bool AffineTransform::operator==(const AffineTransform& o) const {
    return a == o.a && b == o.b && c == o.c && d == o.d && tx == o.tx && ty == o.ty;
}

namespace {
// The numbers of a "{...}" text in order, ignoring braces; stops at the first non-number.
std::vector<float> numbersIn(const std::string& text) {
    std::vector<float> numbers;
    const char* p = text.c_str();
    while (*p) {
        // Nesting is not checked, so "{{1,2},{3,4}}" and "1 2 3 4" read the same.
        if (*p == '{' || *p == '}' || *p == ',' || *p == ' ' || *p == '\t' || *p == '\n' || *p == '\r') {
            ++p;
            continue;
        }
        char* end = nullptr;
        float value = std::strtof(p, &end);
        // strtof leaves end at p when it finds no number; going on would loop forever.
        if (end == p) break;
        // strtof accepts "inf" and "nan" and overflows to infinity; storing 0 keeps the later
        // numbers in their places.
        numbers.push_back(std::isfinite(value) ? value : 0.0f);
        p = end;
    }
    return numbers;
}
}  // namespace

Point pointFromString(const std::string& text) {
    auto n = numbersIn(text);
    if (n.size() < 2) return {};
    return {n[0], n[1]};
}

Size sizeFromString(const std::string& text) {
    auto n = numbersIn(text);
    if (n.size() < 2) return {};
    return {n[0], n[1]};
}

Rect rectFromString(const std::string& text) {
    auto n = numbersIn(text);
    // Three numbers give an all-zero rectangle, not a partly filled one; numbers after the fourth
    // are ignored.
    if (n.size() < 4) return {};
    return {n[0], n[1], n[2], n[3]};
}

}  // namespace engine
