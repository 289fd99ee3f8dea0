#include "game/farming/dirt_controller.hpp"

#include <tuple>

#include "engine/engine.hpp"
#include "engine/sprite_renderer.hpp"
#include "game/farming/farm_drag.hpp"
#include "game/items/bag_data.hpp"
#include "game/items/catalogue_lookup.hpp"
#include "game/items/item.hpp"
#include "game/items/plant.hpp"
#include "game/items/plant_data_base.hpp"
#include "game/items/tools.hpp"
#include "game/persistence/farm_data.hpp"
#include "game/persistence/storage_save_data.hpp"

namespace furrow {
namespace {

constexpr int kBlocks = 5;

}  // namespace

void DirtController::SetDirtStatus(DirtType status) {
    dirtStatus = status;
    if (spriteComponent) ChangeDirt(status);
}

void DirtController::Start() {
    GameManager* game = GameManager::Buat();
    game->OnNextDay.AddListener(lifetime(), [this] { NextDay(); });
    game->OnLoading.AddListener(lifetime(), [this] {
        if (!restored) Loading();
    });
    spriteComponent = GetComponent<engine::SpriteRenderer>();
    ChangeDirt(dirtStatus);
    ShowStage(true);
    RestoreIfLoadPending();
}

void DirtController::Update() {
    RestoreIfLoadPending();
    if (ripeMark) ripeMark->sprite = Ripe() ? ripeLook : nullptr;
}

// A saved farm must reach the plot before anything can act on it: the first press and
// a night can both come before OnLoading fires, and either would write the authored
// state over the saved one. The hub keeps `load` set from a successful load until that
// first press. A plot that starts before the hub has loaded restores on its first
// frame tick, which still comes before the next frame's press.
void DirtController::RestoreIfLoadPending() {
    if (!restored && GameManager::Buat()->load) Loading();
}

void DirtController::OnPointerDown() {
    if (farmDrag) farmDrag->Begin(*this);
    Work();
}

void DirtController::OnPointerEnter() {
    if (farmDrag && farmDrag->Works(*this)) Work();
}

// A tap that leaves the plot as it was is answered with the reason, so the player is
// never left guessing why nothing happened.
void DirtController::Work() {
    RestoreIfLoadPending();
    GameManager& game = *GameManager::Buat();
    const Tools* tool = game.toolEquip;
    const auto before = std::tuple(dirtStatus, plantName, dayGrow);
    Act(tool);
    if (std::tuple(dirtStatus, plantName, dayGrow) != before) return;
    // An empty can has sounded the alert already.
    const bool canEmpty = tool && tool->toolType == "Watering Can" && tool->waterStock == 0;
    const auto why = WhyNothing(tool);
    if (!why) return;
    if (farmDrag && farmDrag->active()) farmDrag->Refused(*why, !canEmpty);
    else game.Refuse(*why, !canEmpty);
}

void DirtController::Act(const Tools* tool) {
    if (!tool) return Harvest();
    const std::string& type = tool->toolType;
    if (type == "Hoe") Hoe();
    else if (type == "Watering Can") Watering();
    else if (type == "Sickle") DestroyPlant();
    else if (type == "Hammer") Hammer();
    else if (type == "Seed") Planting();
}

std::optional<std::string> DirtController::WhyNothing(const Tools* tool) const {
    const std::string type = tool ? tool->toolType : "";
    // Crops are picked by hand: the player holding a tool is told how to free it.
    if (tool && HasPlant() && !WhyNotRipe()) return "Put the " + tool->name + " away to harvest: tap the hand slot";
    if (!tool) {
        if (HasPlant()) return WhyNotRipe();
        return Tilled() ? "Pick a seed bag to sow this soil" : "Till the soil with the hoe, then sow seeds";
    }
    if (type == "Hoe")
        return Tilled() ? "Already tilled: sow it with a seed bag" : "The ground is frozen: no tilling in snow";
    if (type == "Watering Can") {
        if (tool->waterStock == 0) return "The can is empty: fill it at the pond";
        return Tilled() ? "Already watered today" : "Till the soil with the hoe before watering";
    }
    if (type == "Seed") {
        if (HasPlant()) return "Something is growing here already";
        if (!Tilled()) return "Till the soil with the hoe before sowing";
        // Only a damaged save or content fault leaves a bag that cannot sow.
        if (tool->seedStock <= 0) return "No " + tool->name + " left in the bag";
        return "Nothing grows from " + tool->name;
    }
    if (type == "Sickle") return "Nothing to clear here";
    if (type == "Hammer") return HasPlant() ? "The hammer flattens empty soil" : "This soil is flat already";
    return "The " + tool->name + " is no use on the soil";
}

// A ripe crop in season that stayed was refused by the full bag, whose notice says so.
std::optional<std::string> DirtController::WhyNotRipe() const {
    const std::string crop = harvestProduce ? harvestProduce->name : plantName;
    if (seasonType != GameManager::Buat()->season) return crop + " withered: clear it with the sickle";
    if (dayGrow >= harvestAge) return std::nullopt;
    // Taken wide: a saved day far below zero must not overflow the difference.
    const std::int64_t daysLeft = std::int64_t{harvestAge} - dayGrow;
    if (dirtStatus == DirtType::Dry) return crop + ": needs water today";
    return crop + (daysLeft == 1 ? ": ripe tomorrow" : ": ripe in " + std::to_string(daysLeft) + " days");
}

void DirtController::Hoe() {
    GameManager* game = GameManager::Buat();
    Play(game->hoeSound);
    if (dirtStatus == DirtType::Flat) {
        if (game->weather == "Sunny") ChangeDirt(DirtType::Dry);
        else if (game->weather == "Rainy") ChangeDirt(DirtType::Wet);
    }
    if (HasPlant()) DestroyPlant();
    Finish();
}

void DirtController::Watering() {
    GameManager* game = GameManager::Buat();
    Tools* can = game->toolEquip;
    Play(game->wateringSound);
    if (dirtStatus == DirtType::Dry && can->waterStock > 0) {
        ChangeDirt(DirtType::Wet);
        --can->waterStock;
    } else if (can->waterStock == 0) {
        Play(game->alertSound);
    }
    Finish();
}

void DirtController::Planting() {
    GameManager* game = GameManager::Buat();
    Tools* seeds = game->toolEquip;
    // A bag at 0 can only come from a damaged save; sowing from it would go below zero.
    const bool seedBagInHand = seeds && seeds->toolType == "Seed" && seeds->seedStock > 0;
    if (seedBagInHand && !HasPlant() && Tilled()) {
        const Plant* plant = FindPlant(PlantDataBase::buat->plants, seeds->name);
        if (!plant) {
            // Every seed bag has a plant of its name; one without keeps its seeds.
            engine().log.Log("No plant named " + seeds->name);
        } else {
            Play(game->plantingSound);
            plantName = seeds->name;
            CopyPlant(*plant);
            --seeds->seedStock;
            ShowPlant(seedImage);
            StorageSaveData* storage = StorageSaveData::buat.get();
            if (seeds->seedStock == 0) {
                game->toolEquip = nullptr;
                storage->equipName = kKosong;
                storage->equipSum = 0;
            } else {
                storage->equipSum = seeds->seedStock;
            }
            game->OnUiUpdate.Invoke();
        }
    }
    Finish();
}

void DirtController::Harvest() {
    GameManager* game = GameManager::Buat();
    // The bag holds the catalogue's shared records; the plant only names its produce.
    if (Ripe() && game->bagData->AddItem(const_cast<Item&>(*harvestProduce))) {
        Play(game->harvestSound);
        game->Buzz();
        game->ItemCollect(harvestProduce->Icon);
        game->OnUiUpdate.Invoke();
        game->OnGathered.Invoke(*harvestProduce);
        if (reGrow) {
            ShowPlant(youthImage);
            dayGrow = spourtGrow;
        } else {
            DestroyPlant();
        }
    }
    Finish();
}

// A day past the harvest day comes only from a save made under longer growth days; the
// stored day is kept as it is, and the crop is as ripe as on its harvest day.
bool DirtController::Ripe() const {
    return HasPlant() && harvestProduce && dayGrow >= harvestAge && seasonType == GameManager::Buat()->season;
}

void DirtController::DestroyPlant() {
    Play(GameManager::Buat()->sickleSound);
    ForgetPlant();
    Finish();
}

void DirtController::Hammer() {
    if (!HasPlant() && Tilled()) {
        Play(GameManager::Buat()->hammerSound);
        ChangeDirt(DirtType::Flat);
    }
    Finish();
}

void DirtController::Growing(const std::string& stage) {
    if (stage == "spourt") ShowPlant(spourtImage);
    else if (stage == "youth") ShowPlant(youthImage);
    else if (stage == "youth1") ShowPlant(youth1Image);
    else if (stage == "adult") ShowPlant(adultImage);
}

void DirtController::NextDay() {
    RestoreIfLoadPending();
    GameManager* game = GameManager::Buat();
    const bool inSeason = seasonType == game->season;
    if (dirtStatus == DirtType::Wet && dayGrow < harvestAge && inSeason) ++dayGrow;
    ShowStage(false);
    if (HasPlant() && !inSeason) WithTheSeason();
    if (!HasPlant() && Tilled()) ChangeDirt(DirtType::Flat);
    if (Tilled()) ChangeDirt(game->weather == "Rainy" ? DirtType::Wet : DirtType::Dry);
    DirtStatUpdate();
}

// Out of its season a plant that has not sprouted dies; a larger one withers.
void DirtController::WithTheSeason() {
    if (dayGrow < seedGrow) DestroyPlant();
    else ShowPlant(dryImage);
}

void DirtController::Loading() {
    restored = true;
    const int block = BlockIndex();
    if (block < 0) return;
    plantName = farmData->plantName(block)[blockID];
    dayGrow = farmData->dayGrow(block)[blockID];
    const std::string& soil = farmData->dirtStat(block)[blockID];
    if (const auto parsed = ParseDirtType(soil)) ChangeDirt(*parsed);
    else engine().log.Log("Unknown soil " + soil + " in plot " + farmID + std::to_string(blockID));
    // An empty entry clears what the scene authored, or the plot would show, grow and
    // yield a plant it no longer has.
    ForgetPlantDescription();
    if (!HasPlant()) return ShowPlant(nullptr);
    if (const Plant* plant = FindPlant(PlantDataBase::buat->plants, plantName)) {
        CopyPlant(*plant);
        ShowPlant(seedImage);
    } else {
        // The name is kept so that the next save loses nothing; the plot withers.
        engine().log.Log("No plant named " + plantName);
    }
    ShowStage(true);
    if (seasonType != GameManager::Buat()->season) WithTheSeason();
}

void DirtController::DirtStatUpdate() {
    const int block = BlockIndex();
    if (block < 0) return;
    farmData->dirtStat(block)[blockID] = DirtTypeName(dirtStatus);
    farmData->plantName(block)[blockID] = plantName;
    farmData->dayGrow(block)[blockID] = dayGrow;
}

int DirtController::BlockIndex() const {
    const int block = farmID - 'A';
    const bool inFarm = block >= 0 && block < kBlocks && blockID >= 0 && blockID < 9;
    return inFarm ? block : -1;
}

void DirtController::ChangeDirt(DirtType status) {
    dirtStatus = status;
    const engine::Sprite* looks[] = {flatDirt, dryDirt, wetDirt};
    spriteComponent->sprite = looks[static_cast<int>(status)];
}

void DirtController::ShowPlant(const engine::Sprite* look) { plantSprite->sprite = look; }

// The look of the stage dayGrow is in; before the first threshold the seed look only
// when asked, since the night leaves a seed as it is.
void DirtController::ShowStage(bool seedLookBelowSeedGrow) {
    if (dayGrow < seedGrow) {
        if (seedLookBelowSeedGrow) ShowPlant(seedImage);
    } else if (dayGrow < spourtGrow) {
        Growing("spourt");
    } else if (dayGrow < youthGrow) {
        Growing("youth");
    } else if (dayGrow < youth1Grow || !reGrow) {
        // A plant that does not regrow keeps the youth1 look from there on; shown again
        // here, so that a restore does not leave it with the seed look.
        Growing("youth1");
    } else {
        Growing("adult");
    }
}

void DirtController::CopyPlant(const Plant& plant) {
    seedImage = plant.seedImage;
    seedGrow = plant.seedGrow;
    spourtImage = plant.spourtImage;
    spourtGrow = plant.spourtGrow;
    youthImage = plant.youthImage;
    youthGrow = plant.youthGrow;
    youth1Image = plant.youth1Image;
    youth1Grow = plant.youth1Grow;
    adultImage = plant.adultImage;
    dryImage = plant.dryImage;
    harvestProduce = plant.harvestProduce;
    reGrow = plant.reGrow;
    harvestAge = plant.harvestAge;
    seasonType = plant.seasonType;
}

void DirtController::ForgetPlant() {
    ShowPlant(nullptr);
    ForgetPlantDescription();
    dayGrow = 0;
    plantName = kKosong;
}

void DirtController::ForgetPlantDescription() { CopyPlant(Plant{}); }

void DirtController::Finish() {
    DirtStatUpdate();
    GameManager::Buat()->Saving();
}

void DirtController::Play(const ClipRef& clip) { GameManager::Buat()->PlaySound(clip); }

}  // namespace furrow
