#include "app/furrow/state_report.hpp"

#include <optional>
#include <utility>
#include <vector>

#include "engine/animator.hpp"
#include "engine/engine.hpp"
#include "engine/sprite_renderer.hpp"
#include "engine/ui/panel.hpp"
#include "game/activities/cave_block_controller.hpp"
#include "game/activities/cave_controller.hpp"
#include "game/activities/fishing_mini_game.hpp"
#include "game/activities/fishing_rod_controller.hpp"
#include "game/activities/foraging_controller.hpp"
#include "game/ads/ad_script.hpp"
#include "game/ads/local_ad_provider.hpp"
#include "game/core/game_manager.hpp"
#include "game/farming/dirt_controller.hpp"
#include "game/items/bag_data.hpp"
#include "game/items/item.hpp"
#include "game/items/shelf_data.hpp"
#include "game/items/shipping_box_data.hpp"
#include "game/items/tool_box_data.hpp"
#include "game/items/tools.hpp"
#include "game/livestock/animal_controller.hpp"
#include "game/persistence/livestock_data.hpp"
#include "game/ui/hud_layers.hpp"
#include "game/persistence/player_settings.hpp"
#include "game/ui/first_visit_script.hpp"
#include "game/ui/pause_menu.hpp"
#include "game/ui/tutorial_script.hpp"
#include "game/ui/ui_controller.hpp"

namespace furrow {
namespace {

// The location is whichever content root is shown; interiors first, since the farm
// may stay visible behind nothing else.
std::string CurrentLocation(const GameManager& game) {
    const std::vector<std::pair<const char*, engine::GameObject*>> roots = {
        {"House", game.houseContent}, {"Chop", game.chopContent},     {"Barn", game.barnContent},
        {"Cave", game.caveContent},   {"Beach", game.beachContent},   {"Forest", game.forestContent},
        {"Town", game.townContent},   {"Farm", game.farmContent},
    };
    for (const auto& [name, root] : roots)
        if (root && root->activeInHierarchy()) return name;
    return "";
}

template <class Record>
nlohmann::json NameOf(const Record* record) {
    return record ? nlohmann::json(record->name) : nlohmann::json(nullptr);
}

// A list of slots as [{"name": ..., "count": ...}], empty slots with a null name.
template <class Slots, class Counts>
nlohmann::json SlotList(const Slots& slots, const Counts& counts) {
    nlohmann::json list = nlohmann::json::array();
    for (std::size_t i = 0; i < slots.size(); ++i) list.push_back({{"name", NameOf(slots[i])}, {"count", counts[i]}});
    return list;
}

nlohmann::json Bag(const BagData& bag) {
    nlohmann::json items = nlohmann::json::array();
    for (const Item* item : bag.itemSlot) items.push_back(NameOf(item));
    return {{"level", bag.level}, {"itemSlot", items}, {"toolSlot", SlotList(bag.toolSlot, bag.toolStock)}};
}

nlohmann::json Farm(const engine::Scene& scene) {
    nlohmann::json farm = nlohmann::json::object();
    for (const DirtController* plot : scene.FindObjectsOfType<DirtController>(true)) {
        nlohmann::json& block = farm[std::string(1, plot->farmID)];
        if (block.is_null()) block = nlohmann::json::array();
        while (block.size() <= static_cast<std::size_t>(plot->blockID)) block.push_back(nullptr);
        block[static_cast<std::size_t>(plot->blockID)] = {
            {"plantName", plot->plantName}, {"dirtStatus", DirtTypeName(plot->DirtStatus())}, {"dayGrow", plot->dayGrow}};
    }
    return farm;
}

// The trough flags and, per animal slot, the day's state that the save does not keep.
void AddLivestockSlots(nlohmann::json& livestock, const LivestockData& data, const engine::Scene& scene) {
    livestock["cowPlaceFood"] = data.cowPlaceFood;
    livestock["chickenPlaceFood"] = data.chickenPlaceFood;
    nlohmann::json slots = nlohmann::json::object();
    for (const AnimalController* slot : scene.FindObjectsOfType<AnimalController>(true)) {
        nlohmann::json& kind = slots[slot->animalType];
        if (kind.is_null()) kind = nlohmann::json::array();
        while (kind.size() <= static_cast<std::size_t>(slot->index)) kind.push_back(nullptr);
        kind[static_cast<std::size_t>(slot->index)] = {
            {"liveTime", slot->liveTime}, {"eat", slot->eat}, {"brush", slot->brush}, {"milking", slot->milking}};
    }
    livestock["slots"] = slots;
}

// The cave's floor number and stairs choice, and per block whether it carries a rock,
// what the rock holds and whether it shows the stairs (no block has been laid out
// before the player first goes in).
nlohmann::json Cave(const engine::Scene& scene) {
    const auto caves = scene.FindObjectsOfType<CaveController>(true);
    if (caves.empty()) return nullptr;
    nlohmann::json blocks = nlohmann::json::array();
    for (const CaveBlockController* block : scene.FindObjectsOfType<CaveBlockController>(true))
        blocks.push_back({{"blockID", block->blockID}, {"rock", block->generateFloor != 0}, {"randomItem", block->randomItem},
                          {"stairs", block->stairs}});
    return {{"floor", caves.front()->floor}, {"generateStairs", caves.front()->generateStairs}, {"blocks", blocks}};
}

// Advertising: the offer, the ad on show and the reward panel.
nlohmann::json Ads(const AdScript& ads, const engine::Scene& scene) {
    const LocalAdProvider* service = scene.FindObjectOfType<LocalAdProvider>();
    const auto showing = service ? service->showing() : std::nullopt;
    return {{"adsIcon", ads.adsIcon->activeSelf()},
            {"intrestitialReady", ads.intrestitialReady},
            {"timeIncrement", ads.timeIncrement},
            {"banner", service && service->bannerView->gameObject().activeSelf()},
            {"showing", !showing ? nlohmann::json(nullptr) : *showing == AdFormat::Rewarded ? "Rewarded" : "Interstitial"},
            {"rewardItem", NameOf(ads.rewardItem)},
            {"randomSumReward", ads.randomSumReward}};
}

// Every forage spot in creation order, hidden ones too.
nlohmann::json Forage(const engine::Scene& scene) {
    nlohmann::json spots = nlohmann::json::array();
    for (const ForagingController* spot : scene.FindObjectsOfType<ForagingController>(true))
        spots.push_back({{"name", spot->spriteComponent->gameObject().name},
                         {"item", NameOf(spot->item)},
                         {"grow", spot->grow},
                         {"ripe", spot->Ripe()}});
    return spots;
}

// The player's settings, as the pause screen holds them.
nlohmann::json Settings(const PlayerSettings& s) {
    return {{"musicVolume", s.musicVolume},       {"effectsVolume", s.effectsVolume},
            {"fullScreen", s.fullScreen},         {"firstVisitPages", s.firstVisitPages},
            {"firstVisitsSeen", s.firstVisitsSeen}};
}

// The modal pages over the game, topmost first.
nlohmann::json OpenPage(const engine::Scene& scene) {
    if (const auto menus = scene.FindObjectsOfType<PauseMenu>(); !menus.empty() && menus.front()->isOpen()) return "Pause";
    if (const auto* visits = scene.FindObjectOfType<FirstVisitScript>(); visits && !visits->showing().empty())
        return "First Visit";
    return nullptr;
}

nlohmann::json OpenPanel(const GameManager& game) {
    if (nlohmann::json page = OpenPage(game.scene()); !page.is_null()) return page;
    if (game.uIAnimator && game.uIAnimator->CurrentState(kNextDayLayer) != "Hidden") return "NextDay";
    if (const AdScript* ads = AdScript::Buat(); ads && ads->rewardPanelOpen()) return "Reward";
    if (const UIController* hud = game.uIController) {
        if (hud->storageCanvas && hud->storageCanvas->gameObject().activeInHierarchy()) return hud->storageType;
        // The shop panel rests shown but closed (clear and not interactable) until opened.
        if (hud->shopCanvas && hud->shopCanvas->gameObject().activeInHierarchy() && hud->shopCanvas->interactable)
            return hud->shopType;
        if (hud->miniGameCanvas && hud->miniGameCanvas->gameObject().activeInHierarchy()) return "MiniGame";
    }
    if (const auto* tutorial = engine::SceneManager::running()->FindObjectOfType<TutorialScript>();
        tutorial && tutorial->tutorial && tutorial->tutorial->activeInHierarchy())
        return "Tutorial";
    return nullptr;
}

// The line out, a bite, the strike and the catch meter; absent from scenes without a rod.
nlohmann::json Fishing(const FishingRodController& rod) {
    const auto* reeling = rod.fishingMiniGame ? rod.fishingMiniGame->GetComponent<FishingMiniGame>() : nullptr;
    return {{"casting", rod.gameObject().activeInHierarchy()}, {"hook", rod.hook}, {"hit", rod.hit},
            {"hookProgress", reeling ? nlohmann::json(reeling->hookProgress) : nlohmann::json(nullptr)}};
}

}  // namespace

nlohmann::json BuildStateReport(engine::Engine& engine) {
    GameManager* game = GameManager::Buat();
    nlohmann::json state;
    state["scene"] = engine.scenes.active() ? engine.scenes.active()->name() : "";
    if (game) {
        state["season"] = game->season;
        state["date"] = game->date;
        state["day"] = game->day;
        state["amPM"] = game->amPM;
        state["timeMinut"] = game->timeMinut;
        state["timeHour"] = game->timeHour;
        state["weather"] = game->weather;
        state["weatherIndicator"] = game->weatherIndicator;
        state["money"] = game->money;
        state["houseLevel"] = game->houseLevel;
        state["totalFarm"] = game->totalFarm;
        state["tutorial"] = game->tutorial;
        state["indoor"] = game->indoor;
        state["waterStock"] = game->waterStock;
        state["toolEquip"] = game->toolEquip ? nlohmann::json(game->toolEquip->name) : nlohmann::json(nullptr);
        state["load"] = game->load;
        state["location"] = CurrentLocation(*game);
        state["panel"] = OpenPanel(*game);
        state["paused"] = engine.scenes.active()->paused();
        if (const auto* visits = engine.scenes.active()->FindObjectOfType<FirstVisitScript>())
            state["firstVisit"] = visits->showing().empty() ? nlohmann::json(nullptr) : nlohmann::json(visits->showing());
        if (const auto menus = engine.scenes.active()->FindObjectsOfType<PauseMenu>(); !menus.empty())
            state["settings"] = Settings(*menus.front()->settings);
        if (game->bagData) state["bag"] = Bag(*game->bagData);
        if (game->toolBoxData) state["toolBox"] = SlotList(game->toolBoxData->toolSlot, game->toolBoxData->stockSlot);
        if (game->shelfData) state["shelf"] = SlotList(game->shelfData->itemSlot, game->shelfData->stockSlot);
        if (const ShippingBoxData* box = game->shippingBoxData) {
            state["shippingBox"] = {{"slots", SlotList(box->itemSlot, box->stockSlot)}, {"cropSum", box->cropSum},
                                    {"produceSum", box->produceSum}, {"mineSum", box->mineSum},
                                    {"fishingSum", box->fishingSum}, {"otherSum", box->otherSum}, {"allSum", box->allSum}};
        }
        if (const LivestockData* l = game->livestockData) {
            state["livestock"] = {{"cow", l->cow}, {"chicken", l->chicken}, {"cowFoodStock", l->cowFoodStock},
                                  {"chickenFoodStock", l->chickenFoodStock}};
            AddLivestockSlots(state["livestock"], *l, *engine.scenes.active());
        }
        state["farm"] = Farm(*engine.scenes.active());
        state["cave"] = Cave(*engine.scenes.active());
        if (const auto rods = engine.scenes.active()->FindObjectsOfType<FishingRodController>(true); !rods.empty())
            state["fishing"] = Fishing(*rods.front());
        if (const AdScript* ads = AdScript::Buat()) state["ads"] = Ads(*ads, *engine.scenes.active());
        state["forage"] = Forage(*engine.scenes.active());
    }
    return state;
}

void Happenings::CollectFrom(engine::Engine& engine) {
    auto append = [](std::vector<std::string>& to, std::vector<std::string> more) {
        to.insert(to.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    };
    if (GameManager* game = GameManager::Buat(); game && game->uIAnimator) append(triggers, game->uIAnimator->DrainTriggerLog());
    append(sounds, engine.mixer.DrainPlayed());
    append(log, engine.log.Drain());
}

void Happenings::WriteTo(nlohmann::json& state) const {
    state["triggers"] = triggers;
    state["sounds"] = sounds;
    state["log"] = log;
}

}  // namespace furrow
