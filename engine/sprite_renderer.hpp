#pragma once

#include "engine/color.hpp"
#include "engine/component.hpp"

namespace engine {

struct Sprite;

// Draws a sprite centred on its object in the world, tinted by `color` and by the
// scene's global light unless `unlit`.
class SpriteRenderer : public Component {
public:
    const Sprite* sprite = nullptr;
    Color color;
    int sortingOrder = 0;
    bool flipX = false;
    bool unlit = false;
};

}  // namespace engine
