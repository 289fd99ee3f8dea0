#pragma once

#include <cstdint>
#include <vector>

#include "engine/component.hpp"
#include "engine/instance_ref.hpp"
#include "game/activities/cave_depth_band.hpp"
#include "game/core/game_event.hpp"

namespace engine {
struct Sprite;
}  // namespace engine

namespace furrow {

struct Item;

// The cave: the number of the floor the player is on, what its rocks can hold and which
// block hides the stairs down. Generating a floor asks every block to lay itself out.
class CaveController : public engine::Component {
public:
    GameEvent OnCaveGenerate;
    std::int32_t floor = 1;
    std::int32_t generateStairs = 0;  // the block hiding the stairs on this floor, 0..23
    std::vector<Item*> miningItem;    // shallowest first; a band of `items` n offers 0..n-1
    const engine::Sprite* stairs = nullptr;
    // Which items a rock can hold at which depth, and how long a descent waits.
    std::vector<CaveDepthBand> depthBands;
    float descentWait = 0.5f;

    // A rock's roll for "nothing here".
    static constexpr std::int32_t kNothing = 5;
    static constexpr std::int32_t kBlocks = 24;

    static engine::InstanceRef<CaveController> buat;
    // The cave of the running scene, or null when there is none.
    static CaveController* Buat();

    void Awake() override { Generate(); }
    void Start() override { Generate(); }

    // Lays out a new floor for the current `floor` and picks its stairs block.
    void Generate();
    // The band `floor` lies in, or null for a floor between or beyond the bands.
    const CaveDepthBand* DepthBandOf(std::int32_t floorNumber) const;
};

}  // namespace furrow
