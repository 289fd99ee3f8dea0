/*
 * Announces a new floor to the listening blocks, then draws which block hides the stairs.
 */
#include "game/activities/cave_controller.hpp"

#include "engine/engine.hpp"
#include "game/core/scene_instance.hpp"

namespace furrow {

engine::InstanceRef<CaveController> CaveController::buat;

CaveController* CaveController::Buat() { return SceneInstance(buat); }

void CaveController::Generate() {
    OnCaveGenerate.Invoke();
    generateStairs = engine().random.Range(0, kBlocks);
}

const CaveDepthBand* CaveController::DepthBandOf(std::int32_t floorNumber) const {
    // Both ends belong to a band, and where bands overlap the first in the list wins.
    for (const CaveDepthBand& band : depthBands)
        if (floorNumber >= band.firstFloor && floorNumber <= band.lastFloor) return &band;
    return nullptr;
}

}  // namespace furrow
