/*
 * Hands the stored destination to the game manager when called.
 */
#include "game/ui/fader_controller.hpp"

#include "game/core/game_manager.hpp"

namespace furrow {

void FaderController::Fade() { gameManager->Faded(names); }

}  // namespace furrow
