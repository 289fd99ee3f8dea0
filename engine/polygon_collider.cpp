#include "engine/polygon_collider.hpp"

#include <algorithm>
#include <limits>

#include "engine/game_object.hpp"

namespace engine {

bool PolygonCollider::OverlapPoint(Vec2 world) const {
    if (points.size() < 3) return false;
    const Transform& t = gameObject().transform;
    const Vec2 scale = t.lossyScale();
    if (scale.x == 0 || scale.y == 0) return false;  // flattened to nothing
    // Bring the point into the polygon's own units rather than moving every vertex.
    const Vec2 rel = world - t.position();
    const Vec2 p = Vec2{rel.x / scale.x, rel.y / scale.y} - offset;

    // Count crossings of a ray going right from p; an odd count is inside.
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Vec2 a = points[i];
        const Vec2 b = points[j];
        if ((a.y > p.y) == (b.y > p.y)) continue;
        const float crossX = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
        if (p.x < crossX) inside = !inside;
    }
    return inside;
}

Rect PolygonCollider::WorldBounds() const {
    const Transform& t = gameObject().transform;
    const Vec2 scale = t.lossyScale();
    const Vec2 origin = t.position();
    if (points.empty()) return {origin.x, origin.y, 0, 0};
    Vec2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const Vec2& local : points) {
        const Vec2 p = origin + Vec2{(local.x + offset.x) * scale.x, (local.y + offset.y) * scale.y};
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace engine
