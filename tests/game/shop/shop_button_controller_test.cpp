#include <functional>
#include <string>

#include "tests/game/shop/shop_fixture.hpp"

namespace furrow::test {
namespace {

using Shop = ShopFixture::Shop;

class ShopListingTest : public ShopFixture {};

// Which rows show, and how high the opened list is, for each shop in different game
// states. Every row of every shop hears the opening, so the marks cover all of them: the
// general store's twelve, the poultry shop's six and the carpenter's four, '+' shown.
// Rows are told apart by kind and flags only, so the carpenter's material rows show
// whatever the open store lists at their slots.
TEST_F(ShopListingTest, VisibilityAndHeightFollowTheShopAndTheGameState) {
    struct Case {
        const char* what;
        Shop ShopFixture::*shop;
        std::function<void(ShopFixture&)> state;
        const char* rows;
        float height;
    };
    const Case cases[] = {
        {"spring store, bag level 1", &ShopFixture::general, [](ShopFixture&) {}, "++++++++++++|------|++--",
         12 * kRow},
        {"winter store hides every seed", &ShopFixture::general, [](ShopFixture& f) { f.game->season = "Winter"; },
         "+++++------+|------|++--", 693.6864f},
        {"store with bag level 3", &ShopFixture::general, [](ShopFixture& f) { f.bag->level = 3; },
         "+++++++++++-|------|++--", 11 * kRow},
        {"poultry, nothing owned", &ShopFixture::poultry, [](ShopFixture&) {}, "------------|++++++|----", 693.6864f},
        {"poultry, milker boxed and brush in hand", &ShopFixture::poultry,
         [](ShopFixture& f) {
             f.toolBox->toolSlot[14] = &f.ToolNamed("Milker");
             f.game->toolEquip = &f.ToolNamed("Brush");
         },
         "------------|++++--|----", 462.4576f},
        {"poultry, brush in the last bag slot", &ShopFixture::poultry,
         [](ShopFixture& f) { f.bag->SetToolSlot(5, &f.ToolNamed("Brush"), 0); }, "------------|+++++-|----", 5 * kRow},
        {"carpenter, house 1 and two blocks", &ShopFixture::carpenter, [](ShopFixture&) {}, "++----------|------|++++",
         462.4576f},
        {"carpenter, house 2 and five blocks", &ShopFixture::carpenter,
         [](ShopFixture& f) {
             f.game->houseLevel = 2;
             f.game->totalFarm = 5;
         },
         "++----------|------|++--", 231.2288f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.state(*this);
        Shop& opened = this->*c.shop;
        const float otherHeights[] = {Height(general), Height(poultry), Height(carpenter)};
        Open(opened);
        std::string shown;
        for (Shop* shop : {&general, &poultry, &carpenter}) {
            if (!shown.empty()) shown += '|';
            for (const ShopButtonController* row : shop->rows) shown += Shown(*row) ? '+' : '-';
        }
        EXPECT_EQ(shown, c.rows);
        EXPECT_NEAR(Height(opened), c.height, 1e-3f);
        // Hiding rows of another shop leaves that shop's list as it was.
        int i = 0;
        for (Shop* other : {&general, &poultry, &carpenter}) {
            const float before = otherHeights[i++];
            if (other != &opened) {
                EXPECT_FLOAT_EQ(Height(*other), before);
            }
        }
        // Every opening starts from an empty selection.
        EXPECT_EQ(opened.panel->buyNameText->text, "-");
        EXPECT_EQ(opened.panel->sumBuyText->text, "0");
        EXPECT_EQ(opened.panel->buyPriceText->text, "0");
        EXPECT_FALSE(opened.panel->buyIcon->gameObject().activeSelf());
        // Back to the defaults for the next case.
        game->season = "Spring";
        bag->level = 1;
        bag->SetToolSlot(5, nullptr, 0);
        toolBox->toolSlot[14] = nullptr;
        game->toolEquip = nullptr;
        game->houseLevel = 1;
        game->totalFarm = 2;
    }
}

// A season may sell more seeds than the others: the seed rows follow the longest list,
// a shorter season hides its last rows and shortens the list as an empty entry does,
// and winter hides them all.
TEST_F(ShopListingTest, TheLongestSeasonSetsTheSeedRows) {
    general.stock.springSeeds.push_back("Garlic Seeds");
    general.stock.ListRows();
    Reset();
    const struct {
        const char* season;
        const char* seedRows;
        float height;
    } cases[] = {
        {"Spring", "+++++++", 13 * kRow}, {"Summer", "++++++-", 12 * kRow}, {"Autumn", "++++++-", 12 * kRow},
        {"Winter", "-------", 6 * kRow},  {"Spring", "+++++++", 13 * kRow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.season);
        game->season = c.season;
        Open(general);
        std::string shown;
        for (std::size_t i = 5; i < 12; ++i) shown += Shown(*general.rows[i]) ? '+' : '-';
        EXPECT_EQ(shown, c.seedRows);
        EXPECT_TRUE(Shown(Row(general, ShopGoods::BagUpgrade)));
        EXPECT_NEAR(Height(general), c.height, 1e-3f);
    }
    EXPECT_EQ(general.rows[11]->nameText->text, "Garlic Seeds");
}

TEST_F(ShopListingTest, ListRowsShowTheirEntryAndTheBagRowItsNextLevel) {
    Open(general);
    EXPECT_EQ(general.rows[1]->nameText->text, "Milk");
    EXPECT_EQ(general.rows[1]->priceText->text, "150 G");
    EXPECT_EQ(general.rows[5]->nameText->text, "Turnip Seeds");
    EXPECT_EQ(general.rows[5]->priceText->text, "20 G");
    EXPECT_EQ(Row(general, ShopGoods::BagUpgrade).nameText->text, "Bag Lvl 2");
    EXPECT_EQ(Row(general, ShopGoods::BagUpgrade).priceText->text, "2000G");

    game->season = "Summer";
    bag->level = 2;
    Open(general);
    EXPECT_EQ(general.rows[5]->nameText->text, "Tomato Seeds");
    EXPECT_EQ(Row(general, ShopGoods::BagUpgrade).nameText->text, "Bag Lvl 3");
    EXPECT_EQ(Row(general, ShopGoods::BagUpgrade).priceText->text, "5000G");

    // A season the store does not know keeps the last list.
    game->season = "Monsoon";
    Open(general);
    EXPECT_EQ(general.rows[5]->nameText->text, "Tomato Seeds");
}

// In the game each row knows the shop that lists it: the store's item rows stay out of
// the carpenter and the carpenter's out of the store, and the heights are the same.
TEST_F(ShopListingTest, RowsListedByAShopShowOnlyInThatShop) {
    for (Shop* shop : {&general, &poultry, &carpenter})
        for (ShopButtonController* row : shop->rows) row->listedBy = shop->panel;
    auto shown = [](const Shop& shop) {
        std::string marks;
        for (const ShopButtonController* row : shop.rows) marks += Shown(*row) ? '+' : '-';
        return marks;
    };
    Open(carpenter);
    EXPECT_EQ(shown(general) + shown(carpenter), "------------++++");
    EXPECT_FLOAT_EQ(Height(carpenter), 4 * kRow);
    Open(general);
    EXPECT_EQ(shown(general) + shown(carpenter), "++++++++++++----");
    EXPECT_FLOAT_EQ(Height(general), 12 * kRow);
}

// A selection always replaces the previous one and sets the limits of its goods.
TEST_F(ShopListingTest, TappingARowSelectsOnlyItsGoods) {
    Open(general);
    ShopContentController& panel = *general.panel;
    Row(general, ShopGoods::BagUpgrade).onButtonClick();
    EXPECT_EQ(panel.upgrade, "Bag Upgrade");
    EXPECT_EQ(panel.buyNameText->text, "Bag Lvl 2");
    general.rows[0]->onButtonClick();
    EXPECT_TRUE(panel.upgrade.empty());
    EXPECT_EQ(panel.buyItems, &ItemNamed("Egg"));
    EXPECT_EQ(panel.maxBuy, 99);
    EXPECT_EQ(panel.buyPriceText->text, "60");
    EXPECT_TRUE(panel.buyIcon->gameObject().activeSelf());
    game->money = 10000;
    panel.onBuyButtonClick();
    EXPECT_EQ(bag->level, 1);
    EXPECT_EQ(bag->itemSlot[0], &ItemNamed("Egg"));

    Open(poultry);
    ShopButtonController& cow = Row(poultry, ShopGoods::Cow);
    cow.onButtonClick();
    poultry.panel->onButtonClick(true);
    EXPECT_EQ(poultry.panel->sumBuyText->text, "1");
    EXPECT_EQ(poultry.panel->buyPriceText->text, "5000");
    EXPECT_EQ(poultry.panel->buyNameText->text, "Cow");
    EXPECT_EQ(poultry.panel->buyIcon->sprite, cow.cowSprite);

    Open(carpenter);
    shelf->lumberSum = 7;
    Row(carpenter, ShopGoods::HouseUpgrade).onButtonClick();
    EXPECT_EQ(carpenter.panel->buyNameText->text, "House Level 2");
    EXPECT_EQ(carpenter.panel->buyPriceText->text, "100000");
    EXPECT_EQ(carpenter.panel->item1SumRequireText->text, "50");
    EXPECT_EQ(carpenter.panel->item2SumRequireText->text, "30");
    EXPECT_EQ(carpenter.panel->item1HaveText->text, "7");
    EXPECT_EQ(carpenter.panel->sumRequire2, 30);
}

TEST_F(ShopListingTest, QuantityStaysWithinItsLimits) {
    Open(poultry);
    ShopContentController& panel = *poultry.panel;
    Row(poultry, ShopGoods::Foder).onButtonClick();
    panel.onButtonClick(false);
    EXPECT_EQ(panel.sumBuy, 1);
    for (int i = 0; i < 120; ++i) panel.onButtonClick(true);
    EXPECT_EQ(panel.sumBuy, 99);
    EXPECT_EQ(panel.buyPriceText->text, "2970");
    panel.onButtonClick(false);
    EXPECT_EQ(panel.buyPriceText->text, "2940");
    // A tool's total never follows the quantity.
    Row(poultry, ShopGoods::Milker).onButtonClick();
    panel.onButtonClick(true);
    EXPECT_EQ(panel.sumBuy, 1);
    EXPECT_EQ(panel.buyPrice, 1000);
}

}  // namespace
}  // namespace furrow::test
