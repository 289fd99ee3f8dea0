#include "game/items/bag_data.hpp"

#include <algorithm>
#include <string>

#include "engine/animator.hpp"
#include "engine/engine.hpp"
#include "engine/saturating_add.hpp"
#include "game/core/game_manager.hpp"
#include "game/items/catalogue_lookup.hpp"
#include "game/items/item.hpp"
#include "game/items/item_tool_data_base.hpp"
#include "game/items/mirror_entry.hpp"
#include "game/items/tools.hpp"
#include "game/persistence/storage_save_data.hpp"
#include "game/ui/ui_controller.hpp"

namespace furrow {
namespace {

constexpr int kSlotsPerRow = 3;

void ShowBagFull(GameManager& game, const BagFullNotice& notice) {
    game.SetTrigger("BagFull");
    if (notice.sound) game.PlaySound(notice.sound);
    game.engine().log.Log(notice.logLine);
}

}  // namespace

std::size_t BagData::SlotsForLevel(std::int32_t level) {
    return level >= 1 && level <= 3 ? static_cast<std::size_t>(level * kSlotsPerRow) : 0;
}

void BagData::Start() {
    // Small scenes (tools, tests) may hold a bag without mirrors: nothing to restore from.
    if (StorageSaveData::buat && ItemToolDataBase::buat) {
        RestoreSlots();
        RestoreHand();
    }
    GameManager* game = GameManager::Buat();
    if (game && game->uIController) game->uIController->UiUpdate();
}

void BagData::RestoreSlots() {
    const StorageSaveData& mirrors = *StorageSaveData::buat.get();
    const ItemToolDataBase& catalogue = *ItemToolDataBase::buat.get();
    // A bag of level 2 or 3 saved more names than the authored three slots hold.
    GrowToLevel();
    for (std::size_t i = 0; i < itemSlot.size(); ++i)
        itemSlot[i] =
            RestoreSlot(catalogue.items, MirrorEntry(mirrors.bagItemName, i, std::string(kKosong)), itemSlot[i]);
    for (std::size_t i = 0; i < kToolSlots; ++i) {
        const std::string name = MirrorEntry(mirrors.bagToolsName, i, std::string(kKosong));
        toolSlot[i] = RestoreSlot(catalogue.tools, name, toolSlot[i]);
        if (toolSlot[i] && toolSlot[i]->name == name) toolStock[i] = MirrorEntry(mirrors.bagToolsSum, i, 0);
    }
}

void BagData::RestoreHand() {
    const StorageSaveData& mirrors = *StorageSaveData::buat.get();
    GameManager& game = *GameManager::Buat();
    Tools* hand = RestoreSlot(ItemToolDataBase::buat->tools, mirrors.equipName, game.toolEquip, &Tools::seedStock,
                              mirrors.equipSum);
    game.toolEquip = hand;
    // The save keeps the water of the can in hand; without this the frame tick would copy
    // the can's authored water over it. Only a restored save has a saved count to give.
    if (hand && game.load) hand->waterStock = game.waterStock;
}

bool BagData::RoomForItem(const BagFullNotice& notice) {
    if (std::find(itemSlot.begin(), itemSlot.end(), nullptr) != itemSlot.end()) return true;
    ShowBagFull(*GameManager::Buat(), notice);
    return false;
}

bool BagData::AddItem(Item& item, const BagFullNotice& notice) {
    if (!RoomForItem(notice)) return false;
    auto empty = std::find(itemSlot.begin(), itemSlot.end(), nullptr);
    *empty = &item;
    WriteMirror(StorageSaveData::buat->bagItemName, static_cast<std::size_t>(empty - itemSlot.begin()), item.name);
    return true;
}

bool BagData::AddTool(Tools& tool, std::int32_t count, const BagFullNotice& notice) {
    for (std::size_t i = 0; i < kToolSlots; ++i) {
        if (!toolSlot[i] || toolSlot[i]->name != tool.name) continue;
        // A seed bag adds its seeds; a durable copy merges into the one present. Seeds
        // that would carry the count past its limit are refused as a full bag is.
        const std::int32_t added = tool.tools ? 0 : count;
        if (!engine::SumFits(toolStock[i], added)) {
            ShowBagFull(*GameManager::Buat(), notice);
            return false;
        }
        SetToolSlot(i, toolSlot[i], toolStock[i] + added);
        return true;
    }
    auto empty = std::find(toolSlot.begin(), toolSlot.end(), nullptr);
    if (empty == toolSlot.end()) {
        ShowBagFull(*GameManager::Buat(), notice);
        return false;
    }
    SetToolSlot(static_cast<std::size_t>(empty - toolSlot.begin()), &tool, tool.tools ? 0 : count);
    return true;
}

void BagData::ClearItemSlot(std::size_t slot) {
    if (slot >= itemSlot.size()) return;
    itemSlot[slot] = nullptr;
    WriteMirror(StorageSaveData::buat->bagItemName, slot, std::string(kKosong));
}

void BagData::SetToolSlot(std::size_t slot, Tools* tool, std::int32_t count) {
    toolSlot[slot] = tool;
    toolStock[slot] = tool ? count : 0;
    StorageSaveData& mirrors = *StorageSaveData::buat.get();
    WriteSlotMirrors(mirrors.bagToolsName, mirrors.bagToolsSum, slot, tool, toolStock[slot]);
}

void BagData::GrowToLevel() {
    const std::size_t size = SlotsForLevel(level);
    if (itemSlot.size() < size) itemSlot.resize(size, addItem);
}

void BagData::CapacityStep() {
    const std::size_t size = SlotsForLevel(level);
    if (size == 0 || itemSlot.size() == size) return;
    // From three authored slots the bag reaches its size exactly; a level-1 bag keeps
    // any length up to three.
    if (level == 1 && itemSlot.size() < size) return;
    if (itemSlot.size() < size) AppendEmptySlots(kSlotsPerRow);
    else RemoveEmptySlots(kSlotsPerRow);
    // Slots moved up or came new: every entry is written again so the save matches them.
    WriteItemMirrors();
}

void BagData::WriteItemMirrors() {
    std::vector<std::string>& names = StorageSaveData::buat->bagItemName;
    for (std::size_t i = 0; i < itemSlot.size(); ++i)
        WriteMirror(names, i, itemSlot[i] ? itemSlot[i]->name : std::string(kKosong));
}

void BagData::AppendEmptySlots(int count) { itemSlot.insert(itemSlot.end(), static_cast<std::size_t>(count), addItem); }

void BagData::RemoveEmptySlots(int count) {
    for (int n = 0; n < count; ++n) {
        auto empty = std::find(itemSlot.begin(), itemSlot.end(), addItem);
        if (empty == itemSlot.end()) return;
        itemSlot.erase(empty);
    }
}

}  // namespace furrow
