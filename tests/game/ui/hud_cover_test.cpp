// No tappable thing of any place hides behind the HUD (tests/support/hud_cover).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/game_manager.hpp"
#include "tests/support/game_fixture.hpp"
#include "tests/support/hud_cover.hpp"

namespace {

using furrow_test::GameFixture;

// Every place, reached the way a player walks there, with the HUD as it stands at rest.
TEST(HudCoverTest, NoTappableObjectOfAnyPlaceIsUnderTheHud) {
    GameFixture fixture;
    fixture.Tap("Tutorial Close");
    for (const char* place : {"Farm", "House", "Farm", "Chop", "Farm", "Barn", "Farm", "Town", "Farm", "Forest", "Beach",
                              "Forest", "Cave"}) {
        SCOPED_TRACE(place);
        fixture.game().Faded(place);
        fixture.RunFrames(3);
        EXPECT_EQ(furrow_test::TappablesUnderTheHud(fixture.scene()), std::vector<std::string>{});
    }
}

}  // namespace
