#pragma once

#include "engine/component.hpp"
#include "engine/rect.hpp"
#include "engine/vec2.hpp"

namespace engine {

// A world-space shape that receives pointer callbacks. Of overlapping colliders the one
// with the highest sortingOrder is on top; on a tie, the one created later.
class Collider : public Component {
public:
    int sortingOrder = 0;
    Vec2 offset;

    virtual bool OverlapPoint(Vec2 world) const = 0;
    // The smallest world box around the shape (x, y its bottom-left corner).
    virtual Rect WorldBounds() const = 0;
};

}  // namespace engine
