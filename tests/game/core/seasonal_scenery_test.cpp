/*
 * Checks that the sprites of a tree and a house track the season and house level set on the
 * GameManager. The fixture builds a scene with all three objects and gives each picture field its
 * own element of one array, so comparing addresses shows which picture was chosen. Each test
 * writes the hub's fields, runs a frame, then reads the sprite on the two renderers.
 */
#include <gtest/gtest.h>

#include "engine/sprite.hpp"
#include "engine/sprite_renderer.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/house_controller.hpp"
#include "game/core/season_changer.hpp"
#include "tests/support/engine_fixture.hpp"

namespace furrow::test {
namespace {

// A tree and the house on the farm, following the hub's season and house level.
class SeasonalSceneryTest : public ::testing::Test, public furrow_test::EngineFixture {
protected:
    SeasonalSceneryTest() {
        LoadScene("MainGame", [this](engine::Scene& scene) {
            game = &scene.CreateObject("GameManager").AddComponent<GameManager>();
            game->tutorial = true;
            game->timeSpeed = 1000;
            engine::GameObject& treeObject = scene.CreateObject("Tree");
            tree = &treeObject.AddComponent<engine::SpriteRenderer>();
            SeasonChanger& changer = treeObject.AddComponent<SeasonChanger>();
            changer.spring = &art[0];
            changer.summer = &art[1];
            changer.fall = &art[2];
            changer.winter = &art[3];
            engine::GameObject& houseObject = scene.CreateObject("House");
            house = &houseObject.AddComponent<engine::SpriteRenderer>();
            HouseController& controller = houseObject.AddComponent<HouseController>();
            const engine::Sprite** fields[] = {&controller.springSmall, &controller.summerSmall, &controller.fallSmall,
                                               &controller.winterSmall, &controller.springBig,   &controller.summerBig,
                                               &controller.fallBig,     &controller.winterBig};
            // The order of the table fixes the indexes: small houses land on 4..7 and big ones on
            // 8..11, both in season order.
            for (int i = 0; i < 8; ++i) *fields[i] = &art[4 + i];
        });
    }

    // 0..3 the tree by season; 4..7 the small house, 8..11 the big one; 12 a stand-in.
    engine::Sprite art[13];
    GameManager* game = nullptr;
    engine::SpriteRenderer* tree = nullptr;
    engine::SpriteRenderer* house = nullptr;
};

TEST_F(SeasonalSceneryTest, PicturesFollowTheSeasonAndTheHouseLevel) {
    const char* seasons[] = {"Spring", "Summer", "Autumn", "Winter"};
    for (int level : {1, 2}) {
        for (int s = 0; s < 4; ++s) {
            SCOPED_TRACE(std::string(seasons[s]) + " level " + std::to_string(level));
            game->season = seasons[s];
            game->houseLevel = level;
            RunFrame();
            EXPECT_EQ(tree->sprite, &art[s]);
            // Level 1 in autumn (s = 2) gives art[6], the small fall house; level 2 gives art[10],
            // the big one.
            EXPECT_EQ(house->sprite, &art[4 * level + s]);
        }
    }
}

TEST_F(SeasonalSceneryTest, AnUnknownSeasonOrHouseLevelKeepsThePicture) {
    game->season = "Summer";
    RunFrame();
    ASSERT_EQ(house->sprite, &art[5]);
    // No controller field points at art[12], so it survives a frame just when nothing was written
    // over it.
    tree->sprite = house->sprite = &art[12];

    game->season = "Monsoon";
    RunFrame();
    EXPECT_EQ(tree->sprite, &art[12]);
    EXPECT_EQ(house->sprite, &art[12]);

    game->season = "Winter";
    for (int level : {0, 3}) {
        SCOPED_TRACE(level);
        game->houseLevel = level;
        RunFrame();
        EXPECT_EQ(house->sprite, &art[12]);
        EXPECT_EQ(tree->sprite, &art[3]) << "the scenery still follows the season";
        // Without this reset the second pass would find art[3] left over from the first and prove
        // nothing.
        tree->sprite = &art[12];
    }
}

}  // namespace
}  // namespace furrow::test
