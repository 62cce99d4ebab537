#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 v, float factor) { return {v.x * factor, v.y * factor}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

struct Size {
    float width = 0, height = 0;

    constexpr Vec2 center() const { return {width / 2, height / 2}; }
    friend constexpr bool operator==(Size, Size) = default;
};

/// An upright rectangle, from its least corner to its greatest.
struct Rect {
    Vec2 min, max;

    static constexpr Rect of(Size size) { return {{}, {size.width, size.height}}; }
    constexpr Size size() const { return {max.x - min.x, max.y - min.y}; }
    constexpr bool empty() const { return !(min.x < max.x && min.y < max.y); }
    constexpr bool contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    constexpr Rect intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// An affine map: (x, y) goes to `origin + right * x + up * y`.
struct Transform {
    Vec2 right{1, 0}, up{0, 1}, origin;

    friend constexpr bool operator==(const Transform&, const Transform&) = default;

    constexpr Vec2 along(Vec2 v) const { return right * v.x + up * v.y; }
    constexpr Vec2 operator()(Vec2 point) const { return origin + along(point); }
    /// First `inner`, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {along(inner.right), along(inner.up), (*this)(inner.origin)};
    }
    /// The point that maps to `point`; not finite when the map is flat.
    constexpr Vec2 undo(Vec2 point) const {
        const Vec2 v = point - origin;
        return Vec2{v.x * up.y - v.y * up.x, v.y * right.x - v.x * right.y} *
               (1 / (right.x * up.y - right.y * up.x));
    }
    /// The smallest upright rectangle around a mapped one.
    constexpr Rect bounds(const Rect& rect) const {
        const Vec2 corner = (*this)(rect.min), a = right * rect.size().width, b = up * rect.size().height;
        return {
            corner + Vec2{std::min(a.x, 0.f) + std::min(b.x, 0.f), std::min(a.y, 0.f) + std::min(b.y, 0.f)},
            corner + Vec2{std::max(a.x, 0.f) + std::max(b.x, 0.f), std::max(a.y, 0.f) + std::max(b.y, 0.f)}};
    }
};

struct Color {
    std::uint8_t red = 0, green = 0, blue = 0;

    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color black{0, 0, 0}, white{255, 255, 255};

/// Points of a node's box, as shares of its size.
namespace anchor {
inline constexpr Vec2 center{0.5f, 0.5f}, left{0, 0.5f}, right{1, 0.5f}, top{0.5f, 1}, bottom{0.5f, 0};
inline constexpr Vec2 topLeft{0, 1}, topRight{1, 1}, bottomLeft{0, 0};
} // namespace anchor

} // namespace engine
