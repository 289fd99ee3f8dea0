/*
 * Drives the developer keys through real key presses and checks their effect on all plots of the
 * farm. Z sows from the bag in hand, X passes a night and C harvests, each on every plot at once
 * and only while developerMode is set.
 */
#include <gtest/gtest.h>

#include "game/farming/farm_developer_keys.hpp"
#include "tests/game/farming/farm_fixture.hpp"

namespace furrow::test {
namespace {

class FarmDeveloperKeysTest : public FarmFixture {
protected:
    void SetUp() override {
        // The base must build the scene first, since the keys are added to the active one. The
        // extra frame runs their start step.
        FarmFixture::SetUp();
        keys = &engine_.scenes.active()->CreateObject("Developer keys").AddComponent<FarmDeveloperKeys>();
        Frame();
    }
    void Key(const char* key) {
        platform_.PressKey(key);
        Frame();
    }
    FarmDeveloperKeys* keys = nullptr;
};

TEST_F(FarmDeveloperKeysTest, KeysDoNothingOutsideDeveloperMode) {
    // Empty wet soil would be flat after a night, so staying wet proves that X did nothing.
    plots[0]->SetDirtStatus(DirtType::Wet);
    Hold(&turnipSeeds);
    Key("Z");
    Key("X");
    EXPECT_EQ(plots[0]->plantName, "Kosong");
    EXPECT_EQ(plots[0]->DirtStatus(), DirtType::Wet);
}

TEST_F(FarmDeveloperKeysTest, SowGrowAndHarvestEveryPlotAtOnce) {
    keys->developerMode = true;
    plots[0]->SetDirtStatus(DirtType::Wet);
    plots[1]->SetDirtStatus(DirtType::Flat);
    plots[2]->SetDirtStatus(DirtType::Dry);
    Hold(&turnipSeeds);
    Key("Z");
    EXPECT_EQ(plots[0]->plantName, "Turnip");
    EXPECT_EQ(plots[1]->plantName, "Kosong");  // untilled
    EXPECT_EQ(plots[2]->plantName, "Turnip");
    // Two of the three plots were tilled, so 5 seeds become 3.
    EXPECT_EQ(turnipSeeds.seedStock, 3);

    game->weather = "Rainy";
    Key("X");
    EXPECT_EQ(plots[0]->dayGrow, 1);  // went in wet
    EXPECT_EQ(plots[2]->dayGrow, 0);
    EXPECT_EQ(plots[2]->DirtStatus(), DirtType::Wet);

    // Only plot 2 is made ripe; plot 0 stays at day 1 and must survive the harvest.
    plots[2]->dayGrow = 5;
    Hold(nullptr);
    Key("C");
    EXPECT_EQ(plots[2]->plantName, "Kosong");
    EXPECT_EQ(plots[0]->plantName, "Turnip");  // not ripe
    EXPECT_EQ(bag->itemSlot[0], &turnipItem);
    EXPECT_EQ(bag->itemSlot[1], nullptr);
}

}  // namespace
}  // namespace furrow::test
