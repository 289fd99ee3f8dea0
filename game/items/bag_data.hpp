#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/component.hpp"

namespace furrow {

struct Item;
struct Tools;

// What the player carries: item slots (one piece each; 3, 6 or 9 of them by level) and
// six tool slots. Its save mirrors are the bag lists of StorageSaveData.
class BagData : public engine::Component {
public:
    std::int32_t level = 1;
    std::vector<Item*> itemSlot = std::vector<Item*>(3);  // null is an empty slot
    std::array<Tools*, 6> toolSlot{};
    Item* addItem = nullptr;  // the filler added or removed when the capacity changes
};

}  // namespace furrow
