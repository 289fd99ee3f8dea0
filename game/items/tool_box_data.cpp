/*
 * Moves tools and seed bags between the bag and the box's slots, and rebuilds those slots from the
 * save mirrors at start. Moves in either direction change the box through one helper that writes
 * slot, count and mirrors together, so the save requested afterwards finds them in step. The slots
 * hold pointers to shared records, and a name match decides what stacks.
 */
#include "game/items/tool_box_data.hpp"

#include <algorithm>
#include <string>

#include "engine/saturating_add.hpp"
#include "game/core/game_manager.hpp"
#include "game/items/bag_data.hpp"
#include "game/items/catalogue_lookup.hpp"
#include "game/items/item_tool_data_base.hpp"
#include "game/items/mirror_entry.hpp"
#include "game/items/tools.hpp"
#include "game/persistence/storage_save_data.hpp"

namespace furrow {

void ToolBoxData::Start() {
    if (!StorageSaveData::buat || !ItemToolDataBase::buat) return;  // nothing to restore from
    const StorageSaveData& mirrors = *StorageSaveData::buat.get();
    for (std::size_t i = 0; i < kSlots; ++i) {
        const std::string name = MirrorEntry(mirrors.toolsBoxName, i, std::string(kKosong));
        toolSlot[i] = RestoreSlot(ItemToolDataBase::buat->tools, name, toolSlot[i]);
        // The saved count is taken only if the slot now holds the saved name; otherwise the slot's
        // present count stays.
        if (toolSlot[i] && toolSlot[i]->name == name) stockSlot[i] = MirrorEntry(mirrors.toolsBoxSum, i, 0);
    }
}

// Callers must pass a slot below kSlots, as nothing here checks it. A null tool forces the count
// to 0.
void ToolBoxData::SetSlot(std::size_t slot, Tools* tool, std::int32_t count) {
    toolSlot[slot] = tool;
    stockSlot[slot] = tool ? count : 0;
    StorageSaveData& mirrors = *StorageSaveData::buat.get();
    WriteSlotMirrors(mirrors.toolsBoxName, mirrors.toolsBoxSum, slot, tool, stockSlot[slot]);
}

void ToolBoxData::StoreTool(std::size_t i) {
    GameManager& game = *GameManager::Buat();
    BagData& bag = *game.bagData;
    if (i >= BagData::kToolSlots || !bag.toolSlot[i]) return;
    Tools& tool = *bag.toolSlot[i];
    // Durable tools carry 0, so merging one leaves the count unchanged.
    const std::int32_t count = tool.tools ? 0 : bag.toolStock[i];
    auto same =
        std::find_if(toolSlot.begin(), toolSlot.end(), [&](const Tools* t) { return t && t->name == tool.name; });
    auto target = same != toolSlot.end() ? same : std::find(toolSlot.begin(), toolSlot.end(), nullptr);
    // Seeds that would carry the stack past its count's limit are refused as a full box is.
    const auto index = [&](auto at) { return static_cast<std::size_t>(at - toolSlot.begin()); };
    const bool stackFull = same != toolSlot.end() && !engine::SumFits(stockSlot[index(same)], count);
    if (target != toolSlot.end() && !stackFull) {
        // A matching slot adds to its count: 40 seeds here and 25 from the bag make 65.
        const std::size_t slot = index(target);
        // A durable copy merges into the one already here.
        SetSlot(slot, &tool, (same != toolSlot.end() ? stockSlot[slot] : 0) + count);
        bag.SetToolSlot(i, nullptr, 0);
        game.PlaySound(game.equipSound);
        game.OnUiUpdate.Invoke();
    } else {
        game.Refuse("The tool box is full: take a tool out first");
    }
    game.Saving();
}

void ToolBoxData::StoretoBag(std::size_t i) {
    GameManager& game = *GameManager::Buat();
    if (i >= kSlots || !toolSlot[i] || !toolBoxShow) return;
    // The slot is emptied only once the bag has accepted the tool, so a refusal loses nothing.
    if (game.bagData->AddTool(*toolSlot[i], stockSlot[i])) {
        SetSlot(i, nullptr, 0);
        game.PlaySound(game.equipSound);
        game.OnUiUpdate.Invoke();
    }
    game.Saving();
}

}  // namespace furrow
