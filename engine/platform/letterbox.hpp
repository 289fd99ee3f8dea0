#pragma once

#include "engine/rect.hpp"
#include "engine/vec2.hpp"

namespace engine {

// Where the logical screen lies in a window or canvas of another shape: scaled as large
// as fits, centred, with bars on the two sides that are left over.
struct Letterbox {
    float x = 0;  // left edge of the picture, in window pixels
    float y = 0;  // top edge
    float scale = 1;  // window pixels per logical pixel

    static Letterbox Fit(int windowWidth, int windowHeight);
    // A window point as a logical point; one on a bar is pulled to the picture's edge.
    Vec2 ToLogical(Vec2 windowPoint) const;
    // A logical rectangle in window pixels.
    Rect ToWindow(const Rect& logical) const;
};

}  // namespace engine
