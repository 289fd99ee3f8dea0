#include "game/activities/cave_block_controller.hpp"

#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/sprite_renderer.hpp"
#include "game/activities/cave_controller.hpp"
#include "game/core/game_manager.hpp"
#include "game/items/bag_data.hpp"
#include "game/items/item.hpp"
#include "game/items/tools.hpp"

namespace furrow {

void CaveBlockController::Awake() {
    caveController->OnCaveGenerate.AddListener(lifetime(), [this] { Generate(); });
}

void CaveBlockController::Update() {
    if (!downCD) return;
    wait += engine().time.deltaTime;
    if (wait <= caveController->descentWait) return;
    ++caveController->floor;
    caveController->Generate();
    downCD = false;
    wait = 0;
}

void CaveBlockController::OnPointerDown() {
    // The stairs always lead down, whatever is in hand; the tool still acts afterwards.
    if (stairs) NextFloor();
    const Tools* tool = GameManager::Buat()->toolEquip;
    const std::string type = tool ? tool->toolType : "";
    if (type == "Hoe" && generateFloor == 0) Hoe();
    else if (type == "Hammer" && generateFloor != 0) Hammer();
    // Stairs answer every tap by leading down; anything else that did nothing says why.
    else if (!stairs)
        GameManager::Buat()->Refuse(generateFloor != 0 ? "Break the rock with the hammer" : "Dig here with the hoe");
}

void CaveBlockController::Generate() {
    stairs = false;
    Look().sprite = normalDirt;
    RollItem();
    generateFloor = engine().random.Range(0, 2);
    ShowRock(generateFloor == 1);
    ShowRubble(false);
}

// Each usable item of the floor's band and "nothing" are equally likely. Floors outside
// every band make no roll, so the rock keeps what it held on the floor before.
void CaveBlockController::RollItem() {
    const CaveDepthBand* band = caveController->DepthBandOf(caveController->floor);
    if (!band) return;
    const std::int32_t r = engine().random.Range(0, band->items + 1);
    randomItem = r < band->items ? r : CaveController::kNothing;
}

void CaveBlockController::Hoe() {
    GameManager& game = *GameManager::Buat();
    game.PlaySound(game.hoeSound);
    ShowRubble(false);
    if (blockID == caveController->generateStairs) {
        Look().sprite = caveController->stairs;
        stairs = true;
    } else {
        Look().sprite = hoeDirt;
    }
}

// The rock breaks even when the bag is full; what it held is then lost.
void CaveBlockController::Hammer() {
    GameManager& game = *GameManager::Buat();
    game.PlaySound(game.hammerSound);
    const bool taken = game.bagData->RoomForItem() && TakeItem(game);
    ShowRock(false);
    ShowRubble(true);
    generateFloor = 0;
    game.OnUiUpdate.Invoke();
    // The ore is in the bag's mirror now; saving keeps it if the game ends before the
    // next action that saves.
    if (taken) game.Saving();
}

bool CaveBlockController::TakeItem(GameManager& game) {
    Item* item = HeldItem();
    if (!item) {
        engine().log.Log("Nihil");
        return false;
    }
    game.bagData->AddItem(*item);
    game.ItemCollect(item->Icon);
    game.OnGathered.Invoke(*item);
    return true;
}

// The mining item the rock holds; null for "nothing" and for a roll past the list's end.
Item* CaveBlockController::HeldItem() const {
    const auto& items = caveController->miningItem;
    if (randomItem == CaveController::kNothing || randomItem < 0) return nullptr;
    const auto index = static_cast<std::size_t>(randomItem);
    return index < items.size() ? items[index] : nullptr;
}

void CaveBlockController::NextFloor() {
    downCD = true;
    GameManager::Buat()->SetTrigger("Fader");
}

engine::SpriteRenderer& CaveBlockController::Look() const { return *GetComponent<engine::SpriteRenderer>(); }

void CaveBlockController::ShowRock(bool shown) {
    if (rock) rock->SetActive(shown);
}

void CaveBlockController::ShowRubble(bool shown) {
    if (rubble) rubble->SetActive(shown);
}

}  // namespace furrow
