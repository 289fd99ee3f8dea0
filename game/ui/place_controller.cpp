#include "game/ui/place_controller.hpp"

#include <algorithm>
#include <vector>

#include "engine/animator.hpp"
#include "engine/audio/sound_player.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/scene.hpp"
#include "engine/sprite_renderer.hpp"
#include "engine/ui/scroll_list.hpp"
#include "game/activities/fishing_rod_controller.hpp"
#include "game/core/bgm_controller.hpp"
#include "game/core/game_manager.hpp"
#include "game/items/bag_data.hpp"
#include "game/items/tools.hpp"
#include "game/shop/shop_content_controller.hpp"
#include "game/ui/fader_controller.hpp"
#include "game/ui/place_table.hpp"
#include "game/ui/ui_controller.hpp"

namespace furrow {
namespace {

// Storage places open with the door sound at half volume; interiors with a soft one.
constexpr float kStorageDoorVolume = 0.5f;
constexpr float kInteriorDoorVolume = 0.08f;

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
    else if (GetComponent<ShopContentController>()) OpenShop();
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

// A name that no place bears, or a place that no way leads into, changes nothing.
void PlaceController::Faded(const std::string& x) {
    PlaceTable& table = *GameManager::Buat()->places;
    Place* place = table.Find(x);
    if (place && !place->from.empty()) Arrive(table, *place);
}

// Every place hears the fade; the first one to apply it finds the destination still
// hidden, so one arrival sounds a room's door once and does the place's own arrival
// once (the cave lays out one floor). A fade that ends where the player already is (a
// descent down the cave) is no arrival.
void PlaceController::Arrive(PlaceTable& table, Place& place) {
    GameManager& game = *GameManager::Buat();
    const bool arriving = !place.root->activeSelf();
    if (arriving && place.indoor) PlayDoor(kInteriorDoorVolume);
    for (const std::string& neighbour : place.from) table.Find(neighbour)->root->SetActive(false);
    place.root->SetActive(true);
    game.indoor = place.indoor;
    if (place.indoor) game.bgColor = place.tint;
    else if (game.bgController) game.bgController->color = game.bgColor;  // out of a room: at once, not next frame
    if (arriving && place.arrived) place.arrived();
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
