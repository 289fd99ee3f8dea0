#include "game/activities/fishing_rod_controller.hpp"

#include "engine/animator.hpp"
#include "engine/engine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "game/activities/fishing_mini_game.hpp"
#include "game/core/game_manager.hpp"
#include "game/ui/ui_controller.hpp"

namespace furrow {
namespace {

void ShowPage(engine::Panel& page, bool on) {
    page.alpha = on ? 1.0f : 0.0f;
    page.interactable = on;
}

}  // namespace

void FishingRodController::Throw() {
    GameManager& game = *GameManager::Buat();
    UIController& hud = *game.uIController;
    // Back leaves this at 0, which Update takes for a bite, so each cast draws a new wait.
    timerHook = NextWait();
    ShowPage(*hud.bagCanvas, false);
    ShowPage(*hud.infoCanvas, false);
    hud.fishingRoll->SetActive(true);
    animator->SetTrigger("Throw");
    game.OnFishing.Invoke(true);
}

void FishingRodController::Update() {
    const float dt = engine().time.deltaTime;
    const bool wasBiting = hook;
    if (timerHook > 0 && !hit) {
        hook = false;
        timerHook -= dt;
        timeHooked = kBiteLength;
    } else if (timerHook <= 0 && !hit) {
        hook = true;
        timeHooked -= dt;
        if (timeHooked <= 0) {  // the fish got away; another comes later
            hook = false;
            timerHook = NextWait();
            sinceBiteLost_ = 0;
        }
    }
    Hook(hook);
    if (hook && !wasBiting) GameManager::Buat()->Buzz();  // the hand feels the bite
    if (hook && engine().input.pointerHeld) Hit(true);
    else if (!hit) AnswerALateStrike(dt);
}

// A press just after a bite ended was a strike too late: the player is told, not left
// wondering why nothing happened.
void FishingRodController::AnswerALateStrike(float dt) {
    if (sinceBiteLost_ >= kLateStrikeSeconds) return;
    sinceBiteLost_ += dt;
    if (!engine().input.pointerDown) return;
    sinceBiteLost_ = kLateStrikeSeconds;
    GameManager::Buat()->Refuse("Too late: the fish got away. Strike when the ! shows");
}

void FishingRodController::Hook(bool on) { animator->SetBool("Hook", on); }

void FishingRodController::Hit(bool on) {
    hook = false;
    // Update leaves both timers alone while this is set, so the bite cannot run out during
    // reeling.
    hit = true;
    animator->SetBool("Hit", on);
    fishingMiniGame->SetActive(on);
}

void FishingRodController::Back() {
    GameManager& game = *GameManager::Buat();
    UIController& hud = *game.uIController;
    auto& reel = *fishingMiniGame->GetComponent<FishingMiniGame>();
    reel.hookProgress = FishingMiniGame::kStartingProgress;
    reel.pause = false;
    fishingMiniGame->SetActive(false);
    gameObject().SetActive(false);

    tittle->text = "Bag";
    equipTool->interactable = true;
    ShowPage(*hud.bagCanvas, true);  // the information page stays hidden: the bag tab's usual state
    hud.fishingRoll->SetActive(false);

    hook = false;
    hit = false;
    timerHook = 0;
    timeHooked = kBiteLength;
    sinceBiteLost_ = kLateStrikeSeconds;
    // The strike pose ends with the trip; left on, the next cast would show it from the start.
    animator->SetBool("Hit", false);
    game.OnFishing.Invoke(false);
    game.Saving();
}

float FishingRodController::NextWait() { return engine().random.Range(kShortestWait, kLongestWait); }

}  // namespace furrow
