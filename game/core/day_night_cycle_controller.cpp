/*
 * On enabling, restarts the day and has the setter find its target, so later updates can pass
 * `time` straight through.
 */
#include "game/core/day_night_cycle_controller.hpp"

#include "engine/game_object.hpp"
#include "game/core/day_night_inteface.hpp"

namespace furrow {

void DayNightCycleController::OnEnable() {
    time = 0;
    day = true;
    setters = gameObject().GetComponent<DayNightInteface>();
    if (setters) setters->GetComponent();
}

void DayNightCycleController::Update() {
    if (setters) setters->SetParameter(time);
}

}  // namespace furrow
