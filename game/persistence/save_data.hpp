#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace furrow {

class GameManager;

// The whole lasting state of a game, as the save file holds it: names and counts, no
// live objects. Members are in file order; `amPM` is a later addition at the end that
// older files lack (readers of the format skip members they do not know).
struct SaveData {
    std::optional<std::string> season;
    std::int32_t date = 0;
    std::optional<std::string> day;
    std::int32_t timeMinut = 0;
    std::int32_t timeHour = 0;
    std::optional<std::string> weather;
    float dayNight = 0;
    std::int32_t money = 0;
    std::optional<std::string> toolEquip;
    std::int32_t equipSum = 0;
    std::int32_t waterStock = 0;
    std::int32_t houseLevel = 0;  // 0 in files that did not record it
    std::int32_t totalFarm = 0;
    bool chickenChop = false;
    bool barn = false;
    bool tutorial = false;
    std::int32_t totalCow = 0;
    std::int32_t totalChicken = 0;
    std::int32_t totalCowFood = 0;
    std::int32_t totalChickenFood = 0;
    std::vector<bool> cowPlaceFood;
    std::vector<bool> chickenPlaceFood;
    std::int32_t bagLevel = 0;
    std::vector<std::optional<std::string>> bagItemSlot;
    std::vector<std::optional<std::string>> bagToolSlot;
    std::vector<std::int32_t> bagToolStock;
    std::vector<std::optional<std::string>> toolBoxSlot;
    std::vector<std::int32_t> stockToolBoxSlot;
    std::vector<std::optional<std::string>> shelfSlot;
    std::vector<std::int32_t> shelfSlotStock;
    std::vector<std::optional<std::string>> shippingBoxSlot;
    std::vector<std::int32_t> shippingBoxSlotStock;
    std::int32_t cropSum = 0;
    std::int32_t produceSum = 0;
    std::int32_t mineSum = 0;
    std::int32_t fishingSum = 0;
    std::int32_t otherSum = 0;
    std::vector<std::optional<std::string>> plantNameA, plantNameB, plantNameC, plantNameD, plantNameE;
    std::vector<std::optional<std::string>> dirtStatA, dirtStatB, dirtStatC, dirtStatD, dirtStatE;
    std::vector<std::int32_t> dayGrowA, dayGrowB, dayGrowC, dayGrowD, dayGrowE;
    std::optional<std::string> amPM;

    SaveData() = default;
    // The record of the running game, built from the hub and the mirrors it holds.
    explicit SaveData(const GameManager& game);
};

}  // namespace furrow
