#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.hpp"
#include "engine/instance_ref.hpp"
#include "game/items/mirror_entry.hpp"

namespace furrow {

// Every container as parallel lists of names and counts ("Kosong" and 0 for an empty
// slot), kept equal to the live slots by the operations that change them, so that a
// save is a plain copy and a load can fill them before the live slots exist. No code
// adds or removes entries: the lists keep the sizes the scene gives them.
class StorageSaveData : public engine::Component {
public:
    std::vector<std::string> toolsBoxName;     // 15
    std::vector<std::int32_t> toolsBoxSum;     // 15
    std::vector<std::string> shelfName;        // 15
    std::vector<std::int32_t> shelfSum;        // 15
    std::vector<std::string> shippingBoxName;  // 15
    std::vector<std::int32_t> shippingBoxSum;  // 15
    std::vector<std::string> bagToolsName;     // 6
    std::vector<std::int32_t> bagToolsSum;     // 6
    std::vector<std::string> bagItemName;      // 9, one per item slot of the largest bag
    std::string equipName = kKosong;
    std::int32_t equipSum = 0;

    // The mirrors in use: the first one created while none is alive.
    static engine::InstanceRef<StorageSaveData> buat;

    void Awake() override;
};

}  // namespace furrow
