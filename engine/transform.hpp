#pragma once

#include <vector>

#include "engine/vec2.hpp"

namespace engine {

class GameObject;

// Position and scale relative to the parent object; world values follow the parents.
struct Transform {
    Vec2 localPosition;
    Vec2 localScale{1, 1};
    GameObject* parent = nullptr;
    std::vector<GameObject*> children;

    Vec2 position() const;
    Vec2 lossyScale() const;
    // Moves the object so that its world position becomes `world`.
    void SetPosition(Vec2 world);
};

}  // namespace engine
