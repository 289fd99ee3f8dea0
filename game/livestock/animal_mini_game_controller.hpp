#pragma once

#include <cstdint>

#include "engine/component.hpp"
#include "engine/scene.hpp"
#include "engine/sequencer.hpp"
#include "game/core/game_event.hpp"

namespace engine {
class Animator;
class GameObject;
class Label;
class SpriteRenderer;
struct Sprite;
}  // namespace engine

namespace furrow {

class AnimalController;

// The care mini-game: after a short count-down the player holds a finger on the animal
// for ten seconds while foam bubbles (100 points each) appear under it; when the time is
// up the animal smiles and counts as cared for today, whatever the score. One serves
// every slot. It sits on the mini-game's animal picture, whose sprite and collider it uses.
class AnimalMiniGameController : public engine::Component {
public:
    // Bubbles come while the finger is held, whatever the time.
    AnimalMiniGameController() { pausable = true; }

    static constexpr std::int32_t kBubblePoints = 100;

    GameEvent OnMiniGameCanceled;  // the run was closed or finished: bubbles go
    float timeStart = 10;
    std::int32_t poin = 0;
    engine::Label* timerText = nullptr;
    engine::Label* poinText = nullptr;
    bool timeActive = false;
    float timeBtwSpawns = 0;  // not reset between runs
    float startTimeBtwSpawns = 0.5f;
    engine::Prefab bubble;
    engine::GameObject* miniGame = nullptr;  // the mini-game's world content
    const engine::Sprite* cowNormal = nullptr;
    const engine::Sprite* cowSmille = nullptr;
    engine::GameObject* sparkling = nullptr;
    AnimalController* animalController = nullptr;
    engine::Animator* animator = nullptr;  // states "CountDown", "Finish", "Water"
    bool click = false;

    void Start() override;
    // The timer and, while the finger is held on the animal, the bubbles.
    void Update() override;
    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnPointerExit() override;

    // Opens a run: the count-down, then the timer runs.
    void Begin();
    // The back button: closes the panel at once.
    void Back();
    // Animation events of the "Finish" and "Water" states.
    void Finish();
    void SplashSound();

private:
    void Tick();
    void SpawnBubble();
    void StartEnd();
    void EndRun(AnimalController* cared);
    void ShowTimer();
    void ShowPoints();
    void Show(const engine::Sprite* look);
    void PlayState(const char* state);

    engine::Sequencer::Handle countDown_ = 0;
    engine::Sequencer::Handle ending_ = 0;
    AnimalController* endingSlot_ = nullptr;  // the animal whose run is ending
    bool endStarted_ = false;                 // this run's end sequence has begun
};

}  // namespace furrow
