#pragma once

#include "engine/component.hpp"

namespace engine {
class Animator;
}

namespace furrow {

class UIController;

// Turns the HUD animator's refusal triggers into a short message the player can read:
// "BagFull" and "NotEnoughCash" are set by whatever refused, and the animator offers no
// callback on a trigger, so the notice adds a layer of its own to that animator whose
// states, entered on those triggers, show the message from their first animation event.
// Taking the trigger in the animator (rather than polling it) never misses one set late
// in a frame, and leaves the trigger log to those who read it.
class HudNotice : public engine::Component {
public:
    static constexpr float kShownSeconds = 2.5f;

    engine::Animator* animator = nullptr;  // the HUD animator (uIAnimator)
    UIController* uIController = nullptr;  // shows the message

    // Adds the notice layer to `animator`.
    void Start() override;
};

}  // namespace furrow
