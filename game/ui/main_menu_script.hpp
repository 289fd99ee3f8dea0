#pragma once

#include "engine/component.hpp"

namespace engine {
class Animator;
}

namespace furrow {

// The title screen: Start fades the menu out, and the end of the fade loads the farm.
class MainMenuScript : public engine::Component {
public:
    engine::Animator* animator = nullptr;

    // Bound to the Start button.
    void Begin();
    // Bound to the end of the menu's fade-out.
    void FadeMenu();
};

}  // namespace furrow
