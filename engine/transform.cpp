/*
 * Derives world position and scale by recursing up the parents on every call; nothing is cached,
 * so a change to a parent shows at once.
 */
#include "engine/transform.hpp"

#include "engine/game_object.hpp"

namespace engine {

Vec2 Transform::position() const {
    if (!parent) return localPosition;
    const Vec2 scale = parent->transform.lossyScale();
    return parent->transform.position() + Vec2{localPosition.x * scale.x, localPosition.y * scale.y};
}

Vec2 Transform::lossyScale() const {
    if (!parent) return localScale;
    const Vec2 up = parent->transform.lossyScale();
    return {localScale.x * up.x, localScale.y * up.y};
}

void Transform::SetPosition(Vec2 world) {
    if (!parent) {
        localPosition = world;
        return;
    }
    const Vec2 origin = parent->transform.position();
    const Vec2 scale = parent->transform.lossyScale();
    // Inverts position(): with the parent at 10 and scaled by 2, world 14 gives local 2. At scale
    // 0 every local value lands on the parent's origin, so 0 serves.
    localPosition = {scale.x != 0 ? (world.x - origin.x) / scale.x : 0,
                     scale.y != 0 ? (world.y - origin.y) / scale.y : 0};
}

}  // namespace engine
