/*
 * Makes the first mirrors to wake the ones `buat` shares.
 */
#include "game/persistence/storage_save_data.hpp"

namespace furrow {

engine::InstanceRef<StorageSaveData> StorageSaveData::buat;

void StorageSaveData::Awake() {
    if (!buat) buat = this;
}

}  // namespace furrow
