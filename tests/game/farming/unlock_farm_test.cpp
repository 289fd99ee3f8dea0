/*
 * Runs an UnlockFarm component frame by frame and checks that its lock object follows
 * game->totalFarm both up and down.
 */
#include <gtest/gtest.h>

#include "game/farming/unlock_farm.hpp"
#include "tests/game/farming/farm_fixture.hpp"

namespace furrow::test {
namespace {

using UnlockFarmTest = FarmFixture;

TEST_F(UnlockFarmTest, TheLockShowsWhileFewerBlocksAreOwnedThanItNeeds) {
    engine::GameObject& lock = engine_.scenes.active()->CreateObject("Lock C");
    UnlockFarm& unlock = engine_.scenes.active()->CreateObject("Block C").AddComponent<UnlockFarm>();
    // With farmIndex 3, totals of 2 and 1 show the lock and a total of 3 already hides it.
    unlock.farmIndex = 3;
    unlock.thisObject = &lock;
    game->totalFarm = 2;
    Frame();
    Frame();
    EXPECT_TRUE(lock.activeSelf());
    game->totalFarm = 3;  // one farm upgrade bought
    Frame();
    EXPECT_FALSE(lock.activeSelf());
    game->totalFarm = 1;  // a save with fewer blocks locks it again
    Frame();
    EXPECT_TRUE(lock.activeSelf());
}

}  // namespace
}  // namespace furrow::test
