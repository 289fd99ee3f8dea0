#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/game/farming/farm_fixture.hpp"

namespace furrow::test {
namespace {

class CropGrowthTest : public FarmFixture {
protected:
    // A plot of tilled `soil` with `seeds` just sown.
    DirtController* Sown(DirtController* plot, Tools& seeds, DirtType soil = DirtType::Wet) {
        plot->SetDirtStatus(soil);
        Sow(plot, seeds);
        return plot;
    }
    // One night with the new day's weather and season already set, as the day's end does.
    void Night(const char* weather, const char* season = "Spring") {
        game->weather = weather;
        game->season = season;
        for (DirtController* plot : plots) plot->NextDay();
    }
};

TEST_F(CropGrowthTest, APlantGrowsOnlyOnNightsItGoesIntoWet) {
    DirtController* plot = Sown(plots[0], turnipSeeds);
    Night("Sunny");
    EXPECT_EQ(plot->dayGrow, 1);
    EXPECT_EQ(plot->DirtStatus(), DirtType::Dry);  // the watering lasted one night
    EXPECT_EQ(SoilLook(plot), Look("dry"));
    Night("Rainy");
    EXPECT_EQ(plot->dayGrow, 1);  // went in dry; the rain soaks it for the next night
    EXPECT_EQ(plot->DirtStatus(), DirtType::Wet);
    Night("Sunny");
    EXPECT_EQ(plot->dayGrow, 2);
    EXPECT_EQ(MirrorDays(plot), 2);
    EXPECT_EQ(MirrorSoil(plot), "Dry");
}

TEST_F(CropGrowthTest, TheNightWritesTheMirrorWithoutSaving) {
    DirtController* plot = Sown(plots[0], turnipSeeds);
    plot->NextDay();
    EXPECT_EQ(MirrorDays(plot), 1);
    EXPECT_FALSE(Saved());
}

TEST_F(CropGrowthTest, EmptyTilledSoilIsFlatNextMorningEvenInRain) {
    plots[0]->SetDirtStatus(DirtType::Wet);
    plots[1]->SetDirtStatus(DirtType::Dry);
    Sown(plots[2], turnipSeeds, DirtType::Dry);
    Night("Rainy");
    EXPECT_EQ(plots[0]->DirtStatus(), DirtType::Flat);
    EXPECT_EQ(plots[1]->DirtStatus(), DirtType::Flat);
    EXPECT_EQ(SoilLook(plots[1]), Look("flat"));
    EXPECT_EQ(MirrorSoil(plots[0]), "Flat");
    EXPECT_EQ(plots[2]->DirtStatus(), DirtType::Wet);  // a planted plot is never flattened
}

TEST_F(CropGrowthTest, EachStageShowsItsLookAndGrowthStopsAtHarvestAge) {
    // Turnip: seed 1, spourt 2, youth 3, youth1 4, ripe 5, once. Tomato: 1, 3, 4, 5, 6, regrows.
    DirtController* turnipPlot = Sown(plots[0], turnipSeeds);
    DirtController* tomatoPlot = Sown(plots[1], tomatoSeeds);
    EXPECT_EQ(PlantLook(turnipPlot), Look("turnip/seed"));
    const std::vector<const char*> turnipLooks{"spourt", "youth", "youth1", "youth1", "youth1", "youth1", "youth1"};
    const std::vector<const char*> tomatoLooks{"spourt", "spourt", "youth", "youth1", "adult", "adult", "adult"};
    for (std::size_t night = 0; night < turnipLooks.size(); ++night) {
        SCOPED_TRACE("night " + std::to_string(night + 1));
        Night("Rainy");
        const int grown = static_cast<int>(night) + 1;
        EXPECT_EQ(turnipPlot->dayGrow, std::min(grown, 5));
        EXPECT_EQ(tomatoPlot->dayGrow, std::min(grown, 6));
        EXPECT_EQ(PlantLook(turnipPlot), Look(std::string("turnip/") + turnipLooks[night]));
        EXPECT_EQ(PlantLook(tomatoPlot), Look(std::string("tomato/") + tomatoLooks[night]));
    }
}

TEST_F(CropGrowthTest, ANewSeasonClearsUnsproutedSeedsAndWithersSprouts) {
    DirtController* sprout = Sown(plots[0], turnipSeeds);
    Night("Rainy");
    ASSERT_EQ(sprout->dayGrow, 1);
    DirtController* seed = Sown(plots[1], turnipSeeds);  // sown on the season's last day
    Drain();
    Night("Rainy", "Summer");
    EXPECT_EQ(seed->plantName, "Kosong");
    EXPECT_EQ(PlantLook(seed), nullptr);
    EXPECT_EQ(seed->DirtStatus(), DirtType::Flat);  // emptied, so untilled by the morning
    EXPECT_EQ(MirrorPlant(seed), "Kosong");
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"sickle"}));
    EXPECT_TRUE(Saved());  // the clearing saves

    EXPECT_EQ(sprout->plantName, "Turnip");
    EXPECT_EQ(sprout->dayGrow, 1);  // wet, but out of season
    EXPECT_EQ(PlantLook(sprout), Look("turnip/dry"));
    Night("Rainy", "Summer");
    EXPECT_EQ(PlantLook(sprout), Look("turnip/dry"));
    sprout->dayGrow = 5;
    Hold(nullptr);
    sprout->Harvest();
    EXPECT_EQ(bag->itemSlot[0], nullptr);  // withered crops cannot be harvested

    sprout->dayGrow = 1;
    Night("Rainy", "Spring");  // its season is back: it grows on
    EXPECT_EQ(sprout->dayGrow, 2);
    EXPECT_EQ(PlantLook(sprout), Look("turnip/youth"));
}

TEST_F(CropGrowthTest, ARegrowingCropIsReadyAgainAfterItsYouthDays) {
    DirtController* plot = Sown(plots[0], tomatoSeeds);
    for (int night = 0; night < 6; ++night) Night("Rainy");
    Hold(nullptr);
    plot->Harvest();
    ASSERT_EQ(plot->dayGrow, 3);
    for (int night = 0; night < 3; ++night) Night("Rainy");
    EXPECT_EQ(plot->dayGrow, 6);
    EXPECT_EQ(PlantLook(plot), Look("tomato/adult"));
    plot->Harvest();
    EXPECT_EQ(bag->itemSlot[1], &tomatoItem);
}

// Block C's plot 4 writes only its own entries; a plot outside A..E writes none and
// reads none.
class FarmMirrorTest : public FarmFixture {
protected:
    FarmMirrorTest() { plotLayouts = {{'C', 4, DirtType::Dry}, {'F', 0, DirtType::Dry}}; }
};

TEST_F(FarmMirrorTest, APlotWritesOnlyItsOwnEntries) {
    Sow(plots[0], turnipSeeds);
    EXPECT_EQ(farm->plantNameC[4], "Turnip");
    EXPECT_EQ(farm->dirtStatC[4], "Dry");
    for (int block = 0; block < 5; ++block)
        for (int index = 0; index < 9; ++index) {
            if (block == 2 && index == 4) continue;
            EXPECT_EQ(farm->plantName(block)[index], "Kosong");
            EXPECT_EQ(farm->dirtStat(block)[index], "Flat");
        }
    farm->plantNameA[0] = "Tomato";
    plots[1]->Loading();
    EXPECT_EQ(plots[1]->plantName, "Kosong");
    EXPECT_EQ(plots[1]->DirtStatus(), DirtType::Dry);
}

class RestoreTest : public FarmFixture {
protected:
    DirtController* Restore(const std::string& plant, const std::string& soil, int days) {
        farm->plantNameA[0] = plant;
        farm->dirtStatA[0] = soil;
        farm->dayGrowA[0] = days;
        plots[0]->Loading();
        return plots[0];
    }
};

TEST_F(RestoreTest, APlotTakesItsSoilPlantAndStageFromTheMirror) {
    DirtController* plot = Restore("Tomato", "Wet", 5);
    EXPECT_EQ(plot->DirtStatus(), DirtType::Wet);
    EXPECT_EQ(SoilLook(plot), Look("wet"));
    EXPECT_EQ(plot->plantName, "Tomato");
    EXPECT_EQ(plot->dayGrow, 5);
    EXPECT_EQ(plot->harvestAge, 6);
    EXPECT_TRUE(plot->reGrow);
    EXPECT_EQ(PlantLook(plot), Look("tomato/adult"));
    plot = Restore("Turnip", "Dry", 0);
    EXPECT_EQ(PlantLook(plot), Look("turnip/seed"));
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(RestoreTest, AnOutOfSeasonPlantIsClearedAsASeedAndWitheredAsASprout) {
    game->season = "Autumn";
    DirtController* plot = Restore("Turnip", "Dry", 2);
    EXPECT_EQ(plot->plantName, "Turnip");
    EXPECT_EQ(PlantLook(plot), Look("turnip/dry"));
    EXPECT_TRUE(Sounds().empty());
    plot = Restore("Turnip", "Dry", 0);
    EXPECT_EQ(plot->plantName, "Kosong");
    EXPECT_EQ(PlantLook(plot), nullptr);
    EXPECT_EQ(MirrorPlant(plot), "Kosong");
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"sickle"}));
}

TEST_F(RestoreTest, AnEmptyEntryClearsWhatTheSceneAuthored) {
    plots[0]->SetDirtStatus(DirtType::Dry);
    Sow(plots[0], turnipSeeds);
    plots[0]->dayGrow = 5;
    DirtController* plot = Restore("Kosong", "Wet", 0);
    EXPECT_EQ(plot->plantName, "Kosong");
    EXPECT_EQ(plot->harvestAge, 0);
    EXPECT_EQ(plot->harvestProduce, nullptr);
    EXPECT_EQ(PlantLook(plot), nullptr);
    EXPECT_EQ(plot->DirtStatus(), DirtType::Wet);
    Hold(nullptr);
    plot->Harvest();
    EXPECT_EQ(bag->itemSlot[0], nullptr);
}

TEST_F(RestoreTest, UnknownNamesAreReportedAndLoseNothing) {
    plots[0]->SetDirtStatus(DirtType::Dry);
    DirtController* plot = Restore("Moonflower", "Muddy", 2);
    const std::vector<std::string> log = Log();
    EXPECT_NE(std::find(log.begin(), log.end(), "No plant named Moonflower"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "Unknown soil Muddy in plot A0"), log.end());
    EXPECT_EQ(plot->DirtStatus(), DirtType::Dry);
    plot->NextDay();
    EXPECT_EQ(MirrorPlant(plot), "Moonflower");  // the next save keeps it
    EXPECT_EQ(MirrorDays(plot), 2);
    EXPECT_EQ(MirrorSoil(plot), "Dry");
}

// A saved farm must survive the first press and the first night after a load, in
// either order, and whichever of the hub and the plots starts first.
class FarmReloadTest : public FarmFixture, public ::testing::WithParamInterface<bool> {
protected:
    // Plot 0 tilled, sown with a turnip and watered, then the game is relaunched.
    void SaveAWateredTurnipAndRelaunch() {
        Hold(&hoe);
        TapPlot(plots[0]);
        Hold(&turnipSeeds);
        TapPlot(plots[0]);
        Hold(&can);
        TapPlot(plots[0]);
        ASSERT_EQ(MirrorPlant(plots[0]), "Turnip");
        plotsBeforeHub = GetParam();
        Reload();
        ASSERT_TRUE(game->load);
    }
    void ExpectTurnip(int days) {
        EXPECT_EQ(plots[0]->plantName, "Turnip");
        EXPECT_EQ(plots[0]->dayGrow, days);
        EXPECT_EQ(MirrorPlant(plots[0]), "Turnip");
        EXPECT_EQ(MirrorDays(plots[0]), days);
    }
};

TEST_P(FarmReloadTest, TheFirstPressOnAPlotActsOnTheSavedPlot) {
    SaveAWateredTurnipAndRelaunch();
    Hold(&hammer);  // refused on a planted plot, so the plot must be known planted
    TapPlot(plots[0]);
    EXPECT_FALSE(game->load);  // the press fired OnLoading too
    ExpectTurnip(0);
    EXPECT_EQ(plots[0]->DirtStatus(), DirtType::Wet);
    Reload();
    ExpectTurnip(0);
}

TEST_P(FarmReloadTest, ANightBeforeAnyPressGrowsTheSavedPlot) {
    SaveAWateredTurnipAndRelaunch();
    game->NextDayEvent();
    ExpectTurnip(1);
    TapAt({1, 1});  // the first press, away from every plot
    ExpectTurnip(1);
    Reload();
    ExpectTurnip(1);
}

INSTANTIATE_TEST_SUITE_P(HubFirstOrPlotsFirst, FarmReloadTest, ::testing::Bool());

}  // namespace
}  // namespace furrow::test
