// A week in the coop as a player keeps a hen: feed her in the morning, brush her in the
// mini-game, collect her egg, ship it and sleep.
#include <gtest/gtest.h>

#include "tests/game/livestock/livestock_fixture.hpp"

namespace {

using furrow_test::LivestockFixture;

constexpr int kDays = 7;

// The morning's chores in the coop; the egg ends up in bag slot 1.
void CoopChores(LivestockFixture& f) {
    f.Enter("Coop");
    f.Tap("Coop Balloon 1");  // her own trough is all she needs
    f.Hold("Brush");
    f.Tap("Coop Chicken 1");
    f.RunSeconds(2.2f);
    f.Press("Mini Game Animal");
    f.RunSeconds(6);
    f.Release();
    f.RunSeconds(6);
    f.Tap("Mini Game Back");
    f.Hold("Milker");
    f.Tap("Coop Chicken 1");
}

void ShipAndSleep(LivestockFixture& f) {
    f.Leave("Coop");
    f.Tap("Shipping Box");
    f.Tap("Item Slot 1");
    f.Tap("Storage Close");
    f.Tap("Farm House Door");
    f.RunSeconds(1);
    f.Tap("Bed");
    f.SleepThroughTheNight();
    f.Tap("House Exit");
    f.RunSeconds(1);
}

TEST(LivestockWeekTest, AHenFedBrushedAndCollectedEveryDayLaysAndThrives) {
    LivestockFixture f;
    // What buying a hen and a week's worth of fodder leaves in the mirror.
    f.livestock().chicken = 1;
    f.livestock().chickenFoodStock = kDays;
    f.game().Saving();
    const int eggPrice = f.ItemNamed("Egg")->price;
    furrow::AnimalController& hen = f.Slot("Chicken", 0);

    for (int day = 1; day <= kDays; ++day) {
        SCOPED_TRACE("day " + std::to_string(day));
        const int money = f.game().money;
        const int date = f.game().date;
        CoopChores(f);
        EXPECT_EQ(f.livestock().chickenFoodStock, kDays - day);
        EXPECT_TRUE(hen.brush);
        EXPECT_TRUE(hen.milking);
        ASSERT_NE(f.bag().itemSlot[0], nullptr);
        EXPECT_EQ(f.bag().itemSlot[0]->name, "Egg");

        ShipAndSleep(f);
        EXPECT_EQ(f.game().date, date + 1);
        EXPECT_EQ(f.bag().itemSlot[0], nullptr) << "the egg was shipped";
        EXPECT_EQ(f.game().money, money + eggPrice);
        EXPECT_EQ(hen.liveTime, std::min(3 + day, 5));
        EXPECT_FALSE(hen.brush);
        EXPECT_EQ(f.livestock().chicken, 1);
        EXPECT_EQ(f.livestock().chickenPlaceFood, (std::vector<bool>{false, false, false}));
    }
}

}  // namespace
