/*
 * Checks the built game scene by looking objects up by name and comparing where they stand, how
 * they are sorted and which sprites they use. Each test starts its own GameFixture. Both tests
 * collect sprite pointers in sets, so two objects sharing one sprite show up as a set smaller than
 * three.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/sprite_renderer.hpp"
#include "engine/tile_map.hpp"
#include "tests/support/game_fixture.hpp"

namespace {

using furrow_test::GameFixture;

// Named objects of the locations not shown are found too.
template <class C>
const C& Named(GameFixture& f, const std::string& name) {
    for (const C* c : f.scene().FindObjectsOfType<C>(true))
        if (c->gameObject().name == name) return *c;
    // ADD_FAILURE marks the test failed but lets it run on, so a reference must still be returned.
    // The first C serves for that, which needs the scene to hold at least one.
    ADD_FAILURE() << "nothing named " << name;
    return *f.scene().FindObjectsOfType<C>(true).front();
}

const engine::SpriteRenderer& SpriteOf(GameFixture& f, const std::string& name) { return Named<engine::SpriteRenderer>(f, name); }

// Each shop's name stands on its roof, straight over its door and above the building.
TEST(TownTest, EveryShopDoorHasItsNameOverIt) {
    GameFixture f;
    std::set<const engine::Sprite*> signs;
    // Sign and door share the shop's prefix, but the building can be named otherwise: "Poultry"
    // gives "Poultry Sign" and "Poultry Door", beside the building "Poultry Shop".
    for (const auto& [shop, building] : {std::pair{"General Store", "General Store"}, {"Poultry", "Poultry Shop"},
                                         {"Carpenter", "Carpenter"}}) {
        SCOPED_TRACE(shop);
        const engine::SpriteRenderer& sign = SpriteOf(f, std::string(shop) + " Sign");
        ASSERT_NE(sign.sprite, nullptr);
        signs.insert(sign.sprite);
        const engine::Vec2 door = SpriteOf(f, std::string(shop) + " Door").gameObject().transform.localPosition;
        const engine::Vec2 at = sign.gameObject().transform.localPosition;
        EXPECT_FLOAT_EQ(at.x, door.x);
        EXPECT_GT(at.y, SpriteOf(f, building).gameObject().transform.localPosition.y);
        EXPECT_GT(sign.sortingOrder, SpriteOf(f, building).sortingOrder) << "drawn over the roof";
    }
    EXPECT_EQ(signs.size(), 3u) << "three different signs";
}

// The house, the coop and the barn each have their own floor and wall.
TEST(InteriorTest, TheHouseTheCoopAndTheBarnEachLookTheirOwn) {
    GameFixture f;
    std::set<const engine::Sprite*> floors;
    std::set<const engine::Sprite*> walls;
    for (const char* room : {"House", "Coop", "Barn"}) {
        const auto* floor = &Named<engine::TileMap>(f, std::string(room) + " Floor");
        const auto* wall = &Named<engine::TileMap>(f, std::string(room) + " Wall");
        ASSERT_FALSE(floor->tiles.empty());
        ASSERT_FALSE(wall->tiles.empty());
        // The first tile stands for the whole map; the emptiness checks must come before front()
        // is called.
        floors.insert(floor->tiles.front());
        walls.insert(wall->tiles.front());
    }
    EXPECT_EQ(floors.size(), 3u);
    EXPECT_EQ(walls.size(), 3u);
}

}  // namespace
