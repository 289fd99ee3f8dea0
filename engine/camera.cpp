/*
 * Maps between screen pixels, y down from the top-left, and world units, y up; the two conversions
 * are inverses.
 */
#include "engine/camera.hpp"

#include "engine/game_object.hpp"

namespace engine {

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    // By default 720 / 11.25 = 64 pixels per unit.
    const float ppu = PixelsPerUnit();
    const Vec2 centre = gameObject().transform.position();
    return {centre.x + (screen.x - screenSize.x * 0.5f) / ppu, centre.y - (screen.y - screenSize.y * 0.5f) / ppu};
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    const float ppu = PixelsPerUnit();
    const Vec2 centre = gameObject().transform.position();
    return {(world.x - centre.x) * ppu + screenSize.x * 0.5f, screenSize.y * 0.5f - (world.y - centre.y) * ppu};
}

}  // namespace engine
