// The shops as the player meets them in the town: the list each opening shows, and the
// farm row's price across a relaunch.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/label.hpp"
#include "engine/ui/scroll_list.hpp"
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

}  // namespace
