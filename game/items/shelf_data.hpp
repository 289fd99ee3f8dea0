#pragma once

#include <cstdint>
#include <string>

#include "game/items/item_container.hpp"

namespace furrow {

// The shelf keeps materials ("Other" and "Mine" items) for good. Its Lumber and Stone
// counts are the building material that the house upgrade spends.
class ShelfData : public ItemContainer {
public:
    bool shelfBoxShow = false;
    std::string itemName;  // the item being stored, set by the tap handler
    std::int32_t lumberSum = 0;
    std::int32_t stoneSum = 0;

    // Whether the shelf takes items of this category.
    static bool Accepts(const std::string& itemType);

protected:
    std::vector<std::string>& NameMirror() override;
    std::vector<std::int32_t>& CountMirror() override;
    // The counters are not saved; they come back from the restored slots.
    void Restored() override;
    void Stored(const Item& item, std::size_t slot) override;

private:
    // The count of the first slot holding `name`, or 0.
    std::int32_t CountOf(const std::string& name) const;
};

}  // namespace furrow
