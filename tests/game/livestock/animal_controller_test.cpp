// Animal slots in the whole game scene: the life counter from day to day, showing by
// count, milking into the bag and opening the care mini-game.
#include "game/livestock/animal_controller.hpp"

#include <gtest/gtest.h>

#include "engine/ui/panel.hpp"
#include "game/activities/foraging_controller.hpp"
#include "game/ui/ui_controller.hpp"
#include "tests/game/livestock/livestock_fixture.hpp"

namespace {

using furrow_test::CountOf;
using furrow_test::LivestockFixture;

struct Day {
    bool fed;
    int liveTime;  // the counter after the night
    int cows;      // the owned count once the new day's first tick has run
};
struct LifeCase {
    const char* name;
    int liveTime;
    int cows;
    std::vector<Day> days;
};

class LifeCounterTest : public ::testing::TestWithParam<LifeCase> {};

// Cow slot 0 lives the days of the case; slots 1 and 2 are kept fed at the top so
// that any loss of a cow is slot 0's.
TEST_P(LifeCounterTest, FollowsTheTroughFromDayToDay) {
    const LifeCase& c = GetParam();
    LivestockFixture f;
    f.livestock().cow = c.cows;
    furrow::AnimalController& slot = f.Slot("Cow", 0);
    slot.liveTime = c.liveTime;
    f.Slot("Cow", 1).liveTime = 5;
    f.Slot("Cow", 2).liveTime = 5;
    for (std::size_t d = 0; d < c.days.size(); ++d) {
        SCOPED_TRACE("day " + std::to_string(d + 1));
        f.livestock().cowPlaceFood = {c.days[d].fed, true, true};
        f.RunFrame();
        f.NewDay();
        EXPECT_EQ(slot.liveTime, c.days[d].liveTime);
        EXPECT_EQ(f.livestock().cow, c.days[d].cows);
        EXPECT_FALSE(slot.eat);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Days, LifeCounterTest,
    ::testing::Values(
        LifeCase{"FedAtFiveStaysAtFive", 5, 1, {{true, 5, 1}, {true, 5, 1}}},
        LifeCase{"FedAtFourRisesToFive", 4, 1, {{true, 5, 1}}},
        LifeCase{"UnfedFallsByOne", 3, 1, {{false, 2, 1}, {true, 3, 1}}},
        LifeCase{"RunningOutLosesExactlyOneThenComesBackUnfed", 1, 2, {{false, 0, 1}, {false, 1, 1}, {false, 0, 0}}},
        LifeCase{"RunningOutComesBackFedAtOne", 1, 3, {{false, 0, 2}, {true, 1, 2}, {true, 2, 2}}},
        LifeCase{"AnEmptyStallNeitherAgesNorCostsAnAnimal", 1, 0, {{false, 1, 0}, {false, 1, 0}}}),
    [](const ::testing::TestParamInfo<LifeCase>& info) { return info.param.name; });

TEST(AnimalSlotsTest, ShowByCountAndALossHidesTheHighestShown) {
    LivestockFixture f;
    f.livestock().cow = 2;
    f.RunFrame();
    EXPECT_TRUE(f.Shown("Cow", 0));
    EXPECT_TRUE(f.Shown("Cow", 1));
    EXPECT_FALSE(f.Shown("Cow", 2));
    f.livestock().cow = 3;  // as a purchase raises it
    f.RunFrame();
    EXPECT_TRUE(f.Shown("Cow", 2));

    f.livestock().cow = 2;
    f.Slot("Cow", 0).liveTime = 1;
    f.Slot("Cow", 1).liveTime = 5;
    f.livestock().cowPlaceFood = {false, true, true};
    f.RunFrame();
    f.NewDay();
    EXPECT_EQ(f.livestock().cow, 1);
    EXPECT_TRUE(f.Shown("Cow", 0));
    EXPECT_FALSE(f.Shown("Cow", 1));
    f.RunFrames(3);
    EXPECT_EQ(f.livestock().cow, 1) << "one run-out costs one animal, not one a frame";
}

// Every stall whose counter runs out on the same night costs its own animal, whichever
// slots they are; and the stalls left empty take a bought animal and keep it.
TEST(AnimalSlotsTest, EveryDeathOnOneNightCountsAndABoughtAnimalStays) {
    struct Case {
        const char* type;
        int owned;
        std::vector<bool> starving;  // per slot: unfed with its counter at 1
        int left;
    };
    const Case cases[] = {
        {"Cow", 2, {true, true, false}, 0},    {"Cow", 3, {true, true, true}, 0},
        {"Cow", 3, {false, true, true}, 1},    {"Cow", 3, {true, false, true}, 1},
        {"Cow", 3, {true, true, false}, 1},    {"Chicken", 2, {true, true, false}, 0},
        {"Chicken", 3, {true, true, true}, 0}, {"Chicken", 3, {true, false, true}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.owned) + " owned, " + std::to_string(c.left) +
                     " left");
        LivestockFixture f;
        const bool cow = c.type == std::string("Cow");
        int& count = cow ? f.livestock().cow : f.livestock().chicken;
        std::vector<bool>& troughs = cow ? f.livestock().cowPlaceFood : f.livestock().chickenPlaceFood;
        count = c.owned;
        for (int i = 0; i < 3; ++i) f.Slot(c.type, i).liveTime = c.starving[static_cast<std::size_t>(i)] ? 1 : 5;
        troughs = {!c.starving[0], !c.starving[1], !c.starving[2]};
        f.RunFrame();
        f.NewDay();
        EXPECT_EQ(count, c.left);
        f.RunFrames(3);
        EXPECT_EQ(count, c.left) << "the frames after the night cost nothing more";

        // Bought through the shop, the animal stands in its stall from the next frame on
        // and lives through the next night.
        f.game().money = 6000;
        f.Tap("Road To Town");
        f.RunSeconds(1);
        f.Tap("Poultry Door");
        f.Tap(cow ? "Poultry Cow" : "Poultry Chicken");
        f.Tap("Shop Buy");
        f.Tap("Shop Close");
        f.RunFrames(3);
        EXPECT_EQ(count, c.left + 1);
        EXPECT_EQ(f.game().money, 6000 - (cow ? 5000 : 2000));
        EXPECT_TRUE(f.Shown(c.type, c.left));
        troughs = {true, true, true};
        f.RunFrame();
        f.NewDay();
        f.RunFrames(3);
        EXPECT_EQ(count, c.left + 1);
    }
}

// The barn and coop keep their days though the player never goes in: the restored
// troughs feed once, then empty, and the hungry days cost the cow.
TEST(AnimalSlotsTest, DaysCountAfterARestartWithoutAVisit) {
    LivestockFixture f;
    f.livestock().cow = 1;
    f.livestock().chicken = 0;
    f.livestock().cowPlaceFood = {true, true, true};
    f.Slot("Cow", 0).brush = true;
    f.Slot("Cow", 0).milking = true;
    f.Slot("Cow", 0).liveTime = 5;
    f.game().Saving();
    f.Restart();
    f.RunFrame();
    furrow::AnimalController& cow = f.Slot("Cow", 0);
    // The day's care and the counter are not saved: they start from the scene's values.
    EXPECT_EQ(cow.liveTime, 3);
    EXPECT_FALSE(cow.brush);
    EXPECT_FALSE(cow.milking);

    f.NewDay();
    EXPECT_EQ(cow.liveTime, 4);
    EXPECT_EQ(f.livestock().cowPlaceFood, (std::vector<bool>{false, false, false}));
    for (int expected : {3, 2, 1}) {
        f.NewDay();
        EXPECT_EQ(cow.liveTime, expected);
        EXPECT_EQ(f.livestock().cow, 1);
    }
    f.NewDay();
    EXPECT_EQ(cow.liveTime, 0);
    EXPECT_EQ(f.livestock().cow, 0);
    EXPECT_EQ(f.Slot("Chicken", 0).liveTime, 3) << "the coop's empty stalls do not age";
    EXPECT_EQ(f.livestock().chicken, 0);
    EXPECT_FALSE(f.game().barnContent->activeInHierarchy());
    EXPECT_FALSE(f.game().chopContent->activeInHierarchy());
}

// A lone cow fed every day lives on however hungry the empty stalls beside it are.
TEST(AnimalSlotsTest, AnEmptyStallLeftHungryCostsNoAnimal) {
    LivestockFixture f;
    f.livestock().cow = 1;
    for (int day = 1; day <= 6; ++day) {
        f.livestock().cowPlaceFood = {true, false, false};
        f.RunFrame();
        f.NewDay();
        EXPECT_EQ(f.livestock().cow, 1) << "day " << day;
    }
    EXPECT_EQ(f.Slot("Cow", 0).liveTime, 5);
    EXPECT_EQ(f.Slot("Cow", 1).liveTime, 3);
}

// The hens' nests count their nights too while the player stays out of the coop: after a
// restart and one night, the first nest has an egg for the first visit.
TEST(AnimalSlotsTest, NestsCountNightsWithoutAVisit) {
    LivestockFixture f;
    f.livestock().chicken = 1;
    f.game().Saving();
    f.Restart();
    f.RunFrame();
    f.NewDay();
    const auto nests = f.scene().FindObjectsOfType<furrow::ForagingController>(true);
    std::vector<int> grown;
    for (const furrow::ForagingController* spot : nests)
        if (spot->egg) grown.push_back(spot->grow);
    EXPECT_EQ(grown, (std::vector<int>{1, 0, 0})) << "one hen: only the first nest counts";
    EXPECT_FALSE(f.game().chopContent->activeInHierarchy());
}

TEST(AnimalSlotsTest, ANegativeCountComesBackAsZero) {
    LivestockFixture f;
    f.livestock().cow = -2;
    f.livestock().chicken = -1;
    f.game().Saving();
    f.Restart();
    f.RunFrame();
    EXPECT_EQ(f.livestock().cow, 0);
    EXPECT_EQ(f.livestock().chicken, 0);
}

// ---- milking ------------------------------------------------------------------------------

// A brushed cow in the barn, the milker in hand.
void ReadyToMilk(LivestockFixture& f) {
    f.livestock().cow = 1;
    f.Enter("Barn");
    f.Slot("Cow", 0).brush = true;
    f.Hold("Milker");
    f.Drain();
}

TEST(AnimalMilkingTest, PutsMilkIntoTheFirstEmptySlotOnceADay) {
    struct Layout {
        std::vector<const char*> before;
        std::size_t milkAt;
    };
    for (const Layout& layout : {Layout{{nullptr, nullptr, nullptr}, 0}, Layout{{"Turnip", "Egg", nullptr}, 2},
                                 Layout{{"Turnip", nullptr, "Egg"}, 1}}) {
        SCOPED_TRACE("milk lands in slot " + std::to_string(layout.milkAt));
        LivestockFixture f;
        ReadyToMilk(f);
        for (std::size_t i = 0; i < 3; ++i)
            f.bag().itemSlot[i] = layout.before[i] ? f.ItemNamed(layout.before[i]) : nullptr;
        f.Tap("Barn Cow 1");
        f.Tap("Barn Cow 1");  // the second pull of the day gives nothing
        ASSERT_NE(f.bag().itemSlot[layout.milkAt], nullptr);
        EXPECT_EQ(f.bag().itemSlot[layout.milkAt]->name, "Milk");
        EXPECT_EQ(std::count(f.bag().itemSlot.begin(), f.bag().itemSlot.end(), f.ItemNamed("Milk")), 1);
        EXPECT_EQ(f.game().storageData->bagItemName[layout.milkAt], "Milk");
        EXPECT_TRUE(f.Slot("Cow", 0).milking);
        const auto sounds = f.Sounds();
        EXPECT_EQ(CountOf(sounds, "sfx/milking"), 1);
        EXPECT_EQ(CountOf(f.Logged(), "Save Success!!"), 1);
    }
}

TEST(AnimalMilkingTest, AFullBagSoundsThePailThenTheAlertAndTheCowWaits) {
    LivestockFixture f;
    ReadyToMilk(f);
    f.FillBag("Turnip");
    f.Tap("Barn Cow 1");
    const auto sounds = f.Sounds();
    const auto pail = std::find(sounds.begin(), sounds.end(), "sfx/milking");
    ASSERT_NE(pail, sounds.end());
    EXPECT_NE(std::find(pail, sounds.end(), "sfx/alert"), sounds.end()) << "the alert comes after the pail";
    EXPECT_EQ(f.Triggers(), std::vector<std::string>{"BagFull"});
    const auto log = f.Logged();
    EXPECT_EQ(CountOf(log, "Bag is full"), 1);
    EXPECT_EQ(CountOf(log, "Save Success!!"), 0);
    EXPECT_FALSE(f.Slot("Cow", 0).milking);

    f.bag().ClearItemSlot(1);
    f.Tap("Barn Cow 1");
    ASSERT_NE(f.bag().itemSlot[1], nullptr);
    EXPECT_EQ(f.bag().itemSlot[1]->name, "Milk");
    EXPECT_TRUE(f.Slot("Cow", 0).milking);
}

TEST(AnimalMilkingTest, WaitsForTheDaysBrushingAndTheNewDayStartsAfresh) {
    LivestockFixture f;
    ReadyToMilk(f);
    furrow::AnimalController& cow = f.Slot("Cow", 0);
    cow.brush = false;
    f.Tap("Barn Cow 1");
    EXPECT_EQ(f.bag().itemSlot[0], nullptr);
    EXPECT_EQ(f.Sounds(), std::vector<std::string>{"sfx/notice"}) << "no pail, only the notice";
    EXPECT_EQ(CountOf(f.Logged(), "Save Success!!"), 0);

    cow.brush = true;
    f.Tap("Barn Cow 1");
    EXPECT_TRUE(cow.milking);
    f.NewDay();
    EXPECT_FALSE(cow.brush);
    EXPECT_FALSE(cow.milking);
    f.Tap("Barn Cow 1");
    EXPECT_EQ(f.bag().itemSlot[1], nullptr) << "not brushed on the new day";
}

// ---- brushing -----------------------------------------------------------------------------

TEST(AnimalBrushingTest, OpensTheMiniGameOnlyForAnAnimalNotCaredForToday) {
    LivestockFixture f;
    f.livestock().cow = 2;
    f.Enter("Barn");
    f.Hold("Brush");
    f.Drain();
    f.Tap("Barn Cow 2");
    furrow::UIController& hud = *f.game().uIController;
    EXPECT_TRUE(hud.miniGameCanvas->gameObject().activeSelf());
    EXPECT_TRUE(f.miniGame().miniGame->activeSelf());
    EXPECT_FALSE(hud.equipUI->activeSelf());
    EXPECT_EQ(f.miniGame().animalController, &f.Slot("Cow", 1));
    EXPECT_FLOAT_EQ(f.miniGame().timeStart, 10);
    EXPECT_EQ(f.miniGame().poin, 0);
    auto log = f.Logged();
    EXPECT_EQ(CountOf(log, "Brushed"), 1);
    EXPECT_EQ(CountOf(log, "Save Success!!"), 1);
    f.RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(hud.miniGameCanvas->alpha, 1);

    f.Tap("Mini Game Back");
    f.Slot("Cow", 0).brush = true;
    f.Drain();
    f.Tap("Barn Cow 1");
    log = f.Logged();
    EXPECT_EQ(CountOf(log, "Brushed"), 1);
    EXPECT_EQ(CountOf(log, "Save Success!!"), 1);
    EXPECT_FALSE(hud.miniGameCanvas->gameObject().activeSelf());
}

TEST(AnimalBrushingTest, AnEmptyStallTakesNoTaps) {
    LivestockFixture f;
    f.livestock().cow = 1;
    f.Enter("Barn");
    f.Hold("Brush");
    f.Drain();
    f.Tap("Barn Cow 2");
    EXPECT_TRUE(f.Logged().empty());
    EXPECT_FALSE(f.game().uIController->miniGameCanvas->gameObject().activeSelf());
}

}  // namespace
