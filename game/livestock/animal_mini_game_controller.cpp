#include "game/livestock/animal_mini_game_controller.hpp"

#include <cstdio>
#include <string>

#include "engine/animator.hpp"
#include "engine/engine.hpp"
#include "engine/sprite_renderer.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "game/core/game_manager.hpp"
#include "game/livestock/animal_controller.hpp"
#include "game/ui/ui_controller.hpp"

namespace furrow {
namespace {

constexpr float kCountDownSeconds = 2;
constexpr float kFinishSeconds = 1;
constexpr float kBubbleSeconds = 8;

// Two decimals, as a stopwatch shows them: 10.00, 0.00.
std::string TwoDecimals(float seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(seconds));
    return text;
}

}  // namespace

void AnimalMiniGameController::Start() { ShowTimer(); }

void AnimalMiniGameController::Update() {
    Tick();
    if (!click || !timeActive) return;
    if (timeBtwSpawns <= 0) {
        SpawnBubble();
        timeBtwSpawns = startTimeBtwSpawns;
    } else {
        timeBtwSpawns -= engine().time.deltaTime;
    }
}

void AnimalMiniGameController::Tick() {
    if (!timeActive) return;
    timeStart -= engine().time.deltaTime;
    if (timeStart <= 0) timeStart = 0;
    ShowTimer();
    if (timeStart <= 0 && !endStarted_) StartEnd();
}

void AnimalMiniGameController::SpawnBubble() {
    const engine::Vec2 at = scene().ScreenToWorld(engine().input.pointerPosition);
    engine::GameObject& foam = scene().Instantiate(bubble, at);  // the template draws it over the animal
    GameManager& game = *GameManager::Buat();
    game.PlaySound(game.brushSound);
    poin += kBubblePoints;
    ShowPoints();
    scene().Destroy(foam, kBubbleSeconds);
}

void AnimalMiniGameController::Begin() {
    // A run played out but still smiling when a new one opens is finished at once, so
    // that its animal is cared for and the new run starts from a clean picture.
    if (scene().sequences().Running(ending_)) {
        scene().sequences().Stop(ending_);
        EndRun(endingSlot_);
    }
    endStarted_ = false;
    countDown_ = scene().sequences().Start(lifetime(), engine::Sequence()
                                                           .Then([this] {
                                                               Show(cowNormal);
                                                               sparkling->SetActive(false);
                                                               PlayState("CountDown");
                                                           })
                                                           .Wait(kCountDownSeconds)
                                                           .Then([this] { timeActive = true; }));
}

void AnimalMiniGameController::StartEnd() {
    endStarted_ = true;
    endingSlot_ = animalController;
    ending_ = scene().sequences().Start(
        lifetime(), engine::Sequence().Then([this] { PlayState("Finish"); }).Wait(kFinishSeconds).Then([this] {
            EndRun(endingSlot_);
        }));
}

// The animal is the one whose time ran out, even if another run was opened since.
void AnimalMiniGameController::EndRun(AnimalController* cared) {
    PlayState("Water");
    Show(cowSmille);
    sparkling->SetActive(true);
    timeActive = false;
    if (cared) cared->brush = true;
}

void AnimalMiniGameController::Back() {
    GameManager& game = *GameManager::Buat();
    // A count-down under way stops here, so the timer never starts behind a closed
    // panel; a run already played out still ends and cares for its animal.
    scene().sequences().Stop(countDown_);
    miniGame->SetActive(false);
    timeActive = false;
    engine::Panel& panel = *game.uIController->miniGameCanvas;
    scene().tweens().FadeAlpha(panel, 0, UIController::kPanelFade);
    panel.gameObject().SetActive(false);
    game.uIController->equipUI->SetActive(true);
    OnMiniGameCanceled.Invoke();
}

void AnimalMiniGameController::Finish() {
    GameManager& game = *GameManager::Buat();
    game.PlaySound(game.cowSound);
    OnMiniGameCanceled.Invoke();
}

void AnimalMiniGameController::SplashSound() {
    GameManager& game = *GameManager::Buat();
    game.PlaySound(game.splashSound);
    game.Saving();
}

void AnimalMiniGameController::OnPointerDown() { click = true; }
void AnimalMiniGameController::OnPointerUp() { click = false; }
void AnimalMiniGameController::OnPointerExit() { click = false; }

void AnimalMiniGameController::ShowTimer() {
    if (timerText) timerText->text = TwoDecimals(timeStart);
}

void AnimalMiniGameController::ShowPoints() {
    if (poinText) poinText->text = std::to_string(poin);
}

void AnimalMiniGameController::Show(const engine::Sprite* look) {
    if (auto* renderer = GetComponent<engine::SpriteRenderer>()) renderer->sprite = look;
}

// The animator's states are entered by triggers of the same names.
void AnimalMiniGameController::PlayState(const char* state) {
    if (animator) animator->SetTrigger(state);
}

}  // namespace furrow
