#pragma once

#include <algorithm>
#include <iterator>

#include "platform/engine/math/Vector2.h"

namespace platform {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vector2 size() const { return {width, height}; }
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    // The overlap of two rects; empty (zero size) where they do not meet.
    static Rect Intersect(const Rect& a, const Rect& b) {
        const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
        const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    // The smallest rect holding every point of a non-empty range (anything with x and y: screen corners, quads).
    template <class Points>
    static Rect Around(const Points& points) {
        auto it = std::begin(points);
        float x0 = it->x, x1 = it->x, y0 = it->y, y1 = it->y;
        for (; it != std::end(points); ++it) {
            x0 = std::min(x0, it->x);
            x1 = std::max(x1, it->x);
            y0 = std::min(y0, it->y);
            y1 = std::max(y1, it->y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
    bool operator==(const Rect& o) const { return x == o.x && y == o.y && width == o.width && height == o.height; }
};

}  // namespace platform
