#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/items/mirror_entry.hpp"
#include "game/persistence/save_data.hpp"

namespace furrow {

// One farm block's nine plots as the farm mirror keeps them.
struct FarmBlockValues {
    std::array<std::string, 9> plantName;  // a plant name or "Kosong"
    std::array<std::string, 9> dirtStat;   // "Flat", "Dry" or "Wet"
    std::array<std::int32_t, 9> dayGrow{};
};

// What a new game starts from; the game scene copies these into its components, and a
// save, once there is one, overwrites them. Names are catalogue names or "Kosong".
struct NewGameValues {
    // GameManager: the saved fields that a new game sets (the save table's rows marked
    // so put them on the hub), and two that are not saved
    SaveData hub;
    float timeSpeed = 2.5f;  // real seconds per ten-minute clock step
    bool saving = true;

    // StorageSaveData: the containers' name and count lists (15, 15, 15, 6, 9 entries)
    std::vector<std::string> toolsBoxName;
    std::vector<std::int32_t> toolsBoxSum;
    std::vector<std::string> shelfName;
    std::vector<std::int32_t> shelfSum;
    std::vector<std::string> shippingBoxName;
    std::vector<std::int32_t> shippingBoxSum;
    std::vector<std::string> bagToolsName;
    std::vector<std::int32_t> bagToolsSum;
    std::vector<std::string> bagItemName;
    std::string equipName = kKosong;
    std::int32_t equipSum = 0;

    // BagData: its level and its live item slots (as many as the level holds)
    std::int32_t bagLevel = 1;
    std::vector<std::string> bagItemSlot;

    // LivestockData, and what each animal slot starts with
    std::int32_t cow = 0;
    std::int32_t chicken = 0;
    std::int32_t cowFoodStock = 0;
    std::int32_t chickenFoodStock = 0;
    std::vector<bool> cowPlaceFood;      // 3 entries
    std::vector<bool> chickenPlaceFood;  // 3 entries
    std::int32_t cowLiveTime = 1;
    std::int32_t chickenLiveTime = 1;
    std::string cowProduce = "Milk";
    std::string chickenProduce = "Egg";

    // FarmData, blocks A to E
    std::array<FarmBlockValues, 5> farm;
};

}  // namespace furrow
