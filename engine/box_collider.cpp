/*
 * Works the box out afresh from the object's position and lossy scale on each call. Rotation plays
 * no part, and points exactly on an edge count as inside.
 */
#include "engine/box_collider.hpp"

#include <cmath>

#include "engine/game_object.hpp"

namespace engine {

bool BoxCollider::OverlapPoint(Vec2 world) const {
    const Transform& t = gameObject().transform;
    const Vec2 scale = t.lossyScale();
    const Vec2 centre = t.position() + Vec2{offset.x * scale.x, offset.y * scale.y};
    // A mirrored object has a negative scale: without fabs, size 2 at scale -1.5 would give a
    // half-width of -1.5, which no point could satisfy.
    const float halfW = std::fabs(size.x * scale.x) * 0.5f;
    const float halfH = std::fabs(size.y * scale.y) * 0.5f;
    return std::fabs(world.x - centre.x) <= halfW && std::fabs(world.y - centre.y) <= halfH;
}

Rect BoxCollider::WorldBounds() const {
    const Transform& t = gameObject().transform;
    const Vec2 scale = t.lossyScale();
    const Vec2 centre = t.position() + Vec2{offset.x * scale.x, offset.y * scale.y};
    const float w = std::fabs(size.x * scale.x), h = std::fabs(size.y * scale.y);
    return {centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
}

}  // namespace engine
