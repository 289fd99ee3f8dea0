// The cave's floors: what rocks hold at each depth, the stairs choice, and entering
// from the forest.
#include "game/activities/cave_controller.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <set>

#include "tests/game/activities/cave_fixture.hpp"

namespace furrow::test {
namespace {

using CaveControllerTest = CaveFixture;

constexpr int kNothing = CaveController::kNothing;

struct BandCase {
    int floor;
    std::set<int> rolls;  // what a rock may hold there; empty: no roll, the last one stays
};

// 25 floors' worth of blocks: 600 rolls a case.
constexpr int kLayouts = 25;

TEST_F(CaveControllerTest, ARockHoldsWhatItsFloorsBandOffersEachAsOftenAsNothing) {
    const BandCase cases[] = {
        {1, {0, 1, kNothing}},
        {24, {0, 1, kNothing}},
        {25, {}},
        {26, {0, 1, 2, kNothing}},
        {49, {0, 1, 2, kNothing}},
        {50, {}},
        {51, {0, 1, 2, 3, kNothing}},
        {74, {0, 1, 2, 3, kNothing}},
        {75, {}},
        {76, {0, 1, 2, 3, 4, kNothing}},
        {80, {0, 1, 2, 3, 4, kNothing}},
        {99, {0, 1, 2, 3, 4, kNothing}},
        {100, {}},
        {0, {}},
        {-3, {}},
        {1000000, {}},
        {INT_MAX, {}},
        {INT_MIN, {}},
    };
    for (const BandCase& c : cases) {
        SCOPED_TRACE("floor " + std::to_string(c.floor));
        cave().floor = c.floor;
        std::map<int, int> held;
        int rocks = 0;
        for (int layout = 0; layout < kLayouts; ++layout) {
            // Marks that no roll can give here, different per block, so a kept roll shows.
            for (CaveBlockController* block : blocks()) block->randomItem = 100 + block->blockID;
            cave().Generate();
            for (CaveBlockController* block : blocks()) {
                ++held[block->randomItem];
                if (c.rolls.empty()) {
                    EXPECT_EQ(block->randomItem, 100 + block->blockID);
                }
                rocks += block->generateFloor;
                EXPECT_EQ(block->rock->activeSelf(), block->generateFloor == 1);
            }
        }
        const int rolls = kLayouts * CaveController::kBlocks;
        // Rocks come on about half the blocks on every floor, rolled or not.
        EXPECT_NEAR(rocks, rolls / 2, rolls / 10);
        if (c.rolls.empty()) continue;
        const int each = rolls / static_cast<int>(c.rolls.size());
        for (const auto& [item, count] : held) EXPECT_TRUE(c.rolls.count(item)) << "held " << item;
        for (int item : c.rolls) EXPECT_NEAR(held[item], each, each * 0.35) << "item " << item;
    }
}

TEST_F(CaveControllerTest, RocksHoldTheCatalogueOresShallowestFirst) {
    std::vector<std::string> names;
    for (const Item* item : cave().miningItem) names.push_back(item ? item->name : "null");
    EXPECT_EQ(names, (std::vector<std::string>{"Stone", "Copper Ore", "Iron Ore", "Silver Ore", "Gold Ore"}));
    for (const Item* item : cave().miningItem) EXPECT_EQ(item->itemType, "Mine");
}

TEST_F(CaveControllerTest, EachFloorDrawsItsStairsBlockAnewFromAllTwentyFour) {
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) {
        cave().Generate();
        ASSERT_GE(cave().generateStairs, 0);
        ASSERT_LT(cave().generateStairs, CaveController::kBlocks);
        drawn.insert(cave().generateStairs);
    }
    EXPECT_EQ(drawn.size(), static_cast<std::size_t>(CaveController::kBlocks));
}

TEST_F(CaveControllerTest, EnteringFromTheForestLaysOutAFloorForTheOldNumberAndCallsItFloorOne) {
    EXPECT_EQ(cave().floor, 1);
    LeaveCave();
    // Floor 25 makes no roll, so the blocks keep these marks only if the one layout of
    // the entry is made before the number goes back to 1.
    cave().floor = 25;
    for (CaveBlockController* block : blocks()) block->randomItem = 100 + block->blockID;
    EnterCave();
    EXPECT_EQ(cave().floor, 1);
    for (CaveBlockController* block : blocks()) EXPECT_EQ(block->randomItem, 100 + block->blockID);

    // Left at floor 30, the cave is entered with floor 30's odds, then floor 2 comes
    // with floor 1's.
    LeaveCave();
    cave().floor = 30;
    EnterCave();
    EXPECT_EQ(cave().floor, 1);
    std::set<int> held;
    for (CaveBlockController* block : blocks()) held.insert(block->randomItem);
    EXPECT_TRUE(held.count(2)) << "floor 30 offers a third item";
    EXPECT_FALSE(held.count(3));

    Press(UncoverStairs());
    game.RunSeconds(1);
    EXPECT_EQ(cave().floor, 2);
    for (CaveBlockController* block : blocks()) EXPECT_TRUE(block->randomItem <= 1 || block->randomItem == kNothing);
}

}  // namespace
}  // namespace furrow::test
