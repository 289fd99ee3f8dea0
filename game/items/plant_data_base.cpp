/*
 * Publishes the plant list through buat on Awake, unless one is already set.
 */
#include "game/items/plant_data_base.hpp"

namespace furrow {

engine::InstanceRef<PlantDataBase> PlantDataBase::buat;

void PlantDataBase::Awake() {
    if (!buat) buat = this;
}

}  // namespace furrow
