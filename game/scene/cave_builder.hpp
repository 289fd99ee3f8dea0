#pragma once

#include <string>

#include "engine/vec2.hpp"

namespace engine {
class GameObject;
}  // namespace engine

namespace furrow {

class CaveController;
class Catalogue;
class GameManager;
class LocationBuilder;
class SceneKit;
struct CaveValues;

// Fills the cave's content root: its floor and wall, the cave controller, the 24 blocks
// of a mine floor with their rocks, the floor sign and the ladder back to the forest;
// and puts the cave's mouth into the forest.
class CaveBuilder {
public:
    CaveBuilder(SceneKit& kit, GameManager& game, LocationBuilder& locations, const CaveValues& values,
                const Catalogue& catalogue);

    void Build();

private:
    CaveController& BuildController(engine::GameObject& cave);
    void BuildBlock(engine::GameObject& cave, CaveController& controller, int id, engine::Vec2 position);
    void BuildFloorSign(engine::GameObject& cave, CaveController& controller);

    SceneKit& kit_;
    GameManager& game_;
    LocationBuilder& locations_;
    const CaveValues& values_;
    const Catalogue& catalogue_;
};

}  // namespace furrow
