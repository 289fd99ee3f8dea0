#pragma once

#include "engine/component.hpp"

namespace engine {
class Panel;
}  // namespace engine

namespace furrow {

// A dim backdrop under a panel that opens and closes by its own flags (the shop's): it
// shows, and takes the taps around the panel, while the panel is active and interactable,
// and dims as the panel fades.
class PanelBackdrop : public engine::Component {
public:
    engine::Panel* backdrop = nullptr;  // drawn under the panel, over the rest of the HUD
    engine::Panel* panel = nullptr;
    float dim = 0.35f;  // the backdrop's alpha under the panel at full alpha

    // Follows the panel.
    void Update() override;
};

}  // namespace furrow
