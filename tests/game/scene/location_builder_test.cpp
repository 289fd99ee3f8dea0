#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/box_collider.hpp"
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
    // ADD_FAILURE marks the test failed but lets it run on, so a reference must still be returned.
    // The first C serves for that, which needs the scene to hold at least one.
    ADD_FAILURE() << "nothing named " << name;
    return *f.scene().FindObjectsOfType<C>(true).front();
}

const engine::SpriteRenderer& SpriteOf(GameFixture& f, const std::string& name) {
    return Named<engine::SpriteRenderer>(f, name);
}

// Each shop's name stands on its roof, straight over its door and above the building.
TEST(TownTest, EveryShopDoorHasItsNameOverIt) {
    GameFixture f;
    std::set<const engine::Sprite*> signs;
    for (const auto& [shop, building] :
         {std::pair{"General Store", "General Store"}, {"Poultry", "Poultry Shop"}, {"Carpenter", "Carpenter"}}) {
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

const engine::GameObject& Object(const engine::Scene& scene, const std::string& name) {
    for (const auto& object : scene.objects())
        if (object->name == name) return *object;
    throw std::runtime_error("nothing named " + name);
}

// What a lettered board reads: its cells' letters between its two ends.
std::string BoardText(const engine::Scene& scene, const std::string& board) {
    std::string text;
    for (const engine::GameObject* cell : Object(scene, board).transform.children) {
        const std::string& sprite = cell->GetComponent<engine::SpriteRenderer>()->sprite->name;
        const std::string letter = sprite.substr(sprite.find('/') + 1);
        if (letter == "space") text += ' ';
        else if (letter.size() == 1) text += static_cast<char>(std::toupper(static_cast<unsigned char>(letter[0])));
    }
    return text;
}

// A signpost reads the name of the place it leads to, as the place table spells it for
// the player, and its board stays inside the view however near the side the post stands.
TEST(SignpostTest, EverySignpostNamesItsDestinationInTheView) {
    GameFixture f;
    const std::pair<const char*, const char*> posts[] = {{"Road To Town", "TOWN"},   {"Lane To Forest", "FOREST"},
                                                         {"Road Home", "FARM"},      {"Path To Farm", "FARM"},
                                                         {"Path To Beach", "BEACH"}, {"Path To Forest", "FOREST"}};
    for (const auto& [post, name] : posts) {
        SCOPED_TRACE(post);
        EXPECT_EQ(BoardText(f.scene(), std::string(post) + " Name"), name);
        float left = 1e9f;
        float right = -1e9f;
        for (const engine::GameObject* cell : Object(f.scene(), std::string(post) + " Name").transform.children) {
            const engine::Vec2 at = cell->transform.position();
            const float halfWidth =
                static_cast<float>(cell->GetComponent<engine::SpriteRenderer>()->sprite->width) / 32;
            left = std::min(left, at.x - halfWidth);
            right = std::max(right, at.x + halfWidth);
        }
        EXPECT_GT(left, -13.3f);
        EXPECT_LT(right, 13.3f);
    }
}

// A finger aims at the name, so the board takes a tap as the post does.
TEST(SignpostTest, ATapOnItsNameBoardCountsAsOneOnThePost) {
    GameFixture f;
    for (const char* post :
         {"Road To Town", "Lane To Forest", "Road Home", "Path To Farm", "Path To Beach", "Path To Forest"}) {
        SCOPED_TRACE(post);
        const engine::Vec2 board = Object(f.scene(), std::string(post) + " Name").transform.position();
        const auto* collider = Object(f.scene(), post).GetComponent<engine::BoxCollider>();
        EXPECT_TRUE(collider->OverlapPoint(board));
        EXPECT_TRUE(collider->OverlapPoint(Object(f.scene(), post).transform.position()));
    }
}

// The coop's and the barn's doors take a tap on the building's door as on the mat below it.
TEST(InteriorTest, ATapOnTheCoopsOrTheBarnsDoorGoesIn) {
    GameFixture f;
    for (const char* door : {"Coop Door", "Barn Door"}) {
        SCOPED_TRACE(door);
        const engine::GameObject& mat = Object(f.scene(), door);
        const auto* collider = mat.GetComponent<engine::BoxCollider>();
        const engine::Vec2 at = mat.transform.position();
        EXPECT_TRUE(collider->OverlapPoint(at));
        EXPECT_TRUE(collider->OverlapPoint(at + engine::Vec2{0, 1.2f}));  // the building's door
    }
}

TEST(SignpostTest, ARenamedPlaceIsRenamedOnItsSignposts) {
    GameFixture f;
    engine::DiskFileSystem files(FURROW_ASSET_DIR, ::testing::TempDir());
    furrow::Content content = furrow::LoadContent(*files.ReadAsset("content.json"), "content.json", &f.engine().assets);
    std::find_if(content.places.begin(), content.places.end(), [](const furrow::Place& p) {
        return p.name == "Town";
    })->displayName = "Old Town 2";
    furrow::GamePages pages;
    furrow::PlayerSettings settings;
    engine::Scene scene(f.engine(), "Renamed");
    furrow::BuildMainGame(scene, content, pages, settings, false);
    EXPECT_EQ(BoardText(scene, "Road To Town Name"), "OLD TOWN 2");
}

// Land not bought lies overgrown under a board with its price, the price the carpenter
// asks when it is the next block; buying it clears the land.
TEST(LandForSaleTest, EachLockedBlockShowsItsPriceUntilBought) {
    GameFixture f;
    const std::pair<const char*, const char*> blocks[] = {
        {"Block C", "2000 G"}, {"Block D", "5000 G"}, {"Block E", "10000 G"}};
    for (const auto& [block, price] : blocks) {
        SCOPED_TRACE(block);
        EXPECT_EQ(BoardText(f.scene(), std::string(block) + " Sale Board"), "FOR SALE");
        EXPECT_EQ(BoardText(f.scene(), std::string(block) + " Price Board"), price);
        EXPECT_EQ(SpriteOf(f, std::string(block) + " Overgrowth 5").sprite->name, "prop/overgrown");
    }
    EXPECT_TRUE(Object(f.scene(), "Block C Lock").activeSelf());
    f.game().totalFarm = 3;
    f.RunFrame();
    EXPECT_FALSE(Object(f.scene(), "Block C Lock").activeSelf());
    EXPECT_TRUE(Object(f.scene(), "Block D Lock").activeSelf());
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
        {"a place with no layout",
         [](furrow::Content& c) {
             c.places.push_back(c.places[3]);
             c.places.back().name = "Harbour";
         },
         R"(place "Harbour": the world lays out no such place)"},
        {"a laid-out place the content lacks",
         [](furrow::Content& c) { std::erase_if(c.places, [](const furrow::Place& p) { return p.name == "Shed"; }); },
         R"(place "Shed": laid out in the world, but the content lists no such place)"},
        {"a shop with no door",
         [](furrow::Content& c) {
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
        furrow::Content content =
            furrow::LoadContent(*files.ReadAsset("content.json"), "content.json", &f.engine().assets);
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
