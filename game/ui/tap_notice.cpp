/*
 * Passes its own notice to the game's refusal message when pressed.
 */
#include "game/ui/tap_notice.hpp"

#include "game/core/game_manager.hpp"

namespace furrow {

void TapNotice::OnPointerDown() { GameManager::Buat()->Refuse(notice); }

}  // namespace furrow
