#pragma once

#include "engine/color.hpp"
#include "engine/component.hpp"

namespace engine {

// The global 2D light: its colour multiplies every lit sprite of the world.
class Light2D : public Component {
public:
    Color color;
    float intensity = 1;

    Color Tint() const { return {color.r * intensity, color.g * intensity, color.b * intensity, 1}; }
};

}  // namespace engine
