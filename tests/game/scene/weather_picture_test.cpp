// What the weather looks like in the game scene as it is built: the rain and the clouds
// only under the open sky, and every outdoor ground tinted alike.
#include <gtest/gtest.h>

#include <string>

#include "engine/sprite_renderer.hpp"
#include "engine/tile_map.hpp"
#include "game/core/game_manager.hpp"
#include "tests/support/game_fixture.hpp"

namespace {

using furrow_test::GameFixture;

// Goes to `location` as a fade does at its darkest point, and lets the picture settle.
void GoTo(GameFixture& fixture, const std::string& location) {
    fixture.game().Faded(location);
    fixture.RunFrames(3);
}

bool Shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }

TEST(WeatherPictureTest, RainDarkensEveryTileOfTheOutdoorGroundAlike) {
    GameFixture fixture;
    fixture.Tap("Tutorial Close");  // the open tutorial holds the game still
    furrow::GameManager& game = fixture.game();
    game.weather = "Rainy";
    for (const char* location : {"Farm", "Town", "Farm", "Forest", "Beach"}) {
        SCOPED_TRACE(location);
        GoTo(fixture, location);
        EXPECT_EQ(game.bgController->color, game.rainColor);
        int grounds = 0;
        for (const engine::TileMap* ground : fixture.scene().FindObjectsOfType<engine::TileMap>()) {
            SCOPED_TRACE(ground->gameObject().name);
            EXPECT_EQ(ground->color, game.rainColor);
            ++grounds;
        }
        EXPECT_GE(grounds, 2);  // the grass and what lies on it
    }
}

TEST(WeatherPictureTest, NoRainOrCloudsDownTheCave) {
    GameFixture fixture;
    fixture.Tap("Tutorial Close");  // the open tutorial holds the game still
    furrow::GameManager& game = fixture.game();
    game.weather = "Rainy";
    GoTo(fixture, "Forest");
    EXPECT_TRUE(Shown(game.rainFX));
    EXPECT_TRUE(Shown(game.cloud));
    GoTo(fixture, "Cave");
    EXPECT_FALSE(Shown(game.rainFX));
    EXPECT_FALSE(Shown(game.cloud));
    GoTo(fixture, "Forest");
    EXPECT_TRUE(Shown(game.rainFX));
    EXPECT_TRUE(Shown(game.cloud));
}

// A snowy day after a rainy one, spent partly in the house.
TEST(WeatherPictureTest, SnowEndsTheRainAndTheFarmLooksLikeTheFarmAfterAVisitIndoors) {
    GameFixture fixture;
    fixture.Tap("Tutorial Close");  // the open tutorial holds the game still
    furrow::GameManager& game = fixture.game();
    game.weather = "Rainy";
    fixture.RunFrames(2);
    ASSERT_TRUE(Shown(game.rainFX));
    game.season = "Winter";
    game.weather = "Snowy";
    fixture.RunFrames(2);
    EXPECT_FALSE(Shown(game.rainFX));
    EXPECT_EQ(game.bgController->color, game.sunnyColor);

    GoTo(fixture, "House");
    EXPECT_FALSE(Shown(game.rainFX));
    EXPECT_NE(game.bgController->color, game.sunnyColor);  // the room's tint
    GoTo(fixture, "Farm");
    EXPECT_FALSE(Shown(game.rainFX));
    EXPECT_EQ(game.bgController->color, game.sunnyColor);
}

}  // namespace
