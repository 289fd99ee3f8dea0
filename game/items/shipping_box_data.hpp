#pragma once

#include <cstdint>
#include <string>

#include "game/items/item_container.hpp"

namespace furrow {

// The box that sells what is put in it: the day's sale value per category, paid out
// when the next day begins. Its slots' mirrors are the shipping-box lists of
// StorageSaveData; the five sums go into the save record directly.
class ShippingBoxData : public ItemContainer {
public:
    bool shippingBoxShow = false;
    std::string itemType;  // category of the item being shipped, set by the tap handler
    std::int32_t cropSum = 0;
    std::int32_t produceSum = 0;
    std::int32_t mineSum = 0;
    std::int32_t fishingSum = 0;
    std::int32_t otherSum = 0;
    std::int32_t allSum = 0;  // the five added up, kept current every frame
    // Every sum stays at the 32-bit limit rather than wrapping: a save can set one there.

    void Update() override;
    // The morning's pay-out: the five sums as they stand now; every sum back to 0.
    std::int32_t CashOut();
    // What the next morning pays for what is in the box now: the five sums added up.
    std::int32_t Sum() const;
    // Empties every slot and its count (the mirrors are cleared by the caller).
    void EmptySlots();

protected:
    const char* DisplayName() const override { return "shipping box"; }
    std::vector<std::string>& NameMirror() override;
    std::vector<std::int32_t>& CountMirror() override;
    void Stored(const Item& item, std::size_t slot) override;
};

}  // namespace furrow
