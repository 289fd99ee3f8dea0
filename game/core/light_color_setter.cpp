#include "game/core/light_color_setter.hpp"

#include <algorithm>

#include "engine/game_object.hpp"
#include "engine/light_2d.hpp"

namespace furrow {

void LightColorSetter::GetComponent() { lights = gameObject().GetComponent<engine::Light2D>(); }

void LightColorSetter::SetParameter(float time) {
    // The clock stops the light a frame after it passes 1; that frame shows the end colour.
    if (lights) lights->color = gradient.Evaluate(std::min(time, 1.0f));
}

}  // namespace furrow
