/*
 * Plays out moves between the bag and the three containers: shipping box, shelf and tool box. A
 * tap goes through GameManager, ItemStorageClick for items and StorageClick for tools, and the
 * container whose show flag is set receives the piece. The tests check that slots, counts, mirrors
 * and running sums change together, and that a refused piece stays where it was. Launch must come
 * first, because it builds the scene behind the fixture's pointers; show flags and directly filled
 * slots are set after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/items/items_fixture.hpp"

namespace furrow::test {
namespace {

using Lines = std::vector<std::string>;
using ContainersTest = ItemsFixture;

// Starts each test with the box open and two turnips already restored into slot 0.
class ShippingTest : public ItemsFixture {
protected:
    // Sends the pieces one at a time through bag slot 0. This relies on the slot being empty at
    // the start and on each tap emptying it again; otherwise the tap would ship a different item.
    void Ship(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            ASSERT_TRUE(bag->AddItem(ItemNamed(name)));
            game->ItemStorageClick(0);
        }
    }
    void SetUp() override {
        Launch([](StorageSaveData& s, BagData&) {
            s.shippingBoxName[0] = "Turnip";
            s.shippingBoxSum[0] = 2;
        });
        shipping->shippingBoxShow = true;
    }
};

TEST_F(ShippingTest, APieceStacksOntoItsSlotAndAddsItsPriceToItsCategory) {
    ASSERT_EQ(shipping->stockSlot[0], 2);
    Ship({"Turnip"});
    EXPECT_EQ(shipping->stockSlot[0], 3);
    EXPECT_EQ(mirrors->shippingBoxSum[0], 3);
    // Only the piece shipped now counts: the two restored turnips add nothing to the sum, so it is
    // 60 and not 180.
    EXPECT_EQ(shipping->cropSum, 60);
    EXPECT_EQ(bag->itemSlot[0], nullptr);
    EXPECT_EQ(mirrors->bagItemName[0], "Kosong");
    EXPECT_EQ(Played(), (Lines{"equip"}));

    // None of these is in the box yet, so they take slots 1 to 6 in this order. Copper and Stone
    // share a category, which gives 80 + 5 = 85.
    Ship({"Milk", "Copper", "Sardine", "Lumber", "Trinket", "Stone"});
    EXPECT_EQ(shipping->produceSum, 150);
    EXPECT_EQ(shipping->mineSum, 85);
    EXPECT_EQ(shipping->fishingSum, 40);
    EXPECT_EQ(shipping->otherSum, 10);
    EXPECT_EQ(shipping->itemSlot[5], &ItemNamed("Trinket")) << "an unknown category is taken";
    // The total is read only after a frame has run. Trinket's price of 999 appears in none of the
    // category sums, so it must be absent here too.
    Frame();
    EXPECT_EQ(shipping->allSum, 60 + 150 + 85 + 40 + 10) << "...and earns nothing";
    EXPECT_EQ(mirrors->shippingBoxName[6], "Stone");
}

TEST_F(ShippingTest, AFullBoxKeepsTheItemInTheBagSilently) {
    // Slot 0 still holds Turnip, so all fifteen are taken and none has Copper. The piece to ship
    // must be one the box lacks, or it could stack instead of being refused.
    for (std::size_t slot = 1; slot < 15; ++slot) shipping->itemSlot[slot] = &ItemNamed("Milk");
    ASSERT_TRUE(bag->AddItem(ItemNamed("Copper")));
    Drain();
    game->ItemStorageClick(0);
    EXPECT_EQ(bag->itemSlot[0], &ItemNamed("Copper"));
    EXPECT_EQ(mirrors->bagItemName[0], "Copper");
    EXPECT_EQ(shipping->mineSum, 0);
    EXPECT_TRUE(Played().empty());
    EXPECT_TRUE(Triggers().empty());
}

TEST_F(ShippingTest, TheMorningPaysTheBoxOutAfterTheListenersAndEmptiesIt) {
    Ship({"Turnip", "Milk"});
    game->money = 100;
    // A value that money cannot have here, so a listener that never ran would show up as -1.
    std::int32_t moneySeenByListeners = -1;
    game->OnNextDay.AddListener(game->lifetime(), [&] { moneySeenByListeners = game->money; });
    game->NextDayEvent();
    EXPECT_EQ(moneySeenByListeners, 100);
    // The box holds three turnips but pays for one, since payment follows the sums of what was
    // shipped and not the stock.
    EXPECT_EQ(game->money, 100 + 60 + 150);
    for (std::int32_t sum : {shipping->cropSum, shipping->produceSum, shipping->allSum}) EXPECT_EQ(sum, 0);
    EXPECT_EQ(shipping->itemSlot, std::vector<Item*>(15));
    EXPECT_EQ(mirrors->shippingBoxName, Kosong(15));
    EXPECT_EQ(mirrors->shippingBoxSum, std::vector<std::int32_t>(15));
    // Another tick with the sums cleared must leave the money at 310.
    Frame();
    EXPECT_EQ(game->money, 310) << "paid once";
}

TEST_F(ContainersTest, WithNoPanelOpenAnItemTapDoesNothing) {
    Launch();
    ASSERT_TRUE(bag->AddItem(ItemNamed("Lumber")));
    Drain();
    game->ItemStorageClick(0);
    game->ItemStorageClick(2);  // an empty slot
    EXPECT_EQ(bag->itemSlot[0], &ItemNamed("Lumber"));
    EXPECT_TRUE(Played().empty());
    EXPECT_TRUE(Logged().empty());
}

TEST_F(ContainersTest, TheShelfTakesMaterialsOnlyAndCountsLumberAndStone) {
    Launch([](StorageSaveData& s, BagData&) {
        s.shelfName[0] = "Stone";
        s.shelfSum[0] = 4;
    });
    EXPECT_EQ(shelf->stoneSum, 4) << "counted from the restored slots";
    EXPECT_EQ(shelf->lumberSum, 0);
    shelf->shelfBoxShow = true;
    // These land in bag slots 0, 1 and 2. Storing a piece leaves a gap and does not move the
    // others up, so the later taps can use fixed indexes.
    for (const char* name : {"Turnip", "Lumber", "Stone"}) ASSERT_TRUE(bag->AddItem(ItemNamed(name)));
    game->ItemStorageClick(0);  // a crop is refused without a word
    EXPECT_EQ(bag->itemSlot[0], &ItemNamed("Turnip"));
    EXPECT_TRUE(Played().empty());

    // Slot 0 holds Stone, so Lumber opens a new stack in slot 1.
    game->ItemStorageClick(1);
    EXPECT_EQ(shelf->itemSlot[1], &ItemNamed("Lumber"));
    EXPECT_EQ(shelf->stockSlot[1], 1);
    EXPECT_EQ(shelf->lumberSum, 1);
    EXPECT_EQ(mirrors->shelfName[1], "Lumber");
    game->ItemStorageClick(2);
    EXPECT_EQ(shelf->stoneSum, 5);
    EXPECT_EQ(mirrors->shelfSum[0], 5);
    EXPECT_EQ(shelf->itemName, "Stone");
}

// Building the house takes its lumber and stone off the shelf; whatever shelf it found,
// what is left of each material is one stack and the next pieces stored join it, with
// the counters equal to what the slots hold.
TEST_F(ContainersTest, BuildingLeavesEachMaterialOneStackThatLaterPiecesJoin) {
    using Slots = std::vector<std::pair<std::string, std::int32_t>>;
    struct Case {
        const char* what;
        Slots before;  // from slot 0
        Slots after;   // once building took 50 lumber and 30 stone and a stone and a lumber were stored
    };
    // Tracing the first case: 50 lumber empties slot 0, and the stone drops to 10 and moves up
    // into it. The stored stone makes 11, and the lumber starts a new stack in slot 1. In the last
    // case the two stone stacks, 1 and 39, give up 30 and must end as a single stack of 10 before
    // the new piece joins.
    const Case cases[] = {
        {"lumber used up ahead of the stone", {{"Lumber", 50}, {"Stone", 40}}, {{"Stone", 11}, {"Lumber", 1}}},
        {"stone used up ahead of the lumber", {{"Stone", 30}, {"Lumber", 60}}, {{"Lumber", 11}, {"Stone", 1}}},
        {"both used up around a copper stack",
         {{"Lumber", 50}, {"Copper", 2}, {"Stone", 30}},
         {{"Copper", 2}, {"Stone", 1}, {"Lumber", 1}}},
        {"both left over", {{"Lumber", 55}, {"Stone", 35}}, {{"Lumber", 6}, {"Stone", 6}}},
        {"stone saved in two stacks", {{"Stone", 1}, {"Lumber", 50}, {"Stone", 39}}, {{"Stone", 11}, {"Lumber", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Launch([this, &c](StorageSaveData& s, BagData&) {
            game->saving = false;  // each case starts from its own shelf, not the last case's save
            for (std::size_t i = 0; i < c.before.size(); ++i) {
                s.shelfName[i] = c.before[i].first;
                s.shelfSum[i] = c.before[i].second;
            }
        });
        Frame();  // after the first case, the old scene ends first and the new one starts now
        shelf->SpendMaterials(50, 30);
        shelf->shelfBoxShow = true;
        // The order decides the slots when both materials are used up: Stone takes the first free
        // slot and Lumber the next, as the copper case expects. Both pass through bag slot 0,
        // which the tap empties again.
        for (const char* name : {"Stone", "Lumber"}) {
            ASSERT_TRUE(bag->AddItem(ItemNamed(name)));
            game->ItemStorageClick(0);
        }
        std::int32_t lumber = 0, stone = 0;
        // All fifteen slots are compared, so a second stack left further along the shelf fails the
        // test.
        for (std::size_t slot = 0; slot < 15; ++slot) {
            const Item* item = shelf->itemSlot[slot];
            const std::string name = item ? item->name : "Kosong";
            const auto expected =
                slot < c.after.size() ? c.after[slot] : std::pair<std::string, std::int32_t>{"Kosong", 0};
            EXPECT_EQ(name, expected.first) << "slot " << slot;
            // For an empty slot the shelf's own count is not looked at; the mirror's sum below
            // must still be 0.
            EXPECT_EQ(item ? shelf->stockSlot[slot] : 0, expected.second) << "slot " << slot;
            EXPECT_EQ(mirrors->shelfName[slot], expected.first) << "slot " << slot;
            EXPECT_EQ(mirrors->shelfSum[slot], expected.second) << "slot " << slot;
            if (name == "Lumber") lumber += shelf->stockSlot[slot];
            if (name == "Stone") stone += shelf->stockSlot[slot];
        }
        // The counters are held against totals added up from the slots, which catches a counter
        // that drifts even when each stack is right.
        EXPECT_EQ(shelf->lumberSum, lumber);
        EXPECT_EQ(shelf->stoneSum, stone);
    }
}

// The same item on the shelf and in the shipping box keeps a count in each place.
TEST_F(ContainersTest, TheShelfAndTheShippingBoxCountTheSameItemApart) {
    Launch([](StorageSaveData& s, BagData&) {
        s.shelfName[0] = "Stone";
        s.shelfSum[0] = 4;
        s.shippingBoxName[3] = "Stone";
        s.shippingBoxSum[3] = 1;
    });
    // Both containers point at the same catalogue record, so the amounts have to live in each
    // container's stockSlot and not on the item.
    EXPECT_EQ(shelf->stockSlot[0], 4);
    EXPECT_EQ(shipping->stockSlot[3], 1);
    shipping->shippingBoxShow = true;
    ASSERT_TRUE(bag->AddItem(ItemNamed("Stone")));
    game->ItemStorageClick(0);
    // The shipping box takes the first slot that is empty or holds the same name, unlike the bag's
    // tools, where a matching name wins over an earlier gap. Stone therefore ends up in two slots.
    EXPECT_EQ(shipping->stockSlot[0], 1) << "the first empty slot comes before the one holding Stone";
    EXPECT_EQ(shelf->stockSlot[0], 4);
    EXPECT_EQ(mirrors->shelfSum[0], 4);
}

// Starts with the tool box open. Boxed seeds share names with seeds in the bag, box slots 2 and 3
// are free, and bag slots 4 and 5 are empty.
class ToolBoxTest : public ItemsFixture {
protected:
    void SetUp() override {
        Launch([](StorageSaveData& s, BagData&) {
            s.toolsBoxName[0] = "Hoe";
            s.toolsBoxName[1] = "Turnip";
            s.toolsBoxSum[1] = 6;
            s.toolsBoxName[4] = "Potato";
            s.toolsBoxSum[4] = 10;
            s.bagToolsName = {"Turnip", "Hoe", "Sickle", "Potato", "Kosong", "Kosong"};
            s.bagToolsSum = {4, 0, 0, 2, 0, 0};
        });
        toolBox->toolBoxShow = true;
    }
};

TEST_F(ToolBoxTest, StoringStacksSeedsMergesDurableToolsAndEmptiesTheBagSlot) {
    // Four turnip seeds join the six in box slot 1, making 10.
    game->StorageClick(0);
    EXPECT_EQ(toolBox->stockSlot[1], 10);
    EXPECT_EQ(mirrors->toolsBoxSum[1], 10);
    EXPECT_EQ(bag->toolSlot[0], nullptr);
    EXPECT_EQ(mirrors->bagToolsName[0], "Kosong");
    EXPECT_EQ(mirrors->bagToolsSum[0], 0);

    game->StorageClick(1);  // a second hoe: one hoe stays in the box
    EXPECT_EQ(bag->toolSlot[1], nullptr);
    // Counts over the whole box, since a wrongly added second hoe could sit in any free slot.
    EXPECT_EQ(std::count(toolBox->toolSlot.begin(), toolBox->toolSlot.end(), &ToolNamed("Hoe")), 1);

    game->StorageClick(2);  // a new tool takes the first empty box slot
    EXPECT_EQ(toolBox->toolSlot[2], &ToolNamed("Sickle"));
    EXPECT_EQ(mirrors->toolsBoxName[2], "Sickle");
    // The merged hoe sounds like the other two, although it took no new slot.
    EXPECT_EQ(Played(), (Lines{"equip", "equip", "equip"}));
}

TEST_F(ToolBoxTest, AFullBoxKeepsTheToolInTheBagSilently) {
    for (std::size_t slot = 0; slot < 15; ++slot)
        if (!toolBox->toolSlot[slot]) toolBox->toolSlot[slot] = &ToolNamed("Watering Can");
    Drain();
    // Sickle is the one bag tool with no match in the box, so it can neither merge nor find a gap.
    game->StorageClick(2);
    EXPECT_EQ(bag->toolSlot[2], &ToolNamed("Sickle"));
    EXPECT_TRUE(Played().empty());
    EXPECT_TRUE(Triggers().empty());
}

TEST_F(ToolBoxTest, TakingBackAddsToTheBagsSlotOfTheSameName) {
    toolBox->StoretoBag(4);  // ten potato seeds onto the two in slot 3
    EXPECT_EQ(bag->toolStock[3], 12);
    EXPECT_EQ(mirrors->bagToolsSum[3], 12);
    EXPECT_EQ(toolBox->toolSlot[4], nullptr);
    EXPECT_EQ(toolBox->stockSlot[4], 0);
    EXPECT_EQ(mirrors->toolsBoxName[4], "Kosong");
    EXPECT_EQ(mirrors->toolsBoxSum[4], 0);
    EXPECT_EQ(Played(), (Lines{"equip"}));
    toolBox->StoretoBag(4);  // now empty: nothing
    EXPECT_TRUE(Played().empty());
}

TEST_F(ToolBoxTest, TakingBackIntoAFullBagShowsTheNoticeAndKeepsTheTool) {
    // Together with the refill of slot 2 below, this leaves the bag full and without a Sickle, so
    // taking the sickle back has neither a gap nor a match.
    bag->SetToolSlot(4, &ToolNamed("Watering Can"), 0);
    bag->SetToolSlot(5, &ToolNamed("Watering Can"), 0);
    toolBox->toolSlot[7] = &ToolNamed("Watering Can");
    // Box slots 0 and 1 are taken, so the sickle lands in box slot 2, the one taken back below.
    game->StorageClick(2);  // sickle into the box, then its slot is filled again
    bag->SetToolSlot(2, &ToolNamed("Watering Can"), 0);
    Drain();
    toolBox->StoretoBag(2);
    EXPECT_EQ(toolBox->toolSlot[2], &ToolNamed("Sickle"));
    EXPECT_EQ(Triggers(), (Lines{"BagFull"}));
    EXPECT_EQ(Logged().front(), "Bag is Full");
    // The full bag would not stop this tool, because the bag already holds watering cans it could
    // merge into. Only the cleared show flag can keep it in slot 7.
    toolBox->toolBoxShow = false;
    Drain();
    toolBox->StoretoBag(7);  // the panel shows another container: nothing moves
    EXPECT_EQ(toolBox->toolSlot[7], &ToolNamed("Watering Can"));
}

}  // namespace
}  // namespace furrow::test
