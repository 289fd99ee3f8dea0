/*
 * Turns the running game into one JSON object and gathers short-lived events to go beside it.
 * BuildStateReport writes the scene name, then the hub fields found by walking the save layout,
 * then the table in Sections(), whose builders each read one part of the game. A builder that does
 * not apply returns the discarded kAbsent and its key is left out, whereas a null stays in the
 * report. IsStateKey consults the same layout and table, so a row added to either is known there
 * too. Happenings stands apart: CollectFrom appends events, WriteTo copies them into a report and
 * Forget clears them, in that order.
 */
#include "app/furrow/state_report.hpp"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "engine/animator.hpp"
#include "engine/engine.hpp"
#include "engine/sprite_renderer.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "game/activities/cave_block_controller.hpp"
#include "game/activities/cave_controller.hpp"
#include "game/activities/fishing_mini_game.hpp"
#include "game/activities/fishing_rod_controller.hpp"
#include "game/activities/foraging_controller.hpp"
#include "game/ads/ad_script.hpp"
#include "game/ads/local_ad_provider.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/progress_keeper.hpp"
#include "game/farming/dirt_controller.hpp"
#include "game/items/bag_data.hpp"
#include "game/items/item.hpp"
#include "game/items/shelf_data.hpp"
#include "game/items/shipping_box_data.hpp"
#include "game/items/tool_box_data.hpp"
#include "game/items/tools.hpp"
#include "game/livestock/animal_controller.hpp"
#include "game/persistence/livestock_data.hpp"
#include "game/persistence/save_record_layout.hpp"
#include "game/ui/hud_layers.hpp"
#include "game/persistence/player_settings.hpp"
#include "game/persistence/progress_file.hpp"
#include "game/ui/first_visit_script.hpp"
#include "game/ui/orders_panel.hpp"
#include "game/ui/pause_menu.hpp"
#include "game/ui/place_table.hpp"
#include "game/ui/statistics_page.hpp"
#include "game/ui/tutorial_script.hpp"
#include "game/ui/ui_controller.hpp"

namespace furrow {
namespace {

// The location is whichever place's contents are shown.
std::string CurrentLocation(const GameManager& game) {
    // With no place table, or with nothing shown, the result is an empty string, so `location` is
    // a string in every case and not null.
    const Place* shown = game.places ? game.places->Shown() : nullptr;
    return shown ? shown->name : "";
}

// Works for any record with a `name`. Both arms are spelled out as json because the conditional
// needs one common type; a null pointer, such as an empty slot or an empty hand, comes out as JSON
// null.
template <class Record>
nlohmann::json NameOf(const Record* record) {
    return record ? nlohmann::json(record->name) : nlohmann::json(nullptr);
}

// A list of slots as [{"name": ..., "count": ...}], empty slots with a null name.
template <class Slots, class Counts>
nlohmann::json SlotList(const Slots& slots, const Counts& counts) {
    nlohmann::json list = nlohmann::json::array();
    // `slots` sets the length and `counts` is indexed unchecked, so it needs at least as many
    // entries. Empty slots are kept, which makes the position in the list the slot number.
    for (std::size_t i = 0; i < slots.size(); ++i) list.push_back({{"name", NameOf(slots[i])}, {"count", counts[i]}});
    return list;
}

nlohmann::json Bag(const BagData& bag) {
    // Starts as an explicit array so that a bag without item slots gives [] and not null. Items
    // are bare names here, while the tools go through SlotList and carry a count as well.
    nlohmann::json items = nlohmann::json::array();
    for (const Item* item : bag.itemSlot) items.push_back(NameOf(item));
    return {{"level", bag.level}, {"itemSlot", items}, {"toolSlot", SlotList(bag.toolSlot, bag.toolStock)}};
}

nlohmann::json Farm(const engine::Scene& scene) {
    nlohmann::json farm = nlohmann::json::object();
    // Plots arrive in no assumed order, so each row is grown to fit. If the first plot of farm "A"
    // has blockID 2, its row becomes [null, null, null] and entry 2 is filled; 0 and 1 stay null
    // until their plots turn up. A blockID must not be negative, since the cast would make it a
    // huge index.
    for (const DirtController* plot : scene.FindObjectsOfType<DirtController>(true)) {
        nlohmann::json& block = farm[std::string(1, plot->farmID)];
        if (block.is_null()) block = nlohmann::json::array();
        while (block.size() <= static_cast<std::size_t>(plot->blockID)) block.push_back(nullptr);
        // Assigned by index and not appended, so the position in the row equals blockID even where
        // numbers are skipped. If two plots shared a farm and a blockID, the later one would
        // replace the earlier.
        block[static_cast<std::size_t>(plot->blockID)] = {{"plantName", plot->plantName},
                                                          {"dirtStatus", DirtTypeName(plot->DirtStatus())},
                                                          {"dayGrow", plot->dayGrow}};
    }
    return farm;
}

// The trough flags and, per animal slot, the day's state that the save does not keep.
void AddLivestockSlots(nlohmann::json& livestock, const LivestockData& data, const engine::Scene& scene) {
    livestock["cowPlaceFood"] = data.cowPlaceFood;
    livestock["chickenPlaceFood"] = data.chickenPlaceFood;
    // Same layout as Farm, with one row per animalType, padded with nulls until `index` fits. A
    // lone animal at index 1 gives [null, {...}], so a reader has to expect null for an index that
    // no controller claims.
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
    // This null is a value like any other, so a scene without a cave still reports `cave` as null.
    // That differs from `fishing`, whose key disappears when there is no rod.
    if (caves.empty()) return nullptr;
    nlohmann::json blocks = nlohmann::json::array();
    for (const CaveBlockController* block : scene.FindObjectsOfType<CaveBlockController>(true))
        blocks.push_back({{"blockID", block->blockID},
                          {"rock", block->generateFloor != 0},
                          {"randomItem", block->randomItem},
                          {"stairs", block->stairs}});
    return {{"floor", caves.front()->floor}, {"generateStairs", caves.front()->generateStairs}, {"blocks", blocks}};
}

// Advertising: the offer, the ad on show and the reward panel.
nlohmann::json Ads(const AdScript& ads, const engine::Scene& scene) {
    // The provider may be missing even though the ad script exists. Then `banner` is false and
    // `showing` is null, while the offer and the reward are still read from the script. A showing
    // format other than Rewarded is reported as Interstitial.
    const LocalAdProvider* service = scene.FindObjectOfType<LocalAdProvider>();
    const auto showing = service ? service->showing() : std::nullopt;
    return {{"adsIcon", ads.adsIcon->activeSelf()},
            {"intrestitialReady", ads.intrestitialReady},
            {"timeIncrement", ads.timeIncrement},
            {"banner", service && service->bannerView->gameObject().activeSelf()},
            {"showing", !showing                         ? nlohmann::json(nullptr)
                        : *showing == AdFormat::Rewarded ? "Rewarded"
                                                         : "Interstitial"},
            {"rewardItem", NameOf(ads.rewardItem)},
            {"randomSumReward", ads.randomSumReward}};
}

// Every forage spot in creation order, hidden ones too.
nlohmann::json Forage(const engine::Scene& scene) {
    nlohmann::json spots = nlohmann::json::array();
    // The name comes from the object that carries the sprite, not from the controller's own
    // object. A scene without spots yields an empty array and keeps the key.
    for (const ForagingController* spot : scene.FindObjectsOfType<ForagingController>(true))
        spots.push_back({{"name", spot->spriteComponent->gameObject().name},
                         {"item", NameOf(spot->item)},
                         {"grow", spot->grow},
                         {"ripe", spot->Ripe()}});
    return spots;
}

// The player's settings, as the pause screen holds them.
nlohmann::json Settings(const PlayerSettings& s) {
    return {{"musicVolume", s.musicVolume},
            {"effectsVolume", s.effectsVolume},
            {"fullScreen", s.fullScreen},
            {"firstVisitPages", s.firstVisitPages},
            {"firstVisitsSeen", s.firstVisitsSeen},
            {"reducedMotion", s.reducedMotion},
            {"frameRate", s.frameRate},
            {"vibration", s.vibration}};
}

// The modal pages over the game, topmost first.
nlohmann::json OpenPage(const engine::Scene& scene) {
    // Pause is tested first, so a pause menu opened while a first-visit page is up is what gets
    // reported. Null tells OpenPanel to go on looking among the ordinary panels.
    if (const auto menus = scene.FindObjectsOfType<PauseMenu>(); !menus.empty() && menus.front()->isOpen())
        return "Pause";
    if (const auto* visits = scene.FindObjectOfType<FirstVisitScript>(); visits && !visits->showing().empty())
        return "First Visit";
    return nullptr;
}

// The tests run from the topmost layer down and the first match wins, so their order is the rule
// for what counts as in front. With the game paused over an open shop the answer is "Pause"; once
// the pause menu closes it is the shop's type. A new panel has to be placed according to what it
// covers.
nlohmann::json OpenPanel(const GameManager& game) {
    if (nlohmann::json page = OpenPage(game.scene()); !page.is_null()) return page;
    // Every state but "Hidden" counts as open, so the page is reported from the moment the layer
    // leaves that state until it is back in it.
    if (game.uIAnimator && game.uIAnimator->CurrentState(kNextDayLayer) != "Hidden") return "NextDay";
    if (const AdScript* ads = AdScript::Buat(); ads && ads->rewardPanelOpen()) return "Reward";
    if (const UIController* hud = game.uIController) {
        // Storage and shop give their current type, not a fixed word, so the caller learns which
        // storage or shop is open.
        if (hud->storageCanvas && hud->storageCanvas->gameObject().activeInHierarchy()) return hud->storageType;
        // The shop panel rests shown but closed (clear and not interactable) until opened.
        if (hud->shopCanvas && hud->shopCanvas->gameObject().activeInHierarchy() && hud->shopCanvas->interactable)
            return hud->shopType;
        if (hud->miniGameCanvas && hud->miniGameCanvas->gameObject().activeInHierarchy()) return "MiniGame";
    }
    const engine::Scene& scene = game.scene();
    if (const auto* orders = scene.FindObjectOfType<OrdersPanel>(); orders && orders->page->activeInHierarchy())
        return "Orders";
    if (const auto* record = scene.FindObjectOfType<StatisticsPage>(); record && record->page->activeInHierarchy())
        return "Farm Record";
    // The tutorial is looked up through the scene manager and not in the hub's own scene. It comes
    // last, so any other open panel is reported in its place.
    if (const auto* tutorial = engine::SceneManager::running()->FindObjectOfType<TutorialScript>();
        tutorial && tutorial->tutorial && tutorial->tutorial->activeInHierarchy())
        return "Tutorial";
    return nullptr;
}

// The line out, a bite, the strike and the catch meter; absent from scenes without a rod.
nlohmann::json Fishing(const FishingRodController& rod) {
    // The catch meter exists only if the rod has a mini-game object with that component. Without
    // it the three positions are null, but casting, hook and hit are still reported.
    const auto* reeling = rod.fishingMiniGame ? rod.fishingMiniGame->GetComponent<FishingMiniGame>() : nullptr;
    return {{"casting", rod.gameObject().activeInHierarchy()},
            {"hook", rod.hook},
            {"hit", rod.hit},
            {"hookProgress", reeling ? nlohmann::json(reeling->hookProgress) : nlohmann::json(nullptr)},
            {"fishPosition", reeling ? nlohmann::json(reeling->fishPosition) : nlohmann::json(nullptr)},
            {"hookPosition", reeling ? nlohmann::json(reeling->hookPosition) : nlohmann::json(nullptr)}};
}

nlohmann::json ShippingBox(const ShippingBoxData& box) {
    // The sums are copied from the box's own fields and not recomputed from the slots, so a sum
    // that lags behind the slots shows up as it is.
    return {{"slots", SlotList(box.itemSlot, box.stockSlot)},
            {"cropSum", box.cropSum},
            {"produceSum", box.produceSum},
            {"mineSum", box.mineSum},
            {"fishingSum", box.fishingSum},
            {"otherSum", box.otherSum},
            {"allSum", box.allSum}};
}

nlohmann::json Livestock(const LivestockData& l, const engine::Scene& scene) {
    nlohmann::json livestock = {{"cow", l.cow},
                                {"chicken", l.chicken},
                                {"cowFoodStock", l.cowFoodStock},
                                {"chickenFoodStock", l.chickenFoodStock}};
    // Adds the trough flags and the per-animal rows to the same object, beside the four stock
    // fields set above.
    AddLivestockSlots(livestock, l, scene);
    return livestock;
}

// One top-level key of the report; a section that does not apply to the running scene
// gives a discarded value and is left out.
struct Section {
    const char* key;
    // A plain function pointer, so the lambdas in the table cannot capture and must reach
    // everything through these two arguments. BuildStateReport calls it only once both the hub and
    // the scene are known to exist.
    nlohmann::json (*build)(GameManager& game, const engine::Scene& scene);
};

// Has to differ from null, which is a real answer here (no panel open, nothing equipped). Only the
// top-level value of a section is tested for it, so a builder must return it whole and not nest it
// inside an object.
const nlohmann::json kAbsent(nlohmann::json::value_t::discarded);

// The farm's progress as progress.json keeps it: the board's requests of the day, and the
// achievements and statistics. Absent from scenes without a keeper.
nlohmann::json KeptProgress(const engine::Scene& scene) {
    const auto* keeper = scene.FindObjectOfType<ProgressKeeper>();
    // Encoding and parsing again gives the report the same shape as the saved progress, without a
    // second list of its fields. The work is done on each call, so asking for both `orders` and
    // `progress` does it twice.
    return keeper ? nlohmann::json::parse(ProgressFile::Encode(keeper->progress)) : kAbsent;
}

nlohmann::json Orders(const engine::Scene& scene) {
    const nlohmann::json kept = KeptProgress(scene);
    // The discarded case must be handled before indexing, since [] on a const json that is not an
    // object throws. Nor does [] add a missing key to a const object, so the encoded progress has
    // to contain orders and requests.
    return kept.is_discarded() ? kept : kept["orders"]["requests"];
}

nlohmann::json Progress(const engine::Scene& scene) {
    const nlohmann::json kept = KeptProgress(scene);
    // Only these two parts are passed on; the orders have a key of their own in the report.
    return kept.is_discarded()
               ? kept
               : nlohmann::json{{"achievements", kept["achievements"]}, {"statistics", kept["statistics"]}};
}

// The place whose first-visit page is open, or null; absent in a scene without the pages.
nlohmann::json FirstVisit(const engine::Scene& scene) {
    const auto* visits = scene.FindObjectOfType<FirstVisitScript>();
    if (!visits) return kAbsent;
    return visits->showing().empty() ? nlohmann::json(nullptr) : nlohmann::json(visits->showing());
}

nlohmann::json SettingsShown(const engine::Scene& scene) {
    // The settings are read through the first pause menu found, so a scene without one leaves the
    // key out. The menu's `settings` pointer must already be set, as it is dereferenced directly.
    const auto menus = scene.FindObjectsOfType<PauseMenu>();
    return menus.empty() ? kAbsent : Settings(*menus.front()->settings);
}

// The one-line message on the HUD while it shows, else null.
nlohmann::json Notice(const GameManager& game) {
    const UIController* hud = game.uIController;
    // The label is read only while its panel is visible, so text still held by a hidden label is
    // not reported as a current message.
    if (!hud || !hud->messagePanel || !hud->messagePanel->gameObject().activeInHierarchy()) return nullptr;
    return hud->messageText->text;
}

// Built once, on the first call, and shared from then on. Lambdas that return a bare field name
// json as their return type, because the pointer in Section demands it; the others already yield
// json. Row order decides only the order of building, since nlohmann::json keeps object keys
// sorted.
const std::vector<Section>& Sections() {
    static const std::vector<Section> sections = {
        {"weatherIndicator", [](GameManager& g, const engine::Scene&) -> nlohmann::json { return g.weatherIndicator; }},
        {"indoor", [](GameManager& g, const engine::Scene&) -> nlohmann::json { return g.indoor; }},
        {"toolEquip", [](GameManager& g, const engine::Scene&) { return NameOf(g.toolEquip); }},
        {"load", [](GameManager& g, const engine::Scene&) -> nlohmann::json { return g.load; }},
        {"location", [](GameManager& g, const engine::Scene&) -> nlohmann::json { return CurrentLocation(g); }},
        {"panel", [](GameManager& g, const engine::Scene&) { return OpenPanel(g); }},
        {"notice", [](GameManager& g, const engine::Scene&) { return Notice(g); }},
        {"paused", [](GameManager&, const engine::Scene& scene) -> nlohmann::json { return scene.paused(); }},
        {"firstVisit", [](GameManager&, const engine::Scene& scene) { return FirstVisit(scene); }},
        {"settings", [](GameManager&, const engine::Scene& scene) { return SettingsShown(scene); }},
        {"bag", [](GameManager& g, const engine::Scene&) { return g.bagData ? Bag(*g.bagData) : kAbsent; }},
        {"toolBox",
         [](GameManager& g, const engine::Scene&) {
             // The hub's data pointers may be null, and a null one drops its section. The bag,
             // shelf, shipping box and livestock rows follow the same rule.
             return g.toolBoxData ? SlotList(g.toolBoxData->toolSlot, g.toolBoxData->stockSlot) : kAbsent;
         }},
        {"shelf",
         [](GameManager& g, const engine::Scene&) {
             return g.shelfData ? SlotList(g.shelfData->itemSlot, g.shelfData->stockSlot) : kAbsent;
         }},
        {"shippingBox",
         [](GameManager& g, const engine::Scene&) {
             return g.shippingBoxData ? ShippingBox(*g.shippingBoxData) : kAbsent;
         }},
        {"livestock",
         [](GameManager& g, const engine::Scene& scene) {
             return g.livestockData ? Livestock(*g.livestockData, scene) : kAbsent;
         }},
        {"farm", [](GameManager&, const engine::Scene& scene) { return Farm(scene); }},
        {"cave", [](GameManager&, const engine::Scene& scene) { return Cave(scene); }},
        {"fishing",
         [](GameManager&, const engine::Scene& scene) {
             // Passing true finds inactive rods as well. Fishing reports `casting` from whether
             // the rod object is active, so without it a rod at rest would remove the section
             // instead of giving false.
             const auto rods = scene.FindObjectsOfType<FishingRodController>(true);
             return rods.empty() ? kAbsent : Fishing(*rods.front());
         }},
        {"ads", [](GameManager&,
                   const engine::Scene& scene) { return AdScript::Buat() ? Ads(*AdScript::Buat(), scene) : kAbsent; }},
        {"forage", [](GameManager&, const engine::Scene& scene) { return Forage(scene); }},
        {"orders", [](GameManager&, const engine::Scene& scene) { return Orders(scene); }},
        {"progress", [](GameManager&, const engine::Scene& scene) { return Progress(scene); }},
    };
    return sections;
}

// An empty list stands for everything: with {} the key "bag" is wanted, with {"farm"} it is not.
// BuildStateReport, WriteTo and Forget all rely on this meaning.
bool Wanted(const std::vector<std::string>& keys, const std::string& key) {
    return keys.empty() || std::find(keys.begin(), keys.end(), key) != keys.end();
}

// The hub's saved fields that loading puts back, under their save member names: the
// report walks the rows that saving and loading walk.
bool IsHubRow(const SaveMember& member) { return member.onHub && member.Restored(); }

// Each alternative in `live` is called with the hub and returns a pointer to the field. The
// generic lambda is compiled for each of them, so every field type takes its own JSON form. The
// pointer is not checked, which is why AddHubFields lets only IsHubRow members through.
nlohmann::json LiveValue(const SaveMember& member, GameManager& game) {
    return std::visit([&](auto reach) { return nlohmann::json(*reach(game)); }, member.live);
}

void AddHubFields(GameManager& game, const std::vector<std::string>& keys, nlohmann::json& state) {
    // Runs before the sections, so a section with the same key as a hub row would overwrite the
    // value written here.
    for (const SaveMember& member : SaveRecordLayout())
        if (IsHubRow(member) && Wanted(keys, member.name)) state[member.name] = LiveValue(member, game);
}

}  // namespace

bool IsStateKey(const std::string& key) {
    // These four keys belong to neither the save layout nor the section table, so they are listed
    // by hand; a further key handled outside those two must be added here. The check needs no
    // running game, and it accepts "fishing" even when the current scene has no rod and the report
    // would omit it.
    if (key == "scene" || key == "triggers" || key == "sounds" || key == "log") return true;
    const auto& rows = SaveRecordLayout();
    if (std::any_of(rows.begin(), rows.end(), [&](const SaveMember& m) { return IsHubRow(m) && key == m.name; }))
        return true;
    return std::any_of(Sections().begin(), Sections().end(), [&](const Section& s) { return key == s.key; });
}

nlohmann::json BuildStateReport(engine::Engine& engine, const std::vector<std::string>& keys) {
    nlohmann::json state = nlohmann::json::object();
    const engine::Scene* scene = engine.scenes.active();
    if (Wanted(keys, "scene")) state["scene"] = scene ? scene->name() : "";
    GameManager* game = GameManager::Buat();
    // The scene name is written before this return, so a scene without a hub still reports which
    // one it is. The sections below take references and depend on both pointers being set.
    if (!game || !scene) return state;
    AddHubFields(*game, keys, state);
    for (const Section& section : Sections()) {
        // Filtering comes before the build call, which is where the time goes: a caller that polls
        // only `panel` never triggers the scene searches of `farm` or `forage`.
        if (!Wanted(keys, section.key)) continue;
        nlohmann::json value = section.build(*game, *scene);
        if (!value.is_discarded()) state[section.key] = std::move(value);
    }
    return state;
}

void Happenings::CollectFrom(engine::Engine& engine) {
    // Adds to what is already there, so events from several calls pile up in order until Forget
    // removes them. `more` is taken by value, which allows its strings to be moved.
    auto append = [](std::vector<std::string>& to, std::vector<std::string> more) {
        to.insert(to.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    };
    // Triggers need both a hub and its animator; sounds and log lines are collected even when
    // there is neither.
    if (GameManager* game = GameManager::Buat(); game && game->uIAnimator)
        append(triggers, game->uIAnimator->DrainTriggerLog());
    append(sounds, engine.mixer.DrainPlayed());
    append(log, engine.log.Drain());
}

// Copies without clearing, so a second call writes the same events again. A wanted list with
// nothing in it is written as [] and not left out.
void Happenings::WriteTo(nlohmann::json& state, const std::vector<std::string>& keys) const {
    if (Wanted(keys, "triggers")) state["triggers"] = triggers;
    if (Wanted(keys, "sounds")) state["sounds"] = sounds;
    if (Wanted(keys, "log")) state["log"] = log;
}

// Expects the keys that were given to WriteTo. After a report of {"sounds"} only the sounds are
// cleared, and the triggers and log lines wait for a report that names them.
void Happenings::Forget(const std::vector<std::string>& keys) {
    if (Wanted(keys, "triggers")) triggers.clear();
    if (Wanted(keys, "sounds")) sounds.clear();
    if (Wanted(keys, "log")) log.clear();
}

}  // namespace furrow
