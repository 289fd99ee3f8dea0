/*
 * Enabling adds one hold and disabling drops one, so the calls must balance.
 */
#include "engine/scene_pause.hpp"

#include "engine/scene.hpp"

namespace engine {

void ScenePause::OnEnable() { ++scene().pauseHolds_; }

void ScenePause::OnDisable() { --scene().pauseHolds_; }

}  // namespace engine
