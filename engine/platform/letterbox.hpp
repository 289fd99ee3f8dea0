#pragma once

#include "engine/rect.hpp"
#include "engine/vec2.hpp"

namespace engine {

// Where the logical canvas lies in a window: scaled as large as fits and centred. The
// canvas has the window's shape, so what is left over is a pixel of rounding at most.
struct Letterbox {
    float x = 0;              // left edge of the picture, in window pixels
    float y = 0;              // top edge
    float scale = 1;          // window pixels per logical pixel
    Vec2 logical{1280, 720};  // the canvas's size, logical pixels

    static Letterbox Fit(int windowWidth, int windowHeight, Vec2 logical = {1280, 720});
    // A window point as a logical point; one beyond the canvas is pulled to its edge.
    Vec2 ToLogical(Vec2 windowPoint) const;
    // A logical rectangle in window pixels.
    Rect ToWindow(const Rect& logical) const;
};

}  // namespace engine
