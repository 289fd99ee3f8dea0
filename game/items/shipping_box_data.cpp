#include "game/items/shipping_box_data.hpp"

#include <algorithm>

#include "engine/saturating_add.hpp"
#include "game/items/item.hpp"
#include "game/persistence/storage_save_data.hpp"

namespace furrow {

void ShippingBoxData::Update() { allSum = Sum(); }

std::vector<std::string>& ShippingBoxData::NameMirror() { return StorageSaveData::buat->shippingBoxName; }
std::vector<std::int32_t>& ShippingBoxData::CountMirror() { return StorageSaveData::buat->shippingBoxSum; }

void ShippingBoxData::Stored(const Item& item, std::size_t) {
    std::int32_t* sum = nullptr;
    if (item.itemType == "Crop") sum = &cropSum;
    else if (item.itemType == "Produce") sum = &produceSum;
    else if (item.itemType == "Mine") sum = &mineSum;
    else if (item.itemType == "Fishing") sum = &fishingSum;
    else if (item.itemType == "Other") sum = &otherSum;
    // A category outside the five is taken but earns nothing.
    if (sum) *sum = engine::SaturatingAdd(*sum, item.price);
}

std::int32_t ShippingBoxData::Sum() const {
    return engine::ClampToInt32(std::int64_t{cropSum} + produceSum + mineSum + fishingSum + otherSum);
}

std::int32_t ShippingBoxData::CashOut() {
    // Summed now rather than read from the last frame tick, so a piece shipped in the
    // same frame as the morning is still paid.
    const std::int32_t total = Sum();
    cropSum = produceSum = mineSum = fishingSum = otherSum = allSum = 0;
    return total;
}

void ShippingBoxData::EmptySlots() {
    std::fill(itemSlot.begin(), itemSlot.end(), nullptr);
    std::fill(stockSlot.begin(), stockSlot.end(), 0);
}

}  // namespace furrow
