/*
 * Checks that the HUD's labels and icons follow the state of the game. Each test builds its own
 * GameFixture, changes the game either by writing its fields or by tapping named objects, and then
 * reads the UIController found in the scene. Fields written directly reach the HUD only after a
 * frame has run or OnUiUpdate has been invoked; the tests that tap read the labels straight after
 * the tap. The clock and the sky run as tables of cases, with inputs and expected result side by
 * side.
 */
#include "game/ui/ui_controller.hpp"

#include <gtest/gtest.h>

#include "engine/ui/icon.hpp"
#include "engine/ui/label.hpp"
#include "game/items/bag_data.hpp"
#include "game/items/item.hpp"
#include "game/items/tools.hpp"
#include "tests/support/game_fixture.hpp"

namespace {

using furrow_test::GameFixture;

// One time of day and the labels it must give. amPM serves as both input and expected text, since
// the HUD shows it unchanged.
struct ClockCase {
    int hour;
    int minute;
    const char* amPM;
    const char* hourLabel;
    const char* minuteLabel;
};

class HudClockTest : public ::testing::TestWithParam<ClockCase> {};

// Sets the clock fields and lets one frame copy them to the labels: 6 and 0 become "06" and "00".
TEST_P(HudClockTest, WritesHoursAndMinutesWithTwoDigits) {
    GameFixture fixture;
    const ClockCase c = GetParam();
    fixture.game().timeHour = c.hour;
    fixture.game().timeMinut = c.minute;
    fixture.game().amPM = c.amPM;
    fixture.RunFrame();
    const auto& hud = *fixture.scene().FindObjectOfType<furrow::UIController>();
    EXPECT_EQ(hud.hourText->text, c.hourLabel);
    EXPECT_EQ(hud.minutText->text, c.minuteLabel);
    EXPECT_EQ(hud.amPmText->text, c.amPM);
}

// Hour 0 must read "00", not "12": the number is padded but not converted to a twelve-hour clock.
INSTANTIATE_TEST_SUITE_P(Clock, HudClockTest,
                         ::testing::Values(ClockCase{6, 0, "AM", "06", "00"}, ClockCase{10, 30, "AM", "10", "30"},
                                           ClockCase{0, 50, "AM", "00", "50"}, ClockCase{12, 10, "PM", "12", "10"}));

TEST(HudTest, MoneyDateAndWeatherFollowTheGame) {
    GameFixture fixture;
    auto& game = fixture.game();
    const auto& hud = *fixture.scene().FindObjectOfType<furrow::UIController>();

    game.money = 1500;
    game.date = 3;
    game.day = "Tue";
    game.weather = "Rainy";
    fixture.RunFrame();
    EXPECT_EQ(hud.moneyText->text, "1500 G");
    EXPECT_EQ(hud.dateText->text, "(3, Tue)");
    EXPECT_EQ(hud.weather->sprite, hud.rainyIcon);

    // Zero is still written out as "0 G", not left blank.
    game.money = 0;
    game.weather = "Snowy";
    fixture.RunFrame();
    EXPECT_EQ(hud.moneyText->text, "0 G");
    EXPECT_EQ(hud.weather->sprite, hud.snowyIcon);

    // A weather outside the vocabulary leaves the icon as it was.
    game.weather = "Foggy";
    fixture.RunFrame();
    EXPECT_EQ(hud.weather->sprite, hud.snowyIcon);
}

// The text follows the season on the next frame but the colour stays that of the season the scene
// started in, so code that recolours the label every frame would fail here.
TEST(HudTest, SeasonLabelIsColouredOnceAtStart) {
    GameFixture fixture;
    auto& game = fixture.game();
    const auto& hud = *fixture.scene().FindObjectOfType<furrow::UIController>();
    ASSERT_EQ(game.season, "Spring");
    const engine::Color spring{1, 0, 1, 1};
    EXPECT_EQ(hud.seasonText->color, spring);

    game.season = "Summer";
    fixture.RunFrame();
    EXPECT_EQ(hud.seasonText->text, "Summer");
    EXPECT_EQ(hud.seasonText->color, spring);
}

}  // namespace

namespace {

// The icon is a word, not a sprite pointer, because the cases are made before any fixture has
// built the scene that holds the sprites.
struct SkyCase {
    int hour;
    const char* amPM;
    const char* weather;
    const char* icon;  // "sun", "moon", "rain"
};

class HudSkyTest : public ::testing::TestWithParam<SkyCase> {};

// A clear sky shows the sun by day and the moon from eight in the evening until six.
TEST_P(HudSkyTest, AClearNightShowsTheMoon) {
    GameFixture fixture;
    const SkyCase c = GetParam();
    auto& game = fixture.game();
    game.timeHour = c.hour;
    game.amPM = c.amPM;
    game.weather = c.weather;
    fixture.RunFrame();
    const auto& hud = *fixture.scene().FindObjectOfType<furrow::UIController>();
    // Copied into a std::string so that == below compares the text and not two pointers. Any word
    // other than "sun" or "moon" selects the rain icon.
    const std::string icon = c.icon;
    const engine::Sprite* expected = icon == "sun" ? hud.sunnyIcon : icon == "moon" ? hud.moonIcon : hud.rainyIcon;
    // Without this, a missing icon would match a HUD that shows no sprite at all.
    ASSERT_NE(expected, nullptr);
    EXPECT_EQ(hud.weather->sprite, expected);
    // If both were the same sprite, the sun and moon cases could not be told apart.
    EXPECT_NE(hud.moonIcon, hud.sunnyIcon);
}

// The cases sit on both sides of each change: 7 PM sun and 8 PM moon, 5 AM moon and 6 AM sun. Noon
// is 12 PM and midnight 0 AM. The last one shows that rain wins over the night.
INSTANTIATE_TEST_SUITE_P(Sky, HudSkyTest,
                         ::testing::Values(SkyCase{6, "AM", "Sunny", "sun"}, SkyCase{11, "AM", "Sunny", "sun"},
                                           SkyCase{12, "PM", "Sunny", "sun"}, SkyCase{7, "PM", "Sunny", "sun"},
                                           SkyCase{8, "PM", "Sunny", "moon"}, SkyCase{11, "PM", "Sunny", "moon"},
                                           SkyCase{0, "AM", "Sunny", "moon"}, SkyCase{5, "AM", "Sunny", "moon"},
                                           SkyCase{10, "PM", "Rainy", "rain"}));

// The can shows the water it has left, in its bag slot and in the hand, as a seed bag
// shows its seeds; watering and the pond change it at once.
TEST(HudTest, TheCanShowsItsWaterLeft) {
    GameFixture fixture;
    // The tutorial has to be closed first, as it keeps taps off the farm while open.
    fixture.Tap("Tutorial Close");
    auto& game = fixture.game();
    const auto& hud = *fixture.scene().FindObjectOfType<furrow::UIController>();
    ASSERT_EQ(game.bagData->toolSlot[1]->toolType, "Watering Can");
    game.bagData->toolSlot[1]->waterStock = 4;
    // Writing waterStock does not tell the HUD anything, so the event is raised by hand to redraw
    // the labels.
    game.OnUiUpdate.Invoke();
    EXPECT_TRUE(hud.sumToolText[1]->enabled());
    EXPECT_EQ(hud.sumToolText[1]->text, "4");
    EXPECT_FALSE(hud.sumToolText[0]->enabled()) << "the hoe has no count";

    fixture.Tap("Tool Slot 1");  // the hoe tills a plot to water
    fixture.Tap("Block A Plot 1");
    // Slot names count from 1 and toolSlot from 0, so this takes the can at index 1 in hand. The
    // same plot, now tilled, can then be watered: one watering takes the count from 4 to 3, and
    // the pond fills it to 10.
    fixture.Tap("Tool Slot 2");
    EXPECT_EQ(hud.stockText->text, "4");
    fixture.Tap("Block A Plot 1");
    EXPECT_EQ(hud.stockText->text, "3");
    fixture.Tap("Farm Pond");
    EXPECT_EQ(hud.stockText->text, "10");
    EXPECT_TRUE(hud.stockText->enabled());
}

// The shipping box tells what each piece sells for and what the morning will pay for
// them all; the other storages show no prices.
TEST(HudTest, TheShippingBoxShowsItsPricesAndTonightsPayOut) {
    GameFixture fixture;
    fixture.Tap("Tutorial Close");
    fixture.Tap("Farm Patch 1 Spring");
    fixture.Tap("Farm Patch 2 Spring");
    // Refers to the item itself, not to the bag slot, so its price can still be read after the
    // taps below have emptied the slot.
    const furrow::Item& picked = *fixture.game().bagData->itemSlot[0];
    fixture.Tap("Shipping Box");
    fixture.Tap("Item Slot 1");
    fixture.Tap("Item Slot 2");
    const auto& hud = *fixture.scene().FindObjectOfType<furrow::UIController>();
    // A label can be enabled while a parent panel is inactive, so both are needed for the player
    // to see it.
    const auto shown = [](const engine::Label* label) {
        return label->enabled() && label->gameObject().activeInHierarchy();
    };
    ASSERT_TRUE(shown(hud.priceStorageText[0]));
    EXPECT_EQ(hud.priceStorageText[0]->text, std::to_string(picked.price) + " G");
    EXPECT_FALSE(shown(hud.priceStorageText[1])) << "an empty slot has no price";
    ASSERT_TRUE(shown(hud.payOutText));
    // Both pieces lie in the first storage slot, which shows the price of one; the pay-out counts
    // both. At a price of 30 that would be "30 G" and "Tonight: 60 G".
    EXPECT_EQ(hud.payOutText->text, "Tonight: " + std::to_string(2 * picked.price) + " G");

    fixture.Tap("Storage Close");
    fixture.Tap("Farm House Door");
    // Gives the move into the house time to finish before something inside it is tapped.
    fixture.RunSeconds(1);
    fixture.Tap("Tool Box");
    // Asks enabled() rather than shown(), which would also be false if the storage panel had
    // merely failed to open.
    EXPECT_FALSE(hud.priceStorageText[0]->enabled());
    EXPECT_FALSE(hud.payOutText->enabled());
}

}  // namespace
