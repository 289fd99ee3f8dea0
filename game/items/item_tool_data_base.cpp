/*
 * Publishes the component through buat on Awake, unless one is already set.
 */
#include "game/items/item_tool_data_base.hpp"

namespace furrow {

engine::InstanceRef<ItemToolDataBase> ItemToolDataBase::buat;

void ItemToolDataBase::Awake() {
    if (!buat) buat = this;
}

}  // namespace furrow
