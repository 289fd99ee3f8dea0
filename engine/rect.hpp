#pragma once

#include "engine/vec2.hpp"

namespace engine {

// Axis-aligned rectangle: x, y is the top-left corner in screen space (y down),
// or the bottom-left corner in world space (y up); w, h are never negative.
struct Rect {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;

    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    constexpr Vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
