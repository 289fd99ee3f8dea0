#pragma once

#include "engine/component.hpp"

namespace engine {
class GameObject;
}

namespace furrow {

// The house interior's content: the upgraded house is wider (its walkable box grows
// to the left) and shows the kitchen. Sits beside the content's box collider.
class ContentController : public engine::Component {
public:
    engine::GameObject* kitchen = nullptr;

    void Update() override;
};

}  // namespace furrow
