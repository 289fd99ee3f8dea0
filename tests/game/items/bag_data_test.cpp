/*
 * Checks how BagData fills, merges, resizes and restores its slots, and that the save mirrors
 * follow. The BagTest cases run in the fixture's scene: the callback given to Launch writes the
 * mirrors, the start steps restore them into the bag, and the test then compares slots, mirrors,
 * triggers, log and sounds. An empty slot is null in the bag but "Kosong" in the mirror. The
 * BagCapacity cases use a bare BagData without a scene, so they must point StorageSaveData::buat
 * at a local mirror first and clear it at the end.
 */
#include "game/items/bag_data.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/items/items_fixture.hpp"

namespace furrow::test {
namespace {

using BagTest = ItemsFixture;
using Lines = std::vector<std::string>;

// Writes a null slot as "-", so one list comparison covers length, order and gaps.
std::vector<std::string> Names(const std::vector<Item*>& slots) {
    std::vector<std::string> names;
    for (const Item* item : slots) names.push_back(item ? item->name : "-");
    return names;
}

TEST_F(BagTest, AddItemTakesTheFirstEmptySlotAndWritesItsMirror) {
    Launch([](StorageSaveData& s, BagData&) { s.bagItemName[0] = "Milk"; });
    ASSERT_TRUE(bag->AddItem(ItemNamed("Turnip")));
    ASSERT_TRUE(bag->AddItem(ItemNamed("Turnip")));  // no stacking: a second slot
    EXPECT_EQ(Names(bag->itemSlot), (std::vector<std::string>{"Milk", "Turnip", "Turnip"}));
    EXPECT_EQ(mirrors->bagItemName[1], "Turnip");
    EXPECT_EQ(mirrors->bagItemName[2], "Turnip");
    EXPECT_TRUE(Triggers().empty());
}

TEST_F(BagTest, AFullBagShowsTheSourcesNoticeAndChangesNothing) {
    Launch([](StorageSaveData& s, BagData&) {
        // Nine names are mirrored but the bag has three slots at this level, so the six "Kosong"
        // entries give no room.
        s.bagItemName = {"Milk", "Milk", "Milk", "Kosong", "Kosong", "Kosong", "Kosong", "Kosong", "Kosong"};
    });
    // A copy, because a reference would follow any write and the later comparison could not fail.
    const std::vector<std::string> before = mirrors->bagItemName;
    BagFullNotice milking{"Bag is full", game->alertSound};
    EXPECT_FALSE(bag->AddItem(ItemNamed("Turnip"), milking));
    EXPECT_EQ(Names(bag->itemSlot), (std::vector<std::string>{"Milk", "Milk", "Milk"}));
    EXPECT_EQ(mirrors->bagItemName, before);
    EXPECT_EQ(Triggers(), (Lines{"BagFull"}));
    EXPECT_EQ(Logged(), (Lines{"Bag is full"}));
    EXPECT_EQ(Played(), (Lines{"alert"}));

    // Played hands over the sounds once, while Logged repeats every line since the last Drain. So
    // the second refusal shows both texts, which differ only in the capital F, but no sound.
    EXPECT_FALSE(bag->AddItem(ItemNamed("Turnip")));  // the default notice: no sound
    EXPECT_EQ(Logged(), (Lines{"Bag is full", "Bag is Full"}));
    EXPECT_TRUE(Played().empty());
}

TEST_F(BagTest, AddToolStacksSeedsOnTheSlotOfTheSameNameAndDropsADurableCopy) {
    Launch([](StorageSaveData& s, BagData&) {
        // Slot 0 is empty and the turnip seeds sit in slot 4, so a search that stopped at the
        // first usable slot would pick the wrong one. The right result is 3 + 5 = 8 in slot 4.
        s.bagToolsName = {"Kosong", "Hoe", "Kosong", "Kosong", "Turnip", "Kosong"};
        s.bagToolsSum = {0, 0, 0, 0, 3, 0};
    });
    ASSERT_TRUE(bag->AddTool(ToolNamed("Turnip"), 5));
    EXPECT_EQ(bag->toolStock[4], 8);
    EXPECT_EQ(mirrors->bagToolsSum[4], 8);
    EXPECT_EQ(bag->toolSlot[0], nullptr) << "the same name wins over an earlier empty slot";

    ASSERT_TRUE(bag->AddTool(ToolNamed("Hoe"), 0));  // merges into the hoe present
    EXPECT_EQ(bag->toolSlot[0], nullptr);
    EXPECT_EQ(bag->toolSlot[1], &ToolNamed("Hoe"));

    ASSERT_TRUE(bag->AddTool(ToolNamed("Potato"), 4));
    EXPECT_EQ(bag->toolSlot[0], &ToolNamed("Potato"));
    EXPECT_EQ(mirrors->bagToolsName[0], "Potato");
    EXPECT_EQ(mirrors->bagToolsSum[0], 4);
    EXPECT_TRUE(Triggers().empty());
}

TEST_F(BagTest, AddToolToSixOtherToolsShowsTheNoticeButStillMergesIntoTheSameName) {
    Launch([](StorageSaveData& s, BagData&) {
        // No slot is free, so success depends on the name alone: Potato matches nothing and is
        // refused, while Turnip goes from 2 to 6.
        s.bagToolsName = {"Hoe", "Sickle", "Watering Can", "Turnip", "Hoe", "Sickle"};
        s.bagToolsSum = {0, 0, 0, 2, 0, 0};
    });
    EXPECT_FALSE(bag->AddTool(ToolNamed("Potato"), 4));
    EXPECT_EQ(Triggers(), (Lines{"BagFull"}));
    EXPECT_EQ(mirrors->bagToolsName[3], "Turnip");
    EXPECT_TRUE(bag->AddTool(ToolNamed("Turnip"), 4));
    EXPECT_EQ(bag->toolStock[3], 6);
}

// One call of CapacityStep: the slot count before it and the count expected after it.
struct CapacityCase {
    int level;
    std::size_t length;
    std::size_t after;
};

TEST(BagCapacity, EachStepMovesThreeSlotsTowardsTheLevelsSize) {
    // Levels 1, 2 and 3 aim at 3, 6 and 9 slots. A step is always three and is not clipped to the
    // target: level 2 takes 5 to 8, and level 1 takes 4 to 1. A level 1 bag of two does not grow,
    // and levels 0 and 4 leave the length alone.
    const std::vector<CapacityCase> cases{
        {1, 3, 3}, {1, 2, 2}, {1, 4, 1}, {1, 6, 3},  {2, 3, 6}, {2, 5, 8},  {2, 6, 6}, {2, 9, 6},
        {2, 7, 4}, {3, 3, 6}, {3, 6, 9}, {3, 8, 11}, {3, 9, 9}, {3, 12, 9}, {4, 3, 3}, {0, 5, 5},
    };
    StorageSaveData mirrors;
    StorageSaveData::buat = &mirrors;
    for (const CapacityCase& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " length " + std::to_string(c.length));
        BagData bag;
        bag.level = c.level;
        bag.itemSlot.assign(c.length, nullptr);
        bag.CapacityStep();
        EXPECT_EQ(bag.itemSlot.size(), c.after);
    }
    // The pointer is static and outlives this test, so leaving it set would point later tests at a
    // destroyed local.
    StorageSaveData::buat = nullptr;
}

TEST(BagCapacity, GrowingKeepsItemsInPlaceAndShrinkingRemovesOnlyEmptySlots) {
    StorageSaveData mirrors;
    // No real slot holds "stale", so any entry that reads differently afterwards was written by
    // the step.
    mirrors.bagItemName = std::vector<std::string>(9, "stale");
    StorageSaveData::buat = &mirrors;
    Item turnip, milk;
    turnip.name = "Turnip";
    milk.name = "Milk";

    BagData bag;
    bag.level = 3;
    bag.itemSlot = {&turnip, nullptr, &milk, &turnip, &milk, &turnip};
    bag.CapacityStep();
    EXPECT_EQ(Names(bag.itemSlot),
              (std::vector<std::string>{"Turnip", "-", "Milk", "Turnip", "Milk", "Turnip", "-", "-", "-"}));
    // New slots are written to the mirror as empty, so the save cannot bring back old names.
    EXPECT_EQ(mirrors.bagItemName[6], "Kosong");
    // Slot 2 did not change, yet its mirror did: the step rewrites the kept slots as well as the
    // new ones.
    EXPECT_EQ(mirrors.bagItemName[2], "Milk");

    bag.level = 1;
    // Five slots are two above the size for level 1, but an item is never dropped to get there.
    // The step ends at four, and Milk moves from slot 2 to slot 1 in both the bag and the mirror.
    bag.itemSlot = {&turnip, nullptr, &milk, &turnip, &milk};
    bag.CapacityStep();  // only one slot is empty: one removed, the rest move up
    EXPECT_EQ(Names(bag.itemSlot), (std::vector<std::string>{"Turnip", "Milk", "Turnip", "Milk"}));
    EXPECT_EQ(mirrors.bagItemName[1], "Milk");
    StorageSaveData::buat = nullptr;
}

TEST_F(BagTest, StartRestoresEverySlotOfALevelThreeBagTheToolsAndTheHand) {
    Launch([](StorageSaveData& s, BagData& b) {
        b.level = 3;
        // Names match by exact case: "turnip" finds no record and slot 4 comes back empty.
        s.bagItemName = {"Turnip", "Kosong", "Milk", "Copper", "turnip", "Sardine", "Kosong", "Kosong", "Stone"};
        s.bagToolsName = {"Hoe", "Kosong", "Turnip", "Nothing", "Kosong", "Kosong"};
        // The 4 belongs to the unknown name "Nothing" and must not survive as the stock of an
        // empty slot.
        s.bagToolsSum = {0, 0, 7, 4, 0, 0};
        s.equipName = "Potato";
        s.equipSum = 5;
    });
    EXPECT_EQ(Names(bag->itemSlot),
              (std::vector<std::string>{"Turnip", "-", "Milk", "Copper", "-", "Sardine", "-", "-", "Stone"}));
    EXPECT_EQ(bag->toolSlot[0], &ToolNamed("Hoe"));
    EXPECT_EQ(bag->toolSlot[2], &ToolNamed("Turnip"));
    EXPECT_EQ(bag->toolStock[2], 7);
    EXPECT_EQ(bag->toolSlot[3], nullptr) << "an unknown name restores an empty slot";
    EXPECT_EQ(bag->toolStock[3], 0);
    ASSERT_EQ(game->toolEquip, &ToolNamed("Potato"));
    EXPECT_EQ(game->toolEquip->seedStock, 5);
}

TEST_F(BagTest, RestoreTakesTheLastOfTwoRecordsNamedAlike) {
    Launch([this](StorageSaveData& s, BagData&) {
        Tools& twin = extraTools_.emplace_back();
        twin.name = "Hoe";
        catalogue->tools.push_back(&twin);
        s.bagToolsName[1] = "Hoe";
    });
    // ToolNamed returns the first Hoe in the catalogue, so the twin has to be compared by its own
    // address.
    EXPECT_EQ(bag->toolSlot[1], &extraTools_.back());
}

// The hand's water and a level-3 bag's last slots survive a relaunch.
TEST_F(BagTest, ARelaunchBringsBackTheFullBagAndTheWaterInTheCan) {
    Launch([](StorageSaveData& s, BagData& b) {
        b.level = 3;
        s.equipName = "Watering Can";
    });
    bag->CapacityStep();
    ASSERT_EQ(bag->itemSlot.size(), 9u);
    // Eight coppers take slots 0 to 7, which puts the Milk in the last slot, the one lost first if
    // fewer than nine were saved.
    for (int n = 0; n < 8; ++n) ASSERT_TRUE(bag->AddItem(ItemNamed("Copper")));
    ASSERT_TRUE(bag->AddItem(ItemNamed("Milk")));
    game->toolEquip->waterStock = 3;
    Frame();  // the tick copies the can's water for the save
    game->Saving();
    Frame();

    // The callback runs again here, but it sets only the level and the equipped name. The items
    // and the water of 3 can come only from the save, since the rebuilt can starts at 10.
    Restart();
    ASSERT_EQ(bag->itemSlot.size(), 9u);
    EXPECT_EQ(Names(bag->itemSlot).back(), "Milk");
    ASSERT_NE(game->toolEquip, nullptr);
    EXPECT_EQ(game->toolEquip->waterStock, 3);
    Frame();
    EXPECT_EQ(game->waterStock, 3);
}

TEST_F(BagTest, ANewGameKeepsTheCansOwnWater) {
    Launch([](StorageSaveData& s, BagData&) { s.equipName = "Watering Can"; });
    // Nothing was saved, so the 10 from the catalogue record must not be overwritten on restore.
    EXPECT_EQ(game->toolEquip->waterStock, 10);
}

}  // namespace
}  // namespace furrow::test
