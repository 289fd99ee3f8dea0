#include "game/ui/place_controller.hpp"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "engine/animator.hpp"
#include "engine/audio/sound_player.hpp"
#include "engine/color.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/scene.hpp"
#include "engine/sprite_renderer.hpp"
#include "engine/ui/scroll_list.hpp"
#include "game/activities/cave_controller.hpp"
#include "game/activities/fishing_rod_controller.hpp"
#include "game/core/bgm_controller.hpp"
#include "game/core/game_manager.hpp"
#include "game/items/bag_data.hpp"
#include "game/items/tools.hpp"
#include "game/shop/shop_content_controller.hpp"
#include "game/ui/fader_controller.hpp"
#include "game/ui/ui_controller.hpp"

namespace furrow {
namespace {

// Storage places open with the door sound at half volume; interiors with a soft one.
constexpr float kStorageDoorVolume = 0.5f;
constexpr float kInteriorDoorVolume = 0.08f;

void Hide(std::initializer_list<engine::GameObject*> contents) {
    for (engine::GameObject* content : contents) content->SetActive(false);
}

}  // namespace

void PlaceController::Start() {
    uIController = scene().FindObjectOfType<UIController>();
    GameManager& game = *GameManager::Buat();
    game.OnFaded.AddListener(lifetime(), [this](const std::string& x) { Faded(x); });
    uIController->OnUIBack.AddListener(lifetime(), [this] { interactable = true; });
    game.OnShowStorage.AddListener(lifetime(), [this](bool x) {
        if (x) interactable = false;
    });
}

void PlaceController::OnPointerUp() {
    if (interactable) Tap();
}

void PlaceController::Back() { interactable = true; }

void PlaceController::Tap() {
    if (status == "Transfer") {
        uIAnimator->SetTrigger("Fader");
        faderController->names = names;
    } else if (status == "Fungsi") {
        Function();
    }
}

void PlaceController::Function() {
    if (names == "Tools Box") OpenStorage("Tool Box");
    else if (names == "Shipping Box") OpenStorage("Shipping Box");
    else if (names == "Shelf") OpenStorage("Shelf");
    else if (names == "General Store" || names == "Carpenter" || names == "Poultry") OpenShop();
    else if (names == "Pool") FillCanInHand();
    else if (names == "Bed") GoToBed();
    else if (names == "Fishing") FishWithRodInHand();
}

void PlaceController::OpenStorage(const char* storageType) {
    PlayDoor(kStorageDoorVolume);
    uIController->storageType = storageType;
    GameManager::Buat()->OnShowStorage.Invoke(true);
}

// A shop disables only its own place; the shop's panel sits on the place's object.
void PlaceController::OpenShop() {
    interactable = false;
    uIController->shopType = names;
    auto* shop = GetComponent<ShopContentController>();
    uIController->shopContentController = shop;
    shop->contentRectTransform->contentHeight = shop->fullContentHeight;
    // The shops share one list: whatever the last shop was scrolled to, this one starts
    // from its first row.
    shop->contentRectTransform->scrollOffset = 0;
    GameManager::Buat()->OnShowShop.Invoke(true);
}

// Only the rod in hand fishes; any other tool, or none, does nothing here but say so.
void PlaceController::FishWithRodInHand() {
    GameManager& game = *GameManager::Buat();
    const Tools* hand = game.toolEquip;
    if (hand && hand->name == "Fishing Rod") Fishing(0);
    else game.Refuse("Fish here with the rod from the tool box");
}

// The pool refills whatever is in hand, as it always has; only a can shows for it.
void PlaceController::FillCanInHand() {
    GameManager& game = *GameManager::Buat();
    game.ReStockWater();
    const Tools* hand = game.toolEquip;
    if (!hand || hand->toolType != "Watering Can") game.Refuse("Take the watering can to fill it here");
}

// A catch needs an empty item slot, so a full bag refuses the cast rather than the fish.
void PlaceController::Fishing(std::int32_t /*a*/) {
    GameManager& game = *GameManager::Buat();
    const std::vector<Item*>& slots = game.bagData->itemSlot;
    if (std::find(slots.begin(), slots.end(), nullptr) != slots.end()) {
        bagFull = false;
        fishingRodController->gameObject().SetActive(true);
        fishingRodController->Throw();
        return;
    }
    game.PlaySound(game.alertSound, 1);
    game.SetTrigger("BagFull");
    engine().log.Log("BAG IS FULL!!!");
    bagFull = true;
}

// The player may end the day at any hour: the next-day screen opens as it does at dawn.
void PlaceController::GoToBed() {
    if (BGMController* music = BGMController::Buat()) music->Stop();
    uIAnimator->SetTrigger("NextDay");
}

void PlaceController::Faded(const std::string& x) {
    GameManager& game = *GameManager::Buat();
    if (x == "Farm") {
        Hide({game.houseContent, game.townContent, game.forestContent, game.chopContent, game.barnContent,
              game.shedContent});
        game.farmContent->SetActive(true);
        game.indoor = false;
        game.bgController->color = game.bgColor;  // at once, not on the next frame
    } else if (x == "Town") {
        Hide({game.farmContent});
        game.townContent->SetActive(true);
    } else if (x == "Forest") {
        Hide({game.farmContent, game.caveContent, game.beachContent});
        game.forestContent->SetActive(true);
    } else if (x == "Beach") {
        Hide({game.forestContent});
        game.beachContent->SetActive(true);
    } else if (x == "Cave") {
        EnterCave();
    } else if (x == "House") {
        EnterInterior(game.houseContent);
    } else if (x == "Chop") {
        EnterInterior(game.chopContent);
    } else if (x == "Barn") {
        EnterInterior(game.barnContent);
    }
}

// Arriving from the forest lays out a floor for the number the cave held and calls it
// floor 1. A fade that ends in the cave while it is shown is a descent's, whose block lays
// out the next floor itself; and once the first place has let the player in, the places
// after it find the cave shown, so one arrival lays out one floor.
void PlaceController::EnterCave() {
    GameManager& game = *GameManager::Buat();
    const bool arriving = !game.caveContent->activeSelf();
    Hide({game.forestContent});
    game.caveContent->SetActive(true);
    CaveController* cave = CaveController::Buat();
    if (!arriving || !cave) return;
    cave->Generate();
    cave->floor = 1;
}

// Every place hears the fade; the first one to apply it finds the room still hidden
// and sounds the door, so one entry plays it once.
void PlaceController::EnterInterior(engine::GameObject* content) {
    GameManager& game = *GameManager::Buat();
    if (!content->activeSelf()) PlayDoor(kInteriorDoorVolume);
    Hide({game.farmContent});
    content->SetActive(true);
    game.indoor = true;
    game.bgColor = engine::Color::FromHSV(0.6f, 0.5f, 0.7f);
}

// A one-shot keeps the volume it started with, so the door plays at its own level and
// the effects player goes back to where it was; leaving the door's volume on it would
// make every later effect that does not set its own nearly silent.
void PlaceController::PlayDoor(float volume) {
    GameManager& game = *GameManager::Buat();
    const float before = game.SE->volume();
    game.SE->SetVolume(volume);
    game.SE->PlayOneShot(game.doorSound);
    game.SE->SetVolume(before);
}

}  // namespace furrow
