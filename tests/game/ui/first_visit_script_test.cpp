#include "game/ui/first_visit_script.hpp"

#include <gtest/gtest.h>

#include "engine/ui/label.hpp"
#include "game/persistence/player_settings.hpp"
#include "tests/support/game_fixture.hpp"

namespace furrow_test {
namespace {

// The whole game with the first-visit pages on, as a player has it, past the tutorial.
class FirstVisitTest : public ::testing::Test {
protected:
    FirstVisitTest() : run("MainGame", 7, /*firstVisitPages=*/true) { run.Tap("Tutorial Close"); }
    furrow::FirstVisitScript& visits() { return *run.scene().FindObjectOfType<furrow::FirstVisitScript>(); }

    GameFixture run;
};

// The page waits for the fade to clear, stops the clock while it is read, and is not
// shown a second time.
TEST_F(FirstVisitTest, ThePageOpensOnceTheFadeHasClearedAndOnlyOnce) {
    run.Tap("Road To Town");
    run.RunSeconds(0.35f);  // just past the dark point: the town is there, the screen still dark
    ASSERT_TRUE(run.game().townContent->activeSelf());
    EXPECT_EQ(visits().showing(), "");
    run.RunSeconds(0.7f);  // the screen stays dark through the cave's descent wait, then clears
    EXPECT_EQ(visits().showing(), "Town");
    EXPECT_EQ(visits().titleText->text, "The town");
    EXPECT_TRUE(run.scene().paused());
    const std::int32_t minute = run.game().timeMinut;
    const float timing = run.game().timing;
    run.RunSeconds(30);
    EXPECT_EQ(run.game().timeMinut, minute);
    EXPECT_EQ(run.game().timing, timing);

    run.Tap("First Visit Close");
    EXPECT_EQ(visits().showing(), "");
    EXPECT_FALSE(run.scene().paused());
    EXPECT_EQ(run.app().settings().firstVisitsSeen, std::vector<std::string>{"Town"});
    run.Tap("Road Home");
    run.RunSeconds(1);
    run.Tap("Road To Town");
    run.RunSeconds(1);
    EXPECT_EQ(visits().showing(), "") << "the town was explained once";
}

TEST_F(FirstVisitTest, TheFarmAndTheHouseHaveNoPageAndTheSwitchTurnsThemOff) {
    run.Tap("Farm House Door");
    run.RunSeconds(1);
    EXPECT_EQ(visits().showing(), "");
    run.Tap("House Exit");
    run.RunSeconds(1);
    EXPECT_EQ(visits().showing(), "");

    run.app().settings().firstVisitPages = false;
    run.Tap("Lane To Forest");
    run.RunSeconds(1);
    EXPECT_EQ(visits().showing(), "");
    EXPECT_TRUE(run.app().settings().firstVisitsSeen.empty()) << "a page not shown is still to come";
}

}  // namespace
}  // namespace furrow_test
