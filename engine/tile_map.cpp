/*
 * Draws a grid of tiles as one baked texture when it can and tile by tile otherwise. DrawWorld
 * compares `tiles` with the copy Bake kept in `bakedTiles_`, calls Bake when they differ, then
 * draws `baked_`. A hole in the grid, or a `baked_` of 0, sends it to the loop over single tiles.
 */
#include "engine/tile_map.hpp"

#include <algorithm>
#include <cmath>

#include "engine/platform/renderer.hpp"
#include "engine/scene.hpp"
#include "engine/sprite.hpp"

namespace engine {
namespace {

const Sprite* FirstTile(const std::vector<const Sprite*>& tiles) {
    for (const Sprite* tile : tiles)
        if (tile) return tile;
    return nullptr;
}

}  // namespace

void TileMap::Bake(Renderer& renderer) const {
    // Recorded before the early return, so a grid whose first tile has no pixels is tried once and
    // not on every draw.
    bakedTiles_ = tiles;
    baked_ = 0;
    const Sprite* first = FirstTile(tiles);
    if (!first || first->pixels.empty()) return;
    const int edge = first->width;
    const int width = edge * columns;
    const int height = edge * rows();
    std::vector<std::uint32_t> picture(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const Sprite* tile = tiles[i];
        // A skipped tile leaves its cell at 0, which is transparent in 0xRRGGBBAA.
        if (!tile || tile->width != edge || tile->height != edge || tile->pixels.empty()) continue;
        // With 4 columns of 16-pixel tiles, tile 6 is in column 2 of row 1, so left is 32 and top
        // is 16.
        const int left = static_cast<int>(i) % columns * edge;
        const int top = static_cast<int>(i) / columns * edge;
        // Copied row by row, since a tile's rows are adjacent in its own pixels but `width` apart
        // in the picture.
        for (int y = 0; y < edge; ++y)
            std::copy_n(tile->pixels.begin() + y * edge, edge,
                        picture.begin() + static_cast<std::ptrdiff_t>((top + y) * width + left));
    }
    baked_ = renderer.CreateTexture(width, height, picture.data());
}

void TileMap::DrawWorld(Renderer& renderer, const Scene& scene) const {
    const float edge = tileSize * scene.PixelsPerWorldUnit();
    const Vec2 centre = scene.WorldToScreen(gameObject().transform.position());
    const float left = centre.x - edge * static_cast<float>(columns) * 0.5f;
    const float top = centre.y - edge * static_cast<float>(rows()) * 0.5f;
    const Color tint = unlit ? color : color * scene.LightTint();
    // A map with holes draws only its tiles: the holes would cost as much as tiles.
    if (std::find(tiles.begin(), tiles.end(), nullptr) == tiles.end()) {
        if (tiles != bakedTiles_) Bake(renderer);
        if (baked_) {
            renderer.DrawTexture(baked_,
                                 {std::floor(left), std::floor(top), std::round(edge * static_cast<float>(columns)),
                                  std::round(edge * static_cast<float>(rows()))},
                                 tint, false);
            return;
        }
    }
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        if (!tiles[i]) continue;
        const auto column = static_cast<float>(static_cast<int>(i) % columns);
        const auto row = static_cast<float>(static_cast<int>(i) / columns);
        // Whole pixels, so neighbouring tiles never leave a hairline gap between them.
        const Rect dst{std::floor(left + column * edge), std::floor(top + row * edge), std::ceil(edge),
                       std::ceil(edge)};
        // With edge 15.5 and left 0, tiles 16 wide start at 0, 15 and 31: they touch or overlap by
        // a pixel.
        renderer.DrawTexture(tiles[i]->texture, dst, tint, false);
    }
}

}  // namespace engine
