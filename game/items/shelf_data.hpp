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
    // Building takes the spent lumber and stone off the shelf, not only off its counters:
    // the counters come back from the slots at the next start or store, so material
    // left in the slots would return for free. What is left keeps one stack.
    void SpendMaterials(std::int32_t lumber, std::int32_t stone);

protected:
    const char* DisplayName() const override { return "shelf"; }
    std::vector<std::string>& NameMirror() override;
    std::vector<std::int32_t>& CountMirror() override;
    // The counters are not saved; they come back from the restored slots.
    void Restored() override;
    void Stored(const Item& item, std::size_t slot) override;

private:
    // The counters follow what the shelf holds.
    void CountMaterials();
    // The pieces of `name` over all its slots.
    std::int32_t CountOf(const std::string& name) const;
    // Takes `count` pieces of `name` from its slots in order, emptying those that run out.
    void TakeOut(const std::string& name, std::int32_t count);
    void CloseGaps();
};

}  // namespace furrow
