#include "game/ui/ui_controller.hpp"

#include <gtest/gtest.h>

#include "engine/ui/icon.hpp"
#include "engine/ui/label.hpp"
#include "tests/support/game_fixture.hpp"

namespace {

using furrow_test::GameFixture;

struct ClockCase {
    int hour;
    int minute;
    const char* amPM;
    const char* hourLabel;
    const char* minuteLabel;
};

class HudClockTest : public ::testing::TestWithParam<ClockCase> {};

TEST_P(HudClockTest, WritesHoursAndMinutesWithTwoDigits) {
    GameFixture fixture;
    const ClockCase c = GetParam();
    fixture.game().timeHour = c.hour;
    fixture.game().timeMinut = c.minute;
    fixture.game().amPM = c.amPM;
    fixture.RunFrame();
    const auto& hud = *fixture.scene().FindObjectOfType<furrow::UIController>();
    EXPECT_EQ(hud.hourText->text, c.hourLabel);
    EXPECT_EQ(hud.minutText->text, c.minuteLabel);
    EXPECT_EQ(hud.amPmText->text, c.amPM);
}

INSTANTIATE_TEST_SUITE_P(Clock, HudClockTest,
                         ::testing::Values(ClockCase{6, 0, "AM", "06", "00"}, ClockCase{10, 30, "AM", "10", "30"},
                                           ClockCase{0, 50, "AM", "00", "50"}, ClockCase{12, 10, "PM", "12", "10"}));

TEST(HudTest, MoneyDateAndWeatherFollowTheGame) {
    GameFixture fixture;
    auto& game = fixture.game();
    const auto& hud = *fixture.scene().FindObjectOfType<furrow::UIController>();

    game.money = 1500;
    game.date = 3;
    game.day = "Tue";
    game.weather = "Rainy";
    fixture.RunFrame();
    EXPECT_EQ(hud.moneyText->text, "1500 G");
    EXPECT_EQ(hud.dateText->text, "(3, Tue)");
    EXPECT_EQ(hud.weather->sprite, hud.rainyIcon);

    game.money = 0;
    game.weather = "Snowy";
    fixture.RunFrame();
    EXPECT_EQ(hud.moneyText->text, "0 G");
    EXPECT_EQ(hud.weather->sprite, hud.snowyIcon);

    // A weather outside the vocabulary leaves the icon as it was.
    game.weather = "Foggy";
    fixture.RunFrame();
    EXPECT_EQ(hud.weather->sprite, hud.snowyIcon);
}

TEST(HudTest, SeasonLabelIsColouredOnceAtStart) {
    GameFixture fixture;
    auto& game = fixture.game();
    const auto& hud = *fixture.scene().FindObjectOfType<furrow::UIController>();
    ASSERT_EQ(game.season, "Spring");
    const engine::Color spring{1, 0, 1, 1};
    EXPECT_EQ(hud.seasonText->color, spring);

    game.season = "Summer";
    fixture.RunFrame();
    EXPECT_EQ(hud.seasonText->text, "Summer");
    EXPECT_EQ(hud.seasonText->color, spring);
}

}  // namespace
