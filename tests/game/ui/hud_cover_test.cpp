// No tappable thing of any place hides behind the HUD (tests/support/hud_cover).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/panel.hpp"
#include "game/core/game_manager.hpp"
#include "tests/support/game_fixture.hpp"
#include "tests/support/hud_cover.hpp"

namespace {

using furrow_test::GameFixture;

// Every place, reached the way a player walks there, with the HUD as it stands at rest
// once the banner has come up.
TEST(HudCoverTest, NoTappableObjectOfAnyPlaceIsUnderTheHud) {
    GameFixture fixture;
    fixture.Tap("Tutorial Close");
    engine::GameObject* banner = nullptr;
    for (engine::Panel* panel : fixture.scene().FindObjectsOfType<engine::Panel>(true))
        if (panel->gameObject().name == "Banner Ad") banner = &panel->gameObject();
    ASSERT_NE(banner, nullptr);
    for (int second = 0; second < 60 && !banner->activeInHierarchy(); ++second) fixture.RunSeconds(1);
    ASSERT_TRUE(banner->activeInHierarchy());
    for (const char* place : {"Farm", "House", "Farm", "Chop", "Farm", "Barn", "Farm", "Town", "Farm", "Forest",
                              "Beach", "Forest", "Cave"}) {
        SCOPED_TRACE(place);
        fixture.game().Faded(place);
        fixture.RunFrames(3);
        EXPECT_EQ(furrow_test::TappablesUnderTheHud(fixture.scene()), std::vector<std::string>{});
    }
}

}  // namespace
