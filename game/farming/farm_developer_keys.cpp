/*
 * Polls three keys each frame and passes a press straight to the plots' own methods, without a tap
 * or drag.
 */
#include "game/farming/farm_developer_keys.hpp"

#include "engine/engine.hpp"
#include "engine/scene.hpp"
#include "game/farming/dirt_controller.hpp"

namespace furrow {

void FarmDeveloperKeys::Update() {
    if (!developerMode) return;
    const engine::Input& input = engine().input;
    const bool sow = input.GetKeyDown("Z");
    const bool night = input.GetKeyDown("X");
    const bool harvest = input.GetKeyDown("C");
    if (!sow && !night && !harvest) return;
    // Keys pressed in the same frame act in order on each plot, so the ripeness check sees that
    // night's growth.
    for (DirtController* plot : scene().FindObjectsOfType<DirtController>()) {
        if (sow && plot->DirtStatus() != DirtType::Flat) plot->Planting();
        if (night) plot->NextDay();
        if (harvest && plot->Ripe()) plot->Harvest();
    }
}

}  // namespace furrow
