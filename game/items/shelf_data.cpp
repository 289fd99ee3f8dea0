#include "game/items/shelf_data.hpp"

#include <algorithm>

#include "game/items/item.hpp"
#include "game/items/mirror_entry.hpp"
#include "game/persistence/storage_save_data.hpp"

namespace furrow {

bool ShelfData::Accepts(const std::string& itemType) { return itemType == "Other" || itemType == "Mine"; }

std::vector<std::string>& ShelfData::NameMirror() { return StorageSaveData::buat->shelfName; }
std::vector<std::int32_t>& ShelfData::CountMirror() { return StorageSaveData::buat->shelfSum; }

void ShelfData::Restored() {
    lumberSum = CountOf("Lumber");
    stoneSum = CountOf("Stone");
}

void ShelfData::Stored(const Item& item, std::size_t slot) {
    if (item.name == "Lumber") lumberSum = stockSlot[slot];
    if (item.name == "Stone") stoneSum = stockSlot[slot];
}

void ShelfData::SpendMaterials(std::int32_t lumber, std::int32_t stone) {
    TakeOut("Lumber", lumber);
    TakeOut("Stone", stone);
    lumberSum -= lumber;
    stoneSum -= stone;
}

void ShelfData::TakeOut(const std::string& name, std::int32_t count) {
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        if (!itemSlot[slot] || itemSlot[slot]->name != name) continue;
        stockSlot[slot] = std::max(0, stockSlot[slot] - count);
        if (stockSlot[slot] == 0) itemSlot[slot] = nullptr;
        WriteSlotMirrors(NameMirror(), CountMirror(), slot, itemSlot[slot], stockSlot[slot]);
        return;
    }
}

// A store always stacks onto the first slot holding the item, so that slot's count is
// the one the counters follow.
std::int32_t ShelfData::CountOf(const std::string& name) const {
    for (std::size_t slot = 0; slot < kSlots; ++slot)
        if (itemSlot[slot] && itemSlot[slot]->name == name) return stockSlot[slot];
    return 0;
}

}  // namespace furrow
