#pragma once

#include "engine/component.hpp"
#include "engine/gradient.hpp"
#include "game/core/day_night_inteface.hpp"

namespace engine {
class Light2D;
}

namespace furrow {

// Colours the 2D light on its object along a gradient over the day.
class LightColorSetter : public engine::Component, public DayNightInteface {
public:
    engine::Gradient gradient;
    engine::Light2D* lights = nullptr;

    void GetComponent() override;
    void SetParameter(float time) override;
};

}  // namespace furrow
