// The next-day screen as the game scene wires it: "NextDay" opens it, it ends the day
// once per opening, and "NextDayClose" closes it.
#include <gtest/gtest.h>

#include "engine/animator.hpp"
#include "game/ui/hud_layers.hpp"
#include "tests/support/game_fixture.hpp"

namespace {

using furrow_test::GameFixture;

const std::string& ScreenState(GameFixture& fixture) { return fixture.game().uIAnimator->CurrentState(furrow::kNextDayLayer); }

TEST(NextDayScreenTest, EndsTheDayOnceAndCloses) {
    GameFixture fixture;
    fixture.Tap("Tutorial Close");
    auto& game = fixture.game();
    int nextDays = 0;
    engine::Lifetime listener;
    game.OnNextDay.AddListener(listener, [&] { ++nextDays; });

    game.uIAnimator->SetTrigger("NextDay");
    fixture.RunFrame();
    EXPECT_NE(ScreenState(fixture), "Hidden");
    // Asking again while it is open must not end a second day.
    fixture.RunSeconds(1);
    game.uIAnimator->SetTrigger("NextDay");
    fixture.RunSeconds(5);

    EXPECT_EQ(nextDays, 1);
    EXPECT_EQ(game.date, 2);
    EXPECT_EQ(game.day, "Tue");
    EXPECT_EQ(ScreenState(fixture), "Hidden");
}

TEST(NextDayScreenTest, OpensAgainForTheFollowingNight) {
    GameFixture fixture;
    fixture.Tap("Tutorial Close");
    auto& game = fixture.game();
    for (int night = 0; night < 2; ++night) {
        game.uIAnimator->SetTrigger("NextDay");
        fixture.RunSeconds(5);
    }
    EXPECT_EQ(game.date, 3);
    EXPECT_EQ(game.day, "Wed");
}

}  // namespace
