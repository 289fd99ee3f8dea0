#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/activities/forage_fixture.hpp"

namespace furrow::test {
namespace {

using Lines = std::vector<std::string>;

// ---- ripeness over nights and seasons -----------------------------------------------------

// After `nights` more nights in `season` with `chickens` owned, the spot has counted to
// `grow` and is ripe or not.
struct Step {
    const char* season;
    int chickens;
    int nights;
    int grow;
    bool ripe;
};

struct RipenessCase {
    const char* what;
    SpotValues spot;
    std::vector<Step> steps;
};

class ForageRipeness : public ForageFixture {};

TEST_F(ForageRipeness, EachKindRipensByItsOwnRule) {
    const std::vector<RipenessCase> cases{
        {"a wild plant in its season ripens once the count is reached",
         {.seasonGrow = "Spring", .timeGrow = 2},
         {{"Spring", 0, 0, 0, false}, {"Spring", 0, 1, 1, false}, {"Spring", 0, 1, 2, true}}},
        {"a summer plant counts through spring hidden and shows on the first day of summer",
         {.seasonGrow = "Summer", .timeGrow = 2},
         {{"Spring", 0, 5, 5, false}, {"Summer", 0, 1, 6, true}}},
        {"out of its season a ripe wild plant hides, and shows again when its season returns",
         {.seasonGrow = "Autumn", .timeGrow = 1, .grow = 1},
         {{"Autumn", 0, 0, 1, true}, {"Winter", 0, 1, 2, false}, {"Autumn", 0, 0, 2, true}}},
        {"a ripe spot left unpicked stays ripe while its count keeps rising",
         {.seasonGrow = "Spring", .timeGrow = 1, .grow = 1},
         {{"Spring", 0, 3, 4, true}}},
        {"a tree ripens in any season",
         {.item = "Lumber", .wood = true, .seasonGrow = "", .timeGrow = 3},
         {{"Winter", 0, 2, 2, false}, {"Summer", 0, 1, 3, true}}},
        {"a nest does not count nights while too few chickens are owned, and resumes once enough are",
         {.item = "Egg", .egg = true, .eggIndex = 2, .seasonGrow = "", .timeGrow = 2},
         {{"Spring", 1, 3, 0, false},
          {"Spring", 2, 1, 1, false},
          {"Spring", 3, 1, 2, true},
          {"Spring", 0, 1, 2, true}}},
        {"a nest that needs no chicken counts every night, in any season",
         {.item = "Egg", .egg = true, .eggIndex = 0, .seasonGrow = "", .timeGrow = 1},
         {{"Winter", 0, 1, 1, true}}},
    };
    for (const RipenessCase& c : cases) {
        SCOPED_TRACE(c.what);
        ForagingController& spot = AddSpot(c.spot);
        for (const Step& step : c.steps) {
            game->season = step.season;
            livestock->chicken = step.chickens;
            Nights(step.nights);
            EXPECT_EQ(spot.grow, step.grow) << "in " << step.season;
            EXPECT_EQ(spot.Ripe(), step.ripe) << "in " << step.season;
            // Only a ripe spot is seen and takes a tap; while it grows back its growing look
            // stands there, except for a wild plant out of its season, which leaves no trace.
            EXPECT_EQ(Showing(spot), step.ripe);
            const bool inSeason = spot.egg || spot.wood || spot.seasonGrow == step.season;
            EXPECT_EQ(GrowingLookShown(spot), !step.ripe && inSeason);
        }
        spot.gameObject().SetActive(false);  // out of the way of the next case
    }
}

// ---- picking into the bag -----------------------------------------------------------------

class ForagePicking : public ForageFixture {};

TEST_F(ForagePicking, RipeWildPlantGoesIntoTheFirstEmptySlotAndStartsGrowingBack) {
    ForagingController& spot = AddSpot({.timeGrow = 2, .grow = 5});
    bag->itemSlot[0] = &ItemNamed("Egg");
    game->toolEquip = &ToolNamed("Hoe");  // a wild plant needs no tool, and any tool in hand is fine
    Tap(spot);
    EXPECT_EQ(BagNames(), (Lines{"Egg", "Wild Onion", ""}));
    EXPECT_EQ(mirrors->bagItemName[1], "Wild Onion");
    EXPECT_EQ(spot.grow, 0);
    EXPECT_EQ(Sounds(), Lines{"harvest"});
    EXPECT_EQ(uiUpdates, 1);
    EXPECT_EQ(Log(), Lines{"Save Success!!"});
    EXPECT_FALSE(Showing(spot));
    EXPECT_TRUE(GrowingLookShown(spot));
}

TEST_F(ForagePicking, TreeGivesWoodOnlyToTheAxe) {
    ForagingController& tree = AddSpot({.item = "Lumber", .wood = true, .seasonGrow = "", .timeGrow = 3, .grow = 3});
    for (Tools* hand : {static_cast<Tools*>(nullptr), &ToolNamed("Hoe")}) {
        SCOPED_TRACE(hand ? hand->name : "empty hand");
        game->toolEquip = hand;
        Tap(tree);
        EXPECT_EQ(BagNames(), (Lines{"", "", ""}));
        EXPECT_TRUE(tree.Ripe());
        EXPECT_EQ(Sounds(), Lines{});
        EXPECT_EQ(Log(), Lines{"Save Success!!"});  // nothing but the save
    }
    game->toolEquip = &ToolNamed("Axe");
    Tap(tree);
    EXPECT_EQ(BagNames(), (Lines{"Lumber", "", ""}));
    EXPECT_EQ(Sounds(), Lines{"axe"});
    EXPECT_EQ(tree.grow, 0);
    EXPECT_FALSE(Showing(tree));
}

TEST_F(ForagePicking, FullBagRefusesAndKeepsTheSpotRipeUntilThereIsRoom) {
    ForagingController& nest =
        AddSpot({.item = "Egg", .egg = true, .eggIndex = 1, .seasonGrow = "", .timeGrow = 1, .grow = 4});
    for (Item*& slot : bag->itemSlot) slot = &ItemNamed("Lumber");
    Tap(nest);
    EXPECT_EQ(Triggers(), Lines{"BagFull"});
    EXPECT_EQ(Log(), (Lines{"Bag is Full", "Save Success!!"}));
    EXPECT_EQ(Sounds(), Lines{});
    EXPECT_EQ(uiUpdates, 0);
    EXPECT_EQ(nest.grow, 4);
    EXPECT_TRUE(Showing(nest));

    bag->ClearItemSlot(2);
    Tap(nest);
    EXPECT_EQ(BagNames(), (Lines{"Lumber", "Lumber", "Egg"}));
    EXPECT_EQ(mirrors->bagItemName[2], "Egg");
    EXPECT_EQ(Sounds(), Lines{"harvest"});
}

TEST_F(ForagePicking, SpotThatNeedsNoNightsIsRipeAgainAtOnce) {
    ForagingController& spot = AddSpot({.timeGrow = 0});
    Tap(spot);
    Tap(spot);
    EXPECT_EQ(BagNames(), (Lines{"Wild Onion", "Wild Onion", ""}));
    EXPECT_TRUE(Showing(spot));
}

// The collider follows ripeness only on the frame tick, after the frame's taps: a tap in
// between must not gather a plant whose season has just ended.
TEST_F(ForagePicking, PlantWhoseSeasonEndedGivesNothingEvenBeforeItHides) {
    ForagingController& spot = AddSpot({.seasonGrow = "Spring", .timeGrow = 1, .grow = 1});
    ASSERT_TRUE(Showing(spot));
    game->season = "Summer";
    Tap(spot);
    EXPECT_EQ(BagNames(), (Lines{"", "", ""}));
    EXPECT_EQ(Sounds(), Lines{});
    EXPECT_EQ(spot.grow, 1);
    EXPECT_FALSE(Showing(spot));
}

}  // namespace
}  // namespace furrow::test
