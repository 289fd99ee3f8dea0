#include "game/items/button_controller.hpp"

#include "engine/animator.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "game/core/game_manager.hpp"
#include "game/items/bag_data.hpp"
#include "game/ui/ui_controller.hpp"

namespace furrow {

void ButtonController::Update() {
    if (hold) {
        // Real time: a hold is a gesture, and the storage panels hold the game's time.
        if (timePopup < kHoldSeconds) timePopup += engine().time.unscaledDeltaTime;
        else ShowBalloon();
    }
    // Any press anywhere dismisses a shown balloon once the slot has been let go; the
    // balloon's hide animation then makes it inactive.
    if (klik && show && engine().input.pointerDown) {
        balloonAnimator->SetBool("on", false);
        klik = false;
        show = false;
    }
}

void ButtonController::ShowBalloon() {
    balloon->SetActive(true);
    balloonAnimator->SetBool("on", true);
    show = true;
}

void ButtonController::Popup() { hold = true; }

void ButtonController::PopupCenceled() {
    hold = false;
    klik = true;
    timePopup = 0;
}

void ButtonController::DeleteItem(std::size_t slot) {
    GameManager& game = *GameManager::Buat();
    game.bagData->ClearItemSlot(slot);
    balloon->SetActive(false);
    game.Saving();
    if (game.uIController) game.uIController->UiUpdate();
}

void ButtonController::Dissapear() { balloon->SetActive(false); }

}  // namespace furrow
