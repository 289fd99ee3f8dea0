// The shops as the player meets them in the town: the list each opening shows, and the
// farm row's price across a relaunch.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/label.hpp"
#include "engine/ui/scroll_list.hpp"
#include "engine/ui/button.hpp"
#include "game/items/catalogue_lookup.hpp"
#include "game/items/item.hpp"
#include "game/items/plant.hpp"
#include "game/items/plant_data_base.hpp"
#include "game/items/tools.hpp"
#include "game/shop/shop_button_controller.hpp"
#include "game/shop/shop_content_controller.hpp"
#include "game/ui/ui_controller.hpp"
#include "tests/support/game_fixture.hpp"

namespace {

using furrow_test::GameFixture;

class ShopOpeningTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Tap("Tutorial Close");
        game.game().money = 100000;
        game.Tap("Road To Town");
        game.RunSeconds(1);
    }

    engine::ScrollList& List() { return *game.game().uIController->shopContentController->contentRectTransform; }
    // The listing row of this name, shown or hidden.
    furrow::ShopButtonController& Row(const std::string& name) {
        const auto rows = game.scene().FindObjectsOfType<furrow::ShopButtonController>(true);
        for (furrow::ShopButtonController* row : rows)
            if (row->gameObject().name == name) return *row;
        ADD_FAILURE() << "no row " << name;
        return *rows.front();
    }
    // Drags the open list by its first row far past its end.
    void ScrollToTheEnd(const std::string& firstRow) {
        game.Drag(firstRow, {0, -2000});
        ASSERT_GT(List().MaxScroll(), 0) << "the list must be long enough to scroll";
        ASSERT_FLOAT_EQ(List().scrollOffset, List().MaxScroll());
    }

    GameFixture game;
};

// The shops share one list; whichever was scrolled to its end last, the next opening of
// any shop starts at the top.
TEST_F(ShopOpeningTest, EveryOpeningShowsTheListFromItsTop) {
    const struct {
        const char* door;
        const char* firstRow;
    } shops[] = {{"General Store Door", "General Store Item 1"},
                 {"Poultry Door", "Poultry Cow"},
                 {"Carpenter Door", "Carpenter Item 1"}};
    for (const auto& next : shops) {
        for (const auto& before : {shops[0], shops[1]}) {  // the two lists long enough to scroll
            SCOPED_TRACE(std::string(before.door) + ", then " + next.door);
            game.Tap(before.door);
            ScrollToTheEnd(before.firstRow);
            game.Tap("Shop Close");
            game.Tap(next.door);
            EXPECT_EQ(List().scrollOffset, 0);
            game.Tap("Shop Close");
        }
    }
}

// A row that hides while the list is scrolled to its end leaves the list within what
// is left of it.
TEST_F(ShopOpeningTest, ARowHiddenByAPurchaseKeepsTheListWithinItsContent) {
    game.Tap("Poultry Door");
    ScrollToTheEnd("Poultry Cow");
    const float before = List().scrollOffset;
    game.Tap("Poultry Milker");
    game.Tap("Shop Buy");
    EXPECT_NEAR(List().contentHeight, 5 * furrow::ShopContentController::kRowHeight, 1e-3f);
    EXPECT_LT(List().scrollOffset, before);
    EXPECT_FLOAT_EQ(List().scrollOffset, List().MaxScroll());
}

// What the farm row reads is what its Buy takes, for every block on offer, also after a
// relaunch.
TEST_F(ShopOpeningTest, TheFarmRowShowsWhatTheNextBlockCostsAcrossARelaunch) {
    for (const int price : {2000, 5000, 10000}) {
        SCOPED_TRACE(price);
        game.Tap("Carpenter Door");
        EXPECT_EQ(Row("Carpenter Farm Upgrade").priceText->text, std::to_string(price) + " G");
        const std::int32_t money = game.game().money;
        game.Tap("Carpenter Farm Upgrade");
        game.Tap("Shop Buy");
        EXPECT_EQ(money - game.game().money, price);
        game.Tap("Shop Close");

        game.Restart();
        game.RunFrame();
        game.Tap("Road To Town");
        game.RunSeconds(1);
    }
    EXPECT_EQ(game.game().totalFarm, 5);
    game.Tap("Carpenter Door");
    EXPECT_FALSE(Row("Carpenter Farm Upgrade").gameObject().activeSelf());
}

// Each season's seed rows tell what their crop is worth: its season, the days to its first
// harvest and its price, as the content has them.
TEST_F(ShopOpeningTest, ASeedRowTellsItsCropsSeasonDaysAndPrice) {
    for (const char* season : {"Spring", "Summer", "Autumn"}) {
        SCOPED_TRACE(season);
        game.game().season = season;
        game.Tap("General Store Door");
        game.RunFrame();
        for (int slot = 1; slot <= 6; ++slot) {
            furrow::ShopButtonController& row = Row("General Store Seed " + std::to_string(slot));
            const furrow::Tools* seed =
                game.game().uIController->shopContentController->toolList[static_cast<std::size_t>(slot - 1)];
            ASSERT_NE(seed, nullptr);
            const furrow::Plant* plant = furrow::FindPlant(furrow::PlantDataBase::buat->plants, seed->name);
            ASSERT_NE(plant, nullptr);
            EXPECT_EQ(row.detailsText->text, std::string(season) + ", " + std::to_string(plant->harvestAge) +
                                                 " days → " + std::to_string(plant->harvestProduce->price) + " G");
        }
        game.Tap("Shop Close");
    }
    EXPECT_EQ(Row("General Store Item 1").detailsText, nullptr) << "goods rows have no crop";
}

// The row being bought is drawn highlighted, and only it; an emptied selection leaves none.
TEST_F(ShopOpeningTest, TheChosenRowIsHighlightedUntilTheSelectionEmpties) {
    const auto highlighted = [this](const char* name) {
        const engine::Color tint = Row(name).button->color;
        return tint.r != 1 || tint.g != 1 || tint.b != 1;
    };
    game.Tap("General Store Door");
    EXPECT_FALSE(highlighted("General Store Item 1"));
    game.Tap("General Store Item 1");
    game.RunFrame();
    EXPECT_TRUE(highlighted("General Store Item 1"));
    game.Tap("General Store Item 2");
    game.RunFrame();
    EXPECT_FALSE(highlighted("General Store Item 1"));
    EXPECT_TRUE(highlighted("General Store Item 2"));
    game.Tap("Shop Buy");  // goods stay chosen after a purchase
    game.RunFrame();
    EXPECT_TRUE(highlighted("General Store Item 2"));
    game.Tap("Shop Close");
    game.Tap("General Store Door");
    game.RunFrame();
    EXPECT_FALSE(highlighted("General Store Item 2")) << "every opening starts with nothing chosen";
}

}  // namespace
