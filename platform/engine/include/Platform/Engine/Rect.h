/*
 * Stores a corner and a size and works out the far edges on each call, so changing x or y moves
 * the rectangle without resizing it. Sizes are not checked: a negative width puts xMax below xMin,
 * and the tests below then differ in what they accept.
 */
#pragma once

#include "Platform/Engine/Mathf.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Engine/Vector3.h"

namespace Platform::Engine {

// An axis-aligned rectangle: position (x, y) is the minimum corner, width and height
// extend from it.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float xValue, float yValue, float widthValue, float heightValue)
        : x(xValue), y(yValue), width(widthValue), height(heightValue) {}
    constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

    // Edges become sizes: (2, 3, 10, 5) gives width 8 and height 2. Swapped edges give a negative
    // size, kept as it is.
    static constexpr Rect MinMaxRect(float xMinValue, float yMinValue, float xMaxValue, float yMaxValue) {
        return {xMinValue, yMinValue, xMaxValue - xMinValue, yMaxValue - yMinValue};
    }
    static constexpr Rect Zero() { return {}; }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 Position() const { return {x, y}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    constexpr Vector2 Min() const { return {xMin(), yMin()}; }
    constexpr Vector2 Max() const { return {xMax(), yMax()}; }

    // Minimum edges inside, maximum edges outside.
    constexpr bool Contains(Vector2 point) const {
        // The half-open range gives a point on a shared edge to just one of two adjoining
        // rectangles; a zero or negative size contains nothing.
        return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
    }
    constexpr bool Contains(Vector3 point) const { return Contains(Vector2{point.x, point.y}); }
    // With allowInverse, a negative width or height is measured from the other side.
    bool Contains(Vector3 point, bool allowInverse) const {
        if (!allowInverse) return Contains(point);
        // With x 10 and width -4 this accepts 6 < x <= 10, so the edge at xMin stays the inclusive
        // one; width 0 accepts nothing.
        const bool insideX = (width < 0.0f && point.x <= xMin() && point.x > xMax()) ||
                             (width >= 0.0f && point.x >= xMin() && point.x < xMax());
        const bool insideY = (height < 0.0f && point.y <= yMin() && point.y > yMax()) ||
                             (height >= 0.0f && point.y >= yMin() && point.y < yMax());
        return insideX && insideY;
    }
    constexpr bool Overlaps(const Rect& other) const {
        // Strict comparisons: spans 0 to 10 and 10 to 20 only touch, so they do not overlap.
        return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
    }

    friend constexpr bool operator==(const Rect& a, const Rect& b) {
        // Exact float comparison without a tolerance.
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
    friend constexpr bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }
};

}  // namespace Platform::Engine
