/*
 * Keeps a balloon in view over a trough until feed is put there. A tap goes through Fill, which
 * checks the stock, sets the trough's flag in the shared LivestockData and hides the balloon.
 * Update reads that same flag, so a trough already marked as filled hides its balloon too.
 */
#include "game/livestock/ballon_controller.hpp"

#include "engine/engine.hpp"
#include "game/core/game_manager.hpp"
#include "game/persistence/livestock_data.hpp"

namespace furrow {

void BallonController::Start() {
    GameManager::Buat()->OnNextDay.AddListener(lifetime(), [this] { NextDay(); });
}

void BallonController::Update() {
    if (TroughFilled()) gameObject().SetActive(false);
}

bool BallonController::TroughFilled() const {
    const auto i = static_cast<std::size_t>(index);
    return ballonStatus == BallonType::Barn ? livestockData->cowPlaceFood[i] : livestockData->chickenPlaceFood[i];
}

void BallonController::OnPointerDown() {
    if (ballonStatus == BallonType::Barn)
        Fill(livestockData->cowFoodStock, "Grass Empty!!", "No grass left: buy some at the Poultry shop");
    else Fill(livestockData->chickenFoodStock, "Foder Empty!!", "No fodder left: buy some at the Poultry shop");
    // The save follows every tap, even one that found no feed.
    GameManager::Buat()->Saving();
}

// `stock` refers to the live count in LivestockData, so the decrement lands there: 3 becomes 2. At
// 0 nothing changes except the log line and the notice.
void BallonController::Fill(std::int32_t& stock, const char* emptyLine, const char* emptyNotice) {
    if (stock < 1) {
        engine().log.Log(emptyLine);
        GameManager::Buat()->Refuse(emptyNotice);
        return;
    }
    auto& troughs = ballonStatus == BallonType::Barn ? livestockData->cowPlaceFood : livestockData->chickenPlaceFood;
    troughs[static_cast<std::size_t>(index)] = true;
    gameObject().SetActive(false);
    --stock;
}

// The trough's flag is not cleared here; if it is still set at the next Update, the balloon hides
// again.
void BallonController::NextDay() { gameObject().SetActive(true); }

}  // namespace furrow
