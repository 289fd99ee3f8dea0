/*
 * Hold starts the wait, Update counts it and reveals the button, and Continue ends it.
 */
#include "game/ui/next_day_screen.hpp"

#include "engine/animator.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"

namespace furrow {

void NextDayScreen::Hold() {
    held_ = true;
    heldSeconds_ = 0;
    timeHold->SetActive(true);
}

void NextDayScreen::Continue() {
    // Ignores a tap that comes early or after closing, so each Hold triggers the close at most
    // once.
    if (!held_ || heldSeconds_ < kLeastHeldSeconds) return;
    held_ = false;
    continueButton->SetActive(false);
    timeHold->SetActive(false);
    animator->SetTrigger("NextDayClose");
}

void NextDayScreen::Update() {
    if (!held_) return;
    heldSeconds_ += engine().time.unscaledDeltaTime;
    if (heldSeconds_ >= kLeastHeldSeconds && !continueButton->activeSelf()) continueButton->SetActive(true);
}

}  // namespace furrow
