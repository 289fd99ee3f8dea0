/*
 * Turns a pointer release into opening the panel; `panel` must be set before then.
 */
#include "game/ui/order_board.hpp"

#include "game/ui/orders_panel.hpp"

namespace furrow {

void OrderBoard::OnPointerUp() { panel->Open(); }

}  // namespace furrow
