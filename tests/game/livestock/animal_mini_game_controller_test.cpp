// The care mini-game played with a finger over frames in the whole game scene.
#include "game/livestock/animal_mini_game_controller.hpp"

#include <gtest/gtest.h>

#include "engine/sprite_renderer.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "game/ui/ui_controller.hpp"
#include "tests/game/livestock/livestock_fixture.hpp"

namespace {

using furrow_test::CountOf;
using furrow_test::LivestockFixture;

constexpr float kCountDown = 2;
constexpr float kRun = 10;

// Brushes the first animal of the building, so that a run opens.
furrow::AnimalController& OpenRun(LivestockFixture& f, const std::string& building = "Barn",
                                  const std::string& animal = "Cow") {
    if (animal == "Cow") f.livestock().cow = 1;
    else f.livestock().chicken = 1;
    f.Enter(building);
    f.Hold("Brush");
    f.Tap(building + " " + animal + " 1");
    f.Drain();
    return f.Slot(animal, 0);
}

int Bubbles(LivestockFixture& f) {
    int n = 0;
    for (const auto& object : f.scene().objects()) n += object->name == "Bubble" && !object->destroyPending();
    return n;
}

const engine::Sprite* Picture(LivestockFixture& f) {
    return f.miniGame().GetComponent<engine::SpriteRenderer>()->sprite;
}

TEST(AnimalMiniGameTest, HoldingGivesABubbleEachIntervalAndMovingOffStopsThem) {
    LivestockFixture f;
    OpenRun(f);
    f.RunSeconds(kCountDown + 0.1f);
    ASSERT_TRUE(f.miniGame().timeActive);
    const float interval = f.miniGame().startTimeBtwSpawns;
    f.Press("Mini Game Animal");
    f.RunSeconds(4);
    const int held = Bubbles(f);
    EXPECT_GE(held, static_cast<int>(4 / (interval + 2 * LivestockFixture::kFrame)));
    EXPECT_LE(held, static_cast<int>(4 / interval) + 2);
    EXPECT_EQ(f.miniGame().poin, 100 * held);
    EXPECT_EQ(f.miniGame().poinText->text, std::to_string(100 * held));
    EXPECT_EQ(CountOf(f.Sounds(), "sfx/brush"), held);

    // Off the animal (still on the stall) the finger brushes nothing.
    const engine::Vec2 animal = f.scene().WorldToScreen(f.miniGame().gameObject().transform.position());
    f.MoveTo({animal.x - 250, animal.y});
    f.RunSeconds(1.5f);
    EXPECT_EQ(Bubbles(f), held);
    f.Release();
    f.Press("Mini Game Animal");
    f.RunSeconds(interval + 0.1f);
    EXPECT_GT(Bubbles(f), held);
}

// Held for the whole run: the timer ends at 0.00, the end comes once, and the brush is
// set once.
TEST(AnimalMiniGameTest, TheTimerStopsAtZeroAndTheRunEndsOnce) {
    LivestockFixture f;
    // The clock stands still, so that no hour begins and saves during the run.
    f.game().timeSpeed = f.game().timing = 1e6f;
    furrow::AnimalController& cow = OpenRun(f);
    f.RunSeconds(kCountDown);
    f.Press("Mini Game Animal");
    int cared = 0;
    bool wasCared = false;
    for (int frame = 0; frame < static_cast<int>((kRun + 3) * 60); ++frame) {
        f.RunFrame();
        ASSERT_GE(f.miniGame().timeStart, 0);
        ASSERT_NE(f.miniGame().timerText->text.front(), '-');
        cared += cow.brush && !wasCared;
        wasCared = cow.brush;
        if (frame == 9 * 60) {
            EXPECT_LT(Bubbles(f), f.miniGame().poin / 100) << "the first bubbles are gone after 8 s";
        }
    }
    f.Release();
    EXPECT_EQ(f.miniGame().timerText->text, "0.00");
    EXPECT_EQ(cared, 1);
    EXPECT_FALSE(f.miniGame().timeActive);
    const auto sounds = f.Sounds();
    EXPECT_EQ(CountOf(sounds, "sfx/cow"), 1);
    EXPECT_EQ(CountOf(sounds, "sfx/splash"), 1);
    EXPECT_EQ(Picture(f), f.miniGame().cowSmille);
    EXPECT_TRUE(f.miniGame().sparkling->activeSelf());
    EXPECT_EQ(CountOf(f.Logged(), "Save Success!!"), 1) << "the splash saves";
}

// A chicken is brushed in the same stall with the same pictures; the score is no matter.
TEST(AnimalMiniGameTest, ARunNeverTouchedStillEndsCaredFor) {
    LivestockFixture f;
    furrow::AnimalController& hen = OpenRun(f, "Coop", "Chicken");
    EXPECT_EQ(Picture(f), f.miniGame().cowNormal);
    f.RunSeconds(kCountDown + kRun + 1.5f);
    EXPECT_TRUE(hen.brush);
    EXPECT_EQ(f.miniGame().poin, 0);
    EXPECT_EQ(Picture(f), f.miniGame().cowSmille);
}

TEST(AnimalMiniGameTest, BackClearsTheBubblesAndLeavesTheAnimalUncared) {
    LivestockFixture f;
    furrow::AnimalController& cow = OpenRun(f);
    f.RunSeconds(kCountDown);
    f.Press("Mini Game Animal");
    f.RunSeconds(2);
    f.Release();
    ASSERT_GT(Bubbles(f), 0);
    f.Tap("Mini Game Back");
    EXPECT_EQ(Bubbles(f), 0);
    furrow::UIController& hud = *f.game().uIController;
    EXPECT_FALSE(hud.miniGameCanvas->gameObject().activeSelf());
    EXPECT_FALSE(f.miniGame().miniGame->activeSelf());
    EXPECT_TRUE(hud.equipUI->activeSelf());
    f.RunSeconds(kRun);
    EXPECT_FALSE(cow.brush);

    // Brushing again opens a fresh run.
    f.Tap("Barn Cow 1");
    EXPECT_TRUE(hud.miniGameCanvas->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(f.miniGame().timeStart, 10);
    EXPECT_EQ(f.miniGame().poin, 0);
}

TEST(AnimalMiniGameTest, BackDuringTheCountDownKeepsTheTimerFromStarting) {
    LivestockFixture f;
    furrow::AnimalController& cow = OpenRun(f);
    f.RunSeconds(1);
    f.Tap("Mini Game Back");
    f.RunSeconds(kCountDown + kRun + 2);
    EXPECT_FALSE(f.miniGame().timeActive);
    EXPECT_FLOAT_EQ(f.miniGame().timeStart, 10);
    EXPECT_FALSE(cow.brush);
}

// The ten seconds were played out: closing during the finish still cares for the
// animal, and it is that animal, though another run opens at once.
TEST(AnimalMiniGameTest, BackAfterTheTimeRanOutStillCaresForThatAnimal) {
    LivestockFixture f;
    furrow::AnimalController& first = OpenRun(f);
    f.livestock().cow = 2;
    f.RunSeconds(kCountDown + kRun + 0.3f);
    ASSERT_FALSE(first.brush);
    f.Tap("Mini Game Back");
    f.Tap("Barn Cow 2");
    EXPECT_TRUE(first.brush);
    f.RunSeconds(1.5f);
    EXPECT_FALSE(f.Slot("Cow", 1).brush) << "the new run has only begun";
    EXPECT_EQ(Picture(f), f.miniGame().cowNormal);
    EXPECT_FALSE(f.miniGame().sparkling->activeSelf());
}

// Under the pause screen the count-down, the timer and the bubbles wait; a finger held
// on the animal all along brushes nothing.
TEST(AnimalMiniGameTest, ThePauseScreenStopsTheRunWhereItStands) {
    LivestockFixture f;
    OpenRun(f);
    f.platform().PressKey("Escape");
    f.RunSeconds(kCountDown + 1);
    EXPECT_FALSE(f.miniGame().timeActive) << "the count-down waits";
    f.platform().PressKey("Escape");
    f.RunSeconds(kCountDown + 0.1f);
    ASSERT_TRUE(f.miniGame().timeActive);

    f.Press("Mini Game Animal");
    f.platform().PressKey("Escape");
    f.RunFrame();
    const float timeLeft = f.miniGame().timeStart;
    const int bubbles = Bubbles(f);
    f.RunSeconds(kRun + 2);
    EXPECT_EQ(f.miniGame().timeStart, timeLeft);
    EXPECT_EQ(Bubbles(f), bubbles);
    EXPECT_FALSE(f.Slot("Cow", 0).brush);
    f.Release();
    f.platform().PressKey("Escape");
    f.RunSeconds(kRun + 2);
    EXPECT_TRUE(f.Slot("Cow", 0).brush) << "the run ends once the time left has run";
}

}  // namespace
