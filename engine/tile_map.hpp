#pragma once

#include <vector>

#include "engine/sprite.hpp"
#include "engine/sprite_renderer.hpp"

namespace engine {

// A grid of tile sprites drawn as one world object, centred on its object; `color`
// tints every tile as it does a single sprite. A null tile is a hole. The grid is baked
// into one texture the first time it is drawn (and again after the tiles change), so a
// screen of tiles costs one draw, which matters most to software rendering.
class TileMap : public SpriteRenderer {
public:
    std::vector<const Sprite*> tiles;  // row by row from the top; all of one size
    int columns = 0;
    float tileSize = 1;  // world units

    int rows() const { return columns > 0 ? static_cast<int>(tiles.size()) / columns : 0; }
    bool HasContent() const override { return !tiles.empty(); }
    void DrawWorld(Renderer& renderer, const Scene& scene) const override;

private:
    // The tiles composed into one picture, rebuilt when `tiles` no longer matches it.
    mutable std::vector<const Sprite*> bakedTiles_;
    mutable TextureId baked_ = 0;
    void Bake(Renderer& renderer) const;
};

}  // namespace engine
