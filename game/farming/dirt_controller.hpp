#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/component.hpp"
#include "game/core/game_manager.hpp"
#include "game/farming/dirt_type.hpp"
#include "game/items/mirror_entry.hpp"

namespace engine {
class SpriteRenderer;
struct Sprite;
}  // namespace engine

namespace furrow {

class FarmData;
class FarmDrag;
struct Item;
struct Plant;
struct Tools;

// One farm plot: its soil, the plant in it and that plant's description, worked by
// taps with the tool in hand and grown by nights. Every change is written into the
// plot's entries of the farm mirror; taps also save.
class DirtController : public engine::Component {
public:
    FarmData* farmData = nullptr;
    FarmDrag* farmDrag = nullptr;  // works the plots a finger slides across; none: taps only
    char farmID = 'A';             // 'A'..'E'; any other block neither writes nor reads the mirror
    std::int32_t blockID = 0;      // 0..8 within the block
    std::string plantName = kKosong;
    std::int32_t dayGrow = 0;
    engine::SpriteRenderer* plantSprite = nullptr;      // the plant's look, above the soil
    engine::SpriteRenderer* spriteComponent = nullptr;  // the soil's look; this object's renderer
    const engine::Sprite* flatDirt = nullptr;
    const engine::Sprite* dryDirt = nullptr;
    const engine::Sprite* wetDirt = nullptr;
    // A mark over a crop ready to harvest, so that ripeness shows by shape as well as by colour.
    engine::SpriteRenderer* ripeMark = nullptr;
    const engine::Sprite* ripeLook = nullptr;

    // The plant's description, copied from its record when sown or restored.
    const engine::Sprite* seedImage = nullptr;
    std::int32_t seedGrow = 0;
    const engine::Sprite* spourtImage = nullptr;
    std::int32_t spourtGrow = 0;
    const engine::Sprite* youthImage = nullptr;
    std::int32_t youthGrow = 0;
    const engine::Sprite* youth1Image = nullptr;
    std::int32_t youth1Grow = 0;
    const engine::Sprite* adultImage = nullptr;
    const engine::Sprite* dryImage = nullptr;
    const Item* harvestProduce = nullptr;
    bool reGrow = false;
    std::int32_t harvestAge = 0;
    std::string seasonType;

    // The soil the scene authors before the plot starts, and reads back.
    void SetDirtStatus(DirtType status);
    DirtType DirtStatus() const { return dirtStatus; }

    void Start() override;
    // Catches a load that finished after this plot started, and marks a ripe crop.
    void Update() override;
    // A tap works the plot with the tool in hand, and begins a drag across the farm.
    void OnPointerDown() override;
    // A finger of a drag that slid onto the plot works it as a tap would.
    void OnPointerEnter() override;

    void Hoe();
    void Watering();
    void Planting();
    void Harvest();
    void DestroyPlant();
    void Hammer();

    // Shows the look of the stage "spourt", "youth", "youth1" or "adult".
    void Growing(const std::string& stage);
    // The night: growth, looks, the season's toll, and the new day's soil.
    void NextDay();
    // Reads the plot back from the farm mirror after a saved game was loaded.
    void Loading();
    // Whether an empty hand harvests the plot now: a plant in season grown to its harvest
    // day or past it (a save from before the plant's growth days were shortened).
    bool Ripe() const;
    // Writes the plot into its block's entries of the farm mirror.
    void DirtStatUpdate();

private:
    DirtType dirtStatus = DirtType::Flat;
    bool restored = false;  // read back from the mirror since the save was loaded

    bool HasPlant() const { return plantName != kKosong; }
    bool Tilled() const { return dirtStatus != DirtType::Flat; }
    int BlockIndex() const;
    void ChangeDirt(DirtType status);
    void ShowPlant(const engine::Sprite* look);
    void ShowStage(bool seedLookBelowSeedGrow);
    void CopyPlant(const Plant& plant);
    void ForgetPlant();
    void ForgetPlantDescription();
    void RestoreIfLoadPending();
    void WithTheSeason();
    void Work();
    void Act(const Tools* tool);
    // Why a tap with `tool` left the plot as it was, and what to do instead; none when a
    // notice of its own has answered (the bag-full notice of a ripe crop).
    std::optional<std::string> WhyNothing(const Tools* tool) const;
    std::optional<std::string> WhyNotRipe() const;
    void Finish();
    static void Play(const ClipRef& clip);
};

}  // namespace furrow
