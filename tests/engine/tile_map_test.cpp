/*
 * Checks that a tile map without holes is baked into a single texture, that one with holes is
 * drawn tile by tile, and that changed tiles lead to a new bake. The recording renderer keeps both
 * the draw calls and the textures created, so the tests can tell a redraw from a bake.
 */
#include "engine/tile_map.hpp"

#include <gtest/gtest.h>

#include "engine/camera.hpp"
#include "engine/sprite.hpp"
#include "tests/support/engine_fixture.hpp"
#include "tests/support/recording_renderer.hpp"

namespace {

using furrow_test::EngineTest;

// 2 by 2 pixels at 2 pixels a unit, so a tile covers one unit and its colour tells where a baked
// pixel came from.
engine::Sprite Tile(engine::TextureId texture, std::uint32_t colour) {
    return {"tile", texture, 2, 2, 2, std::vector<std::uint32_t>(4, colour)};
}

class TileMapTest : public EngineTest {
protected:
    engine::TileMap& Map(std::vector<const engine::Sprite*> tiles, int columns) {
        auto& map = Create("Map").AddComponent<engine::TileMap>();
        map.tiles = std::move(tiles);
        map.columns = columns;
        return map;
    }
    void Draw() { scene().Draw(renderer); }

    furrow_test::RecordingRenderer renderer;
    const engine::Sprite red = Tile(1, 0xFF0000FF);
    const engine::Sprite blue = Tile(2, 0x0000FFFF);
};

TEST_F(TileMapTest, AFullMapIsBakedIntoOnePictureOnce) {
    Create("Camera").AddComponent<engine::Camera>();
    Map({&red, &blue, &blue, &red}, 2);
    RunFrame();
    Draw();
    ASSERT_EQ(renderer.calls.size(), 1u);
    ASSERT_EQ(renderer.textures.size(), 1u);
    const auto& baked = renderer.textures[0];
    EXPECT_EQ(baked.width, 4);
    EXPECT_EQ(baked.height, 4);
    // Top-left tile red, top-right blue, bottom-left blue, bottom-right red.
    EXPECT_EQ(baked.rgba[0], 0xFF0000FFu);
    EXPECT_EQ(baked.rgba[3], 0x0000FFFFu);
    // Pixels run row by row from the top: 2 * 4 + 0 starts the third row, which is the bottom-left
    // tile.
    EXPECT_EQ(baked.rgba[2 * 4 + 0], 0x0000FFFFu);
    EXPECT_EQ(baked.rgba[3 * 4 + 3], 0xFF0000FFu);
    // One unit a tile at the camera's scale: 4 by 4 tiles of the view would be 2x2 units.
    const float ppu = scene().mainCamera->PixelsPerUnit();
    EXPECT_FLOAT_EQ(renderer.calls[0].dst.w, std::round(2 * ppu));

    Draw();
    EXPECT_EQ(renderer.textures.size(), 1u);  // not baked again while the tiles stay
}

TEST_F(TileMapTest, AMapWithHolesDrawsItsTilesAndChangesAreBakedAgain) {
    auto& map = Map({&red, nullptr, nullptr, &blue}, 2);
    RunFrame();
    Draw();
    EXPECT_EQ(renderer.calls.size(), 2u);
    EXPECT_TRUE(renderer.textures.empty());

    map.tiles = {&red, &red, &red, &red};
    Draw();
    EXPECT_EQ(renderer.calls.size(), 1u);
    // The element is replaced in place and no frame runs, so the draw itself has to notice the
    // change.
    map.tiles[0] = &blue;
    Draw();
    EXPECT_EQ(renderer.textures.size(), 2u);
}

}  // namespace
