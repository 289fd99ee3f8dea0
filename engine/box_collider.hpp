#pragma once

#include "engine/collider.hpp"

namespace engine {

// Axis-aligned box centred on the object's position plus `offset`, scaled with it.
class BoxCollider : public Collider {
public:
    Vec2 size{1, 1};

    bool OverlapPoint(Vec2 world) const override;
    Rect WorldBounds() const override;
};

}  // namespace engine
