#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.hpp"

namespace furrow {

struct Item;

// The shelf and the shipping box: 15 item slots that stack pieces of the same item, with
// a count per slot (`stockSlot`) rather than in the shared item record, so the same item
// on the shelf and in the box keeps two counts, as the save does. Nothing is taken back.
class ItemContainer : public engine::Component {
public:
    static constexpr std::size_t kSlots = 15;

    std::vector<Item*> itemSlot = std::vector<Item*>(kSlots);                 // null is an empty slot
    std::vector<std::int32_t> stockSlot = std::vector<std::int32_t>(kSlots);  // pieces per slot

    // Fills the slots from the mirrors (last record named alike wins; an unknown name,
    // such as "Kosong", leaves the slot empty).
    void Start() override;
    // Moves one piece from bag item slot `i` into the first slot that is empty or holds the
    // same item; with no such slot, or a stack already at the count's limit, the item
    // stays in the bag. Plays the equip sound,
    // fires OnUiUpdate and saves; a full container says so and saves only.
    void ItemStore(std::size_t i);

protected:
    // The container's name and count mirrors in StorageSaveData.
    virtual std::vector<std::string>& NameMirror() = 0;
    virtual std::vector<std::int32_t>& CountMirror() = 0;
    // What the player calls it: "shelf", "shipping box".
    virtual const char* DisplayName() const = 0;
    // Runs after the restore at start.
    virtual void Restored() {}
    // Runs once `item` has been stacked into `slot`, before the bag slot is emptied.
    virtual void Stored(const Item& item, std::size_t slot) = 0;

private:
    std::optional<std::size_t> SlotFor(const Item& item) const;
};

}  // namespace furrow
