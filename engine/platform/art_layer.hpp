#pragma once

#include "engine/rect.hpp"

namespace engine {

// The picture a world is drawn into at its art's own resolution, `scale` screen pixels
// to one of its pixels, and then scaled up once onto the screen. It covers the canvas
// of `width` x `height` logical pixels from the top-left corner; where the screen is not a whole number of its pixels
// wide or high, its last column or row reaches past the edge, so every pixel stays square.
struct ArtLayer {
    int scale = 1;
    int width = 1280;  // the canvas it covers, logical pixels
    int height = 720;

    int Width() const;
    int Height() const;
    // Where a rectangle of logical pixels lands, in the layer's pixels: its corner and its
    // size each rounded to whole pixels, the size to at least one, so a picture keeps its
    // size wherever it stands and tiles laid side by side stay flush.
    Rect Snap(const Rect& logical) const;
    // The whole layer pixels a rectangle of logical pixels touches (for clips).
    Rect Covering(const Rect& logical) const;
    // The logical pixels a rectangle of the layer's pixels covers on screen.
    Rect OnScreen(const Rect& inLayer) const;
    // The logical pixels the whole layer covers, from the top-left corner.
    Rect Covers() const;
};

}  // namespace engine
