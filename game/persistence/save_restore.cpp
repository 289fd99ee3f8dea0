#include "game/persistence/save_restore.hpp"

#include <algorithm>
#include <cmath>

#include "game/core/day_night_cycle_controller.hpp"
#include "game/core/game_manager.hpp"
#include "game/items/bag_data.hpp"
#include "game/items/shipping_box_data.hpp"
#include "game/persistence/farm_data.hpp"
#include "game/persistence/livestock_data.hpp"
#include "game/persistence/save_data.hpp"
#include "game/persistence/storage_save_data.hpp"

namespace furrow {
namespace {

constexpr const char* kEmpty = "Kosong";

// Copies entry by entry as far as both lists reach; a null name is an empty slot.
void CopyNames(const std::vector<std::optional<std::string>>& from, std::vector<std::string>& to) {
    for (std::size_t i = 0; i < std::min(from.size(), to.size()); ++i) to[i] = from[i].value_or(kEmpty);
}

template <std::size_t N>
void CopyNames(const std::vector<std::optional<std::string>>& from, std::array<std::string, N>& to, const char* ifNull) {
    for (std::size_t i = 0; i < std::min(from.size(), N); ++i) to[i] = from[i].value_or(ifNull);
}

template <class To>
void CopyCounts(const std::vector<std::int32_t>& from, To& to) {
    std::copy_n(from.begin(), std::min(from.size(), to.size()), to.begin());
}

void CopyFlags(const std::vector<bool>& from, std::vector<bool>& to) {
    for (std::size_t i = 0; i < std::min({from.size(), to.size(), std::size_t{3}}); ++i) to[i] = from[i];
}

// The clock's dial is 0 to 50 minutes in steps of ten and hours 0 to 23. A minute off
// the steps would never reach the next hour, and values near the 32-bit limit would
// overflow the clock's step; play never saves either.
std::int32_t MinuteOnTheDial(std::int32_t minute) { return std::clamp(minute, 0, 50) / 10 * 10; }
std::int32_t HourOnTheDial(std::int32_t hour) { return std::clamp(hour, 0, 23); }

// The light's place in the day: a NaN starts the day over, an infinity is the end of
// the light (or its start, below zero). Finite values come back as saved.
float LightTime(float dayNight) {
    if (std::isnan(dayNight)) return 0;
    if (std::isinf(dayNight)) return dayNight > 0 ? 1.0f : 0.0f;
    return dayNight;
}

void RestoreClock(const SaveData& r, GameManager& game) {
    game.season = r.season.value_or("");
    game.date = r.date;
    game.day = r.day.value_or("");
    game.timeMinut = MinuteOnTheDial(r.timeMinut);
    game.timeHour = HourOnTheDial(r.timeHour);
    game.weather = r.weather.value_or("");
    if (game.dayNightCycleController) game.dayNightCycleController->time = LightTime(r.dayNight);
    if (r.amPM) game.amPM = *r.amPM;
}

void RestoreStorage(const SaveData& r, StorageSaveData& storage) {
    storage.equipName = r.toolEquip.value_or(kEmpty);
    storage.equipSum = r.equipSum;
    // Every saved item name, whatever the bag's level: the bag grows to its level
    // before it fills its slots from these.
    CopyNames(r.bagItemSlot, storage.bagItemName);
    CopyNames(r.bagToolSlot, storage.bagToolsName);
    CopyCounts(r.bagToolStock, storage.bagToolsSum);
    CopyNames(r.toolBoxSlot, storage.toolsBoxName);
    CopyCounts(r.stockToolBoxSlot, storage.toolsBoxSum);
    CopyNames(r.shippingBoxSlot, storage.shippingBoxName);
    CopyCounts(r.shippingBoxSlotStock, storage.shippingBoxSum);
    CopyNames(r.shelfSlot, storage.shelfName);
    CopyCounts(r.shelfSlotStock, storage.shelfSum);
}

void RestoreLivestock(const SaveData& r, LivestockData& livestock) {
    livestock.cow = r.totalCow;
    livestock.chicken = r.totalChicken;
    livestock.cowFoodStock = r.totalCowFood;
    livestock.chickenFoodStock = r.totalChickenFood;
    CopyFlags(r.cowPlaceFood, livestock.cowPlaceFood);
    CopyFlags(r.chickenPlaceFood, livestock.chickenPlaceFood);
}

void RestoreShippingSums(const SaveData& r, ShippingBoxData& box) {
    box.cropSum = r.cropSum;
    box.produceSum = r.produceSum;
    box.mineSum = r.mineSum;
    box.fishingSum = r.fishingSum;
    box.otherSum = r.otherSum;
}

void RestoreFarm(const SaveData& r, FarmData& farm) {
    const std::array plantNames{&r.plantNameA, &r.plantNameB, &r.plantNameC, &r.plantNameD, &r.plantNameE};
    const std::array dirtStats{&r.dirtStatA, &r.dirtStatB, &r.dirtStatC, &r.dirtStatD, &r.dirtStatE};
    const std::array dayGrows{&r.dayGrowA, &r.dayGrowB, &r.dayGrowC, &r.dayGrowD, &r.dayGrowE};
    for (int block = 0; block < 5; ++block) {
        CopyNames(*plantNames[static_cast<std::size_t>(block)], farm.plantName(block), kEmpty);
        CopyNames(*dirtStats[static_cast<std::size_t>(block)], farm.dirtStat(block), "Flat");
        CopyCounts(*dayGrows[static_cast<std::size_t>(block)], farm.dayGrow(block));
    }
}

}  // namespace

void RestoreSave(const SaveData& r, GameManager& game) {
    RestoreClock(r, game);
    game.money = r.money;
    game.tutorial = r.tutorial;
    game.waterStock = r.waterStock;
    if (game.storageData) RestoreStorage(r, *game.storageData);
    if (game.livestockData) RestoreLivestock(r, *game.livestockData);
    if (game.bagData) {
        game.bagData->level = r.bagLevel;
        // At its level's size now, the HUD refresh that ends loading finds nothing to grow.
        game.bagData->GrowToLevel();
    }
    if (game.shippingBoxData) RestoreShippingSums(r, *game.shippingBoxData);
    game.totalFarm = r.totalFarm;
    // Files written before the house level was recorded hold 0 there.
    if (r.houseLevel != 0) game.houseLevel = r.houseLevel;
    if (game.farmData) RestoreFarm(r, *game.farmData);
}

}  // namespace furrow
