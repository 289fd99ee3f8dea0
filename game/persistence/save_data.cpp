#include "game/persistence/save_data.hpp"

#include <algorithm>

#include "game/core/day_night_cycle_controller.hpp"
#include "game/core/game_manager.hpp"
#include "game/items/bag_data.hpp"
#include "game/items/shipping_box_data.hpp"
#include "game/items/tools.hpp"
#include "game/persistence/farm_data.hpp"
#include "game/persistence/livestock_data.hpp"
#include "game/persistence/storage_save_data.hpp"

namespace furrow {
namespace {

// The first `count` entries of a mirror list (fewer if the list is shorter).
template <class T>
std::vector<T> FirstOf(const std::vector<T>& list, std::size_t count) {
    return {list.begin(), list.begin() + static_cast<std::ptrdiff_t>(std::min(count, list.size()))};
}

std::vector<std::optional<std::string>> Names(const std::vector<std::string>& list, std::size_t count) {
    std::vector<std::optional<std::string>> names;
    for (const std::string& name : FirstOf(list, count)) names.emplace_back(name);
    return names;
}

template <std::size_t N>
std::vector<std::optional<std::string>> Names(const std::array<std::string, N>& list) {
    return {list.begin(), list.end()};
}

template <std::size_t N>
std::vector<std::int32_t> Counts(const std::array<std::int32_t, N>& list) {
    return {list.begin(), list.end()};
}

}  // namespace

SaveData::SaveData(const GameManager& game, const FarmData& farm, const LivestockData& livestock,
                   const StorageSaveData& storage, const BagData& bag)
    : season(game.season),
      date(game.date),
      day(game.day),
      timeMinut(game.timeMinut),
      timeHour(game.timeHour),
      weather(game.weather),
      dayNight(game.dayNightCycleController ? game.dayNightCycleController->time : 0),
      money(game.money),
      toolEquip(storage.equipName),
      equipSum(storage.equipSum),
      // What the frame tick would copy next: a save inside a refill or a watering carries
      // the water after it, not the count from before that frame.
      waterStock(game.toolEquip ? game.toolEquip->waterStock : game.waterStock),
      houseLevel(game.houseLevel),
      totalFarm(game.totalFarm),
      tutorial(game.tutorial),
      totalCow(livestock.cow),
      totalChicken(livestock.chicken),
      totalCowFood(livestock.cowFoodStock),
      totalChickenFood(livestock.chickenFoodStock),
      cowPlaceFood(FirstOf(livestock.cowPlaceFood, 3)),
      chickenPlaceFood(FirstOf(livestock.chickenPlaceFood, 3)),
      bagLevel(bag.level),
      bagItemSlot(Names(storage.bagItemName, bag.itemSlot.size())),
      bagToolSlot(Names(storage.bagToolsName, 6)),
      bagToolStock(FirstOf(storage.bagToolsSum, 6)),
      toolBoxSlot(Names(storage.toolsBoxName, 15)),
      stockToolBoxSlot(FirstOf(storage.toolsBoxSum, 15)),
      shelfSlot(Names(storage.shelfName, 15)),
      shelfSlotStock(FirstOf(storage.shelfSum, 15)),
      shippingBoxSlot(Names(storage.shippingBoxName, 15)),
      shippingBoxSlotStock(FirstOf(storage.shippingBoxSum, 15)),
      plantNameA(Names(farm.plantNameA)),
      plantNameB(Names(farm.plantNameB)),
      plantNameC(Names(farm.plantNameC)),
      plantNameD(Names(farm.plantNameD)),
      plantNameE(Names(farm.plantNameE)),
      dirtStatA(Names(farm.dirtStatA)),
      dirtStatB(Names(farm.dirtStatB)),
      dirtStatC(Names(farm.dirtStatC)),
      dirtStatD(Names(farm.dirtStatD)),
      dirtStatE(Names(farm.dirtStatE)),
      dayGrowA(Counts(farm.dayGrowA)),
      dayGrowB(Counts(farm.dayGrowB)),
      dayGrowC(Counts(farm.dayGrowC)),
      dayGrowD(Counts(farm.dayGrowD)),
      dayGrowE(Counts(farm.dayGrowE)),
      amPM(game.amPM) {
    if (const ShippingBoxData* box = game.shippingBoxData) {
        cropSum = box->cropSum;
        produceSum = box->produceSum;
        mineSum = box->mineSum;
        fishingSum = box->fishingSum;
        otherSum = box->otherSum;
    }
}

}  // namespace furrow
