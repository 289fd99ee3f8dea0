// Feeding balloons and trough rows in the whole game scene.
#include "game/livestock/ballon_controller.hpp"

#include <gtest/gtest.h>

#include "tests/game/livestock/livestock_fixture.hpp"

namespace {

using furrow_test::CountOf;
using furrow_test::LivestockFixture;

// The member pointers let one test body serve both buildings: `f.livestock().*c.stock` reads or
// sets whichever stock the case names, and `troughs` picks the matching row of flags.
struct FeedCase {
    const char* building;  // "Barn" or "Coop"
    const char* emptyLine;
    std::int32_t furrow::LivestockData::*stock;
    std::vector<bool> furrow::LivestockData::*troughs;
};

class FeedingTest : public ::testing::TestWithParam<FeedCase> {};

// Returns the first object with this name, whether active or not, since the tests look up balloons
// that are hidden. The pointer belongs to the scene.
engine::GameObject* Named(LivestockFixture& f, const std::string& name) {
    for (const auto& object : f.scene().objects())
        if (object->name == name) return object.get();
    ADD_FAILURE() << "no object " << name;
    return nullptr;
}

// Two units of feed fill two troughs; the third balloon stays, and the new day brings
// every balloon back and empties every trough.
TEST_P(FeedingTest, FillsTroughsWhileTheFeedLastsUntilTheNewDay) {
    const FeedCase& c = GetParam();
    const std::string building = c.building;
    LivestockFixture f;
    f.Enter(building);
    f.livestock().*c.stock = 2;
    // Throws away what setting up and entering logged, so that the counts below cover the three
    // taps alone.
    f.Drain();
    // Balloons are named from 1 while the trough flags count from 0, so balloon 3 is flag 2. The
    // stock goes 2, 1, 0, and the third tap finds nothing left.
    for (int i = 1; i <= 3; ++i) f.Tap(building + " Balloon " + std::to_string(i));
    f.RunFrame();

    EXPECT_EQ(f.livestock().*c.stock, 0);
    EXPECT_EQ(f.livestock().*c.troughs, (std::vector<bool>{true, true, false}));
    const auto log = f.Logged();
    EXPECT_EQ(CountOf(log, c.emptyLine), 1);
    EXPECT_EQ(CountOf(log, "Save Success!!"), 3) << "an empty stock saves too";
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE("trough " + std::to_string(i));
        const std::string trough = building + " Trough " + std::to_string(i);
        // Balloon and food are opposites: troughs 1 and 2 have lost the balloon and show food,
        // trough 3 the reverse.
        EXPECT_EQ(Named(f, building + " Balloon " + std::to_string(i))->activeSelf(), i == 3);
        EXPECT_EQ(Named(f, trough + " Food")->activeSelf(), i != 3);
    }
    f.RunSeconds(2);
    EXPECT_TRUE(Named(f, building + " Trough 1 Food")->activeSelf()) << "the food stays until the new day";

    f.NewDay();
    // Both rows are checked in either case, so a new day that spoiled the other building's flags
    // would fail too.
    EXPECT_EQ(f.livestock().cowPlaceFood, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(f.livestock().chickenPlaceFood, (std::vector<bool>{false, false, false}));
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE("trough " + std::to_string(i));
        EXPECT_TRUE(Named(f, building + " Balloon " + std::to_string(i))->activeSelf());
        EXPECT_FALSE(Named(f, building + " Trough " + std::to_string(i) + " Food")->activeSelf());
    }
}

INSTANTIATE_TEST_SUITE_P(Buildings, FeedingTest,
                         ::testing::Values(FeedCase{"Barn", "Grass Empty!!", &furrow::LivestockData::cowFoodStock,
                                                    &furrow::LivestockData::cowPlaceFood},
                                           FeedCase{"Coop", "Foder Empty!!", &furrow::LivestockData::chickenFoodStock,
                                                    &furrow::LivestockData::chickenPlaceFood}),
                         [](const ::testing::TestParamInfo<FeedCase>& info) {
                             // The building becomes the end of the test's name, so it must be
                             // unique among the cases and hold only letters, digits or
                             // underscores.
                             return std::string(info.param.building);
                         });

// A balloon hidden in the barn comes back on the new day though the player is away.
TEST(FeedingBalloonTest, ComesBackOnTheNewDayWhileThePlayerIsAway) {
    LivestockFixture f;
    f.livestock().cowFoodStock = 1;
    f.Enter("Barn");
    f.Tap("Barn Balloon 2");
    f.Leave("Barn");
    // Looked up once the player has left; the same object is watched across the new day.
    engine::GameObject* balloon = Named(f, "Barn Balloon 2");
    EXPECT_FALSE(balloon->activeSelf());
    f.NewDay();
    // From outside only the balloon's own flag can be expected to be set. `activeInHierarchy` also
    // needs its parents active, so that check waits until the player is back in the barn.
    EXPECT_TRUE(balloon->activeSelf());
    f.Enter("Barn");
    EXPECT_TRUE(balloon->activeInHierarchy());
}

}  // namespace
