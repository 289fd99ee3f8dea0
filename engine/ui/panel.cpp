#include "engine/ui/panel.hpp"

#include "engine/platform/renderer.hpp"
#include "engine/sprite.hpp"

namespace engine {

void Panel::Draw(Renderer& renderer, const Rect& screen, float effectiveAlpha) {
    if (color.a > 0) renderer.FillRect(screen, {color.r, color.g, color.b, color.a * effectiveAlpha});
    if (sprite) renderer.DrawTexture(sprite->texture, screen, {1, 1, 1, effectiveAlpha}, false);
}

}  // namespace engine
