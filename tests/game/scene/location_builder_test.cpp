#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/sprite_renderer.hpp"
#include "engine/tile_map.hpp"
#include "engine/platform/disk_file_system.hpp"
#include "game/scene/content.hpp"
#include "game/scene/content_loader.hpp"
#include "game/scene/main_game.hpp"
#include "game/ui/place_table.hpp"
#include "tests/support/game_fixture.hpp"

namespace {

using furrow_test::GameFixture;

// Named objects of the locations not shown are found too.
template <class C>
const C& Named(GameFixture& f, const std::string& name) {
    for (const C* c : f.scene().FindObjectsOfType<C>(true))
        if (c->gameObject().name == name) return *c;
    ADD_FAILURE() << "nothing named " << name;
    return *f.scene().FindObjectsOfType<C>(true).front();
}

const engine::SpriteRenderer& SpriteOf(GameFixture& f, const std::string& name) { return Named<engine::SpriteRenderer>(f, name); }

// Each shop's name stands on its roof, straight over its door and above the building.
TEST(TownTest, EveryShopDoorHasItsNameOverIt) {
    GameFixture f;
    std::set<const engine::Sprite*> signs;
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
        floors.insert(floor->tiles.front());
        walls.insert(wall->tiles.front());
    }
    EXPECT_EQ(floors.size(), 3u);
    EXPECT_EQ(walls.size(), 3u);
}

// Every place of the content has its root in the table, and the table names the place
// shown: the farm at the start, the farthest place shown once the player walks on.
TEST(PlaceTableTest, EveryPlaceHasItsRootAndTheShownOneIsFound) {
    GameFixture f;
    const furrow::PlaceTable& table = *f.game().places;
    ASSERT_EQ(table.places.size(), f.app().content().places.size());
    for (const furrow::Place& place : table.places) {
        SCOPED_TRACE(place.name);
        ASSERT_NE(place.root, nullptr);
        EXPECT_EQ(place.root->name, place.name);
    }
    EXPECT_EQ(table.Find("Chop")->root, f.game().chopContent);
    EXPECT_EQ(table.Find("Chop")->displayName, "Coop");
    EXPECT_EQ(table.Find("chop"), nullptr) << "names are exact";
    EXPECT_EQ(table.Shown()->name, "Farm");
    f.game().Faded("Forest");
    f.game().farmContent->SetActive(true);  // the farm left shown under the forest
    EXPECT_EQ(table.Shown()->name, "Forest");
}

// The content and the world's layout must agree: a place or a shop that one has and the
// other lacks stops the scene with a message naming it.
TEST(PlaceTableTest, APlaceOrShopWithoutItsLayoutIsNamed) {
    GameFixture f;
    const struct {
        const char* fault;
        std::function<void(furrow::Content&)> change;
        const char* message;
    } cases[] = {
        {"a place with no layout", [](furrow::Content& c) {
             c.places.push_back(c.places[3]);
             c.places.back().name = "Harbour";
         },
         R"(place "Harbour": the world lays out no such place)"},
        {"a laid-out place the content lacks",
         [](furrow::Content& c) { std::erase_if(c.places, [](const furrow::Place& p) { return p.name == "Shed"; }); },
         R"(place "Shed": laid out in the world, but the content lists no such place)"},
        {"a shop with no door", [](furrow::Content& c) {
             c.shops.push_back(c.shops[1]);
             c.shops.back().name = "Fishmonger";
         },
         R"(shop "Fishmonger": "Town" lays out no door for it)"},
        {"a door of a shop elsewhere", [](furrow::Content& c) { c.shops[1].location = "Beach"; },
         R"(shop "Poultry": its door is in "Town", but the content places no such shop there)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        engine::DiskFileSystem files(FURROW_ASSET_DIR, ::testing::TempDir());
        furrow::Content content = furrow::LoadContent(*files.ReadAsset("content.json"), "content.json", &f.engine().assets);
        c.change(content);
        furrow::GamePages pages;
        furrow::PlayerSettings settings;
        engine::Scene scene(f.engine(), "Broken");
        try {
            furrow::BuildMainGame(scene, content, pages, settings, false);
            ADD_FAILURE() << "built";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

}  // namespace
