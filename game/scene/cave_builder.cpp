#include "game/scene/cave_builder.hpp"

#include "engine/box_collider.hpp"
#include "engine/engine.hpp"
#include "engine/sprite_renderer.hpp"
#include "engine/tile_map.hpp"
#include "game/activities/cave_block_controller.hpp"
#include "game/activities/cave_controller.hpp"
#include "game/activities/cave_floor_sign.hpp"
#include "game/core/game_manager.hpp"
#include "game/items/catalogue.hpp"
#include "game/scene/cave_values.hpp"
#include "game/scene/location_builder.hpp"
#include "game/scene/scene_kit.hpp"
#include "game/ui/place_controller.hpp"
#include "game/ui/place_table.hpp"

namespace furrow {
namespace {

// Sorting orders, back to front, in step with the other locations'.
enum Layer : int { kFloor = -80, kWall = -70, kBlocks = -60, kRubble = -55, kProps = 0, kSignText = 1 };

constexpr int kColumns = 28;  // the view's width in tiles, and a little more
constexpr int kRows = 16;
constexpr int kWallRows = 3;

// The blocks stand in six columns of four rows with a path between them.
constexpr int kBlockColumns = 6;
constexpr float kBlockSpacing = 1.5f;
// Centre of the top left block. Six columns 1.5 apart span 7.5, so starting at -3.75 puts the last
// one at 3.75 and the grid is centred on x = 0.
constexpr engine::Vec2 kFirstBlock{-3.75f, 2.0f};

constexpr int kSignDigits = 3;
constexpr float kSignScale = 2;      // the board is read from across the floor
constexpr float kPlaceScale = 1.5f;  // the way in and the way out stand out from the props

}  // namespace

CaveBuilder::CaveBuilder(SceneKit& kit, GameManager& game, LocationBuilder& locations, const CaveValues& values,
                         const Catalogue& catalogue)
    : kit_(kit), game_(game), locations_(locations), values_(values), catalogue_(catalogue) {}

void CaveBuilder::Build() {
    engine::GameObject& cave = *game_.caveContent;
    locations_.Ground("Cave Floor", cave, kColumns, kRows, "tile/cave_floor", kFloor);
    engine::TileMap& wall = locations_.Ground("Cave Wall", cave, kColumns, kWallRows, "tile/cave_wall", kWall);
    wall.gameObject().transform.localPosition = {0, 0.5f * static_cast<float>(kRows - kWallRows)};
    // The controller comes first so that it is awake before the blocks that listen to it.
    CaveController& controller = BuildController(cave);
    for (int id = 0; id < CaveController::kBlocks; ++id) {
        const engine::Vec2 offset{kBlockSpacing * static_cast<float>(id % kBlockColumns),
                                  -kBlockSpacing * static_cast<float>(id / kBlockColumns)};
        BuildBlock(cave, controller, id, kFirstBlock + offset);
    }
    BuildFloorSign(cave, controller);
    // Arriving from the forest lays out a floor for the number the cave held and calls it floor 1.
    game_.places->Find("Cave")->arrived = [] {
        if (CaveController* arrivedIn = CaveController::Buat()) {
            arrivedIn->Generate();
            arrivedIn->floor = 1;
        }
    };
    // The ladder out stands high enough on the left wall that on a phone, where the floor
    // reaches the screen's corner, the bag's tabs, their title and the pages leave it clear.
    PlaceController& exit =
        locations_.Place("Cave Exit", cave, {-11, -1.0f}, "cave/exit", "Transfer", "Forest", {1, 1.5f});
    exit.gameObject().transform.localScale = {kPlaceScale, kPlaceScale};
    PlaceController& entrance = locations_.Place("Cave Entrance", *game_.forestContent, {-11, 0.5f}, "cave/mouth",
                                                 "Transfer", "Cave", {2, 1.5f});
    entrance.gameObject().transform.localScale = {kPlaceScale, kPlaceScale};
}

CaveController& CaveBuilder::BuildController(engine::GameObject& cave) {
    auto& controller = kit_.Object("Cave Controller", &cave).AddComponent<CaveController>();
    // Keeps the order of the content's list. The lookup gives null for an unknown name, and that
    // null would be stored, so the names must be ones the catalogue holds.
    for (const std::string& name : values_.miningItem) controller.miningItem.push_back(catalogue_.FindItem(name));
    controller.depthBands = values_.depthBands;
    controller.floor = values_.floor;
    controller.descentWait = values_.descentWait;
    controller.stairs = &kit_.assets().GetSprite("prop/stairs_down");
    return controller;
}

void CaveBuilder::BuildBlock(engine::GameObject& cave, CaveController& controller, int id, engine::Vec2 position) {
    // Object names count from 1, while `blockID` below counts from 0: "Cave Block 1" has id 0.
    const std::string name = "Cave Block " + std::to_string(id + 1);
    engine::GameObject& object = kit_.Sprite(name, &cave, position, "cave/dirt", kBlocks).gameObject();
    object.AddComponent<engine::BoxCollider>();
    auto& block = object.AddComponent<CaveBlockController>();
    block.caveController = &controller;
    block.blockID = id;
    block.normalDirt = &kit_.assets().GetSprite("cave/dirt");
    block.hoeDirt = &kit_.assets().GetSprite("cave/dirt_dug");
    // Rock and rubble are children of the block, so they move with it. The rock starts visible and
    // the rubble hidden; both draw above the dirt, the rock in front.
    block.rock = &kit_.Sprite(name + " Rock", &object, {0, 0.1f}, "prop/rock", kProps).gameObject();
    block.rubble = &kit_.Sprite(name + " Rubble", &object, {}, "cave/rubble", kRubble).gameObject();
    block.rubble->SetActive(false);
}

void CaveBuilder::BuildFloorSign(engine::GameObject& cave, CaveController& controller) {
    engine::GameObject& board =
        kit_.Sprite("Cave Floor Sign", &cave, {8.5f, 3.5f}, "cave/floor_sign", kProps).gameObject();
    board.transform.localScale = {kSignScale, kSignScale};
    auto& sign = board.AddComponent<CaveFloorSign>();
    sign.caveController = &controller;
    sign.digitSpacing = 0.25f;  // a numeral's three pixels and one between
    for (int n = 0; n < 10; ++n)
        sign.numerals[static_cast<std::size_t>(n)] = &kit_.assets().GetSprite("cave/numeral_" + std::to_string(n));
    // The numbers go right of the arrow painted on the board.
    engine::GameObject& number = kit_.Object("Cave Floor Number", &board, {0.15f, 0.03f});
    for (int i = 0; i < kSignDigits; ++i) {
        auto& digit =
            kit_.Object("Cave Floor Digit " + std::to_string(i + 1), &number).AddComponent<engine::SpriteRenderer>();
        digit.sortingOrder = kSignText;
        sign.digits.push_back(&digit);
    }
}

}  // namespace furrow
