#pragma once

#include <vector>

#include "engine/collider.hpp"

namespace engine {

// A closed polygon for shapes a box fits badly (a pond, a slanted roof). `points` are
// local units around the object's position plus `offset`, scaled with the object. Inside
// is decided by the even-odd rule, so a self-crossing outline still gives a clear answer.
class PolygonCollider : public Collider {
public:
    std::vector<Vec2> points;

    bool OverlapPoint(Vec2 world) const override;
    Rect WorldBounds() const override;
};

}  // namespace engine
