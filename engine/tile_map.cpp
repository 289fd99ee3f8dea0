#include "engine/tile_map.hpp"

#include <cmath>

#include "engine/platform/renderer.hpp"
#include "engine/scene.hpp"
#include "engine/sprite.hpp"

namespace engine {

void TileMap::DrawWorld(Renderer& renderer, const Scene& scene) const {
    const float edge = tileSize * scene.PixelsPerWorldUnit();
    const Vec2 centre = scene.WorldToScreen(gameObject().transform.position());
    const float left = centre.x - edge * static_cast<float>(columns) * 0.5f;
    const float top = centre.y - edge * static_cast<float>(rows()) * 0.5f;
    const Color tint = unlit ? color : color * scene.LightTint();
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        if (!tiles[i]) continue;
        const auto column = static_cast<float>(static_cast<int>(i) % columns);
        const auto row = static_cast<float>(static_cast<int>(i) / columns);
        // Whole pixels, so neighbouring tiles never leave a hairline gap between them.
        const Rect dst{std::floor(left + column * edge), std::floor(top + row * edge), std::ceil(edge), std::ceil(edge)};
        renderer.DrawTexture(tiles[i]->texture, dst, tint, false);
    }
}

}  // namespace engine
