/*
 * Each tick gathers the house level, the farm total and the livestock counts and food stocks into
 * one array, and the labels are rewritten only when it differs from the last one written. Apart
 * from that, the two tab handlers hand the same two pages to one routine in opposite roles, and it
 * crossfades them.
 */
#include "game/ui/tab_controler.hpp"

#include <string>

#include "engine/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "game/core/game_manager.hpp"
#include "game/persistence/livestock_data.hpp"
#include "game/ui/ui_controller.hpp"

namespace furrow {

void TabControler::Update() {
    const GameManager& game = *GameManager::Buat();
    const LivestockData& livestock = *game.livestockData;
    const Figures figures{
        game.houseLevel,       game.totalFarm, livestock.chicken, livestock.cow, livestock.chickenFoodStock,
        livestock.cowFoodStock};
    // The figures change a few times a day: their texts are rebuilt only then.
    if (figures == shown_) return;
    // An empty optional equals no array, so the first tick fills the labels even when all six
    // figures are 0.
    shown_ = figures;
    houseLevelText->text = "Lvl " + std::to_string(game.houseLevel);
    farmBlockText->text = std::to_string(game.totalFarm) + " Block";
    chickenText->text = std::to_string(livestock.chicken);
    cowText->text = std::to_string(livestock.cow);
    foderText->text = std::to_string(livestock.chickenFoodStock);
    grassText->text = std::to_string(livestock.cowFoodStock);
}

void TabControler::BagButton() { ShowPage(*bagCanvas, *infoCanvas, true, "Bag"); }

void TabControler::InfoButton() { ShowPage(*infoCanvas, *bagCanvas, false, "Information"); }

// The hand slot works only on the bag page, where it can be seen.
void TabControler::ShowPage(engine::Panel& shown, engine::Panel& hidden, bool bagPage, const char* title) {
    equipSlot->interactable = bagPage;
    tittleText->text = title;
    engine::Tweener& tweens = scene().tweens();
    tweens.FadeAlpha(hidden, 0, UIController::kPanelFade, true);
    // Input moves over at once, not when the 0.15 second fade ends.
    hidden.interactable = false;
    tweens.FadeAlpha(shown, 1, UIController::kPanelFade, true);
    shown.interactable = true;
}

}  // namespace furrow
