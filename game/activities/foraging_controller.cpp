#include "game/activities/foraging_controller.hpp"

#include "engine/collider.hpp"
#include "engine/game_object.hpp"
#include "engine/sprite_renderer.hpp"
#include "game/core/game_manager.hpp"
#include "game/items/bag_data.hpp"
#include "game/items/item.hpp"
#include "game/items/tools.hpp"
#include "game/persistence/livestock_data.hpp"

namespace furrow {

void ForagingController::Start() {
    game_ = GameManager::Buat();
    game_->OnNextDay.AddListener(lifetime(), [this] { NextDay(); });
    ShowState();
}

void ForagingController::Update() { ShowState(); }

// Held from Start, since every spot asks each frame; a spot asked before it started looks it up.
const GameManager& ForagingController::Hub() const { return game_ ? *game_ : *GameManager::Buat(); }

bool ForagingController::InSeason() const { return egg || wood || Hub().season == seasonGrow; }

bool ForagingController::Ripe() const { return RipeIn(InSeason()); }

bool ForagingController::RipeIn(bool inSeason) const { return inSeason && grow >= timeGrow; }

void ForagingController::NextDay() {
    if (egg && eggIndex > Hub().livestockData->chicken) return;
    ++grow;
}

void ForagingController::OnPointerDown() {
    GameManager& game = *GameManager::Buat();
    // The collider follows ripeness on the frame tick, which comes after the taps of a
    // frame: a spot that went out of season overnight keeps its collider until then, and
    // a tap in between must not give out of season.
    if (Ripe() && ToolFits(game)) Gather(game);
    else if (Ripe()) game.Refuse("This tree needs the axe from the tool box");
    game.Saving();
}

bool ForagingController::ToolFits(const GameManager& game) const {
    return !wood || (game.toolEquip && game.toolEquip->name == "Axe");
}

void ForagingController::Gather(GameManager& game) {
    // A full bag shows the notice and keeps the spot ripe for when there is room.
    if (!game.bagData->AddItem(*item)) return;
    game.PlaySound(wood ? game.axeSound : game.harvestSound);
    grow = 0;
    game.OnUiUpdate.Invoke();
    game.ItemCollect(item->Icon);
    game.OnGathered.Invoke(*item);
}

// Only a change is written: most frames a spot looks as it did.
void ForagingController::ShowState() {
    const bool inSeason = InSeason();
    const bool ripe = RipeIn(inSeason);
    if (shown_ && shown_->first == ripe && shown_->second == inSeason) return;
    shown_ = {ripe, inSeason};
    if (spriteComponent) spriteComponent->SetEnabled(ripe);
    if (collider) collider->SetEnabled(ripe);
    if (growingLook) growingLook->SetActive(!ripe && inSeason);
}

}  // namespace furrow
