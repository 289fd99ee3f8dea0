#pragma once

#include "engine/color.hpp"
#include "engine/world_drawable.hpp"

namespace engine {

struct Sprite;

// Draws a sprite centred on its object in the world, tinted by `color` and by the
// scene's global light unless `unlit`.
class SpriteRenderer : public WorldDrawable {
public:
    const Sprite* sprite = nullptr;
    Color color;
    bool flipX = false;
    bool unlit = false;

    bool HasContent() const override { return sprite != nullptr; }
    void DrawWorld(Renderer& renderer, const Scene& scene) const override;
};

}  // namespace engine
