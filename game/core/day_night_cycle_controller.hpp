#pragma once

#include "engine/component.hpp"

namespace furrow {

class DayNightInteface;

// Holds the day's position in the light cycle and hands it to the setter on the same
// object every frame. The clock advances `time` and stops it by clearing `day`.
class DayNightCycleController : public engine::Component {
public:
    float time = 0;
    DayNightInteface* setters = nullptr;
    bool day = true;

    void OnEnable() override;
    void Update() override;
};

}  // namespace furrow
