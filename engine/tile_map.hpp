#pragma once

#include <vector>

#include "engine/sprite_renderer.hpp"

namespace engine {

// A grid of tile sprites drawn as one world object, centred on its object; `color`
// tints every tile as it does a single sprite. A null tile is a hole.
class TileMap : public SpriteRenderer {
public:
    std::vector<const Sprite*> tiles;  // row by row from the top
    int columns = 0;
    float tileSize = 1;  // world units

    int rows() const { return columns > 0 ? static_cast<int>(tiles.size()) / columns : 0; }
    bool HasContent() const override { return !tiles.empty(); }
    void DrawWorld(Renderer& renderer, const Scene& scene) const override;
};

}  // namespace engine
