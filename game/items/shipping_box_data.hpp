#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.hpp"

namespace furrow {

struct Item;

// The box that sells what is put in it: the day's sale value per category, paid out
// when the next day begins. Its slots' mirrors are the shipping-box lists of
// StorageSaveData; the five sums go into the save record directly.
class ShippingBoxData : public engine::Component {
public:
    bool shippingBoxShow = false;
    std::string itemType;
    std::vector<Item*> itemSlot = std::vector<Item*>(15);
    std::int32_t cropSum = 0;
    std::int32_t produceSum = 0;
    std::int32_t mineSum = 0;
    std::int32_t fishingSum = 0;
    std::int32_t otherSum = 0;
    std::int32_t allSum = 0;  // the five added up, kept current every frame

    void Update() override { allSum = cropSum + produceSum + mineSum + fishingSum + otherSum; }
};

}  // namespace furrow
