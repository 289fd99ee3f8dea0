#pragma once

#include "engine/component.hpp"
#include "engine/vec2.hpp"

namespace engine {

// Orthographic camera centred on its object: `orthographicSize` world units from the
// centre to the top of the logical screen.
class Camera : public Component {
public:
    float orthographicSize = 5.625f;
    Vec2 screenSize{1280, 720};
    // Screen pixels to one pixel of the world's art. Above one, the world is drawn at the
    // art's own resolution and scaled up once: every art pixel stays square and whole,
    // and a renderer without a GPU fills a fraction of the pixels.
    int artPixelScale = 1;

    float PixelsPerUnit() const { return screenSize.y / (2 * orthographicSize); }
    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 world) const;
};

}  // namespace engine
