/*
 * Restores slots from saved name and count lists, then takes pieces from the bag one at a time.
 * Derived containers supply the lists and the display name, and are called back after the restore
 * and after each stacking. Slots and their mirrors change together, so both must be written before
 * the save.
 */
#include "game/items/item_container.hpp"

#include "engine/saturating_add.hpp"
#include "game/core/game_manager.hpp"
#include "game/items/bag_data.hpp"
#include "game/items/catalogue_lookup.hpp"
#include "game/items/item.hpp"
#include "game/items/item_tool_data_base.hpp"
#include "game/items/mirror_entry.hpp"
#include "game/persistence/storage_save_data.hpp"

namespace furrow {

void ItemContainer::Start() {
    // Small scenes (tools, tests) may hold a container without mirrors: nothing to restore.
    if (!StorageSaveData::buat || !ItemToolDataBase::buat) return;
    const std::vector<std::string>& names = NameMirror();
    const std::vector<std::int32_t>& counts = CountMirror();
    for (std::size_t i = 0; i < kSlots; ++i) {
        const std::string name = MirrorEntry(names, i, std::string(kKosong));
        itemSlot[i] = RestoreSlot(ItemToolDataBase::buat->items, name, itemSlot[i]);
        // The saved count is taken only when the slot now holds the saved name; otherwise the
        // slot's own count stays.
        if (itemSlot[i] && itemSlot[i]->name == name) stockSlot[i] = MirrorEntry(counts, i, 0);
    }
    Restored();
}

std::optional<std::size_t> ItemContainer::SlotFor(const Item& item) const {
    // The lowest index wins, whether it is empty or a matching stack.
    for (std::size_t slot = 0; slot < kSlots; ++slot)
        if (!itemSlot[slot] || itemSlot[slot]->name == item.name) return slot;
    return std::nullopt;
}

void ItemContainer::ItemStore(std::size_t i) {
    GameManager& game = *GameManager::Buat();
    BagData& bag = *game.bagData;
    if (i >= bag.itemSlot.size() || !bag.itemSlot[i]) return;
    Item& item = *bag.itemSlot[i];
    const std::optional<std::size_t> slot = SlotFor(item);
    // A stack at the count's limit is as full as a container without a free slot.
    if (!slot || (itemSlot[*slot] && !engine::SumFits(stockSlot[*slot], 1))) {
        game.Refuse(std::string("The ") + DisplayName() + " has no room for " + item.name);
        game.Saving();
        return;
    }
    // Must run before the slot is assigned, since a null slot marks a new stack: empty gives 1, a
    // stack of 4 gives 5.
    stockSlot[*slot] = itemSlot[*slot] ? stockSlot[*slot] + 1 : 1;
    itemSlot[*slot] = &item;
    Stored(item, *slot);
    // `item` refers to the record, not the bag slot, so it stays usable below.
    bag.ClearItemSlot(i);
    WriteSlotMirrors(NameMirror(), CountMirror(), *slot, &item, stockSlot[*slot]);
    game.PlaySound(game.equipSound);
    game.OnUiUpdate.Invoke();
    game.Saving();
}

}  // namespace furrow
