#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/items/items_fixture.hpp"

namespace furrow::test {
namespace {

using Lines = std::vector<std::string>;

class HandTest : public ItemsFixture {
protected:
    void SetUp() override {
        Launch([](StorageSaveData& s, BagData&) {
            s.bagToolsName = {"Turnip", "Sickle", "Hoe", "Kosong", "Kosong", "Kosong"};
            s.bagToolsSum = {5, 0, 0, 0, 0, 0};
        });
    }
};

TEST_F(HandTest, EquippingSwapsTheSlotWithTheHandAndWritesBothMirrors) {
    game->EquipTool(2);  // empty hand: the hoe comes out, the slot is left empty
    EXPECT_EQ(game->toolEquip, &ToolNamed("Hoe"));
    EXPECT_EQ(bag->toolSlot[2], nullptr);
    EXPECT_EQ(mirrors->bagToolsName[2], "Kosong");
    EXPECT_EQ(mirrors->bagToolsSum[2], 0);
    EXPECT_EQ(mirrors->equipName, "Hoe");

    game->EquipTool(0);  // the seed bag comes out, the hoe goes into its slot
    EXPECT_EQ(game->toolEquip, &ToolNamed("Turnip"));
    EXPECT_EQ(game->toolEquip->seedStock, 5);
    EXPECT_EQ(mirrors->equipSum, 5);
    EXPECT_EQ(bag->toolSlot[0], &ToolNamed("Hoe"));
    EXPECT_EQ(mirrors->bagToolsName[0], "Hoe");
    EXPECT_EQ(Played(), (Lines{"equip", "equip"}));
    EXPECT_EQ(Logged().back(), "Save Success!!");
}

TEST_F(HandTest, EquippingFromAnEmptySlotChangesNothingButStillSaves) {
    game->EquipTool(2);
    Drain();
    game->EquipTool(3);
    EXPECT_EQ(game->toolEquip, &ToolNamed("Hoe"));
    EXPECT_EQ(bag->toolSlot[3], nullptr);
    EXPECT_EQ(mirrors->bagToolsName[3], "Kosong");
    EXPECT_EQ(mirrors->equipName, "Hoe");
    EXPECT_TRUE(Played().empty());
    EXPECT_EQ(Logged(), (Lines{"Save Success!!"}));
}

// The same seed bag in hand and in a slot keeps two counts, one per place, as the save does.
TEST_F(HandTest, TheSameSeedBagInHandAndInASlotKeepsItsOwnCount) {
    game->EquipTool(0);
    ASSERT_TRUE(bag->AddTool(ToolNamed("Turnip"), 3));  // bought while five are in hand
    const auto slot = static_cast<std::size_t>(
        std::find(bag->toolSlot.begin(), bag->toolSlot.end(), &ToolNamed("Turnip")) - bag->toolSlot.begin());
    ASSERT_LT(slot, 6u);
    EXPECT_EQ(bag->toolStock[slot], 3);
    EXPECT_EQ(game->toolEquip->seedStock, 5);
    game->EquipTool(static_cast<std::int32_t>(slot));  // swap the two bags
    EXPECT_EQ(game->toolEquip->seedStock, 3);
    EXPECT_EQ(bag->toolStock[slot], 5);
    EXPECT_EQ(mirrors->bagToolsSum[slot], 5);
    EXPECT_EQ(mirrors->equipSum, 3);
}

TEST_F(HandTest, UnequippingUsesTheFirstEmptySlotAndAFullBagKeepsTheTool) {
    game->EquipTool(2);
    game->EquipTool(1);  // hoe into slot 1, sickle in hand
    Drain();
    game->UnEquipTool();  // slots 0 and 1 are taken, slot 2 is free
    EXPECT_EQ(game->toolEquip, nullptr);
    EXPECT_EQ(bag->toolSlot[2], &ToolNamed("Sickle"));
    EXPECT_EQ(mirrors->bagToolsName[2], "Sickle");
    EXPECT_EQ(mirrors->equipName, "Kosong");
    EXPECT_EQ(Played(), (Lines{"equip"}));

    game->EquipTool(2);  // the sickle back in hand, slot 2 empty again
    const char* others[] = {"Watering Can", "Potato", "Hoe", "Hoe"};
    for (std::size_t slot = 2; slot < 6; ++slot) bag->SetToolSlot(slot, &ToolNamed(others[slot - 2]), 0);
    Drain();
    Tools* held = game->toolEquip;
    game->UnEquipTool();
    EXPECT_EQ(game->toolEquip, held);
    EXPECT_EQ(Played(), (Lines{"equip"}));
    EXPECT_TRUE(Triggers().empty()) << "no bag-full notice for the hand";
}

TEST_F(HandTest, TheRefillFillsTheCanToTenAndAnEmptyHandOnlyHearsIt) {
    game->ReStockWater();
    EXPECT_EQ(Played(), (Lines{"water"}));
    ASSERT_TRUE(bag->AddTool(ToolNamed("Watering Can"), 0));
    game->EquipTool(3);
    game->toolEquip->waterStock = 3;
    game->ReStockWater();
    EXPECT_EQ(game->toolEquip->waterStock, 10);
}

// A door leaves the effects player at 0.08; every effect sets the volume it needs.
TEST_F(HandTest, EffectsAfterADoorArePlayedAtFullVolume) {
    const std::vector<std::pair<const char*, std::function<void()>>> actions{
        {"equip", [this] { game->EquipTool(0); }},
        {"unequip", [this] { game->UnEquipTool(); }},
        {"refill", [this] { game->ReStockWater(); }},
        {"tool slot tap", [this] { game->StorageClick(1); }},
    };
    for (const auto& [what, action] : actions) {
        SCOPED_TRACE(what);
        game->SE->SetVolume(0.08f);
        action();
        EXPECT_FLOAT_EQ(game->SE->volume(), 1.0f);
    }
}

TEST_F(HandTest, ATapOnAToolSlotEquipsUnlessTheToolBoxIsShown) {
    game->StorageClick(2);
    EXPECT_EQ(game->toolEquip, &ToolNamed("Hoe"));
    toolBox->toolBoxShow = true;
    game->StorageClick(1);
    EXPECT_EQ(game->toolEquip, &ToolNamed("Hoe"));
    EXPECT_EQ(toolBox->toolSlot[0], &ToolNamed("Sickle"));
}

}  // namespace
}  // namespace furrow::test
