// Points, sizes, rectangles and 2D affine transforms in the engine's coordinates (origin bottom left, y up).
#pragma once

#include <cstddef>
#include <string>

namespace engine {

struct Point {
    float x = 0;
    float y = 0;
    constexpr Point() = default;
    constexpr Point(float px, float py) : x(px), y(py) {}
    Point operator+(const Point& o) const { return {x + o.x, y + o.y}; }
    Point operator-(const Point& o) const { return {x - o.x, y - o.y}; }
    Point operator*(float s) const { return {x * s, y * s}; }
    Point operator-() const { return {-x, -y}; }
    bool operator==(const Point& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Point& o) const { return !(*this == o); }
    bool fuzzyEquals(const Point& o, float epsilon = 1e-4f) const;
    float length() const;
    float distance(const Point& o) const { return (*this - o).length(); }
};

struct Size {
    float width = 0;
    float height = 0;
    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    bool operator!=(const Size& o) const { return !(*this == o); }
    bool isZero() const { return width == 0 && height == 0; }
};

struct Rect {
    Point origin;
    Size size;
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(Point o, Size s) : origin(o), size(s) {}
    float getMinX() const { return origin.x; }
    float getMidX() const { return origin.x + size.width / 2; }
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMidY() const { return origin.y + size.height / 2; }
    float getMaxY() const { return origin.y + size.height; }
    // Edges count as inside, so a touch on the border of a button hits it.
    bool containsPoint(const Point& p) const;
    bool intersectsRect(const Rect& r) const;
    Rect unionWith(const Rect& r) const;
    Rect intersection(const Rect& r) const;  // an empty rectangle when they do not meet
    bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
    bool operator!=(const Rect& o) const { return !(*this == o); }
};

// Maps (x, y) to (a*x + c*y + tx, b*x + d*y + ty).
struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static AffineTransform identity() { return {}; }
    static AffineTransform translation(float x, float y);
    static AffineTransform scaling(float sx, float sy);
    // Engine rotations are in degrees and turn clockwise on screen for positive angles.
    static AffineTransform rotationClockwise(float degrees);

    Point apply(const Point& p) const;
    // The rectangle's four corners mapped, and their bounding box.
    Rect apply(const Rect& r) const;
    // This transform followed by `then` (apply this first).
    AffineTransform concat(const AffineTransform& then) const;
    AffineTransform inverse() const;
    bool isIdentity() const;
    bool operator==(const AffineTransform& o) const;
};

// The smallest rectangle holding the `count` points (count ≥ 1): a drawn quad's bounds.
Rect boundsOfPoints(const Point* points, size_t count);

// Texture-packer style texts: "{x,y}", "{w,h}", "{{x,y},{w,h}}". Malformed text gives zeros.
Point pointFromString(const std::string& text);
Size sizeFromString(const std::string& text);
Rect rectFromString(const std::string& text);

}  // namespace engine
