#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/vec2.hpp"
#include "game/scene/scene_kit.hpp"
#include "game/shop/shop_stock.hpp"

namespace engine {
class Animator;
class GameObject;
class Scene;
class TileMap;
}  // namespace engine

namespace furrow {

class FaderController;
class FarmDrag;
class GameManager;
class PlaceController;

// Lays out every location of the game world: its ground, buildings and props, its
// places (doors and exits to the neighbouring locations, the storage places, the pool,
// the bed) and, on the farm, the five blocks of nine plots with their locks.
class LocationBuilder {
public:
    LocationBuilder(SceneKit& kit, GameManager& game, FaderController& fader, engine::Animator& hudAnimator,
                    const std::vector<ShopStock>& shops);

    // Lays out every place of the hub's place table, each with the shops that stand in it.
    void Build();
    // The door that opens the shop of this name ("General Store", "Poultry", "Carpenter").
    engine::GameObject& ShopPlace(const std::string& names) const;

    // Shared with the builders of single locations (the cave).
    engine::TileMap& Ground(const std::string& name, engine::GameObject& root, int columns, int rows,
                            const std::string& tile, int sortingOrder);
    // A tappable place: a sprite with a box collider and a PlaceController.
    PlaceController& Place(const std::string& name, engine::GameObject& root, engine::Vec2 position,
                           const std::string& sprite, const std::string& status, const std::string& names,
                           engine::Vec2 size = {1, 1});

private:
    // The root of the place `name`, given to its place in the table and to the hub's
    // `field` where the hub has one; the first place of the table starts shown.
    engine::GameObject& Root(const std::string& name, engine::GameObject** field = nullptr);
    // A shop's front: its building, the sign on its roof and the door mat that opens it.
    void ShopFront(engine::GameObject& root, const std::string& shop, float x, const std::string& building,
                   const std::string& buildingSprite, const std::string& signSprite);
    // A signpost to `destination` with that place's name on a board above it.
    PlaceController& Signpost(const std::string& name, engine::GameObject& root, engine::Vec2 position,
                              const std::string& destination);
    // The board on land not yet bought: that it is for sale, and its price.
    void ForSaleSign(engine::GameObject& lock, const std::string& block, std::int32_t price);
    // Every place and every shop of the content has been laid out.
    void CheckAllBuilt() const;

    void BuildFarm(engine::GameObject& farm);
    void BuildFarmBlock(engine::GameObject& farm, FarmDrag& drag, char letter, engine::Vec2 centre, int opensAt);
    void BuildTown(engine::GameObject& town);
    void BuildForest(engine::GameObject& forest);
    void BuildBeach(engine::GameObject& beach);
    void BuildHouse(engine::GameObject& house);
    // A room: its name, its size in tiles, and the tiles of its floor and its back wall.
    struct Interior {
        std::string name;
        int columns;
        int rows;
        std::string floor;
        std::string wall;
    };
    void BuildInterior(engine::GameObject& root, const Interior& interior);
    static float WallY(const Interior& interior);  // where the back wall runs
    void Furnish(engine::GameObject& root, const std::string& name, const std::string& sprite,
                 const std::vector<engine::Vec2>& spots, int sortingOrder);
    void BuildCoop(engine::GameObject& coop);
    void BuildBarn(engine::GameObject& barn);
    void Trees(engine::GameObject& root, const std::string& prefix, const std::vector<engine::Vec2>& spots,
               const std::string& sprite);

    SceneKit& kit_;
    GameManager& game_;
    FaderController& fader_;
    engine::Animator& hudAnimator_;
    const std::vector<ShopStock>& shops_;
    std::map<std::string, engine::GameObject*> shopPlaces_;
};

}  // namespace furrow
