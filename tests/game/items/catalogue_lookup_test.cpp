/*
 * Checks the name lookups that turn saved names back into catalogue pointers. RestoreSlot returns
 * the record a slot should hold, or the slot's previous content when nothing matches, and can also
 * write a saved count into a chosen member of the matching records. FindPlant returns a plant or
 * null. The two differ on duplicate names: RestoreSlot ends on the last match, FindPlant stops at
 * the first.
 */
#include "game/items/catalogue_lookup.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/items/item.hpp"
#include "game/items/plant.hpp"
#include "game/items/tools.hpp"

namespace {

using furrow::FindPlant;
using furrow::Item;
using furrow::Plant;
using furrow::RestoreSlot;
using furrow::Tools;

// Name and type are set separately because lookups go by name alone: the fixture's second "Hoe"
// has type "Hammer" and still matches.
Tools MakeTool(const std::string& name, const std::string& type) {
    Tools tool;
    tool.name = name;
    tool.toolType = type;
    return tool;
}

// Two records share "Hoe", as an authoring slip could leave them.
class SlotRestore : public ::testing::Test {
protected:
    Tools hoe = MakeTool("Hoe", "Hoe");
    Tools can = MakeTool("Watering Can", "Watering Can");
    Tools secondHoe = MakeTool("Hoe", "Hammer");
    std::vector<Tools*> tools{&hoe, &can, &secondHoe};
};

TEST_F(SlotRestore, NameDecidesWhatTheSlotHolds) {
    Tools stillHeld = MakeTool("Sickle", "Sickle");
    // One row is one call: the saved name, what the slot held before, and what it must hold
    // afterwards.
    struct Case {
        std::string savedName;
        Tools* before;
        Tools* after;
    };
    const Case cases[] = {
        {"Watering Can", nullptr, &can},    {"Hoe", nullptr, &secondHoe},  // the later of two alike wins
        {"Kosong", nullptr, nullptr},                                      // an empty slot stays empty
        {"Kosong", &stillHeld, &stillHeld},                                // no match leaves the slot as it was
        {"hoe", nullptr, nullptr},                                         // names are case-sensitive
        {"Hoe ", nullptr, nullptr},         {"", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RestoreSlot(tools, c.savedName, c.before), c.after) << '"' << c.savedName << '"';
    }
}

TEST_F(SlotRestore, SavedCountGoesIntoEveryMatchAndNowhereElse) {
    hoe.seedStock = 1;
    can.seedStock = 2;
    secondHoe.seedStock = 3;
    // Both records named "Hoe" receive 7 although only the later one is returned, so the count is
    // written on each match and not just on the final one.
    EXPECT_EQ(RestoreSlot(tools, "Hoe", nullptr, &Tools::seedStock, 7), &secondHoe);
    EXPECT_EQ(hoe.seedStock, 7);
    EXPECT_EQ(secondHoe.seedStock, 7);
    EXPECT_EQ(can.seedStock, 2);

    // Without a match the slot keeps the can, and the count 9 goes nowhere, not even into the
    // record the slot still holds.
    EXPECT_EQ(RestoreSlot(tools, "Kosong", &can, &Tools::seedStock, 9), &can);
    EXPECT_EQ(can.seedStock, 2);
}

TEST(ItemSlotRestore, WritesStockOfTheItemFound) {
    Item turnip;
    turnip.name = "Turnip";
    Item stone;
    stone.name = "Stone";
    std::vector<Item*> items{&turnip, &stone};
    // The same template serves items through a different member pointer, here Item::Stock in place
    // of Tools::seedStock.
    EXPECT_EQ(RestoreSlot(items, "Stone", nullptr, &Item::Stock, 12), &stone);
    EXPECT_EQ(stone.Stock, 12);
    EXPECT_EQ(turnip.Stock, 0);
}

TEST(PlantFinding, EarlierOfTwoAlikeIsUsedAndCaseMatters) {
    Plant first;
    first.name = "Turnip Seeds";
    first.harvestAge = 5;
    Plant second = first;
    second.harvestAge = 9;
    Plant other;
    other.name = "Pea Seeds";
    // The unrelated plant stands in front, so a correct result needs a real name match and not
    // simply the first entry. Both Turnip records are equal in name, so only their addresses tell
    // which one was chosen.
    const std::vector<Plant*> plants{&other, &first, &second};

    EXPECT_EQ(FindPlant(plants, "Turnip Seeds"), &first);
    EXPECT_EQ(FindPlant(plants, "Pea Seeds"), &other);
    EXPECT_EQ(FindPlant(plants, "turnip seeds"), nullptr);
    EXPECT_EQ(FindPlant(plants, "Kosong"), nullptr);
    EXPECT_EQ(FindPlant({}, "Turnip Seeds"), nullptr);
}

}  // namespace
