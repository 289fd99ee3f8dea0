/*
 * Draws the panel's sprite or a plain fill over its screen rectangle, with the colour's alpha
 * multiplied by the subtree's.
 */
#include "engine/ui/panel.hpp"

#include "engine/platform/renderer.hpp"
#include "engine/sprite.hpp"

namespace engine {

void Panel::Draw(Renderer& renderer, const Rect& screen, float effectiveAlpha) {
    const Color shown{color.r, color.g, color.b, color.a * effectiveAlpha};
    if (sprite) renderer.DrawTexture(sprite->texture, screen, shown, false);
    else if (color.a > 0) renderer.FillRect(screen, shown);
}

}  // namespace engine
