#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/color.hpp"
#include "engine/component.hpp"
#include "engine/instance_ref.hpp"
#include "engine/scene.hpp"
#include "game/core/game_event.hpp"
#include "game/core/game_manager_event.hpp"
#include "game/core/game_manager_ui_event.hpp"

namespace engine {
class Animator;
class GameObject;
class SoundPlayer;
class SpriteRenderer;
struct Sprite;
}  // namespace engine

namespace furrow {

class BagData;
class DayNightCycleController;
class FarmData;
class LivestockData;
class ShelfData;
class ShippingBoxData;
class StorageSaveData;
class ToolBoxData;
class UIController;
struct Tools;

using ClipRef = std::shared_ptr<const engine::AudioClip>;

// The hub of the game scene: the clock, calendar and weather, money and upgrades, the
// tool in hand, the data components and location roots, the shared sound effects, and
// the events through which components hear of what they do not own. Everything here
// is wired by the scene; the values below are those of a fresh scene before that.
class GameManager : public engine::Component {
public:
    // The clock and the light, and the first tap after loading.
    GameManager() { pausable = true; }

    GameEvent OnNextDay;
    GameEvent OnLoading;
    GameEvent OnUiUpdate;
    GameManagerEvent OnFaded;
    GameManagerUIEvent OnShowStorage;
    GameManagerUIEvent OnFishing;
    GameManagerUIEvent OnShowShop;
    // A message to the player about the save file (kept aside, not being written, written
    // again); the HUD shows it. Saving itself knows nothing of the HUD.
    GameManagerEvent OnSaveMessage;
    engine::SpriteRenderer* bgController = nullptr;
    engine::Animator* uIAnimator = nullptr;
    UIController* uIController = nullptr;
    bool tutorial = false;
    engine::Prefab itemCollect;  // builds the collect-animation icon (it carries a CollectAnim)
    engine::GameObject* bag = nullptr;
    StorageSaveData* storageData = nullptr;
    std::int32_t money = 0;
    engine::SoundPlayer* SE = nullptr;
    ClipRef doorSound;
    ClipRef buySound;
    ClipRef alertSound;
    ClipRef cowSound;
    ClipRef splashSound;
    ClipRef equipSound;
    ClipRef wateringSound;
    ClipRef plantingSound;
    ClipRef hoeSound;
    ClipRef waterRestockSound;
    ClipRef axeSound;
    ClipRef hammerSound;
    ClipRef harvestSound;
    ClipRef sickleSound;
    ClipRef brushSound;
    ClipRef milkingSound;
    ClipRef noticeSound;  // a refused tap's answer, softer than the alert
    bool indoor = false;
    engine::GameObject* cloud = nullptr;
    std::string season = "Spring";
    std::int32_t date = 1;
    std::string day = "Mon";
    std::string amPM = "AM";
    std::int32_t timeMinut = 0;
    std::int32_t timeHour = 6;
    std::string weather = "Sunny";
    engine::GameObject* rainFX = nullptr;  // the rain effect's object; shown and hidden whole
    ClipRef rainSFX;
    float weatherIndicator = 0;
    engine::Color sunnyColor;
    engine::Color eveningColor;
    engine::Color nightColor;
    engine::Color rainColor;
    engine::Color bgColor;
    BagData* bagData = nullptr;
    Tools* toolEquip = nullptr;
    std::int32_t waterStock = 0;
    ToolBoxData* toolBoxData = nullptr;
    ShippingBoxData* shippingBoxData = nullptr;
    ShelfData* shelfData = nullptr;
    float timeSpeed = 2.5f;
    float timing = 0;
    DayNightCycleController* dayNightCycleController = nullptr;
    bool saving = false;
    FarmData* farmData = nullptr;
    LivestockData* livestockData = nullptr;
    std::int32_t houseLevel = 1;
    std::int32_t totalFarm = 1;
    bool chickenChop = false;
    bool barn = false;
    engine::GameObject* houseContent = nullptr;
    engine::GameObject* farmContent = nullptr;
    engine::GameObject* townContent = nullptr;
    engine::GameObject* forestContent = nullptr;
    engine::GameObject* beachContent = nullptr;
    engine::GameObject* caveContent = nullptr;
    engine::GameObject* chopContent = nullptr;
    engine::GameObject* barnContent = nullptr;
    engine::GameObject* shedContent = nullptr;
    bool load = false;

    static engine::InstanceRef<GameManager> buat;
    // The live GameManager of the running scene, or null when there is none.
    static GameManager* Buat();

    void Start() override;
    // The frame tick: first-tap restore, weather scenery, water copy, light and clock.
    void Update() override;

    // Writes the save file when `saving` is on.
    void Saving();
    // Restores the save into this object and the mirrors; only the start step calls it.
    void Loading();
    // Begins the new day; the next-day screen calls it once it has counted the sales.
    void NextDayEvent();
    // The first morning of a new game, once its tutorial has been read: 6:00 "AM" with
    // the day's light from its start and a whole clock step to go.
    void StartFirstMorning();
    // A fade reached its dark point on the way to location `x`.
    void Faded(const std::string& x);

    // A bag tool slot was tapped: into the tool box while it is shown, else into the hand.
    void StorageClick(std::int32_t i);
    // A bag item slot was tapped: into the shipping box or the shelf while one is shown.
    void ItemStorageClick(std::int32_t i);
    // Swaps bag tool slot `i` with the hand; an empty slot changes nothing.
    void EquipTool(std::int32_t i);
    // Puts the tool in hand into the first empty bag tool slot; a full bag keeps it.
    void UnEquipTool();
    // Refills the tool in hand with a full can of water.
    void ReStockWater();
    // Flies `sprite` from the pointer to the bag icon.
    void ItemCollect(const engine::Sprite* sprite);

    // Plays an effect at `volume`. Some places turn SE down (doors, storage places), so
    // every effect sets the volume it needs rather than inheriting the last one.
    void PlaySound(const ClipRef& clip, float volume = 1);
    // Answers a tap that did nothing: a soft sound (unless the refusal already sounded the
    // alert) and a one-line notice on the HUD saying why and what to do. A new notice
    // replaces the one shown.
    void Refuse(const std::string& notice, bool sound = true);
    // Sets a trigger on the HUD animator.
    void SetTrigger(const char* trigger);

    static constexpr std::int32_t kFullCan = 10;

    // The weather a roll of `r` in [0, 1] gives in `season`.
    static std::string WeatherFor(float r, const std::string& season);

private:
    void FireLoadingOnFirstTap();
    void ShowWeather();
    void AdvanceLight(float frameTime);
    void ClockStep();
    void RollOverHour();
    void EndOfLight();
    void FixMarker();
    void StopMusic();
    void PayOutShippingBox();
};

}  // namespace furrow
