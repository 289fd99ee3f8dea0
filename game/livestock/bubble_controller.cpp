/*
 * Looks up the mini-game once at Start and destroys its own bubble when OnMiniGameCanceled fires,
 * from Back or Finish.
 */
#include "game/livestock/bubble_controller.hpp"

#include "engine/scene.hpp"
#include "game/livestock/animal_mini_game_controller.hpp"

namespace furrow {

void BubbleController::Start() {
    animalMiniGameController = scene().FindObjectOfType<AnimalMiniGameController>();
    animalMiniGameController->OnMiniGameCanceled.AddListener(lifetime(), [this] { scene().Destroy(gameObject()); });
}

}  // namespace furrow
