/*
 * Tests how a farm plot reacts to the tool in hand: tilling, watering, sowing, clearing and
 * harvesting. A test first brings a plot into a known state, puts a tool in the hand, then presses
 * the plot or calls the action directly. It then compares the soil, the plant, the sounds and the
 * stock, and often the mirror entries that saves are made from. Tools, weather, season, bag and
 * storage belong to the fixture and are shared by its plots, so the order of setup steps matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/farming/dirt_type.hpp"
#include "tests/game/farming/farm_fixture.hpp"

namespace furrow::test {
namespace {

using Clips = std::vector<std::string>;

TEST(DirtTypeNames, RoundTripAndOnlyExactNamesParse) {
    for (DirtType type : {DirtType::Flat, DirtType::Dry, DirtType::Wet})
        EXPECT_EQ(ParseDirtType(DirtTypeName(type)), type);
    // Pins one real spelling; the round trip alone would also pass with names that were wrong in
    // both directions.
    EXPECT_STREQ(DirtTypeName(DirtType::Wet), "Wet");
    // Parsing neither ignores case nor trims: "wet" and "Flat " are refused and give no value.
    for (const char* bad : {"wet", "", "Flat ", "Muddy"}) EXPECT_FALSE(ParseDirtType(bad).has_value()) << bad;
}

class DirtControllerTest : public FarmFixture {
protected:
    // Puts plot 0 into `soil`, with a fresh turnip in it when `planted`.
    DirtController* Prepare(DirtType soil, bool planted) {
        DirtController* plot = plots[0];
        // Clears the plot first, because a planted plot refuses new seed.
        plot->DestroyPlant();
        // Flat soil refuses seed too, so sowing happens on dry soil and the wanted soil is set
        // afterwards. That is how a planted flat plot comes about.
        plot->SetDirtStatus(DirtType::Dry);
        if (planted) Sow(plot, turnipSeeds);
        plot->SetDirtStatus(soil);
        // Refilled after sowing, which takes a seed, so each case starts from the same stock
        // whatever the last one used.
        turnipSeeds.seedStock = 5;
        can.waterStock = 10;
        // Drops the sounds and saves caused by the setup, so the checks see just what the test
        // itself does.
        Drain();
        return plot;
    }
    // The plot's soil look and mirror entries agree with its state.
    void ExpectMirrored(const DirtController* plot) {
        // Indexed by the enum's value, so the order must stay Flat, Dry, Wet.
        const engine::Sprite* looks[] = {Look("flat"), Look("dry"), Look("wet")};
        EXPECT_EQ(SoilLook(plot), looks[static_cast<int>(plot->DirtStatus())]);
        EXPECT_EQ(MirrorSoil(plot), DirtTypeName(plot->DirtStatus()));
        EXPECT_EQ(MirrorPlant(plot), plot->plantName);
        EXPECT_EQ(MirrorDays(plot), plot->dayGrow);
    }
};

// One press on a plot: the state before it, the tool and weather, and what must hold afterwards.
struct TapCase {
    DirtType soil;
    bool planted;
    const char* tool;  // "" for an empty hand
    const char* weather;
    DirtType soilAfter;
    bool plantedAfter;
    // In the order they play; empty when the press makes no sound.
    Clips sounds;
    // Counted from the 10 units that Prepare puts in the can, so 9 means one was used.
    int waterAfter;
};

TEST_F(DirtControllerTest, EveryToolOnEverySoilFollowsThePlotStateMachine) {
    const DirtType F = DirtType::Flat, D = DirtType::Dry, W = DirtType::Wet;
    // Hoeing flat soil follows the weather: sunny gives dry, rainy gives wet, and snowy leaves it
    // flat though the hoe still sounds. On a planted plot the hoe also removes the plant, hence
    // the added sickle sound. Water is spent on dry soil alone; on flat or wet soil the can sounds
    // but stays at 10. The hammer flattens tilled soil when it is empty and is refused, silently,
    // when it is planted.
    const std::vector<TapCase> cases{
        {F, false, "Hoe", "Sunny", D, false, {"hoe"}, 10},
        {F, false, "Hoe", "Rainy", W, false, {"hoe"}, 10},
        {F, false, "Hoe", "Snowy", F, false, {"hoe"}, 10},
        {F, false, "Watering Can", "Sunny", F, false, {"watering"}, 10},
        {F, false, "Seed", "Sunny", F, false, {}, 10},
        {F, false, "Sickle", "Sunny", F, false, {"sickle"}, 10},
        {F, false, "Hammer", "Sunny", F, false, {}, 10},
        {F, false, "", "Sunny", F, false, {}, 10},
        {D, false, "Hoe", "Rainy", D, false, {"hoe"}, 10},
        {D, false, "Watering Can", "Sunny", W, false, {"watering"}, 9},
        {D, false, "Seed", "Sunny", D, true, {"planting"}, 10},
        {D, false, "Sickle", "Sunny", D, false, {"sickle"}, 10},
        {D, false, "Hammer", "Sunny", F, false, {"hammer"}, 10},
        {W, false, "Hoe", "Sunny", W, false, {"hoe"}, 10},
        {W, false, "Watering Can", "Sunny", W, false, {"watering"}, 10},
        {W, false, "Seed", "Sunny", W, true, {"planting"}, 10},
        {W, false, "Hammer", "Sunny", F, false, {"hammer"}, 10},
        {F, true, "Hoe", "Sunny", D, false, {"hoe", "sickle"}, 10},
        {F, true, "Hoe", "Snowy", F, false, {"hoe", "sickle"}, 10},
        {F, true, "Watering Can", "Sunny", F, true, {"watering"}, 10},
        {F, true, "Hammer", "Sunny", F, true, {}, 10},
        {D, true, "Hoe", "Rainy", D, false, {"hoe", "sickle"}, 10},
        {D, true, "Watering Can", "Sunny", W, true, {"watering"}, 9},
        {D, true, "Seed", "Sunny", D, true, {}, 10},
        {D, true, "Sickle", "Sunny", D, false, {"sickle"}, 10},
        {D, true, "Hammer", "Sunny", D, true, {}, 10},
        {D, true, "", "Sunny", D, true, {}, 10},
        {W, true, "Hoe", "Sunny", W, false, {"hoe", "sickle"}, 10},
        {W, true, "Watering Can", "Sunny", W, true, {"watering"}, 10},
        {W, true, "Seed", "Sunny", W, true, {}, 10},
        {W, true, "Sickle", "Sunny", W, false, {"sickle"}, 10},
    };
    for (const TapCase& c : cases) {
        SCOPED_TRACE(std::string(DirtTypeName(c.soil)) + (c.planted ? " planted, " : " empty, ") + c.tool + ", " +
                     c.weather);
        // The plot is prepared before the tool is taken up, so the row's tool is in the hand
        // whatever the setup left there.
        DirtController* plot = Prepare(c.soil, c.planted);
        const std::string tool = c.tool;
        // Any name not listed falls through to the hammer, so a row with another tool needs its
        // own branch here.
        Hold(tool == ""               ? nullptr
             : tool == "Hoe"          ? &hoe
             : tool == "Watering Can" ? &can
             : tool == "Seed"         ? &turnipSeeds
             : tool == "Sickle"       ? &sickle
                                      : &hammer);
        game->weather = c.weather;
        plot->OnPointerDown();
        EXPECT_EQ(plot->DirtStatus(), c.soilAfter);
        EXPECT_EQ(plot->plantName, c.plantedAfter ? "Turnip" : "Kosong");
        // 5 is the turnip's harvest age; an emptied plot must go back to 0.
        EXPECT_EQ(plot->harvestAge, c.plantedAfter ? 5 : 0);
        EXPECT_EQ(Sounds(), c.sounds);
        EXPECT_EQ(can.waterStock, c.waterAfter);
        // Holds for refused presses too, such as the hammer on flat soil.
        EXPECT_TRUE(Saved());
        ExpectMirrored(plot);
    }
}

TEST_F(DirtControllerTest, AToolWithoutAPlotActionDoesNothing) {
    DirtController* plot = Prepare(DirtType::Dry, true);
    Hold(&axe);
    plot->OnPointerDown();
    EXPECT_EQ(plot->DirtStatus(), DirtType::Dry);
    EXPECT_EQ(plot->plantName, "Turnip");
    EXPECT_TRUE(Sounds().empty());
    // Unlike a refused tool from the table, a tool the plot does not know does not even save.
    EXPECT_FALSE(Saved());
}

TEST_F(DirtControllerTest, APressOverTheColliderWorksTheTappedPlotOnly) {
    Hold(&hoe);
    TapPlot(plots[1]);
    EXPECT_EQ(plots[1]->DirtStatus(), DirtType::Dry);
    EXPECT_EQ(MirrorSoil(plots[1]), "Dry");
    EXPECT_EQ(plots[0]->DirtStatus(), DirtType::Flat);
    EXPECT_EQ(plots[2]->DirtStatus(), DirtType::Flat);
}

TEST_F(DirtControllerTest, SowingCopiesThePlantAndCountsTheBagDown) {
    DirtController* plot = Prepare(DirtType::Wet, false);
    Hold(&tomatoSeeds);
    // The held item is also kept in storage by name and count; sowing must lower both counts, here
    // from 5 to 4.
    storage->equipName = "Tomato";
    storage->equipSum = 5;
    game->season = "Winter";  // sowing does not look at the season
    plot->Planting();
    EXPECT_EQ(plot->plantName, "Tomato");
    EXPECT_EQ(plot->dayGrow, 0);
    // The plot takes the plant's own season, not the current one, and later growth and harvest are
    // judged by it.
    EXPECT_EQ(plot->seasonType, "Spring");
    EXPECT_EQ(plot->spourtGrow, 3);
    EXPECT_TRUE(plot->reGrow);
    EXPECT_EQ(plot->harvestProduce, &tomatoItem);
    EXPECT_EQ(PlantLook(plot), Look("tomato/seed"));
    EXPECT_EQ(game->toolEquip, &tomatoSeeds);
    EXPECT_EQ(tomatoSeeds.seedStock, 4);
    EXPECT_EQ(storage->equipSum, 4);
    EXPECT_EQ(uiUpdates, 1);
}

TEST_F(DirtControllerTest, SowingTheLastSeedEmptiesTheHand) {
    DirtController* plot = Prepare(DirtType::Dry, false);
    // Has to follow Prepare, which sets the stock back to 5.
    turnipSeeds.seedStock = 1;
    Hold(&turnipSeeds);
    storage->equipName = "Turnip";
    storage->equipSum = 1;
    TapPlot(plot);
    EXPECT_EQ(plot->plantName, "Turnip");
    EXPECT_EQ(turnipSeeds.seedStock, 0);
    EXPECT_EQ(game->toolEquip, nullptr);
    // "Kosong" is the name that marks an empty entry, so hand and storage are cleared together.
    EXPECT_EQ(storage->equipName, "Kosong");
    EXPECT_EQ(storage->equipSum, 0);
    // The next tap has an empty hand, which harvests: nothing is sown twice.
    TapPlot(plots[1]);
    EXPECT_EQ(plots[1]->plantName, "Kosong");
}

TEST_F(DirtControllerTest, ASeedBagWithoutAPlantOrWithoutSeedsKeepsThePlotEmpty) {
    // No plant goes by this name, so the bag has seeds but nothing to sow.
    Tools moonflower = MakeTool("Moonflower", "Seed", 3);
    turnipSeeds.seedStock = 0;  // only a damaged save puts an empty bag in hand
    for (Tools* seeds : {&moonflower, &turnipSeeds}) {
        SCOPED_TRACE(seeds->name);
        DirtController* plot = Prepare(DirtType::Dry, false);
        // Prepare has just refilled the bag to 5, so it is emptied again.
        if (seeds == &turnipSeeds) turnipSeeds.seedStock = 0;
        Hold(seeds);
        plot->Planting();
        EXPECT_EQ(plot->plantName, "Kosong");
        EXPECT_EQ(PlantLook(plot), nullptr);
        EXPECT_TRUE(Sounds().empty());
        // A refused sowing leaves the bag in the hand, unlike sowing the last seed, which empties
        // it.
        EXPECT_EQ(game->toolEquip, seeds);
        EXPECT_EQ(uiUpdates, 0);
        ExpectMirrored(plot);
    }
    EXPECT_EQ(moonflower.seedStock, 3);
    EXPECT_EQ(turnipSeeds.seedStock, 0);
}

TEST_F(DirtControllerTest, WateringUsesOneUnitAndAnEmptyCanAlertsOnEveryPlot) {
    plots[0]->SetDirtStatus(DirtType::Dry);
    plots[1]->SetDirtStatus(DirtType::Dry);
    can.waterStock = 1;
    Hold(&can);
    TapPlot(plots[0]);
    EXPECT_EQ(plots[0]->DirtStatus(), DirtType::Wet);
    EXPECT_EQ(can.waterStock, 0);
    EXPECT_EQ(Sounds(), (Clips{"watering"}));
    // One of these plots is dry and the other flat: an empty can alerts whatever the soil.
    for (DirtController* plot : {plots[1], plots[2]}) {
        const DirtType before = plot->DirtStatus();
        plot->Watering();
        EXPECT_EQ(plot->DirtStatus(), before);
        // Sounds returns what has played since it was last asked, so each plot shows its own pair
        // and not a growing list.
        EXPECT_EQ(Sounds(), (Clips{"watering", "alert"}));
    }
    EXPECT_EQ(can.waterStock, 0);
}

TEST_F(DirtControllerTest, EverySoundPlaysAtFullVolume) {
    game->SE->SetVolume(0.08f);  // as an interior leaves it
    Prepare(DirtType::Flat, false);
    Hold(&hoe);
    plots[0]->OnPointerDown();
    EXPECT_FLOAT_EQ(game->SE->volume(), 1.0f);
}

class HarvestTest : public DirtControllerTest {
protected:
    // Sows a plot and sets its age directly instead of passing nights; the seed's own harvest age
    // decides whether `days` is ripe.
    DirtController* Ripe(Tools& seeds, int days) {
        DirtController* plot = Prepare(DirtType::Dry, false);
        Sow(plot, seeds);
        plot->dayGrow = days;
        // An empty hand is what makes a press harvest.
        Hold(nullptr);
        return plot;
    }
};

TEST_F(HarvestTest, ARipeCropGoesIntoTheFirstEmptySlotAndLeavesThePlot) {
    bag->itemSlot[0] = &tomatoItem;
    DirtController* plot = Ripe(turnipSeeds, 5);
    TapPlot(plot);
    EXPECT_EQ(bag->itemSlot[0], &tomatoItem);
    EXPECT_EQ(bag->itemSlot[1], &turnipItem);
    EXPECT_EQ(bag->itemSlot[2], nullptr);
    // Storage repeats the bag by item name at the same index, so both must change together.
    EXPECT_EQ(storage->bagItemName[1], "Turnip");
    EXPECT_EQ(storage->bagItemName[2], "Kosong");
    // The sickle sound comes from clearing the plant; a crop that regrows plays the harvest sound
    // alone.
    EXPECT_EQ(Sounds(), (Clips{"harvest", "sickle"}));
    EXPECT_EQ(uiUpdates, 1);
    EXPECT_EQ(plot->plantName, "Kosong");
    EXPECT_EQ(plot->dayGrow, 0);
    EXPECT_EQ(plot->harvestProduce, nullptr);
    EXPECT_EQ(PlantLook(plot), nullptr);
    EXPECT_EQ(plot->DirtStatus(), DirtType::Dry);
    ExpectMirrored(plot);
}

TEST_F(HarvestTest, ARegrowingCropStaysAtTheYouthStage) {
    DirtController* plot = Ripe(tomatoSeeds, 6);
    plot->Harvest();
    EXPECT_EQ(bag->itemSlot[0], &tomatoItem);
    EXPECT_EQ(Sounds(), (Clips{"harvest"}));
    EXPECT_EQ(plot->plantName, "Tomato");
    // Picked at 6 days, it drops back to 3, so three more nights of growth make it ripe again.
    EXPECT_EQ(plot->dayGrow, 3);
    EXPECT_EQ(PlantLook(plot), Look("tomato/youth"));
    EXPECT_EQ(MirrorDays(plot), 3);
}

TEST_F(HarvestTest, AnUnripeOrOutOfSeasonCropStays) {
    struct Case {
        int days;
        const char* season;
    };
    // A turnip ripens at 5 days in spring: the first case is one day short, the others are old
    // enough but out of season.
    for (const Case& c : {Case{4, "Spring"}, Case{5, "Summer"}, Case{6, "Summer"}}) {
        SCOPED_TRACE(std::to_string(c.days) + " days in " + c.season);
        DirtController* plot = Ripe(turnipSeeds, c.days);
        game->season = c.season;
        plot->Harvest();
        EXPECT_EQ(bag->itemSlot[0], nullptr);
        EXPECT_EQ(storage->bagItemName[0], "Kosong");
        EXPECT_TRUE(Sounds().empty());
        EXPECT_EQ(plot->plantName, "Turnip");
        EXPECT_EQ(plot->dayGrow, c.days);
        // A harvest that yields nothing still saves.
        EXPECT_TRUE(Saved());
    }
}

TEST_F(HarvestTest, AFullBagIsToldAndTheCropStaysReady) {
    // Fills all three slots, so the search for an empty one fails.
    bag->itemSlot = {&tomatoItem, &tomatoItem, &tomatoItem};
    DirtController* plot = Ripe(turnipSeeds, 5);
    plot->Harvest();
    EXPECT_EQ(hudAnimator->DrainTriggerLog(), (std::vector<std::string>{"BagFull"}));
    const std::vector<std::string> log = Log();
    EXPECT_NE(std::find(log.begin(), log.end(), "Bag is Full"), log.end());
    EXPECT_TRUE(Sounds().empty());
    EXPECT_EQ(plot->plantName, "Turnip");
    EXPECT_EQ(plot->dayGrow, 5);
    EXPECT_EQ(uiUpdates, 0);
    bag->itemSlot[2] = nullptr;
    // No night passes in between: the refused harvest left the crop ripe, and one freed slot is
    // enough.
    plot->Harvest();
    EXPECT_EQ(bag->itemSlot[2], &turnipItem);
}

}  // namespace
}  // namespace furrow::test
