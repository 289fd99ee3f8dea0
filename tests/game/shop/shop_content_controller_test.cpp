/*
 * Drives purchases through the shop panels from a table and compares what each leaves behind with
 * the listed result. For each case the loop rebuilds the scene, prepares the bag, shelf, livestock
 * or farm, opens the shop, sets the money, taps a row, raises the quantity and presses Buy. Money,
 * sounds, HUD triggers and log lines are compared in the loop, and the rest is left to the case's
 * own check. The table is built once, before the first rebuild, so it names shops and rows through
 * member pointers and lambdas instead of holding pointers into a scene.
 */
#include <functional>
#include <string>
#include <vector>

#include "tests/game/shop/shop_fixture.hpp"

namespace furrow::test {
namespace {

using Shop = ShopFixture::Shop;
using Strings = std::vector<std::string>;

// Adds nothing to the fixture but a suite name of its own; the test body can still pass itself to
// lambdas that take a ShopFixture.
class ShopPurchaseTest : public ShopFixture {};

// One purchase per case: the state before, the row tapped, the quantity and the number
// of Buy presses, then what the press must have left behind.
TEST_F(ShopPurchaseTest, PurchasesTakeExactlyWhatTheyBuy) {
    // The table fills these fields by position, so a field added in the middle shifts the values
    // of every case.
    struct Case {
        const char* what;
        Shop ShopFixture::*shop;
        // Called only after the shop is open, because a rebuild replaces the row objects.
        std::function<ShopButtonController&(ShopFixture&)> row;
        // Assigned after the opening, so it overrides any money the scene starts with.
        std::int32_t money;
        // Runs on the new scene before the shop opens, so the rows hear the opening with this
        // state in place, such as a bag already at level 2.
        std::function<void(ShopFixture&)> before;
        // The tap itself counts as one, so a purchase is of quantity + 1: four presses buy five
        // eggs for 5 * 60 = 300.
        int quantity;  // presses of plus after the tap
        // More than one press shows what a repeated Buy does. Four presses on the cow with 20000
        // pay for three at 5000 each; the 5000 left would cover a fourth, so its refusal comes
        // from the full barn and not from the money.
        int presses;   // presses of Buy
        std::int32_t moneyAfter;
        Strings sounds;
        Strings triggers;
        Strings logs;
        std::function<void(ShopFixture&)> check;
    };
    // Picks a row by its position in the stock's list. In the general store 0 to 4 are the items,
    // and the seeds of the season follow from 5, so 5 is Turnip Seeds and 6 is Potato Seeds.
    auto listed = [](Shop ShopFixture::*shop, std::size_t i) {
        return [shop, i](ShopFixture& f) -> ShopButtonController& { return *(f.*shop).rows[i]; };
    };
    // Picks a row by its kind of goods, so the case does not depend on where the row stands in the
    // list.
    auto goods = [](Shop ShopFixture::*shop, ShopGoods g) {
        return [shop, g](ShopFixture& f) -> ShopButtonController& { return f.Row(f.*shop, g); };
    };
    // Serves both as an empty preparation and as an empty check.
    auto nothing = [](ShopFixture&) {};
    // Gives a level 2 bag six item slots and puts stones in the first ones: from 1 leaves five
    // empty slots, from 2 leaves four.
    auto fillItems = [](std::size_t from) {
        return [from](ShopFixture& f) {
            f.bag->level = 2;
            f.bag->itemSlot.assign(6, nullptr);
            for (std::size_t i = 0; i < from; ++i) f.bag->itemSlot[i] = &f.ItemNamed("Stone");
        };
    };
    const Strings buy{"buy"}, alert{"alert"}, none{};
    const Case cases[] = {
        {"money exactly the price", &ShopFixture::general, listed(&ShopFixture::general, 1), 150, nothing, 0, 1, 0, buy,
         none, none,
         [](ShopFixture& f) {
             // The purchase must reach both the bag's slot and the name kept for saving.
             EXPECT_EQ(f.bag->itemSlot[0], &f.ItemNamed("Milk"));
             EXPECT_EQ(f.mirrors->bagItemName[0], "Milk");
         }},
        {"one short of the price",
         &ShopFixture::general,
         listed(&ShopFixture::general, 1),
         149,
         nothing,
         0,
         1,
         149,
         alert,
         {"NotEnoughCash"},
         {"Not enough cash"},
         [](ShopFixture& f) { EXPECT_EQ(f.bag->itemSlot[0], nullptr); }},
        {"five items into five empty slots", &ShopFixture::general, listed(&ShopFixture::general, 0), 1000,
         fillItems(1), 4, 1, 1000 - 5 * 60, Strings(5, "buy"), none, none,
         [](ShopFixture& f) {
             // Slot 0 holds the stone, so the five eggs fill slots 1 to 5, with one buy sound for
             // each egg. Afterwards the panel reads as for a single egg again.
             for (std::size_t i = 1; i < 6; ++i) EXPECT_EQ(f.bag->itemSlot[i], &f.ItemNamed("Egg")) << i;
             EXPECT_EQ(f.mirrors->bagItemName[5], "Egg");
             EXPECT_EQ(f.general.panel->sumBuyText->text, "1");
             EXPECT_EQ(f.general.panel->buyPriceText->text, "60");
             EXPECT_TRUE(f.general.panel->nullSlot.empty());
         }},
        {"five items, four empty slots",
         &ShopFixture::general,
         listed(&ShopFixture::general, 0),
         1000,
         fillItems(2),
         4,
         1,
         1000,
         alert,
         {"BagFull"},
         {"Bag is Full"},
         [](ShopFixture& f) {
             // The purchase is all or nothing: with room for four of five eggs, none is placed,
             // nothing is paid and the chosen quantity stays at five.
             for (std::size_t i = 2; i < 6; ++i) EXPECT_EQ(f.bag->itemSlot[i], nullptr) << i;
             EXPECT_EQ(f.general.panel->sumBuy, 5);
         }},
        {"seeds stack onto the bag's own slot", &ShopFixture::general, listed(&ShopFixture::general, 6), 1000,
         [](ShopFixture& f) {
             // Slots 1 and 2 are left empty ahead of the seeds in slot 3, so a purchase that took
             // the first empty slot before looking for a stack would show up in slot 1.
             f.bag->SetToolSlot(0, &f.ToolNamed("Hoe"), 0);
             f.bag->SetToolSlot(3, &f.ToolNamed("Potato Seeds"), 4);
         },
         2, 1, 1000 - 3 * 30, buy, none, none,
         [](ShopFixture& f) {
             // Two pluses make three seeds, and 4 + 3 = 7. Unlike the eggs, the three make a
             // single buy sound.
             EXPECT_EQ(f.bag->toolStock[3], 7);
             EXPECT_EQ(f.mirrors->bagToolsSum[3], 7);
             EXPECT_EQ(f.bag->toolSlot[1], nullptr);
             EXPECT_EQ(f.general.panel->sumBuyText->text, "1");
             EXPECT_EQ(f.general.panel->buyPriceText->text, "30");
         }},
        {"new seeds go to the first empty slot, twice",
         &ShopFixture::general,
         listed(&ShopFixture::general, 5),
         1000,
         [](ShopFixture& f) { f.bag->SetToolSlot(0, &f.ToolNamed("Hoe"), 0); },
         2,
         2,
         1000 - 6 * 20,
         {"buy", "buy"},
         none,
         none,
         [](ShopFixture& f) {
             // Each press buys three: the first fills slot 1 behind the hoe and the second stacks
             // onto it, which gives 6 seeds for 6 * 20 = 120.
             EXPECT_EQ(f.bag->toolSlot[1], &f.ToolNamed("Turnip Seeds"));
             EXPECT_EQ(f.bag->toolStock[1], 6);
             EXPECT_EQ(f.mirrors->bagToolsName[1], "Turnip Seeds");
             EXPECT_EQ(f.mirrors->bagToolsSum[1], 6);
         }},
        {"new seeds, every tool slot taken",
         &ShopFixture::general,
         listed(&ShopFixture::general, 5),
         1000,
         [](ShopFixture& f) {
             // No slot is free and none holds turnip seeds to stack on, so the purchase has
             // nowhere to go although the money is enough.
             for (std::size_t i = 0; i < 6; ++i) f.bag->SetToolSlot(i, &f.ToolNamed("Hoe"), 0);
         },
         0,
         1,
         1000,
         alert,
         {"BagFull"},
         {"Bag is Full"},
         nothing},
        {"three cows, then a fourth refused",
         &ShopFixture::poultry,
         goods(&ShopFixture::poultry, ShopGoods::Cow),
         20000,
         nothing,
         0,
         4,
         20000 - 3 * 5000,
         {"buy", "buy", "buy", "alert"},
         none,
         {"Barn Full!!"},
         [](ShopFixture& f) { EXPECT_EQ(f.livestock->cow, 3); }},
        {"a fourth chicken refused",
         &ShopFixture::poultry,
         goods(&ShopFixture::poultry, ShopGoods::Chicken),
         5000,
         [](ShopFixture& f) { f.livestock->chicken = 3; },
         0,
         1,
         5000,
         alert,
         none,
         {"Chop Full!!"},
         [](ShopFixture& f) { EXPECT_EQ(f.livestock->chicken, 3); }},
        {"ten fodder", &ShopFixture::poultry, goods(&ShopFixture::poultry, ShopGoods::Foder), 1000,
         [](ShopFixture& f) { f.livestock->chickenFoodStock = 2; }, 9, 1, 700, buy, none, none,
         [](ShopFixture& f) {
             // Ten at 30 each cost 300, and 2 + 10 = 12. The cow food is checked too, since the
             // two feeds are separate stocks.
             EXPECT_EQ(f.livestock->chickenFoodStock, 12);
             EXPECT_EQ(f.livestock->cowFoodStock, 0);
             EXPECT_EQ(f.poultry.panel->buyPriceText->text, "30");
         }},
        {"ten grass", &ShopFixture::poultry, goods(&ShopFixture::poultry, ShopGoods::Grass), 300, nothing, 9, 1, 0, buy,
         none, none,
         [](ShopFixture& f) {
             EXPECT_EQ(f.livestock->cowFoodStock, 10);
             EXPECT_EQ(f.livestock->chickenFoodStock, 0);
         }},
        {"the milker, row hidden", &ShopFixture::poultry, goods(&ShopFixture::poultry, ShopGoods::Milker), 1500,
         [](ShopFixture& f) { f.bag->SetToolSlot(0, &f.ToolNamed("Hoe"), 0); }, 0, 1, 500, buy, none, none,
         [](ShopFixture& f) {
             // A tool sold once takes its row away, so six rows become five and the selection is
             // emptied. The price text is the exception: it keeps the 1000 of the milker.
             ShopContentController& panel = *f.poultry.panel;
             EXPECT_EQ(f.bag->toolSlot[1], &f.ToolNamed("Milker"));
             EXPECT_EQ(f.mirrors->bagToolsName[1], "Milker");
             EXPECT_FALSE(Shown(f.Row(f.poultry, ShopGoods::Milker)));
             EXPECT_TRUE(Shown(f.Row(f.poultry, ShopGoods::Brush)));
             EXPECT_NEAR(Height(f.poultry), 5 * kRow, 1e-3f);
             EXPECT_EQ(panel.sumBuyText->text, "0");
             EXPECT_EQ(panel.buyPriceText->text, "1000");
             EXPECT_EQ(panel.buyNameText->text, "-");
             EXPECT_FALSE(panel.buyIcon->gameObject().activeSelf());
             EXPECT_EQ(panel.buyTools, nullptr);
         }},
        {"house short of stone",
         &ShopFixture::carpenter,
         goods(&ShopFixture::carpenter, ShopGoods::HouseUpgrade),
         200000,
         [](ShopFixture& f) {
             // The lumber is exactly enough and the stone is one short of 30, so the refusal can
             // only come from the stone.
             f.shelf->lumberSum = 50;
             f.shelf->stoneSum = 29;
         },
         0,
         1,
         200000,
         alert,
         none,
         {"Not Enought Material!!!"},
         [](ShopFixture& f) {
             // A refused upgrade must not take the lumber that was sufficient.
             EXPECT_EQ(f.game->houseLevel, 1);
             EXPECT_EQ(f.shelf->lumberSum, 50);
         }},
        {"house upgraded, a second press does nothing", &ShopFixture::carpenter,
         goods(&ShopFixture::carpenter, ShopGoods::HouseUpgrade), 250000,
         [](ShopFixture& f) {
             // The sums are set by hand to match the slots, since the check looks at both.
             f.shelf->itemSlot[0] = &f.ItemNamed("Lumber");
             f.shelf->stockSlot[0] = 60;
             f.shelf->itemSlot[3] = &f.ItemNamed("Stone");
             f.shelf->stockSlot[3] = 30;
             f.shelf->lumberSum = 60;
             f.shelf->stoneSum = 30;
         },
         0, 2, 150000, buy, none, none,
         [](ShopFixture& f) {
             // The upgrade costs 100000, so the 150000 left would pay for another; the single buy
             // sound shows that the second press bought nothing. Lumber goes from 60 to 10 and
             // stone from 30 to 0, and a stack that reaches 0 gives up its slot.
             EXPECT_EQ(f.game->houseLevel, 2);
             EXPECT_EQ(f.shelf->lumberSum, 10);
             EXPECT_EQ(f.shelf->stoneSum, 0);
             // The material leaves the shelf itself, so it cannot come back with the slots.
             EXPECT_EQ(f.shelf->stockSlot[0], 10);
             EXPECT_EQ(f.mirrors->shelfSum[0], 10);
             EXPECT_EQ(f.shelf->itemSlot[3], nullptr);
             EXPECT_EQ(f.mirrors->shelfName[3], "Kosong");
             EXPECT_EQ(f.mirrors->shelfSum[3], 0);
             EXPECT_FALSE(Shown(f.Row(f.carpenter, ShopGoods::HouseUpgrade)));
             EXPECT_NEAR(Height(f.carpenter), 3 * kRow, 1e-3f);
             EXPECT_EQ(f.carpenter.panel->buyNameText->text, "-");
         }},
        {"bag 1 to 2 rewrites its row", &ShopFixture::general, goods(&ShopFixture::general, ShopGoods::BagUpgrade),
         3000, nothing, 0, 2, 1000, buy, none, none,
         [](ShopFixture& f) {
             // The row stays for the next level, so the list keeps its 12 rows. The 1000 left is
             // short of the new price of 5000, yet no alert is expected from the second press, so
             // it does not count as an attempt to buy level 3.
             ShopButtonController& row = f.Row(f.general, ShopGoods::BagUpgrade);
             EXPECT_EQ(f.bag->level, 2);
             EXPECT_TRUE(Shown(row));
             EXPECT_EQ(row.nameText->text, "Bag Lvl 3");
             EXPECT_EQ(row.priceText->text, "5000G");
             EXPECT_NEAR(Height(f.general), 12 * kRow, 1e-3f);
         }},
        {"bag 2 to 3 hides its row", &ShopFixture::general, goods(&ShopFixture::general, ShopGoods::BagUpgrade), 5000,
         [](ShopFixture& f) { f.bag->level = 2; }, 0, 1, 0, buy, none, none,
         [](ShopFixture& f) {
             // Level 3 is the last on offer, so the row goes and 12 rows become 11.
             EXPECT_EQ(f.bag->level, 3);
             EXPECT_FALSE(Shown(f.Row(f.general, ShopGoods::BagUpgrade)));
             EXPECT_NEAR(Height(f.general), 11 * kRow, 1e-3f);
         }},
        {"farm 2 to 3 reprices its row", &ShopFixture::carpenter,
         goods(&ShopFixture::carpenter, ShopGoods::FarmUpgrade), 2500, nothing, 0, 1, 500, buy, none, none,
         [](ShopFixture& f) {
             // The scene starts with totalFarm at 2. This step costs 2000, and the row then shows
             // the price of the next one.
             EXPECT_EQ(f.game->totalFarm, 3);
             EXPECT_EQ(f.Row(f.carpenter, ShopGoods::FarmUpgrade).priceText->text, "5000 G");
         }},
        {"farm 3 to 4 reprices its row again", &ShopFixture::carpenter,
         goods(&ShopFixture::carpenter, ShopGoods::FarmUpgrade), 6000, [](ShopFixture& f) { f.game->totalFarm = 3; }, 0,
         1, 1000, buy, none, none,
         [](ShopFixture& f) { EXPECT_EQ(f.Row(f.carpenter, ShopGoods::FarmUpgrade).priceText->text, "10000 G"); }},
        {"farm 4 to 5 hides its row", &ShopFixture::carpenter, goods(&ShopFixture::carpenter, ShopGoods::FarmUpgrade),
         10000, [](ShopFixture& f) { f.game->totalFarm = 4; }, 0, 1, 0, buy, none, none,
         [](ShopFixture& f) {
             // The last farm step leaves nothing to sell, so four rows become three.
             EXPECT_EQ(f.game->totalFarm, 5);
             EXPECT_FALSE(Shown(f.Row(f.carpenter, ShopGoods::FarmUpgrade)));
             EXPECT_NEAR(Height(f.carpenter), 3 * kRow, 1e-3f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh scene so that no purchase leaks into the next.
        Reset();
        // Must follow the rebuild, which would discard the state, and precede the opening, which
        // the rows react to.
        c.before(*this);
        Shop& shop = this->*c.shop;
        Open(shop);
        game->money = c.money;
        // The row is looked up here and not earlier, so that it belongs to the scene just built.
        c.row(*this).onButtonClick();
        for (int i = 0; i < c.quantity; ++i) shop.panel->onButtonClick(true);
        for (int i = 0; i < c.presses; ++i) shop.panel->onBuyButtonClick();
        EXPECT_EQ(game->money, c.moneyAfter);
        // Opening the shop ends by draining the records, so these hold what the tap, the pluses
        // and the Buy presses caused.
        EXPECT_EQ(Played(), c.sounds);
        EXPECT_EQ(Triggers(), c.triggers);
        EXPECT_EQ(Logged(), c.logs);
        c.check(*this);
    }
}

}  // namespace
}  // namespace furrow::test
