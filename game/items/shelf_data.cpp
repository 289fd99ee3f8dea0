#include "game/items/shelf_data.hpp"

#include <algorithm>

#include "engine/saturating_add.hpp"
#include "game/items/item.hpp"
#include "game/items/mirror_entry.hpp"
#include "game/persistence/storage_save_data.hpp"

namespace furrow {

bool ShelfData::Accepts(const std::string& itemType) { return itemType == "Other" || itemType == "Mine"; }

std::vector<std::string>& ShelfData::NameMirror() { return StorageSaveData::buat->shelfName; }
std::vector<std::int32_t>& ShelfData::CountMirror() { return StorageSaveData::buat->shelfSum; }

void ShelfData::Restored() { CountMaterials(); }

void ShelfData::Stored(const Item&, std::size_t) { CountMaterials(); }

void ShelfData::CountMaterials() {
    lumberSum = CountOf("Lumber");
    stoneSum = CountOf("Stone");
}

// What is left of a stack that building used up must not leave an empty slot ahead of
// the other stacks: the next store of that material would start a second stack there.
void ShelfData::SpendMaterials(std::int32_t lumber, std::int32_t stone) {
    TakeOut("Lumber", lumber);
    TakeOut("Stone", stone);
    CloseGaps();
    CountMaterials();
}

void ShelfData::TakeOut(const std::string& name, std::int32_t count) {
    for (std::size_t slot = 0; slot < kSlots && count > 0; ++slot) {
        if (!itemSlot[slot] || itemSlot[slot]->name != name) continue;
        const std::int32_t taken = std::min(count, stockSlot[slot]);
        stockSlot[slot] -= taken;
        count -= taken;
        if (stockSlot[slot] <= 0) itemSlot[slot] = nullptr;
    }
}

// Moves the stacks up over the emptied slots, in their order, and rewrites every slot's
// mirrors.
void ShelfData::CloseGaps() {
    std::size_t next = 0;
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        if (!itemSlot[slot]) continue;
        itemSlot[next] = itemSlot[slot];
        stockSlot[next] = stockSlot[slot];
        ++next;
    }
    for (std::size_t slot = next; slot < kSlots; ++slot) {
        itemSlot[slot] = nullptr;
        stockSlot[slot] = 0;
    }
    for (std::size_t slot = 0; slot < kSlots; ++slot)
        WriteSlotMirrors(NameMirror(), CountMirror(), slot, itemSlot[slot], stockSlot[slot]);
}

// Every stack of the item counts, so a shelf saved with the material in two stacks
// still shows and spends all of it; stacks that together pass the limit count as the limit.
std::int32_t ShelfData::CountOf(const std::string& name) const {
    std::int32_t count = 0;
    for (std::size_t slot = 0; slot < kSlots; ++slot)
        if (itemSlot[slot] && itemSlot[slot]->name == name) count = engine::SaturatingAdd(count, stockSlot[slot]);
    return count;
}

}  // namespace furrow
