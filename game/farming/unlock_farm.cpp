/*
 * Shows the lock while totalFarm is below farmIndex, checked at every update.
 */
#include "game/farming/unlock_farm.hpp"

#include "engine/game_object.hpp"
#include "game/core/game_manager.hpp"

namespace furrow {

void UnlockFarm::Update() { thisObject->SetActive(GameManager::Buat()->totalFarm < farmIndex); }

}  // namespace furrow
