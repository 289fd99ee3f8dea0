/*
 * Checks how a night ends: the weather roll, the calendar step, the clock and light reset, the
 * event listeners, the music and the save switch. The roll is tested alone as a static function at
 * its thresholds, so the calendar cases can use that function to work out the weather they expect.
 * Those cases predict the random draw from a copy of the engine's generator, then call
 * NextDayEvent directly on the fixture's game without running frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/game/core/core_fixture.hpp"

namespace furrow::test {
namespace {

using NextDayTest = CoreFixture;

struct RollCase {
    float r;
    const char* season;
    const char* weather;
};

TEST(WeatherRoll, SunnyUpToHalfRainyAboveAndSnowyOnlyAboveNineTenthsInWinter) {
    // The nearest floats above each threshold show that the comparisons are strict: exactly 0.5 is
    // still Sunny, and exactly 0.9 in Winter is still Rainy.
    const float aboveHalf = std::nextafter(0.5f, 1.0f);
    const float aboveNine = std::nextafter(0.9f, 1.0f);
    const std::vector<RollCase> cases{
        {0.0f, "Spring", "Sunny"},      {0.5f, "Spring", "Sunny"},      {aboveHalf, "Spring", "Rainy"},
        {0.5f, "Winter", "Sunny"},      {aboveHalf, "Winter", "Rainy"}, {0.9f, "Winter", "Rainy"},
        {aboveNine, "Winter", "Snowy"}, {1.0f, "Winter", "Snowy"},      {1.0f, "Spring", "Rainy"},
        {1.0f, "Summer", "Rainy"},      {1.0f, "Autumn", "Rainy"},      {aboveNine, "Autumn", "Rainy"},
    };
    for (const RollCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.r) + " in " + c.season);
        EXPECT_EQ(GameManager::WeatherFor(c.r, c.season), c.weather);
    }
}

// The first three fields are the state set before the night, the "After" fields the state expected
// the next morning.
struct DayCase {
    const char* season;
    int date;
    const char* day;
    const char* seasonAfter;
    int dateAfter;
    const char* dayAfter;
};

TEST_F(NextDayTest, AdvancesTheCalendarAndSetsTheClockToSixInTheMorning) {
    // The Monsoon row shows that an unknown season or day name is kept as it is, while the date
    // still wraps from 30 to 1.
    const std::vector<DayCase> cases{
        {"Winter", 30, "Sat", "Spring", 1, "Sun"},         {"Spring", 29, "Sun", "Spring", 30, "Mon"},
        {"Spring", 30, "Mon", "Summer", 1, "Tue"},         {"Summer", 30, "Wed", "Autumn", 1, "Thu"},
        {"Autumn", 30, "Thu", "Winter", 1, "Fri"},         {"Autumn", 12, "Fri", "Autumn", 13, "Sat"},
        {"Monsoon", 30, "Funday", "Monsoon", 1, "Funday"},
    };
    for (const DayCase& c : cases) {
        SCOPED_TRACE(std::string(c.season) + " " + std::to_string(c.date) + " " + c.day);
        game->season = c.season;
        game->date = c.date;
        game->day = c.day;
        game->timeHour = 5;
        game->timeMinut = 50;
        game->amPM = (&c - cases.data()) % 2 ? "AM" : "PM";  // a bed before midnight ends a "PM" night
        // Starts the light away from its morning values, so the reset checked below can't pass by
        // chance.
        light->time = 1.2f;
        light->day = false;
        engine_.random.Seed(static_cast<std::uint64_t>(c.date) * 31 + 5);
        // Drawing from a copy leaves the engine's sequence unmoved, so NextDayEvent must get this
        // same value as its first draw.
        engine::Random predicted = engine_.random;
        const float r = predicted.Value();
        hudAnimator->DrainTriggerLog();

        game->NextDayEvent();

        EXPECT_EQ(game->season, c.seasonAfter);
        EXPECT_EQ(game->date, c.dateAfter);
        EXPECT_EQ(game->day, c.dayAfter);
        EXPECT_EQ(game->timeHour, 6);
        EXPECT_EQ(game->timeMinut, 0);
        EXPECT_EQ(game->amPM, "AM");
        EXPECT_EQ(game->weatherIndicator, r);
        // The roll uses the season of the day that ended: after Winter 30, a roll above 0.9 gives
        // a Snowy Spring 1.
        EXPECT_EQ(game->weather, GameManager::WeatherFor(r, c.season));
        EXPECT_EQ(light->time, 0.0f);
        EXPECT_TRUE(light->day);
        EXPECT_TRUE(hudAnimator->DrainTriggerLog().empty()) << "the night screen stays until the player taps it";
    }
}

TEST_F(NextDayTest, ListenersSeeTheNewDateAndWeatherButTheOldClock) {
    game->season = "Winter";
    game->date = 30;
    game->day = "Sun";
    game->timeHour = 5;
    game->timeMinut = 50;
    std::string seen;
    engine::Lifetime listener;
    // Takes its snapshot during the event, since the clock already reads 6:00 once NextDayEvent
    // returns.
    game->OnNextDay.AddListener(listener, [&] {
        seen = game->season + " " + std::to_string(game->date) + " " + game->day + " " +
               std::to_string(game->timeHour) + ":" + std::to_string(game->timeMinut) + " " + game->weather;
    });
    engine::Random predicted = engine_.random;
    const std::string weather = GameManager::WeatherFor(predicted.Value(), "Winter");
    game->NextDayEvent();
    EXPECT_EQ(seen, "Spring 1 Mon 5:50 " + weather);
}

TEST_F(NextDayTest, RestartsTheMusicForTheNewDayAndSavesNothingWhileSavingIsOff) {
    game->timeHour = 5;
    game->timeMinut = 40;
    game->amPM = "AM";
    // One clock step at 5:40 AM leaves the music silent, so the playing music seen later must come
    // from NextDayEvent.
    StepClock();
    ASSERT_FALSE(MusicPlaying());
    const auto logged = engine_.log.lines().size();

    game->saving = false;
    game->NextDayEvent();
    EXPECT_TRUE(MusicPlaying());
    EXPECT_EQ(engine_.log.lines().size(), logged);
    EXPECT_FALSE(std::filesystem::exists(dataDir_ / "save.sav"));
}

TEST_F(NextDayTest, FadedTellsEveryListenerTheDestination) {
    std::vector<std::string> heard;
    engine::Lifetime first;
    engine::Lifetime second;
    game->OnFaded.AddListener(first, [&](const std::string& to) { heard.push_back("first " + to); });
    game->OnFaded.AddListener(second, [&](const std::string& to) { heard.push_back("second " + to); });
    game->Faded("Beach");
    // Comparing the whole list also fixes the order: listeners hear the event in the order they
    // were added.
    EXPECT_EQ(heard, (std::vector<std::string>{"first Beach", "second Beach"}));
}

}  // namespace
}  // namespace furrow::test
