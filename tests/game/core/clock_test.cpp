/*
 * Checks what a game step does to the time of day and to the things that follow it: the dial, the
 * call for the next day, the daylight, the music, the weather scenery and the water stock. Each
 * test writes the game's public fields, runs frames or a single clock step through the shared core
 * fixture, and reads the fields back. Two rates must be kept apart: a game step happens on each
 * frame, while the clock moves ten minutes only when its own countdown runs out. Cases in a table
 * share one game, so each row first puts back whatever the row before may have changed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/items/tools.hpp"
#include "tests/game/core/core_fixture.hpp"

namespace furrow::test {
namespace {

using ClockTest = CoreFixture;

// A time to start from, and what one clock step, or one plain frame, must make of it.
struct ClockCase {
    const char* what;
    int hour;
    int minute;
    const char* amPM;
    bool step;  // false: a frame without a clock step
    int hourAfter;
    int minuteAfter;
    const char* amPMAfter;
    bool nextDay;  // "NextDay" set and the music stopped
};

// Midnight is written as hour 0 and noon as 12, so 11:50 rolls to 0:00 AM or 12:00 PM depending on
// its marker. After 12:50 PM the hour returns to 1, but 12:50 AM runs on to 13. Only 5:50 with the
// morning marker asks for the next day; 5:50 PM passes like any other time.
TEST_F(ClockTest, StepsTheDialAndAsksForTheNextDayAtTenToSixInTheMorning) {
    const std::vector<ClockCase> cases{
        {"before midnight", 11, 50, "PM", true, 0, 0, "AM", false},
        {"after noon", 12, 50, "PM", true, 1, 0, "PM", false},
        {"noon", 11, 50, "AM", true, 12, 0, "PM", false},
        {"into the last hour", 4, 50, "AM", true, 5, 0, "AM", false},
        {"end of the night", 5, 40, "AM", true, 5, 50, "AM", true},
        {"afternoon", 5, 40, "PM", true, 5, 50, "PM", false},
        {"restored noon with the morning marker", 12, 0, "AM", true, 12, 10, "PM", false},
        {"restored midnight with the afternoon marker", 0, 0, "PM", true, 0, 10, "AM", false},
        {"restored 12:50 AM rolls to 13", 12, 50, "AM", true, 13, 0, "AM", false},
        {"hours run on past 13", 13, 50, "AM", true, 14, 0, "AM", false},
        {"24 folds to 0", 23, 50, "AM", true, 0, 0, "AM", false},
        {"24 folds to 0 and keeps a wrong marker", 23, 50, "PM", true, 0, 0, "PM", false},
        {"minute 60 from the scene folds without a step", 7, 60, "AM", false, 8, 0, "AM", false},
    };
    for (const ClockCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts the music again after a row that stopped it. Without this, the row after the end
        // of the night would find silence and fail.
        music->NextDay();
        hudAnimator->DrainTriggerLog();
        game->timeHour = c.hour;
        game->timeMinut = c.minute;
        game->amPM = c.amPM;
        // The plain frame shows that a full 60 minutes is folded into the hour on each frame, not
        // only when the clock steps.
        if (c.step) StepClock();
        else Frame();
        EXPECT_EQ(game->timeHour, c.hourAfter);
        EXPECT_EQ(game->timeMinut, c.minuteAfter);
        EXPECT_EQ(game->amPM, c.amPMAfter);
        const auto triggers = hudAnimator->DrainTriggerLog();
        EXPECT_EQ(triggers, c.nextDay ? std::vector<std::string>{"NextDay"} : std::vector<std::string>{});
        EXPECT_EQ(MusicPlaying(), !c.nextDay);
    }
}

// The game steps at 60 Hz whatever the display draws at, so a frame of a slow display
// runs several game steps, and each makes at most one clock step.
TEST_F(ClockTest, MakesAtMostOneStepPerGameStepAndDropsTheRest) {
    game->timeHour = 8;
    game->timeMinut = 0;
    game->timeSpeed = 0.001f;  // sixteen clock steps' worth of time in one game step
    game->timing = 0.001f;
    for (int frame = 1; frame <= 3; ++frame) {
        Frame();
        EXPECT_EQ(game->timeMinut, 10 * frame);
        // The countdown starts again from a whole timeSpeed, and the time left over from the game
        // step is dropped. Carrying it over would build up a debt of steps.
        EXPECT_FLOAT_EQ(game->timing, 0.001f);
    }
    // Three single frames brought the clock to 8:30, so three more steps make 8:60, which folds to
    // 9:00.
    Frame(3 * kFrame);  // a frame of a 20 Hz display: three game steps
    EXPECT_EQ(game->timeHour, 9);
    EXPECT_EQ(game->timeMinut, 0);
}

TEST_F(ClockTest, CountsDownTimeSpeedSecondsBetweenSteps) {
    game->timeHour = 8;
    game->timeMinut = 0;
    game->timeSpeed = 0.44f;  // 26.4 game steps: the 27th steps the clock
    game->timing = 0.44f;
    // 26 steps of 1/60 s use up about 0.433 s, leaving less than 0.007 s of the 0.44 s. The next
    // frame takes the countdown below zero.
    for (int i = 0; i < 26; ++i) Frame();
    EXPECT_EQ(game->timeMinut, 0);
    Frame();
    EXPECT_EQ(game->timeMinut, 10);
    EXPECT_FLOAT_EQ(game->timing, 0.44f);
}

TEST_F(ClockTest, LightRunsAThreeHundredSixtiethPerSecondAndStopsWithTheMusicAtItsEnd) {
    ASSERT_TRUE(light->day);
    light->time = 0;
    // 36 frames of 0.1 s make 3.6 s, which moves the light by 3.6 / 360 = 0.01. The tolerance
    // allows for rounding in the repeated additions.
    for (int i = 0; i < 36; ++i) Frame(0.1f);
    EXPECT_NEAR(light->time, 3.6f / 360, 1e-5);

    // One frame of 0.1 s adds about 0.00028, enough to pass 1.
    light->time = 0.9999f;
    Frame(0.1f);  // passes 1 without a clock step: the light goes on
    EXPECT_GT(light->time, 1.0f);
    EXPECT_TRUE(light->day);
    EXPECT_TRUE(MusicPlaying());

    // The end of the light is acted on only in a clock step, which is why the frame before could
    // pass 1 and leave the light and the music running.
    StepClock();
    EXPECT_FALSE(light->day);
    EXPECT_FALSE(MusicPlaying());
    const float stopped = light->time;
    for (int i = 0; i < 10; ++i) Frame(0.1f);
    // The light stays at the value just above 1 where it stopped, and the gradient gives its last
    // colour there.
    EXPECT_EQ(light->time, stopped);
    EXPECT_EQ(light2d->color, kDusk);
}

TEST_F(ClockTest, LightShowsTheGradientAndRestartsWhenEnabledAgain) {
    light->time = 0.5f;
    // With day off the light does not advance, so the frame shows exactly the middle of the
    // gradient and the colours can be compared for equality.
    light->day = false;
    Frame();
    EXPECT_EQ(light2d->color, engine::Color::Lerp(kDawn, kDusk, 0.5f));

    light->day = false;
    // Switching the object off and on again sets the light back to the start at once, before a
    // frame has run.
    light->gameObject().SetActive(false);
    light->gameObject().SetActive(true);
    EXPECT_EQ(light->time, 0.0f);
    EXPECT_TRUE(light->day);
    Frame();
    // The frame has already moved the light by about 0.00005, so the colour is only close to dawn.
    EXPECT_NEAR(light2d->color.r, kDawn.r, 1e-3);
}

TEST_F(ClockTest, FirstStartIsANewGameAndItsFirstTapRestoresNothing) {
    EXPECT_TRUE(game->tutorial);
    EXPECT_FALSE(game->load);
    EXPECT_TRUE(Logged("Save file not found in " + dataDir_.string() + "/save.sav"));
    EXPECT_FLOAT_EQ(game->timing, game->timeSpeed - kFrame);  // the first frame has counted down

    int loadings = 0;
    // Declared after the counter and so destroyed before it, which keeps the listener from
    // outliving the variable it writes to.
    engine::Lifetime listener;
    game->OnLoading.AddListener(listener, [&] { ++loadings; });
    Tap();
    EXPECT_EQ(loadings, 0);
    EXPECT_FALSE(Logged("Load"));
}

// The load flag stands for a finished restore. The first press fires the event and clears the
// flag, so the later taps find nothing left to do.
TEST_F(ClockTest, FirstTapAfterARestoreFiresOnLoadingOnce) {
    int loadings = 0;
    engine::Lifetime listener;
    game->OnLoading.AddListener(listener, [&] { ++loadings; });
    game->load = true;
    Frame();  // no press yet
    EXPECT_EQ(loadings, 0);
    Tap();
    EXPECT_EQ(loadings, 1);
    EXPECT_FALSE(game->load);
    EXPECT_TRUE(Logged("Load"));
    Tap();
    Tap();
    EXPECT_EQ(loadings, 1);
}

struct SceneryCase {
    const char* what;
    const char* weather;
    bool indoor;
    bool underground;  // the cave is shown
    bool rainShown;
    bool cloudShown;
    engine::Color tint;  // bgColor after the frame
};

// Every weather in every kind of place, each starting from yesterday's rain still
// falling and a room's tint left behind.
TEST_F(ClockTest, WeatherSetsTheRainTheCloudsAndTheBackgroundTint) {
    const engine::Color room{0.3f, 0.25f, 0.2f, 1};
    // Indoors the tint is left as it was, so those rows expect the room's colour set before the
    // frame. The cave hides rain and clouds but still takes the outdoor tint of the weather.
    const std::vector<SceneryCase> cases{
        {"rain outdoors", "Rainy", false, false, true, true, kRain},
        {"rain indoors", "Rainy", true, false, false, false, room},
        {"rain in the cave", "Rainy", false, true, false, false, kRain},
        {"sun outdoors", "Sunny", false, false, false, true, kSunny},
        {"sun indoors", "Sunny", true, false, false, false, room},
        {"sun in the cave", "Sunny", false, true, false, false, kSunny},
        {"snow outdoors ends the rain and the room's tint", "Snowy", false, false, false, true, kSunny},
        {"snow indoors", "Snowy", true, false, false, false, room},
        {"snow in the cave", "Snowy", false, true, false, false, kSunny},
    };
    for (const SceneryCase& c : cases) {
        SCOPED_TRACE(c.what);
        rain->SetActive(true);
        cloud->SetActive(true);
        cave->SetActive(c.underground);
        // Needed in each round: an outdoor row leaves its own tint behind, and an indoor row after
        // it would keep that one.
        game->bgColor = room;
        game->weather = c.weather;
        game->indoor = c.indoor;
        Frame();
        EXPECT_EQ(rain->activeSelf(), c.rainShown);
        EXPECT_EQ(cloud->activeSelf(), c.cloudShown);
        EXPECT_EQ(game->bgColor, c.tint);
        EXPECT_EQ(background->color, room);  // the tint reaches the background a frame later
        Frame();
        EXPECT_EQ(background->color, c.tint);
    }
}

// The value flows from the tool to the game on each frame. With an empty hand the last value is
// left alone instead of being set to zero.
TEST_F(ClockTest, KeepsWaterStockInStepWithTheToolInHand) {
    Tools can;
    can.waterStock = 7;
    game->waterStock = 0;
    game->toolEquip = &can;
    Frame();
    EXPECT_EQ(game->waterStock, 7);
    can.waterStock = 6;
    Frame();
    EXPECT_EQ(game->waterStock, 6);
    // Also takes the local tool out of the game's hand before it is destroyed at the end of the
    // test.
    game->toolEquip = nullptr;
    game->waterStock = 3;
    Frame();
    EXPECT_EQ(game->waterStock, 3);
}

}  // namespace
}  // namespace furrow::test
