#pragma once

#include <string>

#include "engine/component.hpp"

namespace furrow {

class GameManager;

// Carries the destination of a fade. The fade animation calls Fade at its darkest frame,
// so the location swaps while nothing can be seen.
class FaderController : public engine::Component {
public:
    GameManager* gameManager = nullptr;
    std::string names;  // the location the fade under way leads to

    // Bound to the fade animation's dark point: tells every place to change location.
    void Fade();
};

}  // namespace furrow
