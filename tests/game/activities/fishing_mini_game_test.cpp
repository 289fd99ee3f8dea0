#include "game/activities/fishing_mini_game.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/ui/panel.hpp"
#include "engine/ui/ui_element.hpp"
#include "tests/game/activities/fishing_fixture.hpp"

namespace furrow::test {
namespace {

using FishingMiniGameTest = FishingFixture;

engine::Rect RectOf(const engine::GameObject* object) { return object->GetComponent<engine::UIElement>()->rect; }

TEST_F(FishingMiniGameTest, AFishInTheHookFromTheFirstFrameIsLandedInAboutAFifthOfASecond) {
    StartReeling();
    Park(0.5f, 0.5f);
    Drain();
    run.platform().vibrations.clear();
    // 0.7 of progress at 5 a second: 0.14 s, whole frames included.
    EXPECT_NEAR(SecondsUntilOver(), 0.14f, 0.02f);
    EXPECT_EQ(run.platform().vibrations.size(), 1u) << "the catch is felt";
    const Item* caught = bag().itemSlot[0];
    ASSERT_NE(caught, nullptr);
    EXPECT_TRUE(caught == reel->fishReaward[0] || caught == reel->fishReaward[1] || caught == reel->fishReaward[2]);
    const auto log = Logged();
    EXPECT_TRUE(Has(log, "YOU CAUGHT THE FISH!!!"));
    EXPECT_FALSE(Has(log, "YOU LOSE"));
    EXPECT_EQ(fishingEvents, std::vector<bool>{false});
    EXPECT_TRUE(run.engine().mixer.DrainPlayed().empty()) << "a catch is silent";

    // The catch was saved with the bag.
    const std::string name = caught->name;
    run.Restart();
    ASSERT_NE(run.game().bagData->itemSlot[0], nullptr);
    EXPECT_EQ(run.game().bagData->itemSlot[0]->name, name);
}

TEST_F(FishingMiniGameTest, AFishNeverInTheHookGetsAwayInThreeSeconds) {
    StartReeling();
    // 0.25 is the lowest the hook can sit, so it stays 0.7 away from the fish for the whole trip.
    Park(0.95f, 0.25f);
    Drain();
    // The starting 0.3 lasts three seconds, which is a drain of 0.1 a second.
    EXPECT_NEAR(SecondsUntilOver(), 3.0f, 2 * kFrame);
    EXPECT_EQ(bag().itemSlot, std::vector<Item*>(3, nullptr));
    const auto log = Logged();
    EXPECT_TRUE(Has(log, "YOU LOSE"));
    EXPECT_FALSE(Has(log, "YOU CAUGHT THE FISH!!!"));
    // Ending the trip puts the progress back to its starting value instead of leaving it drained.
    EXPECT_EQ(reel->hookProgress, 0.3f);
}

TEST_F(FishingMiniGameTest, TheMarkersAndTheMeterShowTheGame) {
    StartReeling();
    Park(0.5f, 0.25f);
    run.RunFrame();
    const float bottom = RectOf(reel->bottomPivot).Center().y;
    const float top = RectOf(reel->topPivot).Center().y;
    EXPECT_NEAR(RectOf(reel->fish).Center().y, (bottom + top) / 2, 0.01f);
    EXPECT_NEAR(RectOf(reel->hook).Center().y, bottom + (top - bottom) * 0.25f, 0.5f);
    // The meter, drawn from its bottom edge, shows the progress as the step began.
    const float shown = reel->hookProgress + reel->hookProgressDegradationPower * kFrame;
    const engine::Rect meter = RectOf(reel->progressBarContainer);
    run.RunFrame();
    const engine::Rect after = RectOf(reel->progressBarContainer);
    // Height follows progress, so the ratio cancels the meter's full height. The second frame
    // shows exactly one frame's drain less than the first.
    EXPECT_NEAR(after.h / meter.h, (shown - reel->hookProgressDegradationPower * kFrame) / shown, 1e-4f);
    EXPECT_NEAR(after.y + after.h, meter.y + meter.h, 1e-3f);
}

struct LimitCase {
    bool reeling;
    float fishAt;  // out of the hook's reach
    float limit;
};

TEST_F(FishingMiniGameTest, TheHookStaysWithinAQuarterOfTheEndsSoAFishThereCannotBeCaught) {
    // Held, the reel takes the hook up to 0.75, still 0.15 short of the fish at 0.9. Released, the
    // hook sinks to 0.25, again 0.15 away from the fish at 0.1.
    const LimitCase cases[] = {{true, 0.9f, 0.75f}, {false, 0.1f, 0.25f}};
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.limit);
        StartReeling();
        Park(c.fishAt, 0.5f);
        reel->klik = c.reeling;
        float lowest = 1, highest = 0, best = reel->hookProgress;
        while (Fishing()) {
            run.RunFrame();
            lowest = std::min(lowest, reel->hookPosition);
            highest = std::max(highest, reel->hookPosition);
            // The progress is sampled only while the trip lasts, because ending it resets the
            // value.
            if (Fishing()) best = std::max(best, reel->hookProgress);
        }
        EXPECT_GE(lowest, 0.25f);
        EXPECT_LE(highest, 0.75f);
        EXPECT_FLOAT_EQ(c.reeling ? highest : lowest, c.limit);
        EXPECT_LE(best, 0.3f) << "the fish was never in the hook";
        EXPECT_TRUE(Has(Logged(), "YOU LOSE"));
        reel->klik = false;
    }
}

TEST_F(FishingMiniGameTest, AHookReeledUpKeepsRisingAfterTheReelIsReleased) {
    StartReeling();
    Park(0.99f, 0.25f);
    reel->hookProgress = 0.9f;  // time enough: the fish is out of reach
    run.RunFrame();
    reel->Roll();
    run.RunSeconds(1);
    reel->RollRelease();
    // The pull built 0.005 of velocity a frame; the sinking takes as long to wear it down.
    const float released = reel->hookPosition;
    EXPECT_GT(reel->hookPullVelocity, 0.004f);
    run.RunSeconds(0.5f);
    EXPECT_GT(reel->hookPosition, released + 0.05f);
    run.RunSeconds(2);
    EXPECT_LT(reel->hookPosition, released) << "the pull worn down, it sank again";
}

// As the content tunes it, the hook answers the reel: let go halfway up, it stops within a
// second; let go at the top, it leaves the edge within a second.
TEST_F(FishingMiniGameTest, WithTheContentsTuningTheHookStopsSoonAfterTheReelIsLetGo) {
    UseContentTuning();
    StartReeling();
    const float bottom = reel->hookSize / 0.4f;
    const auto secondsWhile = [this](auto condition) {
        int frames = 0;
        for (; condition() && frames < 600; ++frames) run.RunFrame();
        return static_cast<float>(frames) * kFrame;
    };
    struct Case {
        const char* what;
        float letGoAt;  // where the hook is when the reel is let go
        bool atTheTop;  // measure the time pinned at the top edge, not the time still rising
    };
    const Case cases[] = {{"halfway", 0.5f, false}, {"at the top", 1 - bottom, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Park(0.99f, bottom);  // out of the hook's reach, so the trip goes on
        reel->hookProgress = 1;
        reel->Roll();
        secondsWhile([&] { return reel->hookPosition < c.letGoAt; });
        reel->RollRelease();
        reel->hookProgress = 1;
        float last = reel->hookPosition;
        const float seconds =
            c.atTheTop ? secondsWhile([&] { return reel->hookPosition >= c.letGoAt; }) : secondsWhile([&] {
                const bool rising = reel->hookPosition >= last;
                last = reel->hookPosition;
                return rising;
            });
        EXPECT_GT(seconds, 0);
        EXPECT_LE(seconds, 1.0f);
        ASSERT_TRUE(Fishing());
    }
}

// The ends of the bar stop the hook: it rests there rather than pressing on, so it leaves
// an end on the first frame the pull or its weight turns it, even at the content's bottom,
// where its weight no longer acts and only the pull could wear a kept velocity down.
TEST_F(FishingMiniGameTest, TheHookStopsAtAnEndOfTheBarAndLeavesItOnceTurned) {
    UseContentTuning();
    StartReeling();
    const float bottom = reel->hookSize / 0.4f;
    const struct {
        const char* end;
        bool reeling;  // on the way to the end
        float at;
    } cases[] = {{"top", true, 1 - bottom}, {"bottom", false, bottom}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.end);
        Park(0.99f, 0.5f);  // out of the hook's reach, so the trip goes on
        reel->klik = c.reeling;
        for (int frame = 0; reel->hookPosition != c.at && frame < 600; ++frame) {
            reel->hookProgress = 0.9f;
            run.RunFrame();
        }
        ASSERT_EQ(reel->hookPosition, c.at);
        EXPECT_EQ(reel->hookPullVelocity, 0);
        reel->klik = !c.reeling;
        run.RunFrame();
        EXPECT_NE(reel->hookPosition, c.at) << "turned, it leaves the end at once";
        ASSERT_TRUE(Fishing());
    }
    reel->klik = false;
}

TEST_F(FishingMiniGameTest, TheCatchIsOneOfTheFirstThreeFishEachAsLikely) {
    // Two fish are added behind the first three, so a draw over the whole list would show up as
    // extra entries in the map.
    reel->fishReaward.push_back(&ItemNamed("Salmon"));
    reel->fishReaward.push_back(&ItemNamed("Carp"));
    std::map<const Item*, int> caught;
    constexpr int kTrips = 240;
    for (int trip = 0; trip < kTrips; ++trip) {
        StartReeling();
        Park(0.5f, 0.5f);
        SecondsUntilOver(1);
        ++caught[bag().itemSlot[0]];
        // Emptying the slot lets the next catch land in slot 0 again and keeps the bag from
        // filling up.
        bag().ClearItemSlot(0);
    }
    // A trip that landed nothing would be counted under the null key, so three entries also rule
    // that out.
    ASSERT_EQ(caught.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(reel->fishReaward[static_cast<std::size_t>(i)]->name);
        // An even draw gives 80 of each fish in 240 trips, with a standard deviation of about 7.
        // The margin of 30 is some four deviations, so chance rarely fails the test.
        EXPECT_GT(caught[reel->fishReaward[static_cast<std::size_t>(i)]], kTrips / 3 - 30);
        EXPECT_LT(caught[reel->fishReaward[static_cast<std::size_t>(i)]], kTrips / 3 + 30);
    }
}

TEST_F(FishingMiniGameTest, AFullBagAtTheCatchLosesTheFishAndEndsTheTrip) {
    StartReeling();
    // The bag is filled only after the cast, since a full bag would refuse it.
    FillBag();
    Park(0.5f, 0.5f);
    Drain();
    SecondsUntilOver();
    EXPECT_FALSE(Fishing());
    EXPECT_EQ(Triggers(), std::vector<std::string>{"BagFull"});
    const auto log = Logged();
    EXPECT_TRUE(Has(log, "Bag is Full"));
    EXPECT_TRUE(Has(log, "YOU CAUGHT THE FISH!!!"));
    for (const Item* item : bag().itemSlot) EXPECT_EQ(item->name, "Turnip");
    EXPECT_EQ(hud->bagCanvas->alpha, 1);
}

// A new game's first trip must not begin with the fish already in the hook, or the
// first catch lands by itself; the content puts the two apart and the hook at rest.
TEST_F(FishingMiniGameTest, ANewGamesFirstTripStartsWithTheFishOutOfTheHook) {
    // UseDefaultTuning leaves positions and pull velocity alone, so these are the values the game
    // itself starts with.
    EXPECT_GE(std::abs(reel->fishPosition - reel->hookPosition), FishingMiniGame::kCatchWindow);
    EXPECT_EQ(reel->hookPullVelocity, 0);
    StartReeling();
    run.RunFrame();
    EXPECT_GT(reel->hookProgress, 0.0f);
    EXPECT_LT(reel->hookProgress, FishingMiniGame::kStartingProgress) << "the first frame slips";
}

TEST_F(FishingMiniGameTest, TheNextTripStartsWithFreshProgressButTheFishAndHookWhereTheyWere) {
    StartReeling();
    Park(0.95f, 0.25f);
    // One second drains the progress to about 0.2, so the 0.3 seen on the next trip has to come
    // from a reset.
    run.RunSeconds(1);
    rod->Back();
    const float fishWas = reel->fishPosition;
    const float hookWas = reel->hookPosition;
    const float pullWas = reel->hookPullVelocity;

    StartReeling();
    EXPECT_EQ(reel->hookProgress, 0.3f);
    EXPECT_FALSE(reel->pause);
    EXPECT_EQ(reel->fishPosition, fishWas);
    EXPECT_EQ(reel->hookPosition, hookWas);
    EXPECT_EQ(reel->hookPullVelocity, pullWas);
}

}  // namespace
}  // namespace furrow::test
