// The next-day screen as the game scene wires it: "NextDay" opens it, it ends the day
// once per opening, and "NextDayClose" closes it.
#include <gtest/gtest.h>

#include "engine/animator.hpp"
#include "engine/ui/label.hpp"
#include "game/ui/hud_layers.hpp"
#include "game/ui/ui_controller.hpp"
#include "tests/support/game_fixture.hpp"

namespace {

using furrow_test::GameFixture;

const std::string& ScreenState(GameFixture& fixture) { return fixture.game().uIAnimator->CurrentState(furrow::kNextDayLayer); }

TEST(NextDayScreenTest, EndsTheDayOnceAndCloses) {
    GameFixture fixture;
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
    auto& game = fixture.game();
    for (int night = 0; night < 2; ++night) {
        game.uIAnimator->SetTrigger("NextDay");
        fixture.RunSeconds(5);
    }
    EXPECT_EQ(game.date, 3);
    EXPECT_EQ(game.day, "Wed");
}

// Whenever the player goes to bed, in the afternoon, at night or after midnight, the
// new day begins at six in the morning and the clock says so.
TEST(NextDayScreenTest, TheBedStartsTheNextDayInTheMorningAtAnyHour) {
    GameFixture fixture;
    auto& game = fixture.game();
    fixture.Tap("Tutorial Close");
    fixture.Tap("Farm House Door");
    fixture.RunSeconds(1);
    const struct {
        int hour;
        const char* amPM;
    } bedtimes[] = {{7, "AM"}, {12, "PM"}, {4, "PM"}, {11, "PM"}, {0, "AM"}, {3, "AM"}};
    for (const auto& bedtime : bedtimes) {
        SCOPED_TRACE(std::to_string(bedtime.hour) + " " + bedtime.amPM);
        game.timeHour = bedtime.hour;
        game.timeMinut = 20;
        game.amPM = bedtime.amPM;
        fixture.Tap("Bed");
        fixture.RunSeconds(5);
        EXPECT_EQ(ScreenState(fixture), "Hidden");
        EXPECT_EQ(game.timeHour, 6);
        EXPECT_EQ(game.amPM, "AM");
        EXPECT_EQ(game.uIController->amPmText->text, "AM");
    }
}

}  // namespace
