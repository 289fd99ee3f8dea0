// Saving and loading a running game: what comes back after a restart, one write per
// frame, and an unreadable file set aside rather than lost.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/platform/disk_file_system.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "game/core/day_night_cycle_controller.hpp"
#include "game/farming/dirt_controller.hpp"
#include "game/items/bag_data.hpp"
#include "game/items/catalogue_lookup.hpp"
#include "game/items/item.hpp"
#include "game/items/item_tool_data_base.hpp"
#include "game/items/tools.hpp"
#include "game/items/shipping_box_data.hpp"
#include "game/persistence/farm_data.hpp"
#include "game/persistence/livestock_data.hpp"
#include "game/persistence/save_file_writer.hpp"
#include "game/persistence/save_record_codec.hpp"
#include "game/persistence/save_system.hpp"
#include "game/persistence/storage_save_data.hpp"
#include "game/ui/ui_controller.hpp"
#include "tests/support/game_fixture.hpp"

namespace {

namespace fs = std::filesystem;
using furrow_test::GameFixture;

long CountLog(GameFixture& fixture, const std::string& line) {
    const auto& lines = fixture.engine().log.lines();
    return std::count(lines.begin(), lines.end(), line);
}

std::string SavePath(GameFixture& fixture) { return fixture.dataDir() + "/save.sav"; }

// The record the last save wrote.
furrow::SaveData SavedRecord(GameFixture& fixture) {
    const auto read = furrow::DecodeSaveRecord(*engine::DiskFileSystem("", "").ReadFile(SavePath(fixture)));
    EXPECT_TRUE(read.record) << read.error;
    return read.record.value_or(furrow::SaveData());
}

// Saves and lets the frame end, so the file is written.
void SaveNow(GameFixture& fixture) {
    fixture.game().Saving();
    fixture.RunFrame();
}

furrow::Item& ItemNamed(const std::string& name) {
    furrow::Item* item = furrow::RestoreSlot(furrow::ItemToolDataBase::buat->items, name, nullptr);
    EXPECT_NE(item, nullptr) << name;
    return *item;
}

// Changes every restored value away from the new game's.
void PlayABit(furrow::GameManager& game) {
    game.season = "Autumn";
    game.date = 17;
    game.day = "Thu";
    game.timeHour = 3;
    game.timeMinut = 40;
    game.amPM = "PM";
    game.weather = "Rainy";
    game.money = 123456;
    game.totalFarm = 4;
    game.houseLevel = 2;
    game.tutorial = false;
    game.dayNightCycleController->time = 0.625f;
    auto& storage = *game.storageData;
    storage.equipName = "Hoe";
    storage.toolsBoxName[14] = "Axe";
    storage.shelfName[2] = "Stone";
    storage.shelfSum[2] = 12;
    storage.shippingBoxName[0] = "Turnip";
    storage.shippingBoxSum[0] = 3;
    storage.bagToolsName[5] = "Pumpkin Seeds";
    storage.bagToolsSum[5] = 7;
    game.shippingBoxData->cropSum = 360;
    game.shippingBoxData->mineSum = 45;
    auto& livestock = *game.livestockData;
    livestock.cow = 2;
    livestock.chicken = 3;
    livestock.cowFoodStock = 11;
    livestock.chickenFoodStock = 5;
    livestock.chickenPlaceFood[1] = true;
    auto& farm = *game.farmData;
    farm.plantNameC[4] = "Corn Seeds";
    farm.dirtStatC[4] = "Wet";
    farm.dayGrowC[4] = 6;
}

TEST(SaveGameTest, EveryLastingValueComesBackAfterARestart) {
    GameFixture fixture;
    PlayABit(fixture.game());
    fixture.game().Saving();
    fixture.RunFrame();
    ASSERT_TRUE(fs::exists(SavePath(fixture)));

    fixture.Restart();
    auto& game = fixture.game();
    EXPECT_EQ(game.season, "Autumn");
    EXPECT_EQ(game.date, 17);
    EXPECT_EQ(game.day, "Thu");
    EXPECT_EQ(game.timeHour, 3);
    EXPECT_EQ(game.amPM, "PM");  // the marker is saved since it was added at the end of the record
    EXPECT_EQ(game.weather, "Rainy");
    EXPECT_EQ(game.money, 123456);
    EXPECT_EQ(game.totalFarm, 4);
    EXPECT_EQ(game.houseLevel, 2);
    EXPECT_FALSE(game.tutorial);
    EXPECT_FLOAT_EQ(game.dayNightCycleController->time, 0.625f + 0.0027777778f * GameFixture::kFrame);
    const auto& storage = *game.storageData;
    EXPECT_EQ(storage.equipName, "Hoe");
    EXPECT_EQ(storage.toolsBoxName[14], "Axe");
    EXPECT_EQ(storage.shelfName[2], "Stone");
    EXPECT_EQ(storage.shelfSum[2], 12);
    EXPECT_EQ(storage.shippingBoxName[0], "Turnip");
    EXPECT_EQ(storage.shippingBoxSum[0], 3);
    EXPECT_EQ(storage.bagToolsName[5], "Pumpkin Seeds");
    EXPECT_EQ(storage.bagToolsSum[5], 7);
    EXPECT_EQ(game.shippingBoxData->cropSum, 360);
    EXPECT_EQ(game.shippingBoxData->mineSum, 45);
    EXPECT_EQ(game.livestockData->cow, 2);
    EXPECT_EQ(game.livestockData->chicken, 3);
    EXPECT_EQ(game.livestockData->cowFoodStock, 11);
    EXPECT_EQ(game.livestockData->chickenFoodStock, 5);
    EXPECT_EQ(game.livestockData->chickenPlaceFood, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(game.farmData->plantNameC[4], "Corn Seeds");
    EXPECT_EQ(game.farmData->dirtStatC[4], "Wet");
    EXPECT_EQ(game.farmData->dayGrowC[4], 6);

    // Restored, and waiting for the first tap to rebuild the plots.
    EXPECT_TRUE(game.load);
    fixture.TapAt({640, 360});
    EXPECT_FALSE(game.load);
}

TEST(SaveGameTest, BagItemsOfAnUpgradedBagComeBack) {
    GameFixture fixture;
    auto& game = fixture.game();
    game.bagData->level = 3;
    game.bagData->itemSlot.assign(9, nullptr);
    game.storageData->bagItemName[8] = "Diamond";
    game.Saving();
    fixture.RunFrame();

    fixture.Restart();
    EXPECT_EQ(fixture.game().bagData->level, 3);
    EXPECT_EQ(fixture.game().storageData->bagItemName[8], "Diamond");
}

// A different item in every slot of an upgraded bag, so a slot lost or moved shows.
TEST(SaveGameTest, EverySlotOfAnUpgradedBagSurvivesARelaunchAndTheSaveAfterIt) {
    const std::vector<std::string> items{"Turnip",  "Egg",    "Milk",    "Stone", "Potato",
                                         "Sardine", "Lumber", "Diamond", "Corn"};
    for (const std::int32_t level : {2, 3}) {
        SCOPED_TRACE("bag level " + std::to_string(level));
        GameFixture fixture;
        furrow::BagData& bag = *fixture.game().bagData;
        const std::size_t slots = furrow::BagData::SlotsForLevel(level);
        // Bought in play: the HUD's refreshes grow the bag to its new size.
        bag.level = level;
        while (bag.itemSlot.size() < slots) fixture.game().OnUiUpdate.Invoke();
        for (std::size_t i = 0; i < slots; ++i) ASSERT_TRUE(bag.AddItem(ItemNamed(items[i])));
        SaveNow(fixture);

        fixture.Restart();
        const furrow::BagData& restored = *fixture.game().bagData;
        ASSERT_EQ(restored.itemSlot.size(), slots);
        for (std::size_t i = 0; i < slots; ++i) {
            ASSERT_NE(restored.itemSlot[i], nullptr) << "slot " << i;
            EXPECT_EQ(restored.itemSlot[i]->name, items[i]) << "slot " << i;
            EXPECT_EQ(fixture.game().storageData->bagItemName[i], items[i]) << "slot " << i;
        }
        // The first save after the relaunch keeps them all.
        SaveNow(fixture);
        const furrow::SaveData record = SavedRecord(fixture);
        ASSERT_EQ(record.bagItemSlot.size(), slots);
        for (std::size_t i = 0; i < slots; ++i) EXPECT_EQ(record.bagItemSlot[i], items[i]) << "slot " << i;
    }
}

// The save taken inside an action carries the can's water after that action, not before.
TEST(SaveGameTest, TheWaterInTheCanIsSavedWithTheActionThatChangedIt) {
    GameFixture fixture;
    auto& game = fixture.game();
    game.EquipTool(1);  // the new game's watering can
    ASSERT_NE(game.toolEquip, nullptr);
    ASSERT_EQ(game.toolEquip->name, "Watering Can");
    game.toolEquip->waterStock = 3;
    SaveNow(fixture);

    game.ReStockWater();  // 3 -> 10, saved in the same step
    fixture.RunFrame();
    EXPECT_EQ(SavedRecord(fixture).waterStock, 10);
    fixture.Restart();
    ASSERT_NE(fixture.game().toolEquip, nullptr);
    EXPECT_EQ(fixture.game().toolEquip->waterStock, 10);

    fixture.game().toolEquip->waterStock = 5;
    SaveNow(fixture);
    auto* plot = fixture.scene().FindObjectOfType<furrow::DirtController>();
    ASSERT_NE(plot, nullptr);
    plot->SetDirtStatus(furrow::DirtType::Dry);
    plot->Watering();  // 5 -> 4, saved in the same step
    fixture.RunFrame();
    fixture.Restart();
    ASSERT_NE(fixture.game().toolEquip, nullptr);
    EXPECT_EQ(fixture.game().toolEquip->waterStock, 4);
    // And the save after the relaunch keeps it.
    SaveNow(fixture);
    EXPECT_EQ(SavedRecord(fixture).waterStock, 4);
}

TEST(SaveGameTest, ManySavesInOneFrameWriteOnceWithTheLastState) {
    GameFixture fixture;
    auto& game = fixture.game();
    const long before = CountLog(fixture, "Save Success!!");
    for (int i = 1; i <= 45; ++i) {
        game.money = i;
        game.Saving();
    }
    EXPECT_FALSE(fs::exists(SavePath(fixture)));  // nothing is written until the frame ends
    fixture.RunFrame();
    EXPECT_EQ(CountLog(fixture, "Save Success!!") - before, 1);

    engine::DiskFileSystem files("", "");
    const auto read = furrow::DecodeSaveRecord(*files.ReadFile(SavePath(fixture)));
    ASSERT_TRUE(read.record) << read.error;
    EXPECT_EQ(read.record->money, 45);
}

// However often a frame saves, the record is built once, when the file is written at the
// frame's end, from the game as the frame leaves it.
TEST(SaveGameTest, TheRecordIsBuiltOnceWhenTheFrameWritesIt) {
    GameFixture fixture;
    auto& game = fixture.game();
    auto& writer = *game.GetComponent<furrow::SaveFileWriter>();
    int built = 0;
    for (int i = 0; i < 10; ++i) {
        writer.Queue([&] {
            ++built;
            return furrow::SaveData(game);
        });
    }
    game.money = 77;  // after the last save, before the frame ends
    EXPECT_EQ(built, 0);
    fixture.RunFrame();
    EXPECT_EQ(built, 1);
    EXPECT_FALSE(writer.pending());
    EXPECT_EQ(SavedRecord(fixture).money, 77);
}

TEST(SaveGameTest, SavingOffWritesNothingAndLogsNothing) {
    GameFixture fixture;
    fixture.game().saving = false;
    const long before = CountLog(fixture, "Save Success!!");
    fixture.game().Saving();
    fixture.RunFrame();
    EXPECT_FALSE(fs::exists(SavePath(fixture)));
    EXPECT_EQ(CountLog(fixture, "Save Success!!"), before);
}

TEST(SaveGameTest, AnUnreadableSaveIsSetAsideAndANewGameStarts) {
    GameFixture fixture;
    fixture.game().money = 999;
    fixture.game().Saving();
    fixture.RunFrame();
    const std::string path = SavePath(fixture);
    // A torn file: the first half of a good one.
    const std::string good = *engine::DiskFileSystem("", "").ReadFile(path);
    std::string error;
    ASSERT_TRUE(engine::DiskFileSystem("", "").WriteFileAtomic(path, good.substr(0, good.size() / 2), error));

    fixture.Restart();
    auto& game = fixture.game();
    EXPECT_EQ(game.money, 500);  // the new game's
    EXPECT_TRUE(game.tutorial);
    EXPECT_FALSE(game.load);
    EXPECT_FALSE(fs::exists(path));
    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(fixture.dataDir()))
        if (entry.path().filename().string().starts_with("save.sav.unreadable-")) aside.push_back(entry.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(fs::file_size(aside[0]), good.size() / 2);

    const auto& hud = *fixture.scene().FindObjectOfType<furrow::UIController>();
    EXPECT_TRUE(hud.messagePanel->gameObject().activeInHierarchy());
    EXPECT_NE(hud.messageText->text.find(aside[0].string()), std::string::npos) << hud.messageText->text;

    // The next save starts a fresh file and leaves the kept copy alone.
    game.Saving();
    fixture.RunFrame();
    EXPECT_TRUE(fs::exists(path));
    EXPECT_EQ(fs::file_size(aside[0]), good.size() / 2);
}

TEST(SaveGameTest, AFailedWriteKeepsTheLastSaveAndSaysSo) {
    GameFixture fixture;
    fixture.game().money = 700;
    fixture.game().Saving();
    fixture.RunFrame();
    const std::string path = SavePath(fixture);
    const auto before = fs::file_size(path);
    fs::create_directory(path + ".tmp");  // the temporary file cannot be created

    fixture.game().money = 701;
    fixture.game().Saving();
    fixture.RunFrame();
    const auto& lines = fixture.engine().log.lines();
    EXPECT_TRUE(
        std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("Save failed"); }));
    const auto read = furrow::DecodeSaveRecord(*engine::DiskFileSystem("", "").ReadFile(path));
    ASSERT_TRUE(read.record);
    EXPECT_EQ(read.record->money, 700);
    EXPECT_EQ(fs::file_size(path), before);
}

// A save that fails is kept from the player no longer: the first failure of a run says
// why, the failures after it say nothing new, and the first save that works says so.
TEST(SaveGameTest, TheHudSaysOnceWhenSavingStopsAndOnceWhenItWorksAgain) {
    GameFixture fixture;
    std::vector<std::string> messages;
    engine::Lifetime listener;
    fixture.game().OnSaveMessage.AddListener(listener, [&](const std::string& text) { messages.push_back(text); });
    const auto& hud = *fixture.scene().FindObjectOfType<furrow::UIController>();
    fixture.game().money = 700;
    SaveNow(fixture);
    EXPECT_TRUE(messages.empty());

    const std::string blocker = SavePath(fixture) + ".tmp";
    fs::create_directory(blocker);  // the temporary file cannot be made
    for (int money = 701; money <= 703; ++money) {
        fixture.game().money = money;
        SaveNow(fixture);
    }
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].starts_with("Your game could not be saved: ")) << messages[0];
    EXPECT_NE(messages[0].find(blocker), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find(std::strerror(EISDIR)), std::string::npos) << messages[0];
    EXPECT_TRUE(hud.messagePanel->gameObject().activeInHierarchy());
    EXPECT_EQ(hud.messageText->text, messages[0]);
    EXPECT_EQ(SavedRecord(fixture).money, 700);

    fs::remove(blocker);
    fixture.game().money = 704;
    SaveNow(fixture);
    fixture.game().money = 705;
    SaveNow(fixture);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1], furrow::SaveFileWriter::kSavingAgain);
    EXPECT_EQ(hud.messageText->text, messages[1]);

    fixture.Restart();
    EXPECT_EQ(fixture.game().money, 705);
    fixture.game().money = 706;
    SaveNow(fixture);
    EXPECT_EQ(SavedRecord(fixture).money, 706);
}

}  // namespace
