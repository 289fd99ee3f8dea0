// The reeling game and the rod stand still under the pause screen: the hook moves once a
// frame, not by game time, so only stopping their frame ticks holds them.
#include <gtest/gtest.h>

#include <tuple>

#include "tests/game/activities/fishing_fixture.hpp"

namespace furrow::test {
namespace {

class FishingPauseTest : public FishingFixture {
protected:
    void Escape() {
        run.platform().PressKey("Escape");
        run.RunFrame();
    }
    auto Reeling() const {
        return std::make_tuple(reel->fishPosition, reel->fishDestination, reel->fishTimer, reel->fishSpeed,
                               reel->hookPosition, reel->hookPullVelocity, reel->hookProgress);
    }
};

TEST_F(FishingPauseTest, TheReelingGameHoldsStillWithTheReelHeld) {
    StartReeling();
    Park(0.9f, 0.5f);  // far from the hook: the meter would drain and the fish be lost
    reel->Roll();
    run.RunFrames(30);
    ASSERT_GT(reel->hookPullVelocity, 0);
    Escape();
    const auto held = Reeling();
    run.RunSeconds(10);
    EXPECT_EQ(Reeling(), held);
    EXPECT_TRUE(Fishing()) << "not lost while paused";

    Escape();
    run.RunFrame();
    EXPECT_NE(Reeling(), held);
}

TEST_F(FishingPauseTest, ABiteWaitsAndAPressOnThePauseScreenDoesNotStrike) {
    Cast();
    while (!rod->hook) run.RunFrame();
    Escape();
    const float biteLeft = rod->timeHooked;
    run.PressAt(OpenWater());
    run.RunSeconds(6);  // longer than a bite lasts
    run.Release();
    EXPECT_FALSE(rod->hit);
    EXPECT_TRUE(rod->hook);
    EXPECT_EQ(rod->timeHooked, biteLeft);

    Escape();
    run.TapAt(OpenWater());
    EXPECT_TRUE(rod->hit) << "the same bite, struck after the pause";
}

}  // namespace
}  // namespace furrow::test
