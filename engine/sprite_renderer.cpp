/*
 * Draws the sprite as a screen rectangle centred on its object's world position, sized by the
 * object's world scale and the scene's pixels per world unit.
 */
#include "engine/sprite_renderer.hpp"

#include <cmath>

#include "engine/platform/renderer.hpp"
#include "engine/scene.hpp"
#include "engine/sprite.hpp"

namespace engine {

void SpriteRenderer::DrawWorld(Renderer& renderer, const Scene& scene) const {
    const Transform& t = gameObject().transform;
    const Vec2 scale = t.lossyScale();
    const float ppu = scene.PixelsPerWorldUnit();
    // A 32-pixel sprite at 16 pixels per unit and scale -1 is 2 units wide: fabs keeps the size
    // positive, and the flip below carries the sign.
    const float w = static_cast<float>(sprite->width) / sprite->pixelsPerUnit * std::fabs(scale.x) * ppu;
    const float h = static_cast<float>(sprite->height) / sprite->pixelsPerUnit * std::fabs(scale.y) * ppu;
    const Vec2 centre = scene.WorldToScreen(t.position());
    const Color tint = unlit ? color : color * scene.LightTint();
    renderer.DrawTexture(sprite->texture, {centre.x - w * 0.5f, centre.y - h * 0.5f, w, h}, tint,
                         flipX != (scale.x < 0));
}

}  // namespace engine
