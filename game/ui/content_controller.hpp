#pragma once

#include "engine/component.hpp"

namespace engine {
class GameObject;
}

namespace furrow {

// The house interior's content: the upgraded house is wider (its walkable box grows
// to the left), shows the kitchen and lets the strip's swipe reach the kitchen page.
// Sits beside the content's box collider and SwipeController.
class ContentController : public engine::Component {
public:
    engine::GameObject* kitchen = nullptr;

    void Update() override;
};

}  // namespace furrow
