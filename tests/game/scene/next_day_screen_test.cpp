// The next-day screen as the game scene wires it: "NextDay" opens it, it ends the day
// once per opening, holds the night's sums until the player taps it, and "NextDayClose"
// closes it.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/animator.hpp"
#include "engine/engine.hpp"
#include "engine/scene.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/ui_element.hpp"
#include "game/items/shipping_box_data.hpp"
#include "game/shop/income_counter_controller.hpp"
#include "game/ads/ad_script.hpp"
#include "game/ui/hud_layers.hpp"
#include "game/ui/next_day_screen.hpp"
#include "game/ui/ui_controller.hpp"
#include "tests/support/game_fixture.hpp"

namespace {

using furrow_test::GameFixture;
using furrow_test::Has;

// What a player could tap now: listed, and not covered by something drawn over it.
bool Tappable(GameFixture& fixture, const std::string& name) {
    engine::GameObject* object = furrow::FindTappable(fixture.scene(), name);
    if (!object) return false;
    const engine::UIElement* hit = fixture.scene().UIElementAt(furrow::TapPoint(fixture.scene(), *object));
    for (const engine::GameObject* at = hit ? &hit->gameObject() : nullptr; at; at = at->transform.parent)
        if (at == object) return true;
    return false;
}

const std::string& ScreenState(GameFixture& fixture) {
    return fixture.game().uIAnimator->CurrentState(furrow::kNextDayLayer);
}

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
    fixture.SleepThroughTheNight();

    EXPECT_EQ(nextDays, 1);
    EXPECT_EQ(game.date, 2);
    EXPECT_EQ(game.day, "Tue");
    EXPECT_EQ(ScreenState(fixture), "Hidden");
}

// Once the night has paid and saved, its sums stay, the new day's time standing still,
// until a tap at least two seconds on; the tap closes the screen and the day runs.
TEST(NextDayScreenTest, HoldsThePaidSumsUntilATapAfterTwoSeconds) {
    GameFixture fixture;
    fixture.Tap("Tutorial Close");
    auto& game = fixture.game();
    game.shippingBoxData->cropSum = 140;
    game.money = 0;
    game.uIAnimator->SetTrigger("NextDay");
    auto& income = *fixture.scene().FindObjectOfType<furrow::IncomeCounterController>();
    while (game.date == 1) fixture.RunFrame();
    EXPECT_EQ(game.money, 140) << "paid when the count-up ended";
    EXPECT_TRUE(Has(fixture.output().Log(), "Save Success!!"));
    EXPECT_FALSE(Tappable(fixture, "Next Day Continue")) << "too soon to close";

    fixture.RunSeconds(1.9f);
    EXPECT_FALSE(Tappable(fixture, "Next Day Continue"));
    fixture.RunSeconds(60);
    EXPECT_EQ(ScreenState(fixture), "Shown");
    EXPECT_TRUE(fixture.scene().paused());
    EXPECT_EQ(game.timeHour, 6);
    EXPECT_EQ(game.timeMinut, 0);
    EXPECT_EQ(income.totalText->text, "140") << "the sums it paid stay on the screen";

    fixture.Tap("Next Day Continue");
    fixture.RunSeconds(0.5f);
    EXPECT_EQ(ScreenState(fixture), "Hidden");
    EXPECT_FALSE(fixture.scene().paused());
    fixture.RunSeconds(2.5f);
    EXPECT_EQ(game.timeMinut, 10) << "the new day runs once the screen is closed";
}

// Under reduced motion the night screen fades in and out in a third of the time, and
// the night runs as ever: it pays, saves and waits for the tap.
TEST(NextDayScreenTest, ReducedMotionFadesQuicklyAndTheNightRunsAsEver) {
    GameFixture fixture;
    fixture.Tap("Tutorial Close");
    fixture.engine().reducedMotion = true;
    auto& game = fixture.game();
    game.shippingBoxData->cropSum = 140;
    game.money = 0;
    const engine::Panel& screen =
        *fixture.scene().FindObjectOfType<furrow::NextDayScreen>()->GetComponent<engine::Panel>();
    game.uIAnimator->SetTrigger("NextDay");
    fixture.RunSeconds(0.2f);  // two fifths of the fade at full motion
    EXPECT_EQ(screen.alpha, 1.0f);
    EXPECT_EQ(ScreenState(fixture), "Shown");
    for (int frame = 0; game.date == 1 && frame < 600; ++frame) fixture.RunFrame();
    EXPECT_EQ(game.money, 140) << "paid when the count-up ended";
    EXPECT_TRUE(Has(fixture.output().Log(), "Save Success!!"));
    fixture.RunSeconds(10);
    EXPECT_EQ(ScreenState(fixture), "Shown") << "waits for the tap";

    fixture.Tap("Next Day Continue");
    fixture.RunSeconds(0.25f);
    EXPECT_EQ(ScreenState(fixture), "Hidden");
    EXPECT_EQ(screen.alpha, 0.0f);
    EXPECT_FALSE(fixture.scene().paused());
}

// The HUD's pause and ad buttons sit under the night screen, which covers them.
TEST(NextDayScreenTest, CoversThePauseAndAdButtons) {
    GameFixture fixture;
    fixture.Tap("Tutorial Close");
    engine::Scene& scene = fixture.scene();
    engine::GameObject* ads = scene.FindObjectOfType<furrow::AdScript>()->adsIcon;
    ads->SetActive(true);
    const engine::GameObject& night = scene.FindObjectOfType<furrow::NextDayScreen>()->gameObject();
    for (const char* name : {"Pause", "Ads Icon"}) {
        SCOPED_TRACE(name);
        engine::GameObject* widget = furrow::FindTappable(scene, name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->transform.parent, night.transform.parent);
        EXPECT_LT(widget->SiblingIndex(), night.SiblingIndex());
    }
    fixture.game().uIAnimator->SetTrigger("NextDay");
    fixture.RunSeconds(1);
    for (const char* name : {"Pause", "Ads Icon"})
        EXPECT_FALSE(Tappable(fixture, name)) << name << " is under the night screen";
}

TEST(NextDayScreenTest, OpensAgainForTheFollowingNight) {
    GameFixture fixture;
    fixture.Tap("Tutorial Close");
    auto& game = fixture.game();
    for (int night = 0; night < 2; ++night) {
        game.uIAnimator->SetTrigger("NextDay");
        fixture.SleepThroughTheNight();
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
        fixture.SleepThroughTheNight();
        EXPECT_EQ(ScreenState(fixture), "Hidden");
        EXPECT_EQ(game.timeHour, 6);
        EXPECT_EQ(game.amPM, "AM");
        EXPECT_EQ(game.uIController->amPmText->text, "AM");
    }
}

// Whatever the day's sales and however slowly the frames come, the screen has counted
// every category up to its sum by the time the night pays, and the night stays short.
TEST(NextDayScreenTest, ShowsEverySumInFullBeforeTheNightPaysIt) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    const std::array<std::int32_t, 5> days[] = {
        {2000, 0, 0, 0, 0},
        {1911, 89, 0, 0, 0},
        {120, 0, 45, 0, 0},
        {0, 0, 0, 0, 0},
        {30000, 25000, 9000, 12000, 7},
        {kMax, 0, 0, 0, 0},
        {kMax / 2, kMax / 2, 1, 0, 0},
    };
    for (const float fps : {60.0f, 10.0f}) {
        for (const auto& sums : days) {
            SCOPED_TRACE(std::to_string(fps) + " fps, crops " + std::to_string(sums[0]));
            GameFixture fixture;
            fixture.Tap("Tutorial Close");  // the open tutorial holds the game still
            auto& game = fixture.game();
            auto& box = *game.shippingBoxData;
            std::tie(box.cropSum, box.produceSum, box.mineSum, box.fishingSum, box.otherSum) =
                std::tie(sums[0], sums[1], sums[2], sums[3], sums[4]);
            game.money = 0;
            fixture.RunFrame();
            const std::int32_t pays = box.allSum;
            auto& income = *fixture.scene().FindObjectOfType<furrow::IncomeCounterController>();
            std::array<std::string, 6> shown;
            engine::Lifetime listener;
            game.OnNextDay.AddListener(listener, [&] {
                shown = {income.cropsText->text,   income.produceText->text, income.mineText->text,
                         income.fishingText->text, income.otherText->text,   income.totalText->text};
            });

            game.uIAnimator->SetTrigger("NextDay");
            float night = 0;
            while (game.date == 1 && night < 10) {
                fixture.engine().RunFrame(1 / fps);
                night += 1 / fps;
            }
            EXPECT_LT(night, 6.0f) << "the night must stay short";
            const std::array<std::string, 6> sumsShown{std::to_string(sums[0]), std::to_string(sums[1]),
                                                       std::to_string(sums[2]), std::to_string(sums[3]),
                                                       std::to_string(sums[4]), std::to_string(pays)};
            EXPECT_EQ(shown, sumsShown);
            EXPECT_EQ(game.money, pays);
        }
    }
}

}  // namespace
