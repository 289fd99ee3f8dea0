// Every text the game writes fits the box it is shown in, at the size it is shown in,
// by the measure of a font never narrower than the real one (tests/support/text_fit).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <fstream>
#include <string>
#include <vector>

#include "engine/animator.hpp"
#include "engine/ui/label.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/progress_keeper.hpp"
#include "game/items/item.hpp"
#include "game/items/item_tool_data_base.hpp"
#include "game/items/shipping_box_data.hpp"
#include "game/persistence/player_settings.hpp"
#include "game/ui/orders_panel.hpp"
#include "game/ui/statistics_page.hpp"
#include "game/ui/tutorial_script.hpp"
#include "game/ui/ui_controller.hpp"
#include "tests/support/game_fixture.hpp"
#include "tests/support/text_fit.hpp"

namespace {

using furrow_test::GameFixture;
using furrow_test::TextFitCheck;
using Misfits = std::vector<std::string>;

// Runs `check` at each of the player's text sizes, which every label must take too.
template <class Check>
void AtEveryTextSize(GameFixture& fixture, Check check) {
    for (const std::int32_t percent : furrow::PlayerSettings::kTextSizes) {
        SCOPED_TRACE("text size " + std::to_string(percent) + "%");
        fixture.engine().textScale = static_cast<float>(percent) / 100;
        check();
    }
}

TEST(TextFitTest, EveryLabelOfTheMenuAndTheGameAsBuilt) {
    for (const char* scene : {"MainMenu", "MainGame"}) {
        SCOPED_TRACE(scene);
        GameFixture fixture(scene);
        AtEveryTextSize(fixture, [&] {
            TextFitCheck check(fixture.scene());
            check.AddEveryLabel();
            EXPECT_EQ(check.Misfits(), Misfits{});
        });
    }
}

TEST(TextFitTest, EveryTutorialPage) {
    GameFixture fixture;
    const auto* tutorial = fixture.scene().FindObjectOfType<furrow::TutorialScript>();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_FALSE(tutorial->descripList.empty());
    AtEveryTextSize(fixture, [&] {
        TextFitCheck check(fixture.scene());
        for (const std::string& page : tutorial->descripList) check.Add(*tutorial->descripText, page);
        EXPECT_EQ(check.Misfits(), Misfits{});
    });
}

TEST(TextFitTest, EveryNotice) {
    GameFixture fixture;
    furrow::GameManager& game = fixture.game();
    TextFitCheck check(fixture.scene());
    for (const char* trigger : {"BagFull", "NotEnoughCash"}) {
        game.uIController->messageText->text.clear();
        game.uIAnimator->SetTrigger(trigger);
        fixture.RunFrames(2);
        SCOPED_TRACE(trigger);
        EXPECT_FALSE(game.uIController->messageText->text.empty());
        AtEveryTextSize(fixture,
                        [&] { check.Add(*game.uIController->messageText, game.uIController->messageText->text); });
    }
    EXPECT_EQ(check.Misfits(), Misfits{});
}

// The shipping box at its dearest: the priciest item in every slot, the largest pay-out.
TEST(TextFitTest, TheShippingBoxPricesAndPayOut) {
    GameFixture fixture;
    fixture.Tap("Tutorial Close");
    furrow::GameManager& game = fixture.game();
    furrow::ShippingBoxData& box = *game.shippingBoxData;
    const furrow::Item* dearest = furrow::ItemToolDataBase::buat->items.front();
    for (const furrow::Item* item : furrow::ItemToolDataBase::buat->items)
        if (item->price > dearest->price) dearest = item;
    std::fill(box.itemSlot.begin(), box.itemSlot.end(), const_cast<furrow::Item*>(dearest));
    std::fill(box.stockSlot.begin(), box.stockSlot.end(), 99);
    box.cropSum = std::numeric_limits<std::int32_t>::max();
    fixture.Tap("Shipping Box");
    TextFitCheck check(fixture.scene());
    check.AddEveryLabel();
    EXPECT_EQ(check.Misfits(), Misfits{});
    EXPECT_NE(game.uIController->payOutText->text.find("2147483647"), std::string::npos);
}

// The rows as each shop lists them when it opens, in each season's seeds.
TEST(TextFitTest, EveryShopRowInEverySeason) {
    GameFixture fixture;
    furrow::GameManager& game = fixture.game();
    fixture.Tap("Tutorial Close");
    game.Faded("Town");
    fixture.RunFrames(2);
    TextFitCheck check(fixture.scene());
    for (const char* season : {"Spring", "Summer", "Autumn", "Winter"}) {
        game.season = season;
        for (const char* door : {"General Store Door", "Poultry Door", "Carpenter Door"}) {
            SCOPED_TRACE(std::string(season) + ", " + door);
            fixture.Tap(door);
            fixture.RunFrames(20);
            AtEveryTextSize(fixture, [&] { check.AddEveryLabel(); });
            fixture.engine().textScale = 1;
            fixture.Tap("Shop Close");
            fixture.RunFrames(20);
        }
    }
    EXPECT_EQ(check.Misfits(), Misfits{});
}

// What the HUD's own labels show over a game: every season, the widest dates, the clock,
// and all the money there can be.
TEST(TextFitTest, TheHudAtItsWidest) {
    GameFixture fixture;
    furrow::GameManager& game = fixture.game();
    TextFitCheck check(fixture.scene());
    for (const char* season : {"Spring", "Summer", "Autumn", "Winter"}) check.Add("Season", season);
    for (const char* day : {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"})
        check.Add("Date", std::string("(30, ") + day + ")");
    for (const char* text : {"12", "00", "50"}) check.Add("Hour", text), check.Add("Minute", text);
    check.Add("AM PM", "AM"), check.Add("AM PM", "PM");
    game.money = 2147483647;
    fixture.RunFrame();
    check.Add("Money", game.uIController->moneyText->text);
    AtEveryTextSize(fixture, [&] { check.AddEveryLabel(); });
    EXPECT_EQ(check.Misfits(), Misfits{});
}

// The message a player gets when the save cannot be read, with the folder a player's
// save lives in rather than the test's.
TEST(TextFitTest, TheUnreadableSaveMessage) {
    GameFixture fixture;
    fixture.Tap("Tutorial Close");
    fixture.RunFrames(2);
    std::ofstream(std::filesystem::path(fixture.dataDir()) / "save.sav", std::ios::binary) << "not a save";
    fixture.Restart();
    std::string message = fixture.game().uIController->messageText->text;
    ASSERT_NE(message.find(fixture.dataDir()), std::string::npos) << message;
    message.replace(message.find(fixture.dataDir()), fixture.dataDir().size(),
                    "/home/player/.local/share/Furrow/furrow");
    TextFitCheck check(fixture.scene());
    check.Add(*fixture.game().uIController->messageText, message);
    EXPECT_EQ(check.Misfits(), Misfits{});
}

// The orders board's rows for every item it may ask for at the most it asks and pays, its
// notes, the banner for every achievement, and the farm's record at its fullest.
TEST(TextFitTest, TheOrdersTheBannerAndTheFarmRecordAtTheirWidest) {
    GameFixture fixture;
    furrow::ProgressKeeper& keeper = *fixture.scene().FindObjectOfType<furrow::ProgressKeeper>();
    const auto& panel = *fixture.scene().FindObjectOfType<furrow::OrdersPanel>();
    const auto& record = *fixture.scene().FindObjectOfType<furrow::StatisticsPage>();
    furrow::FarmStatistics& s = keeper.progress.statistics;
    s.fish = s.ore = s.moneyEarned = s.daysPlayed = s.ordersFilled = s.deepestFloor = 2147483647;
    for (const auto& season : keeper.orderValues.seasonItems)
        for (const furrow::Item* item : season)
            if (item->itemType == "Crop") s.crops[item->name] = 99999;
    AtEveryTextSize(fixture, [&] {
        TextFitCheck check(fixture.scene());
        const std::string count = std::to_string(keeper.orderValues.maxCount);
        for (const auto& season : keeper.orderValues.seasonItems)
            for (const furrow::Item* item : season) {
                check.Add(*panel.rows[0].request, count + " " + item->name + " (you have " + count + ")");
                check.Add("Message", "Bring " + count + " " + item->name + " in your bag for this order");
            }
        check.Add(*panel.rows[0].reward, "Pays 2147483647 G");
        check.Add("Message", "This order is filled; new ones come tomorrow");
        for (const furrow::Achievement& a : keeper.achievements)
            check.Add("Achievement Banner Text", "Achievement: " + a.name);
        check.Add(*record.statisticsText, record.StatisticsLines());
        check.Add(*record.cropsText, record.CropLines());
        for (std::size_t i = 0; i < record.achievementColumns.size(); ++i)
            check.Add(*record.achievementColumns[i], record.AchievementLines(i));
        check.Add(*record.switchCaption, "Achievements");
        EXPECT_EQ(check.Misfits(), Misfits{});
    });
}

}  // namespace
