// The door as the player hears it in the whole game, where every place hears each fade.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/game_object.hpp"
#include "tests/support/game_fixture.hpp"

namespace {

using furrow_test::GameFixture;

TEST(DoorSoundTest, EachEntryIntoABuildingSoundsTheDoorOnce) {
    GameFixture game;
    game.Tap("Tutorial Close");
    const struct {
        const char* door;
        const char* exit;
    } buildings[] = {{"Farm House Door", "House Exit"}, {"Coop Door", "Coop Exit"}, {"Barn Door", "Barn Exit"}};
    // The second round enters each building again, so a door that sounds only the first time, or
    // once more per visit, fails the count.
    for (int visit = 0; visit < 2; ++visit) {
        for (const auto& building : buildings) {
            SCOPED_TRACE(building.door);
            // Empties the mixer so that the count below covers this entry alone.
            game.engine().mixer.DrainPlayed();
            game.Tap(building.door);
            game.RunSeconds(1);
            const std::vector<std::string> played = game.engine().mixer.DrainPlayed();
            EXPECT_EQ(std::count(played.begin(), played.end(), "sfx/door"), 1) << ::testing::PrintToString(played);
            EXPECT_TRUE(game.game().indoor);
            // Returns to the farm, where the next door can be tapped. The drain after the entry
            // already took its door sound, so the list read next holds only what leaving played.
            game.Tap(building.exit);
            game.RunSeconds(1);
            const std::vector<std::string> leaving = game.engine().mixer.DrainPlayed();
            EXPECT_EQ(std::count(leaving.begin(), leaving.end(), "sfx/door"), 0) << "the farm has no door to sound";
        }
    }
}

}  // namespace
