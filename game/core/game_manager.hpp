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
#include "game/core/item_event.hpp"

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
class PlaceTable;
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

    GameEvent OnNextDay;               // a new day has begun: plots grow, animals age, forage regrows
    GameEvent OnLoading;               // the first press after a save was restored: plots restore themselves
    GameEvent OnUiUpdate;              // the HUD must be redrawn
    GameManagerEvent OnFaded;          // a fade reached its dark point; the argument names the destination location
    GameManagerUIEvent OnShowStorage;  // a storage panel is opening (true)
    GameManagerUIEvent OnFishing;      // fishing starts (true) or ends (false)
    GameManagerUIEvent OnShowShop;     // a shop panel is opening (true)
    // A message to the player about the save file (kept aside, not being written, written
    // again); the HUD shows it. Saving itself knows nothing of the HUD.
    GameManagerEvent OnSaveMessage;
    // The player won an item into the bag: harvested, caught, dug, gathered or collected
    // from an animal (not bought, not moved from storage). The statistics count it.
    ItemEvent OnGathered;
    engine::SpriteRenderer* bgController = nullptr;  // the background picture, tinted with bgColor every frame tick
    // The HUD animator, with the triggers "NextDay", "NextDayClose", "BagFull", "NotEnoughCash", "Fader"
    engine::Animator* uIAnimator = nullptr;
    UIController* uIController = nullptr;    // the HUD; found in the scene at start
    bool tutorial = false;                   // the tutorial is due (no save yet, or not closed yet)
    engine::Prefab itemCollect;              // builds the collect-animation icon (it carries a CollectAnim)
    engine::GameObject* bag = nullptr;       // the HUD bag the collect animation flies to
    StorageSaveData* storageData = nullptr;  // the name-and-count mirrors of every container, as saved
    std::int32_t money = 0;                  // the player's money, in G
    // The one player of every sound effect; callers set its volume and play a clip once
    engine::SoundPlayer* SE = nullptr;
    ClipRef doorSound;                           // entering a building or opening a storage place
    ClipRef buySound;                            // a purchase
    ClipRef alertSound;                          // a refusal: a full bag, too little money
    ClipRef cowSound;                            // the care mini-game
    ClipRef splashSound;                         // the care mini-game
    ClipRef equipSound;                          // taking a tool into the hand, putting it away, storing
    ClipRef wateringSound;                       // watering a plot
    ClipRef plantingSound;                       // sowing
    ClipRef hoeSound;                            // hoeing a plot or a cave block
    ClipRef waterRestockSound;                   // refilling the watering can
    ClipRef axeSound;                            // chopping wood
    ClipRef hammerSound;                         // hammering soil flat or breaking a rock
    ClipRef harvestSound;                        // harvesting and gathering
    ClipRef sickleSound;                         // clearing a plant
    ClipRef brushSound;                          // brushing an animal
    ClipRef milkingSound;                        // milking
    ClipRef noticeSound;                         // a refused tap's answer, softer than the alert
    bool indoor = false;                         // the player is inside a building
    engine::GameObject* cloud = nullptr;         // the cloud layer, shown only outdoors
    std::string season = "Spring";               // "Spring", "Summer", "Autumn" or "Winter"
    std::int32_t date = 1;                       // day of the month, 1 to 30
    std::string day = "Mon";                     // weekday, "Mon" to "Sun"
    std::string amPM = "AM";                     // "AM" or "PM" half of the 12-hour dial
    std::int32_t timeMinut = 0;                  // game minutes past the hour, 0 to 50 in steps of 10
    std::int32_t timeHour = 6;                   // hour of the 12-hour dial; the hour after midnight is 0
    std::string weather = "Sunny";               // "Sunny", "Rainy" or "Snowy"
    engine::GameObject* rainFX = nullptr;        // the rain effect's object; shown and hidden whole
    ClipRef rainSFX;                             // the rain sound; nothing plays it
    float weatherIndicator = 0;                  // the last weather roll, 0 to 1
    engine::Color sunnyColor;                    // background tint on sunny days outdoors
    engine::Color eveningColor;                  // evening tint; nothing reads it
    engine::Color nightColor;                    // night tint; nothing reads it
    engine::Color rainColor;                     // background tint on rainy days outdoors
    engine::Color bgColor;                       // the tint bgController gets every frame tick
    BagData* bagData = nullptr;                  // the player's bag
    Tools* toolEquip = nullptr;                  // the tool in hand, or none; a shared catalogue record
    std::int32_t waterStock = 0;                 // copy of the tool in hand's water, refreshed every frame tick
    ToolBoxData* toolBoxData = nullptr;          // the tool box
    ShippingBoxData* shippingBoxData = nullptr;  // the shipping box, paid out when the next day begins
    ShelfData* shelfData = nullptr;              // the shelf
    float timeSpeed = 2.5f;                      // real seconds per ten-minute clock step
    float timing = 0;                            // seconds left until the next clock step
    DayNightCycleController* dayNightCycleController = nullptr;  // the day-night light
    bool saving = false;                                         // when false, Saving writes nothing
    FarmData* farmData = nullptr;            // the plots of farm blocks A to E, as saved; found at start
    LivestockData* livestockData = nullptr;  // animal counts, feed stocks and trough flags, as saved; found at start
    std::int32_t houseLevel = 1;             // house upgrade level, 1 (small) or 2 (big)
    std::int32_t totalFarm = 1;              // unlocked farm blocks, 1 to 5
    bool chickenChop = false;                // kept for the save record, which always stores false; nothing reads it
    bool barn = false;                       // kept for the save record, which always stores false; nothing reads it
    engine::GameObject* houseContent = nullptr;   // root of the house interior
    engine::GameObject* farmContent = nullptr;    // root of the farm
    engine::GameObject* townContent = nullptr;    // root of the town
    engine::GameObject* forestContent = nullptr;  // root of the forest
    engine::GameObject* beachContent = nullptr;   // root of the beach
    engine::GameObject* caveContent = nullptr;    // root of the cave
    engine::GameObject* chopContent = nullptr;    // root of the chicken coop interior
    engine::GameObject* barnContent = nullptr;    // root of the barn interior
    engine::GameObject* shedContent = nullptr;    // root of the shed; hidden when returning to the farm
    PlaceTable* places = nullptr;                 // every location by name, with its root and what arriving there does
    bool load = false;                            // a save was restored and OnLoading has not fired yet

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
    // A short buzz of the phone, for the moments the hand should feel: a harvest, a catch,
    // a bite and a refusal.
    void Buzz();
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
