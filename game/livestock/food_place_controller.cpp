/*
 * Copies one building's trough flags onto its food pictures each frame, so filling or emptying a
 * trough needs to change LivestockData alone.
 */
#include "game/livestock/food_place_controller.hpp"

#include <algorithm>

#include "engine/game_object.hpp"
#include "game/core/game_manager.hpp"
#include "game/persistence/livestock_data.hpp"

namespace furrow {

void FoodPlaceController::Start() {
    GameManager::Buat()->OnNextDay.AddListener(lifetime(), [this] { NextDay(); });
    // Any other type leaves troughs_ null: Update then leaves the pictures alone, while NextDay
    // still empties both rows.
    if (type == "Chop") troughs_ = &livestockData->chickenPlaceFood;
    if (type == "Barn") troughs_ = &livestockData->cowPlaceFood;
}

void FoodPlaceController::Update() {
    if (!troughs_) return;
    // Stops at the shorter list, so a flag without a picture is skipped.
    for (std::size_t i = 0; i < food.size() && i < troughs_->size(); ++i) food[i]->SetActive((*troughs_)[i]);
}

// Either row empties both buildings' troughs; doing it twice changes nothing.
void FoodPlaceController::NextDay() {
    std::fill(livestockData->cowPlaceFood.begin(), livestockData->cowPlaceFood.end(), false);
    std::fill(livestockData->chickenPlaceFood.begin(), livestockData->chickenPlaceFood.end(), false);
}

}  // namespace furrow
