#include "game/core/game_manager.hpp"

#include <algorithm>
#include <array>

#include "engine/animator.hpp"
#include "engine/audio/sound_player.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/saturating_add.hpp"
#include "engine/sprite_renderer.hpp"
#include "game/core/bgm_controller.hpp"
#include "game/core/day_night_cycle_controller.hpp"
#include "game/core/scene_instance.hpp"
#include "game/items/bag_data.hpp"
#include "game/items/collect_anim.hpp"
#include "game/items/item.hpp"
#include "game/items/mirror_entry.hpp"
#include "game/items/shelf_data.hpp"
#include "game/items/shipping_box_data.hpp"
#include "game/items/tool_box_data.hpp"
#include "game/items/tools.hpp"
#include "game/persistence/farm_data.hpp"
#include "game/persistence/livestock_data.hpp"
#include "game/persistence/save_restore.hpp"
#include "game/persistence/save_system.hpp"
#include "game/persistence/storage_save_data.hpp"
#include "game/ui/hud_notice.hpp"
#include "game/ui/ui_controller.hpp"

namespace furrow {
namespace {

// The light runs its whole course in 360 real seconds, whatever the clock's speed.
constexpr float kLightPerSecond = 0.0027777778f;

constexpr std::array<const char*, 4> kSeasons{"Spring", "Summer", "Autumn", "Winter"};
constexpr std::array<const char*, 7> kWeekdays{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

// The value after `value` in a cyclic list; a value not in the list stays as it is.
template <std::size_t N>
void AdvanceInCycle(std::string& value, const std::array<const char*, N>& cycle) {
    for (std::size_t i = 0; i < N; ++i)
        if (value == cycle[i]) {
            value = cycle[(i + 1) % N];
            return;
        }
}

void Show(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

engine::InstanceRef<GameManager> GameManager::buat;

GameManager* GameManager::Buat() { return SceneInstance(buat); }

void GameManager::Start() {
    timing = timeSpeed;
    farmData = GetComponent<FarmData>();
    livestockData = GetComponent<LivestockData>();
    uIController = scene().FindObjectOfType<UIController>();
    Loading();
    bagData = GetComponent<BagData>();
}

void GameManager::Update() {
    FireLoadingOnFirstTap();
    ShowWeather();
    if (toolEquip) waterStock = toolEquip->waterStock;

    const float frameTime = engine().time.deltaTime;
    timing -= frameTime;
    AdvanceLight(frameTime);
    // One step at most per frame: a frame longer than a step drops the rest.
    if (timing <= 0) {
        ClockStep();
        timing = timeSpeed;
    }
    // Only a scene value can put the minute at 60; fold it into the hour.
    if (timeMinut == 60) {
        timeMinut = 0;
        ++timeHour;
    }
}

void GameManager::FireLoadingOnFirstTap() {
    if (!engine().input.pointerDown || !load) return;
    OnLoading.Invoke();
    load = false;
    engine().log.Log("Load");
}

// Rain and clouds are sky weather: they show only under the open sky, never in a room
// or down the cave. Snow ends the rain of the day before, and out of doors a dry day
// (sunny or snowy) takes the daylight tint back from whatever tint was left, a room's
// included. Indoors the tint stays the room's.
void GameManager::ShowWeather() {
    if (bgController) bgController->color = bgColor;
    const bool openSky = !indoor && !(caveContent && caveContent->activeSelf());
    Show(cloud, openSky);
    if (weather == "Rainy") {
        Show(rainFX, openSky);
        if (!indoor) bgColor = rainColor;
    } else if (weather == "Sunny" || weather == "Snowy") {
        Show(rainFX, false);
        if (!indoor) bgColor = sunnyColor;
    }
}

void GameManager::AdvanceLight(float frameTime) {
    if (dayNightCycleController && dayNightCycleController->day)
        dayNightCycleController->time += frameTime * kLightPerSecond;
}

void GameManager::ClockStep() {
    timeMinut += 10;
    if (timeMinut == 60) {
        timeMinut = 0;
        RollOverHour();
        // Saves follow actions, so an idle hour would otherwise go unsaved: a process
        // killed in the background loses an hour of the clock at most.
        Saving();
    }
    EndOfLight();
    if (timeHour == 5) {
        if (timeMinut != 50) return;
        // Nearly dawn: the day is over and the next-day screen takes over.
        if (amPM == "AM") {
            StopMusic();
            SetTrigger("NextDay");
        }
    }
    FixMarker();
    if (timeHour == 24) timeHour = 0;
}

void GameManager::RollOverHour() {
    if (timeHour == 12 && amPM == "PM") timeHour = 1;
    else if (timeHour == 11 && amPM == "PM") timeHour = 0;
    else ++timeHour;
}

void GameManager::EndOfLight() {
    if (!dayNightCycleController || dayNightCycleController->time < 1.0f) return;
    StopMusic();
    dayNightCycleController->day = false;
}

// The marker is not saved, so a restored hour can carry the wrong one; noon and the
// hour after midnight put it right.
void GameManager::FixMarker() {
    if (timeHour == 12 && amPM == "AM") amPM = "PM";
    else if (timeHour == 0 && amPM == "PM") amPM = "AM";
}

void GameManager::StopMusic() {
    BGMController* music = BGMController::Buat();
    if (music && music->audioSource) music->Stop();
}

void GameManager::Refuse(const std::string& notice, bool sound) {
    if (sound) PlaySound(noticeSound);
    Buzz();
    if (uIController) uIController->ShowMessage(notice, HudNotice::kShownSeconds);
}

void GameManager::Buzz() {
    constexpr int kBuzzMilliseconds = 30;
    engine().Vibrate(kBuzzMilliseconds);
}

void GameManager::SetTrigger(const char* trigger) {
    if (uIAnimator) uIAnimator->SetTrigger(trigger);
}

std::string GameManager::WeatherFor(float r, const std::string& season) {
    std::string rolled = "Sunny";
    if (r > 0.5f) rolled = "Rainy";
    if (season == "Winter" && static_cast<double>(r) > 0.9) rolled = "Snowy";
    return rolled;
}

void GameManager::NextDayEvent() {
    weatherIndicator = engine().random.Value();
    weather = WeatherFor(weatherIndicator, season);
    if (dayNightCycleController) {
        dayNightCycleController->time = 0;
        dayNightCycleController->day = true;
    }
    if (storageData) {
        std::fill(storageData->shippingBoxName.begin(), storageData->shippingBoxName.end(), kKosong);
        std::fill(storageData->shippingBoxSum.begin(), storageData->shippingBoxSum.end(), 0);
    }
    AdvanceInCycle(day, kWeekdays);
    if (date < 30) {
        ++date;
    } else {
        date = 1;
        AdvanceInCycle(season, kSeasons);
    }
    // Listeners see the new date but still the old clock and the unpaid box.
    OnNextDay.Invoke();
    // A night that began at the bed before midnight still carries "PM"; every day starts
    // in the morning.
    timeMinut = 0;
    timeHour = 6;
    amPM = "AM";
    PayOutShippingBox();
    // The night screen stays, with what it paid, until the player taps it closed.
    Buat()->Saving();
}

void GameManager::StartFirstMorning() {
    timeMinut = 0;
    timeHour = 6;
    amPM = "AM";
    timing = timeSpeed;
    if (dayNightCycleController) {
        dayNightCycleController->time = 0;
        dayNightCycleController->day = true;
    }
}

void GameManager::PayOutShippingBox() {
    if (!shippingBoxData) return;
    money = engine::SaturatingAdd(money, shippingBoxData->CashOut());
    shippingBoxData->EmptySlots();
}

void GameManager::Faded(const std::string& x) { OnFaded.Invoke(x); }

void GameManager::PlaySound(const ClipRef& clip, float volume) {
    if (!SE) return;
    SE->SetVolume(volume);
    if (clip) SE->PlayOneShot(clip);
}

void GameManager::StorageClick(std::int32_t i) {
    if (SE) SE->SetVolume(1);
    if (toolBoxData && toolBoxData->toolBoxShow) toolBoxData->StoreTool(static_cast<std::size_t>(i));
    else EquipTool(i);
}

void GameManager::ItemStorageClick(std::int32_t i) {
    if (SE) SE->SetVolume(1);
    const auto slot = static_cast<std::size_t>(i);
    if (i < 0 || slot >= bagData->itemSlot.size() || !bagData->itemSlot[slot]) return;
    const Item& item = *bagData->itemSlot[slot];
    if (shippingBoxData && shippingBoxData->shippingBoxShow) {
        shippingBoxData->itemType = item.itemType;
        shippingBoxData->ItemStore(slot);
        Saving();
    }
    // The shelf keeps materials only; anything else stays in the bag.
    if (shelfData && shelfData->shelfBoxShow) {
        if (!ShelfData::Accepts(item.itemType)) return Refuse("Only wild finds and ores go on the shelf");
        shelfData->itemName = item.name;
        shelfData->ItemStore(slot);
        Saving();
    }
    if (toolBoxData && toolBoxData->toolBoxShow) Refuse("The tool box keeps tools only");
}

void GameManager::EquipTool(std::int32_t i) {
    if (SE) SE->SetVolume(1);
    const auto slot = static_cast<std::size_t>(i);
    if (i >= 0 && slot < BagData::kToolSlots && bagData->toolSlot[slot]) {
        // Both counts are read before either moves: the slot and the hand may hold the same record.
        Tools* held = toolEquip;
        const std::int32_t heldCount = held ? held->seedStock : 0;
        toolEquip = bagData->toolSlot[slot];
        toolEquip->seedStock = bagData->toolStock[slot];
        bagData->SetToolSlot(slot, held, heldCount);
        PlaySound(equipSound);
        OnUiUpdate.Invoke();
        storageData->equipName = toolEquip->name;
        storageData->equipSum = toolEquip->seedStock;
    } else if (toolEquip && i >= 0 && slot < BagData::kToolSlots) {
        Refuse("Tap the hand slot to put the " + toolEquip->name + " away");
    }
    Saving();
}

void GameManager::UnEquipTool() {
    auto& slots = bagData->toolSlot;
    auto empty = std::find(slots.begin(), slots.end(), nullptr);
    if (toolEquip && empty != slots.end()) {
        bagData->SetToolSlot(static_cast<std::size_t>(empty - slots.begin()), toolEquip, toolEquip->seedStock);
        toolEquip = nullptr;
        storageData->equipName = kKosong;
        storageData->equipSum = 0;
        OnUiUpdate.Invoke();
        Saving();
    } else if (toolEquip) {
        Refuse("No free tool slot: store a tool in the tool box first");
    }
    PlaySound(equipSound);
    OnUiUpdate.Invoke();
}

void GameManager::ReStockWater() {
    PlaySound(waterRestockSound);
    if (toolEquip) toolEquip->waterStock = kFullCan;
    Saving();
}

void GameManager::ItemCollect(const engine::Sprite* sprite) {
    if (!itemCollect) return;
    const engine::Vec2 where = scene().ScreenToWorld(engine().input.pointerPosition);
    engine::GameObject& copy = scene().Instantiate(itemCollect, where, scene().FindWithTag("Canvas"));
    if (auto* anim = copy.GetComponent<CollectAnim>()) anim->image = sprite;
}

void GameManager::Saving() {
    if (!saving || !farmData || !livestockData || !storageData || !bagData) return;
    SaveSystem::SaveGame(*this);
}

void GameManager::Loading() {
    const std::optional<SaveData> record = SaveSystem::LoadGame();
    // No file (or an unreadable one, set aside): the scene's values are the new game.
    if (tutorial || !record) return;
    RestoreSave(*record, *this);
    load = true;
    if (uIController) uIController->UiUpdate();
}

}  // namespace furrow
