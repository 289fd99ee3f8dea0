#include "engine/ui/icon.hpp"

#include <algorithm>

#include "engine/platform/renderer.hpp"
#include "engine/sprite.hpp"

namespace engine {

void Icon::Draw(Renderer& renderer, const Rect& screen, float effectiveAlpha) {
    if (!sprite || sprite->width <= 0 || sprite->height <= 0) return;
    // The largest size of the sprite's proportions that fits, centred: no stretched pixels.
    const float w = static_cast<float>(sprite->width);
    const float h = static_cast<float>(sprite->height);
    const float fit = std::min(screen.w / w, screen.h / h);
    const Vec2 centre = screen.Center();
    const Rect dst{centre.x - w * fit * 0.5f, centre.y - h * fit * 0.5f, w * fit, h * fit};
    renderer.DrawTexture(sprite->texture, dst, {color.r, color.g, color.b, color.a * effectiveAlpha}, false);
}

}  // namespace engine
