/*
 * Copies the panel's state to its backdrop each frame; at half alpha a dim of 0.35 gives 0.175.
 */
#include "game/ui/panel_backdrop.hpp"

#include "engine/game_object.hpp"
#include "engine/ui/panel.hpp"

namespace furrow {

void PanelBackdrop::Update() {
    const bool open = panel->gameObject().activeInHierarchy() && panel->interactable;
    if (backdrop->gameObject().activeSelf() != open) backdrop->gameObject().SetActive(open);
    backdrop->color.a = dim * panel->alpha;
}

}  // namespace furrow
