#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/component.hpp"

namespace furrow {

struct Item;
struct Tools;

// How a source tells the player that the bag is full: the HUD trigger "BagFull" is set
// always; `logLine` goes to the debug log and `sound`, when there is one, is played.
struct BagFullNotice {
    const char* logLine = "Bag is Full";
    std::shared_ptr<const engine::AudioClip> sound;
};

// What the player carries: item slots (one piece each; 3, 6 or 9 of them by level) and
// six tool slots. Its save mirrors are the bag lists of StorageSaveData, written in the
// same step as every change to a slot.
//
// Counts are kept per slot (`toolStock`), not in the shared catalogue record: a seed bag
// in hand and the same seed bag in a slot would otherwise share one count, while the
// save keeps one count per slot. The hand's count is the record's `seedStock`, since the
// hand holds one tool and every caller already reads it there.
class BagData : public engine::Component {
public:
    static constexpr std::size_t kToolSlots = 6;

    std::int32_t level = 1;
    std::vector<Item*> itemSlot = std::vector<Item*>(3);  // null is an empty slot
    std::array<Tools*, kToolSlots> toolSlot{};
    std::array<std::int32_t, kToolSlots> toolStock{};  // count of each tool slot (0 for durable tools)
    Item* addItem = nullptr;                           // the filler added or removed when the capacity changes

    // Restores the slots and the hand from the mirrors, then refreshes the HUD.
    void Start() override;

    // Puts one item into the first empty item slot (no stacking) and writes its mirror.
    // A full bag shows `notice` and changes nothing. The caller fires OnUiUpdate, starts
    // its collect animation and saves after its own steps. True when the item went in.
    bool AddItem(Item& item, const BagFullNotice& notice = {});
    // Whether an item slot is empty, for a source that must know before it decides what,
    // if anything, to put in. A full bag shows `notice`.
    bool RoomForItem(const BagFullNotice& notice = {});
    // Puts a tool into the slot holding one of the same name (a seed bag adds `count`,
    // a durable copy merges and is gone), else into the first empty tool slot with
    // `count`; writes that slot's mirror. The hand is not searched. A full bag, or seeds
    // that would carry their slot's count past its limit, show `notice` and change
    // nothing. The caller fires OnUiUpdate and saves. True when taken.
    bool AddTool(Tools& tool, std::int32_t count, const BagFullNotice& notice = {});

    // Empties item slot `slot` and its mirror entry (no save, no HUD refresh).
    void ClearItemSlot(std::size_t slot);
    // Puts `tool` (or nothing) with `count` into tool slot `slot` and writes its mirror.
    void SetToolSlot(std::size_t slot, Tools* tool, std::int32_t count);

    // Brings the item list up to its level's size at once with empty slots, leaving the
    // mirrors alone: a restored bag of level 2 or 3 takes its size before anything can
    // write its still empty slots over the saved names, and before it fills from them.
    void GrowToLevel();
    // One step of the capacity rule; the HUD runs it on each refresh after drawing the
    // item slots, so a bag grows or shrinks by three empty slots per refresh.
    void CapacityStep();
    // Item slots a bag of `level` holds: 3, 6 or 9 (0 for a level outside 1..3).
    static std::size_t SlotsForLevel(std::int32_t level);

private:
    void RestoreSlots();
    void RestoreHand();
    void AppendEmptySlots(int count);
    void RemoveEmptySlots(int count);
    void WriteItemMirrors();
};

}  // namespace furrow
