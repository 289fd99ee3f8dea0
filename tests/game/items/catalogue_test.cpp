/*
 * Checks that Catalogue owns its records at fixed addresses and hands the same pointers to the
 * scene components. Each Add call copies a record in and returns a reference to the stored one;
 * Fill then passes pointers to those records on in the order they were added, and the Find calls
 * look them up by exact name.
 */
#include "game/items/catalogue.hpp"

#include <gtest/gtest.h>

#include <utility>

#include "game/items/item_tool_data_base.hpp"
#include "game/items/plant_data_base.hpp"

namespace {

using furrow::Catalogue;

// Slots and plots keep raw pointers into the catalogue, so records must not move when
// more are added or when the catalogue itself is moved into place.
TEST(Catalogue, RecordsKeepTheirAddressesThroughGrowthAndMoves) {
    Catalogue catalogue;
    furrow::Item turnip;
    turnip.name = "Turnip";
    furrow::Item* first = &catalogue.AddItem(turnip);
    // A hundred further records would make a plain vector of values reallocate and leave first
    // dangling.
    for (int i = 0; i < 100; ++i) catalogue.AddItem({});
    Catalogue moved = std::move(catalogue);

    EXPECT_EQ(moved.FindItem("Turnip"), first);
    EXPECT_EQ(moved.items().front(), first);
    EXPECT_EQ(first->name, "Turnip");
}

TEST(Catalogue, FillsTheSceneComponentsInAuthoredOrder) {
    Catalogue catalogue;
    furrow::Tools hoe;
    hoe.name = "Hoe";
    furrow::Tools can;
    can.name = "Watering Can";
    furrow::Tools* hoeRecord = &catalogue.AddTool(hoe);
    furrow::Tools* canRecord = &catalogue.AddTool(can);
    furrow::Item* egg = &catalogue.AddItem({});
    furrow::Plant* pea = &catalogue.AddPlant({});

    furrow::ItemToolDataBase items;
    furrow::PlantDataBase plants;
    catalogue.Fill(items);
    catalogue.Fill(plants);
    // Records are compared by address, so Fill must pass on the stored records themselves and not
    // copies.
    EXPECT_EQ(items.tools, (std::vector<furrow::Tools*>{hoeRecord, canRecord}));
    EXPECT_EQ(items.items, (std::vector<furrow::Item*>{egg}));
    EXPECT_EQ(plants.plants, (std::vector<furrow::Plant*>{pea}));
    EXPECT_EQ(catalogue.FindTool("Watering Can"), canRecord);
    EXPECT_EQ(catalogue.FindTool("watering can"), nullptr);
}

}  // namespace
