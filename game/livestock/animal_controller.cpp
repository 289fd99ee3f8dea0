#include "game/livestock/animal_controller.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/sprite_renderer.hpp"
#include "engine/ui/panel.hpp"
#include "game/core/game_manager.hpp"
#include "game/items/bag_data.hpp"
#include "game/items/item.hpp"
#include "game/items/tools.hpp"
#include "game/livestock/animal_mini_game_controller.hpp"
#include "game/persistence/livestock_data.hpp"
#include "game/ui/ui_controller.hpp"

namespace furrow {
namespace {

constexpr float kRunSeconds = 10;  // the length of one care run

}  // namespace

void AnimalController::Start() {
    GameManager::Buat()->OnNextDay.AddListener(lifetime(), [this] { NextDay(); });
    livestockData->cow = std::max(livestockData->cow, 0);
    livestockData->chicken = std::max(livestockData->chicken, 0);
    if (animalType == "Cow") {
        count_ = &livestockData->cow;
        troughs_ = &livestockData->cowPlaceFood;
    } else if (animalType == "Chicken") {
        count_ = &livestockData->chicken;
        troughs_ = &livestockData->chickenPlaceFood;
    }
}

void AnimalController::Update() {
    if (!count_) return;
    heldAnimal_ = index < *count_;
    picture->SetEnabled(heldAnimal_);
    eat = (*troughs_)[static_cast<std::size_t>(index)];
}

// `eat` and whether the stall holds an animal are as the last frame tick left them: the
// troughs empty on the same event, and a death counted by an earlier slot tonight must
// not spare this one, whatever order the slots hear the night in. An empty stall
// neither ages nor starves: an animal bought into it starts from the counter it has,
// not from one run down while nobody stood there.
void AnimalController::NextDay() {
    if (heldAnimal_) AgeADay();
    eat = false;
    brush = false;
    milking = false;
}

// The night the counter runs out costs the type one animal. Slots show by count, so the
// loss hides the highest shown slot.
void AnimalController::AgeADay() {
    if (eat) {
        liveTime += liveTime < kFullLife ? 1 : 0;
    } else if (liveTime >= 1) {
        if (--liveTime == 0) LoseAnimal();
    } else {
        ++liveTime;  // an animal whose counter ran out is alive again the next day
    }
}

void AnimalController::LoseAnimal() { *count_ = std::max(*count_ - 1, 0); }

void AnimalController::OnPointerDown() {
    GameManager& game = *GameManager::Buat();
    if (picture && !picture->enabled()) return game.Refuse("Empty stall: buy a " + Kind() + " at the Poultry shop");
    const Tools* tool = game.toolEquip;
    if (tool && tool->name == "Brush") Brush();
    else if (tool && tool->name == "Milker") Milk();
    else game.Refuse("Take the brush to care for the " + Kind());
}

void AnimalController::Brush() {
    engine().log.Log("Brushed");
    if (!brush) OpenMiniGame();
    else GameManager::Buat()->Refuse("This " + Kind() + " is cared for today: try the milker");
    GameManager::Buat()->Saving();
}

std::string AnimalController::Kind() const { return animalType == "Cow" ? "cow" : "chicken"; }

void AnimalController::OpenMiniGame() {
    GameManager& game = *GameManager::Buat();
    AnimalMiniGameController& miniGame = *animalMiniGameController;
    engine::Panel& panel = *game.uIController->miniGameCanvas;
    miniGame.miniGame->SetActive(true);
    panel.gameObject().SetActive(true);
    miniGame.Begin();
    scene().tweens().FadeAlpha(panel, 1, UIController::kPanelFade, true);
    game.uIController->equipUI->SetActive(false);
    miniGame.timeStart = kRunSeconds;
    miniGame.poin = 0;
    miniGame.animalController = this;
}

void AnimalController::Milk() {
    GameManager& game = *GameManager::Buat();
    if (!brush) return game.Refuse("Brush the " + Kind() + " before you use the milker");
    if (milking) return game.Refuse("You have collected from this " + Kind() + " today");
    // The pail sounds before the bag is looked at, so a full bag sounds it too.
    game.PlaySound(game.milkingSound);
    if (!game.bagData->AddItem(*produceItem, {"Bag is full", game.alertSound})) return;
    milking = true;
    game.OnUiUpdate.Invoke();
    game.ItemCollect(produceItem->Icon);
    game.OnGathered.Invoke(*produceItem);
    game.Saving();
}

}  // namespace furrow
