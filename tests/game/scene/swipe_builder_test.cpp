#include <gtest/gtest.h>

#include "game/ads/ad_script.hpp"
#include "game/core/game_manager.hpp"
#include "game/ui/swipe_controller.hpp"
#include "tests/support/game_fixture.hpp"

namespace furrow_test {
namespace {

// The house interior of the real game is a strip: only the big house has a second page,
// its kitchen page, one swipe to the right; whatever lies open over the house keeps the
// strip still.
class HouseStripTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Tap("Tutorial Close");
        game.Tap("Farm House Door");
        game.RunSeconds(1);
        house = game.game().houseContent;
        ASSERT_TRUE(house->activeInHierarchy());
        strip = house->GetComponent<furrow::SwipeController>();
    }
    // A swipe to the right (toward the kitchen page), and time for the glide.
    void SwipeRight() {
        game.Drag("House", {150, 0});
        game.RunSeconds(1);
    }
    void SwipeLeft() {
        game.Drag("House", {-150, 0});
        game.RunSeconds(1);
    }

    GameFixture game;
    engine::GameObject* house = nullptr;
    furrow::SwipeController* strip = nullptr;
};

TEST_F(HouseStripTest, OnlyTheBigHouseReachesTheKitchenPage) {
    SwipeRight();
    EXPECT_EQ(strip->index, 1);
    EXPECT_EQ(house->transform.position().x, 0) << "the small house glides back to its one page";

    game.game().houseLevel = 2;
    SwipeRight();
    EXPECT_EQ(strip->index, 0);
    EXPECT_EQ(house->transform.position().x, 5);
    SwipeLeft();
    EXPECT_EQ(strip->index, 1);
    EXPECT_EQ(house->transform.position().x, 0);
}

TEST_F(HouseStripTest, TutorialStoragePanelAndRewardPanelKeepTheStripStill) {
    game.game().houseLevel = 2;
    game.Tap("Help");
    SwipeRight();
    EXPECT_EQ(strip->index, 1) << "under the tutorial";
    game.Tap("Tutorial Close");

    game.Tap("Tool Box");
    SwipeRight();
    EXPECT_EQ(strip->index, 1) << "with the tool box open";
    game.Tap("Storage Close");
    SwipeRight();
    EXPECT_EQ(strip->index, 0);

    furrow::AdScript& ads = *furrow::AdScript::Buat();
    ads.reward = true;
    game.RunFrame();
    SwipeLeft();
    EXPECT_EQ(strip->index, 0) << "under the reward panel";
    game.Tap("Reward Discard");
    SwipeLeft();
    EXPECT_EQ(strip->index, 1);
}

}  // namespace
}  // namespace furrow_test
